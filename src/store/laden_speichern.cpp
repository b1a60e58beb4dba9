// Loading and saving all data files, the start-up check of a data folder and the conversion of
// the old data format.
//
// A data file is either absent (a first start may build it), or present and read whole, or
// present and unreadable. An unreadable file is never saved over: the user is told which file
// and line failed, and only an explicit choice to start anew (which keeps a copy of the files
// first) lets this run write the data folder.

#include "store/datei_ein_und_ausgabe.h"

#include "core/grund_funktionen_zustand.h"
#include "core/plattform_dienste.h"
#include "core/protokoll.h"
#include "core/aenderungs_meldungen.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "store/speicher_intern.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include "core/uhr.h"

namespace zvf = zentrale_variablen_festlegungen;

namespace Datei_ein_und_ausgabe {

namespace {

struct daten_text {
    enum class art { fehlt, gelesen, unlesbar };
    art zustand = art::fehlt;
    QString text;
    QString grund;
    bool brauchbar() const { return zustand == art::gelesen && !text.isEmpty(); }
};

// Reads one of the store's own files. Unlike `lade_text_file` it tells a missing file from one
// that exists but cannot be read, is not valid UTF-8 or holds NUL bytes (what a crash during
// writing leaves behind).
daten_text lies_datendatei(const QString& pfad)
{
    daten_text d;
    const QFileInfo info(pfad);
    if (pfad.isEmpty() || !info.exists())
        return d;
    QFile datei(pfad);
    if (info.isDir() || !datei.open(QIODevice::ReadOnly)) {
        d.zustand = daten_text::art::unlesbar;
        d.grund = QStringLiteral("Die Datei lässt sich nicht öffnen.");
        return d;
    }
    const QByteArray bytes = datei.readAll();
    if (datei.error() != QFileDevice::NoError) {
        d.zustand = daten_text::art::unlesbar;
        d.grund = QStringLiteral("Die Datei lässt sich nicht lesen.");
        return d;
    }
    m_letzte_geladene_dateilaenge = bytes.size();
    if (bytes.contains('\0')) {
        d.zustand = daten_text::art::unlesbar;
        d.grund = QStringLiteral("Die Datei enthält Nullbytes (wohl beim Schreiben abgebrochen).");
        return d;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        d.zustand = daten_text::art::unlesbar;
        d.grund = QStringLiteral("Die Datei ist kein gültiger UTF-8-Text.");
        return d;
    }
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    d.zustand = daten_text::art::gelesen;
    d.text = text;
    return d;
}

// Keeps a copy of each existing data file as "<name>.unlesbar-<time>" before anything may
// overwrite it.
void sichere_kopien()
{
    const QString stempel = Uhr::jetzt_utc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (const QString& pfad : {daten_pfad, sternen_systeme_pfad, allgemeiner_daten_pfad, e_routen_pfad}) {
        if (!pfad.isEmpty() && QFileInfo(pfad).isFile())
            QFile::copy(pfad, pfad + QStringLiteral(".unlesbar-") + stempel);
    }
}

// Tells the user that the data folder's files could not be read and asks whether to start anew.
// True: start anew (copies kept, saving allowed); false: saving stays locked for this run.
bool unlesbar_melden(const QString& meldung)
{
    e_lesefehler_meldung = meldung;
    qCWarning(korvane_store).noquote() << meldung;
    // The user already chose to keep the files as they are: asking again changes nothing.
    if (flag_speichern_gesperrt)
        return false;
    const bool neu = dienste().frage_ja_nein(
        meldung +
            QStringLiteral("\n\nSollen die Daten neu aufgebaut werden? Die bisherigen Dateien werden vorher als "
                           "Kopie (Endung \".unlesbar-…\") aufbewahrt.\nBei \"Nein\" wird nichts gespeichert und "
                           "die Dateien bleiben unverändert."),
        false);
    if (neu) {
        sichere_kopien();
        flag_speichern_gesperrt = false;
        return true;
    }
    flag_speichern_gesperrt = true;
    zvf::flag_alle_daten_speichern = false;
    return false;
}

QString fehlt_neben(const QString& fehlt, const QString& vorhanden)
{
    return QStringLiteral("Die Datei \"%1\" fehlt, obwohl \"%2\" vorhanden ist. Die Daten sind unvollständig.")
        .arg(fehlt, vorhanden);
}

// The settings head: everything before the first "CDR:". Throws with the line number when a
// record cannot be read.
void lese_einstellungskopf(const QString& text)
{
    const qsizetype cdr = text.indexOf(QStringLiteral("CDR:"));
    const QStringList zeilen = zeilen_von(cdr < 0 ? text : text.left(cdr));
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const QString& zeile = zeilen.at(i);
        if (zeile.trimmed().isEmpty())
            continue;
        try {
            einstellungs_satz_lesen(zeile.left(3), zeile.mid(4));
        } catch (const std::exception& e) {
            throw daten_lesefehler(QString::fromUtf8(e.what()), i + 1, daten_pfad);
        }
    }
}

// Merges the shipped and the user's biological reference files (errors here only end the merge).
void bio_referenzen_zusammenfuehren()
{
    const auto& import = anbindung().import_zusatzdaten;
    if (!import)
        return;
    try {
        const QString extra = lade_text_file(zvf::e_sonderdaten_extra_pfad, false);
        if (!extra.contains(QStringLiteral("/NoFile/"))) {
            // The shipped file never changes the reference version; only the user's file may.
            const qint64 version = zvf::w_version_zusatzdaten;
            import(extra);
            zvf::flag_sonderdaten_gefunden = true;
            zvf::w_version_zusatzdaten = version;
        }
        const QString allgemein = lade_text_file(allgemeiner_daten_pfad, false);
        if (!allgemein.isEmpty() && allgemein != e_no_file) {
            import(allgemein);
            if (zvf::cl_bio_entf.isEmpty()) {
                dienste().warn_dialog(
                    QStringLiteral("Keine Entfernungen für biologische Daten gefunden."),
                    QStringLiteral("Es können im Kompassfenster keine Entfernungen angezeigt werden. "
                                   "Im Programmordner die Datei VYK_bio_Daten.bak in VYK_bio_Daten.txt "
                                   "umbenenen und dann neu starten."),
                    {QStringLiteral("Weiter")});
            }
        }
    } catch (const std::exception& e) {
        // A reference file that cannot be merged leaves the tables as they are; the start goes on.
        Grund_funktionen::melde_fehler(korvane_store(), QStringLiteral("Referenzdaten nicht vollständig übernommen"),
                                       QString::fromUtf8(e.what()));
    }
}

// Hands the first usable of the texts at `pfade` to `import`.
void lade_erste_brauchbare(const QStringList& pfade, const std::function<void(const QString&)>& import)
{
    if (!import)
        return;
    for (const QString& pfad : pfade) {
        const QString text = lade_text_file(pfad, false);
        if (!text.isEmpty() && text != e_no_file) {
            import(text);
            return;
        }
    }
}

bool speichere_alles(bool erzwingen)
{
    if (flag_speichern_gesperrt)
        return false;
    if (!zvf::flag_alle_daten_speichern && !erzwingen)
        return false;
    const anbindungen& a = anbindung();
    if (!daten_pfad.isEmpty())
        QDir().mkpath(QFileInfo(daten_pfad).absolutePath());
    bool alles_gut = true;
    const auto schreibe = [&](const QString& text, const QString& pfad) {
        if (!text_daten_sicher_speichern(text, pfad)) {
            alles_gut = false;
            dienste().meldung(QStringLiteral("File konnte nicht geöffnet werden"));
            dienste().meldung(QStringLiteral("sub text_daten_speichern: ") + pfad);
        }
    };
    // A file whose writer is not part of this program stays as it is on disk; a missing
    // star-systems file is created empty so that the two main files always come as a pair.
    if (a.export_fraktionen_sternensysteme)
        schreibe(a.export_fraktionen_sternensysteme(zvf::flag_alle_systeme_speichern), sternen_systeme_pfad);
    else if (!QFileInfo::exists(sternen_systeme_pfad))
        schreibe(QString(), sternen_systeme_pfad);
    schreibe(export_aller_daten(), daten_pfad);
    if (a.export_zusatzdaten)
        schreibe(a.export_zusatzdaten(), allgemeiner_daten_pfad);
    // Routes deleted down to none must not come back from the old file; a file whose routes
    // were never loaded stays as it is.
    if (a.export_routen) {
        const bool vorhanden = a.routen_vorhanden && a.routen_vorhanden();
        if (vorhanden)
            schreibe(a.export_routen(), e_routen_pfad);
        else if (flag_routen_geladen && QFileInfo::exists(e_routen_pfad))
            schreibe(QString(), e_routen_pfad);
    }
    if (a.export_inara_fraktionsdaten)
        a.export_inara_fraktionsdaten();
    if (zvf::flag_sonderdaten_gefunden) {
        nenne_datei_um(zvf::e_sonderdaten_extra_pfad, zvf::e_sonderdaten_bak_pfad);
        zvf::flag_sonderdaten_gefunden = false;
    }
    return alles_gut;
}

}

bool checke_dateien()
{
    bio_referenzen_zusammenfuehren();

    const daten_text sterne = lies_datendatei(sternen_systeme_pfad);
    const daten_text daten = lies_datendatei(daten_pfad);
    using art = daten_text::art;
    if (sterne.zustand == art::fehlt && daten.zustand == art::fehlt)
        return true;
    if (sterne.zustand == art::unlesbar)
        return unlesbar_melden(daten_lesefehler(sterne.grund, 0, sternen_systeme_pfad).meldungstext());
    if (daten.zustand == art::unlesbar)
        return unlesbar_melden(daten_lesefehler(daten.grund, 0, daten_pfad).meldungstext());
    if (sterne.zustand == art::fehlt)
        return unlesbar_melden(fehlt_neben(sternen_systeme_pfad, daten_pfad));
    if (daten.zustand == art::fehlt)
        return unlesbar_melden(fehlt_neben(daten_pfad, sternen_systeme_pfad));

    try {
        // The writer always puts the version record first; a file holding text without it
        // was not written by this program whole, and saving over it would lose its settings.
        const QString& text = daten.text;
        // Empty lines ahead of the version record (a file edited by hand) do not matter.
        qsizetype anfang = 0;
        while (anfang < text.size() && (text.at(anfang) == QLatin1Char('\r') || text.at(anfang) == QLatin1Char('\n')))
            ++anfang;
        if (text.mid(anfang, 3).compare(QStringLiteral("VRS"), Qt::CaseInsensitive) == 0)
            lese_einstellungskopf(text);
        else if (!text.trimmed().isEmpty())
            throw daten_lesefehler(QStringLiteral("Die Datei beginnt nicht mit dem Versionssatz \"VRS\"."),
                                   text.left(anfang).count(QLatin1Char('\n')) + 1, daten_pfad);
        fenster_daten_vervollstaendigen();
    } catch (const daten_lesefehler& f) {
        return unlesbar_melden(f.meldungstext());
    } catch (const std::exception& e) {
        return unlesbar_melden(daten_lesefehler(QString::fromUtf8(e.what()), 0, daten_pfad).meldungstext());
    }
    return false;
}

void lade_alle_daten()
{
    zvf::flag_erster_start = false;
    const anbindungen& a = anbindung();
    try {
        lade_erste_brauchbare({zvf::e_pfad_kolonisierungs_grunddaten_user_pfd,
                               zvf::e_pfad_kolonisierungs_grunddaten_prg_pfad},
                              a.import_externe_basis_kolonisationsdaten);
        lade_erste_brauchbare({e_pfad_fdev_texte_user_folder, e_pfad_fdev_texte_prg_pfad}, a.import_fdev_texte);
        if (a.import_inara_fraktionsdaten)
            a.import_inara_fraktionsdaten(zvf::e_inara_fraktions_pfad);

        const daten_text sterne = lies_datendatei(sternen_systeme_pfad);
        if (sterne.zustand == daten_text::art::unlesbar)
            throw daten_lesefehler(sterne.grund, 0, sternen_systeme_pfad);
        const daten_text daten = lies_datendatei(daten_pfad);
        if (daten.zustand == daten_text::art::unlesbar)
            throw daten_lesefehler(daten.grund, 0, daten_pfad);
        if (sterne.zustand == daten_text::art::fehlt) {
            if (daten.brauchbar())
                throw daten_lesefehler(fehlt_neben(sternen_systeme_pfad, daten_pfad), 0, sternen_systeme_pfad);
            zvf::flag_erster_start = true;
            return;
        }
        // An empty star-systems file only means no system was kept: the main data file beside
        // it still holds the commanders and missions, so it is read, not rebuilt.
        if (!sterne.brauchbar() && !daten.brauchbar()) {
            zvf::flag_erster_start = true;
            return;
        }
        if (sterne.text.left(3).compare(QStringLiteral("FNI"), Qt::CaseInsensitive) == 0) {
            Grund_funktionen::zeige_status(QStringLiteral("Lade Daten im alten Datenformat"));
            import_alte_daten();
        } else {
            Grund_funktionen::zeige_status(QStringLiteral("Lade Fraktionen und Sternensysteme"));
            if (a.importiert_fraktionen_sternensysteme && sterne.brauchbar())
                a.importiert_fraktionen_sternensysteme(sterne.text);
            if (daten.brauchbar()) {
                Grund_funktionen::zeige_status(QStringLiteral("Lade Inf- und Missionsdaten"));
                import_aller_daten(daten.text);
                if (a.datiere_kgb_cB_uc_auf)
                    a.datiere_kgb_cB_uc_auf();
            }
        }
        const daten_text routen = lies_datendatei(e_routen_pfad);
        if (routen.zustand == daten_text::art::unlesbar)
            throw daten_lesefehler(routen.grund, 0, e_routen_pfad);
        if (routen.brauchbar()) {
            Grund_funktionen::zeige_status(QStringLiteral("Lade Routen"));
            if (a.import_routen) {
                a.import_routen(routen.text);
                flag_routen_geladen = true;
            }
        } else if (a.import_routen) {
            flag_routen_geladen = true;
        }
        if (a.datiere_routen_auswahl_auf)
            a.datiere_routen_auswahl_auf();
    } catch (const daten_lesefehler& f) {
        // What was read is incomplete: only a fresh start, chosen by the user, may write.
        zvf::flag_erster_start = unlesbar_melden(f.meldungstext());
    } catch (const std::exception& e) {
        zvf::flag_erster_start = unlesbar_melden(
            daten_lesefehler(QString::fromUtf8(e.what()), 0, daten_pfad).meldungstext());
    }
}

void speichere_alle_daten_neu(bool erzwingen)
{
    speichere_alles(erzwingen);
}

// ---- the old data format ----

namespace {

void lese_alten_satz(const QString& zeile)
{
    const QString tag = feld(zeile, QStringLiteral(":"), 1).toUpper();
    const QString wert = zeile.mid(4);
    const QString tab = QStringLiteral("\t");
    if (tag == QStringLiteral("WDW")) {
        auto& liste = Grund_funktionen::cl_fenster_daten;
        if (liste.isEmpty())
            liste.append(nullptr);
        if (!liste[0])
            liste[0] = std::make_shared<fenster_positionen>();
        fenster_positionen& f = *liste[0];
        f.left = abschneiden(std::max(0.0, zahl_wert(feld(wert, tab, 1))));
        f.top = abschneiden(std::max(0.0, zahl_wert(feld(wert, tab, 2))));
        f.width = abschneiden(std::max(970.0, zahl_wert(feld(wert, tab, 3))));
        f.height = abschneiden(std::max(590.0, zahl_wert(feld(wert, tab, 4))));
    } else if (tag == QStringLiteral("SOP")) {
        einstellungs_satz_lesen(tag, wert);
    } else if (tag == QStringLiteral("TKS")) {
        inf_ticks_auwerten(wert);
    } else if (tag == QStringLiteral("FLG")) {
        zvf::flag_periodische_tick_auswertung = ganzzahl(feld(wert, tab, 1));
        zvf::flag_fraktion_abkuerzen = ganzzahl(feld(wert, tab, 2));
    } else if (tag == QStringLiteral("CDR")) {
        const auto it = anbindung().satz_leser.constFind(tag);
        if (it == anbindung().satz_leser.constEnd()) {
            // Kept for the commander records of a later version; the old file is deleted after.
            cl_unbekannte_zeilen.append(zeile);
        } else {
            lese_zustand z;
            it.value()(tag, wert, zeile, z);
        }
    } else if (tag != QStringLiteral("VRS")) {
        einstellung_beim_laden(tag, wert);
    }
}

}

void import_alte_daten()
{
    const QString inf_pfad = Grund_funktionen::inf_datei_pfad;
    const QString inf = lade_text_file(inf_pfad, false);
    QStringList alte_cdr_zeilen;
    if (inf == e_no_file) {
        zvf::flag_erster_start = true;
    } else {
        const qsizetype msn = inf.indexOf(QStringLiteral("MSN:"));
        const QStringList zeilen = zeilen_von(msn < 0 ? inf : inf.left(msn));
        cl_unbekannte_zeilen.clear();
        for (const QString& zeile : zeilen)
            lese_alten_satz(zeile);
        alte_cdr_zeilen = cl_unbekannte_zeilen;
    }

    const QString sterne = lade_text_file(sternen_systeme_pfad, false);
    if (!sterne.isEmpty() && sterne != e_no_file) {
        if (anbindung().sternensysteme_erstellen)
            anbindung().sternensysteme_erstellen(sterne);
    } else {
        zvf::flag_erster_start = true;
    }

    const QString daten = lade_text_file(daten_pfad, false);
    if (daten.isEmpty() || daten == e_no_file) {
        zvf::flag_erster_start = true;
        return;
    }
    import_aller_daten(daten);
    // Commanders of the old file that no reader took are kept in front of the main file's lines.
    cl_unbekannte_zeilen = alte_cdr_zeilen + cl_unbekannte_zeilen;
    zvf::bgs_aufdatieren_flag = true;
    if (anbindung().ticks_neu_berechnen)
        anbindung().ticks_neu_berechnen(true);
    // The old settings file goes only once everything it held is safely on disk.
    if (speichere_alles(true))
        loesche_datei(inf_pfad);
}

}

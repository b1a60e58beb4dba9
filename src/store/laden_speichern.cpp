// Loading and saving all data files, the start-up check of a data folder and the conversion of
// the old data format.
//
// A data file is either absent (a first start may build it), or present and read whole, or
// present and unreadable. An unreadable file is never saved over: the user is told which file
// and line failed, the backup copies are offered once, and only an explicit choice to start
// anew (which keeps a copy of the files first) lets this run write the data folder.
//
// The files of one save are one set: each ends in a closing record with the save's id, all are
// written under temporary names and put in place together, so a cut-off file or a set of two
// saves is seen at the next start instead of being read as good. A save's texts are made here,
// on the window's thread; its writing is done by the writing thread (store/speicher_faden.cpp).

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
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTimeZone>


namespace zvf = zentrale_variablen_festlegungen;

namespace Datei_ein_und_ausgabe {

namespace {

const datei_block& datei(daten_datei art)
{
    return registrierung().dateien.at(static_cast<std::size_t>(art));
}

struct daten_text {
    enum class art { fehlt, gelesen, unlesbar };
    art zustand = art::fehlt;
    QString text;     // CR LF line ends, the closing record taken off
    QString kennung;  // save id of the closing record; empty when the file has none
    QString grund;
    bool brauchbar() const { return zustand == art::gelesen && !text.isEmpty(); }
};

// Reads one of the store's own files. Unlike `lade_text_file` it tells a missing file from one
// that exists but cannot be read, is not valid UTF-8 or holds NUL bytes (what a crash during
// writing leaves behind). Line ends become CR LF, whatever the file had.
daten_text lies_datendatei(const QString& pfad)
{
    daten_text d;
    const QFileInfo info(pfad);
    if (pfad.isEmpty() || !info.exists())
        return d;
    QFile datei(pfad);
    if (info.isDir() || !datei.open(QIODevice::ReadOnly)) {
        d.zustand = daten_text::art::unlesbar;
        d.grund = info.isDir() ? QStringLiteral("An ihrer Stelle steht ein Ordner.")
                               : QStringLiteral("Die Datei lässt sich nicht öffnen.");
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
    gerahmter_text g = rahmen_abnehmen(zeilenenden_vereinheitlichen(text));
    d.zustand = daten_text::art::gelesen;
    d.text = std::move(g.text);
    d.kennung = std::move(g.kennung);
    return d;
}

// The data files of one save, as they lie in the folder.
struct datei_satz {
    daten_text daten, sterne, sonstige, routen;
    QList<std::pair<QString, const daten_text*>> alle() const
    {
        return {{daten_pfad, &daten}, {sternen_systeme_pfad, &sterne}, {allgemeiner_daten_pfad, &sonstige},
                {e_routen_pfad, &routen}};
    }
};

QStringList satz_pfade()
{
    return {daten_pfad, sternen_systeme_pfad, allgemeiner_daten_pfad, e_routen_pfad};
}

datei_satz lies_satz()
{
    datei_satz s;
    s.daten = lies_datendatei(daten_pfad);
    s.sterne = lies_datendatei(sternen_systeme_pfad);
    s.sonstige = lies_datendatei(allgemeiner_daten_pfad);
    s.routen = lies_datendatei(e_routen_pfad);
    // What this run found is what a save later compares the disk with: the closing record of a
    // file read whole is in hand already; one that could not be read is looked at as a save will.
    for (const auto& [pfad, d] : s.alle()) {
        if (pfad.isEmpty())
            continue;
        m_gesehene_staende.insert(pfad, d->zustand == daten_text::art::gelesen
                                            ? abschluss_stand{abschluss_stand::art::gelesen, d->kennung}
                                            : lies_abschluss(pfad));
    }
    return s;
}

lade_ergebnis unlesbar(const QString& datei, const QString& grund)
{
    lade_ergebnis e;
    e.ergebnis = lade_ergebnis::art::unlesbar;
    e.datei = datei;
    e.grund = grund;
    e.meldung = daten_lesefehler(grund, 0, datei).meldungstext();
    return e;
}

QString fehlt_neben(const QString& fehlt, const QString& vorhanden)
{
    return QStringLiteral("Die Datei \"%1\" fehlt, obwohl \"%2\" vorhanden ist. Die Daten sind unvollständig.")
        .arg(fehlt, vorhanden);
}

// Whether the files form one whole save: each readable, the two main files present and not
// empty, and every file ending in the closing record of the same save. A set in which no file
// has a closing record was written before the record existed (or by another program) and is
// taken as it stands; whether it is whole cannot be told, so its files never become the backup
// copies and the first save keeps them as found.
lade_ergebnis pruefe_satz(const datei_satz& s)
{
    using art = daten_text::art;
    const auto alle = s.alle();
    for (const auto& [pfad, d] : alle) {
        if (d->zustand == art::unlesbar)
            return unlesbar(pfad, d->grund);
    }
    if (s.daten.zustand == art::fehlt && s.sterne.zustand == art::fehlt) {
        lade_ergebnis e;
        e.ergebnis = lade_ergebnis::art::erster_start;
        return e;
    }
    if (s.sterne.zustand == art::fehlt) {
        lade_ergebnis e = unlesbar(sternen_systeme_pfad, {});
        e.meldung = e.grund = fehlt_neben(sternen_systeme_pfad, daten_pfad);
        return e;
    }
    if (s.daten.zustand == art::fehlt) {
        lade_ergebnis e = unlesbar(daten_pfad, {});
        e.meldung = e.grund = fehlt_neben(daten_pfad, sternen_systeme_pfad);
        return e;
    }
    // Even with nothing to keep this program writes its closing record: an empty main file was
    // emptied by something else.
    for (const auto& [pfad, d] : {std::pair{daten_pfad, &s.daten}, std::pair{sternen_systeme_pfad, &s.sterne}}) {
        if (d->kennung.isEmpty() && d->text.trimmed().isEmpty())
            return unlesbar(pfad, QStringLiteral("Die Datei ist leer."));
    }
    // The newest save of the set is the one the others are measured against (a save id begins
    // with its time): a file left from an older save is the one out of step, whichever it is.
    QString kennung, neueste_datei;
    for (const auto& [pfad, d] : alle) {
        if (d->zustand == art::gelesen && d->kennung > kennung) {
            kennung = d->kennung;
            neueste_datei = pfad;
        }
    }
    if (kennung.isEmpty())
        return {};
    for (const auto& [pfad, d] : alle) {
        if (d->zustand != art::gelesen)
            continue;
        if (d->kennung.isEmpty())
            return unlesbar(pfad, QStringLiteral("Die Datei ist unvollständig: ihr Abschlusssatz fehlt "
                                                 "(wohl beim Schreiben abgeschnitten)."));
        if (d->kennung != kennung)
            return unlesbar(pfad, QStringLiteral("Die Datei stammt aus einem anderen Speichervorgang als \"%1\" und ist "
                                                 "älter (das Speichern wurde wohl unterbrochen).")
                                      .arg(neueste_datei));
    }
    return {};
}

// Keeps a copy of each existing data file as "<name>.unlesbar-<time>" before anything may
// overwrite it. When a copy cannot be made the user is told which and why, nothing is replaced
// and saving stays off for this run: the files stay as they are.
bool sichere_kopien()
{
    QString grund;
    if (sichere_datei_kopien(QStringLiteral("unlesbar"), grund))
        return true;
    qCWarning(korvane_store).noquote() << grund;
    dienste().meldung(grund + QStringLiteral("\n\nEs wird nichts ersetzt oder neu aufgebaut und nichts gespeichert; "
                                             "die Dateien bleiben unverändert."));
    flag_speichern_gesperrt = true;
    zvf::flag_alle_daten_speichern = false;
    return false;
}

// Puts every data file's backup copy in its place (written whole before it replaces the file).
// False when a copy could not be put in place.
bool sicherungen_zurueckholen()
{
    bool alles_gut = true;
    for (const QString& pfad : satz_pfade()) {
        const QString bak = sicherung_von(pfad);
        if (pfad.isEmpty() || !QFileInfo(bak).isFile())
            continue;
        schreib_fehler fehler;
        if (!kopiere_datei(bak, pfad, fehler)) {
            Grund_funktionen::melde_fehler(korvane_store(), QStringLiteral("Sicherungskopie nicht geladen"),
                                           fehler.meldungstext());
            alles_gut = false;
        }
    }
    return alles_gut;
}

// The newest backup copy's time, or an empty text when there is none.
QString sicherungs_zeit()
{
    QDateTime neueste;
    for (const QString& pfad : satz_pfade()) {
        const QFileInfo bak(sicherung_von(pfad));
        if (!pfad.isEmpty() && bak.isFile() && (!neueste.isValid() || bak.lastModified() > neueste))
            neueste = bak.lastModified();
    }
    return neueste.isValid() ? neueste.toString(QStringLiteral("dd.MM.yyyy HH:mm")) : QString();
}

enum class wahl { gesperrt, neu_beginnen, sicherung_geladen };

// Whether `datei` holds exactly what its backup copy holds.
bool wie_die_sicherung(const QString& datei)
{
    QFile f(datei), bak(sicherung_von(datei));
    if (datei.isEmpty() || !QFileInfo(datei).isFile() || !QFileInfo(bak.fileName()).isFile() || f.size() != bak.size())
        return false;
    return f.open(QIODevice::ReadOnly) && bak.open(QIODevice::ReadOnly) && f.readAll() == bak.readAll();
}

// Tells the user that the data folder's files could not be read. Offers the backup copies once,
// then asks whether to start anew. Saving stays off for this run unless the user starts anew.
// `datei` is the file the message is about.
wahl unlesbar_melden(const QString& gemeldet, const QString& datei)
{
    // Once the backup copies were offered (and perhaps put in place), a file that cannot be read
    // and is its copy byte for byte means that the copy cannot be read either: the user is told
    // so, instead of seeing the first message again as if the backup had not been tried.
    QString meldung = gemeldet;
    if (flag_sicherung_angeboten && wie_die_sicherung(datei))
        meldung.prepend(QStringLiteral("Auch die Sicherungskopie \"%1\" ist unlesbar.\n\n").arg(sicherung_von(datei)));
    e_lesefehler_meldung = meldung;
    qCWarning(korvane_store).noquote() << meldung;
    // The user already chose to keep the files as they are: asking again changes nothing.
    if (flag_speichern_gesperrt)
        return wahl::gesperrt;
    const QString zeit = sicherungs_zeit();
    if (!flag_sicherung_angeboten && !zeit.isEmpty()) {
        flag_sicherung_angeboten = true;
        const bool laden = dienste().frage_ja_nein(
            meldung +
                QStringLiteral("\n\nEs gibt eine Sicherungskopie der Daten (Endung \".bak\", Stand %1). Soll sie "
                               "geladen werden? Die jetzigen Dateien werden vorher als Kopie (Endung "
                               "\".unlesbar-…\") aufbewahrt.")
                    .arg(zeit),
            false);
        if (laden) {
            if (!sichere_kopien())
                return wahl::gesperrt;
            if (sicherungen_zurueckholen())
                return wahl::sicherung_geladen;
        }
    }
    const bool neu = dienste().frage_ja_nein(
        meldung +
            QStringLiteral("\n\nSollen die Daten neu aufgebaut werden? Die bisherigen Dateien werden vorher als "
                           "Kopie (Endung \".unlesbar-…\") aufbewahrt.\nBei \"Nein\" wird nichts gespeichert und "
                           "die Dateien bleiben unverändert."),
        false);
    if (neu) {
        if (!sichere_kopien())
            return wahl::gesperrt;
        flag_speichern_gesperrt = false;
        return wahl::neu_beginnen;
    }
    flag_speichern_gesperrt = true;
    zvf::flag_alle_daten_speichern = false;
    return wahl::gesperrt;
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

// The main data file's head: the writer always puts the version record first; a file without
// it was not written by this program whole, and saving over it would lose its settings.
lade_ergebnis pruefe_einstellungskopf(const QString& text)
{
    try {
        // Empty lines ahead of the version record (a file edited by hand) do not matter.
        qsizetype anfang = 0;
        while (anfang < text.size() && (text.at(anfang) == QLatin1Char('\r') || text.at(anfang) == QLatin1Char('\n')))
            ++anfang;
        if (text.mid(anfang, 3).compare(QStringLiteral("VRS"), Qt::CaseInsensitive) != 0)
            throw daten_lesefehler(QStringLiteral("Die Datei beginnt nicht mit dem Versionssatz \"VRS\"."),
                                   text.left(anfang).count(QLatin1Char('\n')) + 1, daten_pfad);
        lese_einstellungskopf(text);
        fenster_daten_vervollstaendigen();
    } catch (const daten_lesefehler& f) {
        lade_ergebnis e = unlesbar(daten_pfad, f.grund());
        e.meldung = f.meldungstext();
        return e;
    } catch (const std::exception& e) {
        return unlesbar(daten_pfad, QString::fromUtf8(e.what()));
    }
    return {};
}

// The shipped biological reference file is merged into the user's file once. The program's
// folder is not writable for a normal install, so instead of renaming the shipped file the data
// folder keeps a marker holding the fingerprint of the text that was merged; a changed shipped
// file (a new version of the program) is merged again.
QString bio_marke_pfad()
{
    return QFileInfo(allgemeiner_daten_pfad).absolutePath() + QStringLiteral("/VYK_bio_Daten.zusammengefuehrt");
}

bool bio_datei_schon_zusammengefuehrt(const QString& text)
{
    QFile marke(bio_marke_pfad());
    return marke.open(QIODevice::ReadOnly) && marke.readAll().trimmed() == bio_fingerabdruck(text);
}

// Merges the user's and the shipped biological reference files (errors here only end the merge).
// `allgemein`: the other-data file's text as the data-file check read it (empty: none).
//
// The user's file is read first and stands as he saved it: what he took in the reference editor
// (a name, a value, a range of 0, an emptied list) is what the next start shows. The shipped file
// then only adds what his file lacks, once per version of it: the marker beside his file says
// which version his file has taken in. Each candidate folder of the start is checked alone; what
// a check of a folder without data merged does not count for the folder that has them.
void bio_referenzen_zusammenfuehren(const QString& allgemein)
{
    const datei_block& block = datei(daten_datei::sonstige_daten);
    if (!block.lesen)
        return;
    zvf::flag_sonderdaten_gefunden = false;
    try {
        if (!allgemein.isEmpty())
            block.lesen(allgemein);
        const QString extra = lade_text_file(zvf::e_sonderdaten_extra_pfad, false);
        if (!extra.contains(QStringLiteral("/NoFile/")) && !(!allgemein.isEmpty() && bio_datei_schon_zusammengefuehrt(extra))) {
            if (!block.ergaenzen) {
                anschluss_fehlt_melden(QStringLiteral("Leser der mitgelieferten Bio-Referenzdatei"));
            } else {
                // The shipped file never changes the reference version; only the user's file may.
                const qint64 version = zvf::w_version_zusatzdaten;
                block.ergaenzen(zeilenenden_vereinheitlichen(extra));
                zvf::flag_sonderdaten_gefunden = true;
                zvf::w_version_zusatzdaten = version;
            }
        }
        // Told here, in a dialog of its own: no window is open yet, and a notice held for the
        // main window's error line would be covered by the next one before anyone read it.
        if (!allgemein.isEmpty() && zvf::cl_bio_entf.isEmpty()) {
            const QString meldung = QStringLiteral("Keine Entfernungen für biologische Daten gefunden.");
            qCWarning(korvane_store).noquote() << meldung;
            dienste().hinweis_weiter(meldung,
                                     QStringLiteral("Es können im Kompassfenster keine Entfernungen angezeigt werden. "
                                                    "Im Programmordner die Datei VYK_bio_Daten.bak in "
                                                    "VYK_bio_Daten.txt umbenenen und dann neu starten."));
        }
    } catch (const std::exception& e) {
        // A reference file that cannot be merged leaves the tables as they are; the start goes on.
        Grund_funktionen::melde_fehler(korvane_store(), QStringLiteral("Referenzdaten nicht vollständig übernommen"),
                                       QString::fromUtf8(e.what()));
    }
}

// Hands the first usable of the texts at `pfade` to the reader of `datei`.
void lade_erste_brauchbare(daten_datei art, const QStringList& pfade)
{
    for (const QString& pfad : pfade) {
        if (datei_lesen(art, pfad))
            return;
    }
}

}

// The Inara faction file lies in the folder "Korvane" of the Documents folder, whatever data
// folder is in use; older versions kept it directly in the Documents folder.
QString inara_fraktionen_alter_pfad()
{
    const QString ordner = QFileInfo(QFileInfo(zvf::e_inara_fraktions_pfad).absolutePath()).absolutePath();
    return QDir(ordner).filePath(QFileInfo(zvf::e_inara_fraktions_pfad).fileName());
}

// Writes the Inara faction file; false when it was not written. Lists deleted down to none are
// written as a file with its header alone, so the old lists do not come back; a file that is
// missing is not created for nothing.
bool inara_fraktionen_speichern()
{
    const datei_block& inara = datei(daten_datei::inara_fraktionen);
    const QString& pfad = zvf::e_inara_fraktions_pfad;
    if (!inara.schreiben || pfad.isEmpty())
        return false;
    if (inara.hat_daten && !inara.hat_daten() && !QFileInfo::exists(pfad))
        return false;
    schreib_fehler fehler;
    const QString ordner = QFileInfo(pfad).absolutePath();
    if (!QDir().mkpath(ordner)) {
        fehler = {pfad, QStringLiteral("Der Ordner \"%1\" lässt sich nicht anlegen: %2")
                            .arg(QDir::toNativeSeparators(ordner), ordner_grund(ordner))};
    } else if (schreibe_datei_atomar(inara.schreiben().toUtf8(), pfad, true, &fehler)) {
        return true;
    }
    if (fehler.datei.isEmpty())
        fehler.datei = pfad;
    dienste().meldung(fehler.meldungstext());
    return false;
}

// Reads the Inara faction file; when it is missing or empty, the one at the older place, which
// then moves: written at the current place, and deleted only once that worked.
void inara_fraktionen_laden()
{
    if (datei_lesen(daten_datei::inara_fraktionen, zvf::e_inara_fraktions_pfad))
        return;
    const QString alt = inara_fraktionen_alter_pfad();
    if (QFileInfo(alt) == QFileInfo(zvf::e_inara_fraktions_pfad) || !datei_lesen(daten_datei::inara_fraktionen, alt))
        return;
    if (inara_fraktionen_speichern())
        loesche_datei(alt);
}

namespace {

// After a whole load: the files may become backup copies, and the text of a file whose writer
// is not registered is kept so that every save writes it back with the others. A file without a
// closing record may have been cut off unseen: it never becomes the backup, and the first save
// keeps it as found.
void satz_ganz_geladen(const datei_satz& s)
{
    const QHash<QString, bool> hat_schreiber = {{daten_pfad, true},
                                                {sternen_systeme_pfad, bool(datei(daten_datei::sternensysteme).schreiben)},
                                                {allgemeiner_daten_pfad, bool(datei(daten_datei::sonstige_daten).schreiben)},
                                                {e_routen_pfad, bool(datei(daten_datei::routen).schreiben) && flag_routen_geladen}};
    for (const auto& [pfad, d] : s.alle()) {
        if (d->zustand != daten_text::art::gelesen || pfad.isEmpty())
            continue;
        QStringList& liste = d->kennung.isEmpty() ? cl_dateien_ohne_abschluss : cl_ganze_dateien;
        if (!liste.contains(pfad))
            liste << pfad;
        if (!hat_schreiber.value(pfad))
            m_texte_ohne_schreiber.insert(pfad, d->text);
    }
}

// "am 28.12.2026 um 06:10 Uhr" from a save id, in local time; empty when the id holds no time.
QString speicher_zeit_text(const QString& kennung)
{
    QDateTime zeit = QDateTime::fromString(kennung.left(17), QStringLiteral("yyyyMMddHHmmsszzz"));
    if (!zeit.isValid())
        return {};
    zeit.setTimeZone(QTimeZone::utc());
    return zeit.toLocalTime().toString(QStringLiteral("'am 'dd.MM.yyyy' um 'HH:mm' Uhr'"));
}

// Another Korvane saved over the files since this run read or wrote them (two instances on one
// data folder; its newest save id `neueste`, empty when its files have none); saving now would
// silently undo that save. The user is asked: keep both (the other's files as a copy beside
// them, then this run's written: the ending of those copies is returned) or save nothing (an
// empty text).
QString fremde_dateien_klaeren(const QString& neueste)
{
    const QString zeit = speicher_zeit_text(neueste);
    const QString meldung =
        QStringLiteral("Die Daten wurden inzwischen von einem anderen Korvane gespeichert%1. Beide benutzen "
                       "denselben Datenordner; speichert dieses Korvane jetzt darüber, gehen die Änderungen des "
                       "anderen verloren.")
            .arg(zeit.isEmpty() ? QString() : QStringLiteral(", zuletzt ") + zeit);
    const QString endung = kopie_endung(QStringLiteral("anderes-korvane"));
    const QString erklaerung =
        QStringLiteral("„Beide behalten“ bewahrt die Dateien des anderen Korvane als Kopie (Endung "
                       "„%1“) neben den Daten auf und speichert dann die Daten dieses Korvane.\n"
                       "„Nicht speichern“ lässt die Dateien unverändert; was sich in diesem Korvane "
                       "seit dem letzten Speichern geändert hat, wird nicht gespeichert.")
            .arg(endung);
    qCWarning(korvane_store).noquote() << meldung;
    // The second button is the cancel button: Escape and the close box save nothing either.
    const QStringList knoepfe = {QStringLiteral("Beide behalten"), QStringLiteral("Nicht speichern")};
    if (dienste().warn_dialog(meldung, erklaerung, knoepfe, 0, 1) != 0) {
        qCInfo(korvane_store).noquote() << QStringLiteral("Nicht gespeichert: die Dateien des anderen Korvane bleiben");
        return {};
    }
    return endung;
}

// What the window's thread makes of a save before it is written.
struct speicher_vorhaben {
    enum class art {
        nichts,  // nothing to write: saving is off, or locked for this run
        fehler,  // it cannot be made (`fehler` says why)
        auftrag, // `auftrag` is to be written
    };
    art ergebnis = art::nichts;
    schreib_fehler fehler;
    speicher_auftrag auftrag;
};

// The save as one snapshot of the data: every file's text, and the lists that decide what the
// writing does. Quick: the disk is left to the writing, but for the look at the bio reference's
// marker beside the data.
speicher_vorhaben speichern_vorbereiten(bool erzwingen, const QString& andere_endung)
{
    speicher_vorhaben v;
    if (flag_speichern_gesperrt)
        return v;
    if (!zvf::flag_alle_daten_speichern && !erzwingen)
        return v;
    if (!vor_dem_speichern_melden()) {
        v.ergebnis = speicher_vorhaben::art::fehler;
        v.fehler.aufgeschoben = true;
        v.fehler.grund = QStringLiteral("Die Daten wurden nicht gespeichert: Eine laufende Arbeit hat sie erst halb aufgebaut. "
                                        "Das nächste Speichern nach ihrem Ende schreibt sie vollständig.");
        return v;
    }
    speicher_auftrag& a = v.auftrag;
    v.ergebnis = speicher_vorhaben::art::auftrag;
    if (!daten_pfad.isEmpty()) {
        a.ordner = QFileInfo(daten_pfad).absolutePath();
        a.erste_datei = daten_pfad;
    }
    const datei_block& sterne = datei(daten_datei::sternensysteme);
    const datei_block& sonstige = datei(daten_datei::sonstige_daten);
    const datei_block& routen = datei(daten_datei::routen);
    QList<satz_datei>& dateien = a.dateien;
    // A file whose writer is not part of this program is written back as it was read; one never
    // read stays as it is on disk.
    const auto wie_gelesen = [&](const QString& pfad, satz_bedingung bedingung = satz_bedingung::immer) {
        if (m_texte_ohne_schreiber.contains(pfad))
            dateien.append({pfad, m_texte_ohne_schreiber.value(pfad), bedingung});
    };
    // A missing star-systems file is created empty so that the two main files always come as a
    // pair.
    if (sterne.schreiben)
        dateien.append({sternen_systeme_pfad, sterne.schreiben()});
    else if (m_texte_ohne_schreiber.contains(sternen_systeme_pfad))
        wie_gelesen(sternen_systeme_pfad);
    else
        dateien.append({sternen_systeme_pfad, QString(), satz_bedingung::wenn_fehlt});
    dateien.append({daten_pfad, export_aller_daten()});
    if (sonstige.schreiben)
        dateien.append({allgemeiner_daten_pfad, sonstige.schreiben()});
    else
        wie_gelesen(allgemeiner_daten_pfad);
    // Routes deleted down to none must not come back from the old file; a file whose routes
    // were never loaded stays as it is.
    if (routen.schreiben && routen.hat_daten && routen.hat_daten()) {
        dateien.append({e_routen_pfad, routen.schreiben()});
    } else if (routen.schreiben && flag_routen_geladen) {
        dateien.append({e_routen_pfad, QString(), satz_bedingung::wenn_vorhanden});
        wie_gelesen(e_routen_pfad, satz_bedingung::wenn_fehlt);
    } else {
        wie_gelesen(e_routen_pfad);
    }
    a.kennung = neue_speicher_kennung();
    a.vor_endung = kopie_endung(QStringLiteral("vor"));
    a.andere_endung = andere_endung;
    a.satz_pfade = satz_pfade();
    a.ganze = cl_ganze_dateien;
    a.ohne_abschluss = cl_dateien_ohne_abschluss;
    a.gesehen = m_gesehene_staende;
    a.halt = schreib_halt_test;
    // Lists deleted down to none are written as a file with its header alone, so the old lists
    // do not come back; a file that is missing is not created for nothing.
    const datei_block& inara = datei(daten_datei::inara_fraktionen);
    if (inara.schreiben && !zvf::e_inara_fraktions_pfad.isEmpty()) {
        a.mit_inara = true;
        a.inara_pfad = zvf::e_inara_fraktions_pfad;
        a.inara_nur_ueber_vorhandene = inara.hat_daten && !inara.hat_daten();
        a.inara_text = inara.schreiben();
    }
    if (zvf::flag_sonderdaten_gefunden) {
        a.mit_bio_marke = true;
        a.bio_quelle = zvf::e_sonderdaten_extra_pfad;
        a.bio_marke = bio_marke_pfad();
    }
    return v;
}

// What a save did, into the module's lists: in the order of the saves, also for one that failed
// half-way.
void wirkung_eintragen(const satz_wirkung& w)
{
    for (const QString& pfad : w.ganz) {
        if (!cl_ganze_dateien.contains(pfad))
            cl_ganze_dateien << pfad;
    }
    for (const QString& pfad : w.ohne_abschluss_behalten)
        cl_dateien_ohne_abschluss.removeAll(pfad);
    for (auto it = w.gesehen.cbegin(); it != w.gesehen.cend(); ++it)
        m_gesehene_staende.insert(it.key(), it.value());
}

// A save that wrote the data files: what follows it.
void nach_dem_schreiben(const speicher_ergebnis& e)
{
    if (e.inara_fehler)
        dienste().meldung(e.inara_fehler->meldungstext());
    if (e.bio_fehler)
        Grund_funktionen::melde_fehler(korvane_store(),
                                       QStringLiteral("Die Bio-Referenzdatei wird beim nächsten Start erneut übernommen"),
                                       e.bio_fehler->meldungstext());
    if (e.mit_bio_marke)
        zvf::flag_sonderdaten_gefunden = false;
    nach_dem_speichern_melden();
    // The folder has taken the data files: a log that could not be opened there (a first start
    // whose folder could not be written at first) is opened now.
    Protokoll::verlegen_nachholen();
}

// The save has not been written within `grenze_ms`: it goes on, and is told when it ends.
schreib_fehler warte_fehler(int grenze_ms = k_speicher_wartezeit_ms)
{
    schreib_fehler f;
    f.datei = daten_pfad;
    // Trying again cannot help while it goes on: the message is the whole text.
    f.aufgeschoben = true;
    f.grund = QStringLiteral("Die Daten sind nach %1 s noch nicht fertig gespeichert: Der Datenträger ist sehr "
                             "beschäftigt. Das Speichern geht weiter; sein Ende wird gemeldet.")
                  .arg(grenze_ms / 1000);
    return f;
}

// A save made beside the window handed to the writing thread; one that could not be made is
// told at once. Its result is told when it has been written.
void speichern_abgeben(speicher_vorhaben v)
{
    if (v.ergebnis == speicher_vorhaben::art::auftrag)
        speicher_auftrag_abgeben(std::move(v.auftrag));
    else if (v.ergebnis == speicher_vorhaben::art::fehler)
        Grund_funktionen::melde_fehler(korvane_store(), QStringLiteral("Speichern fehlgeschlagen"), v.fehler.meldungstext());
}

// How the results of saves written beside the window are told.
enum class melden { mit_fragen, ohne_fragen };

// The question after a failed save; true to try again.
bool erneut_versuchen(const QString& text)
{
    // The files in place are those of the last save: nothing is lost by trying again. Where
    // no save has written any yet (a first start), none are there to stay: without a save the
    // next start finds no data and reads the journals again.
    const QString stand = QFileInfo::exists(daten_pfad)
        ? QStringLiteral("Die zuletzt gespeicherten Dateien sind unverändert.")
        : QStringLiteral("Es wurde noch nichts gespeichert; ohne Speichern werden die Journale beim nächsten "
                         "Start erneut eingelesen.");
    return dienste().frage_ja_nein(text + QStringLiteral("\n\n") + stand + QStringLiteral(" Erneut versuchen?"), false);
}

// Takes the results of the saves written so far, puts what they did into the lists, and tells
// each as the save that waited for it would have: a written one is followed by its steps, a
// failed one is told on the error line and, `mit_fragen`, the user may try again; another
// Korvane's files found are asked about. The result of the save numbered `eigener` is handed
// back instead, for its caller to tell.
std::optional<speicher_ergebnis> ergebnisse_uebernehmen(melden wie, quint64 eigener = 0)
{
    const QList<speicher_ergebnis> ergebnisse = speicher_ergebnisse_holen();
    // All of them into the lists first: a question below lets the window go on, and a save made
    // meanwhile must find them there.
    for (const speicher_ergebnis& e : ergebnisse)
        wirkung_eintragen(e.wirkung);
    std::optional<speicher_ergebnis> eigenes;
    for (const speicher_ergebnis& e : ergebnisse) {
        if (e.ergebnis == speicher_ergebnis::art::geschrieben)
            nach_dem_schreiben(e);
        if (e.nummer == eigener) {
            eigenes = e;
            continue;
        }
        if (e.ergebnis == speicher_ergebnis::art::fehler) {
            const QString text = e.fehler.meldungstext();
            Grund_funktionen::melde_fehler(korvane_store(), QStringLiteral("Speichern fehlgeschlagen"), text);
            if (wie == melden::mit_fragen && erneut_versuchen(text))
                speichere_alle_daten_im_hintergrund();
        } else if (e.ergebnis == speicher_ergebnis::art::fremd) {
            if (wie == melden::ohne_fragen) {
                qCWarning(korvane_store).noquote()
                    << QStringLiteral("Nicht gespeichert: ein anderes Korvane hat die Daten inzwischen gespeichert");
                continue;
            }
            const QString endung = fremde_dateien_klaeren(e.fremde_kennung);
            if (!endung.isEmpty())
                speichern_abgeben(speichern_vorbereiten(false, endung));
        }
    }
    return eigenes;
}

}

void speicher_ergebnisse_uebernehmen()
{
    ergebnisse_uebernehmen(melden::mit_fragen);
}

namespace {

// Removes the copies "<file>.<anlass>-yyyyMMdd-hhmmss" of the data file `pfad` other than
// `behalten`. Only names of exactly that form go; a copy that will not go is written to the log.
void aeltere_kopien_entfernen(const QString& pfad, const QString& anlass, const QString& behalten)
{
    const QFileInfo datei(pfad);
    const QString vorne = datei.fileName() + u'.' + anlass + u'-';
    static const QRegularExpression k_zeit(QStringLiteral("^\\d{8}-\\d{6}$"));
    QDir ordner = datei.absoluteDir();
    const QStringList namen = ordner.entryList({vorne + u'*'}, QDir::Files);
    for (const QString& name : namen) {
        if (name == QFileInfo(behalten).fileName() || !name.startsWith(vorne)
            || !k_zeit.match(QStringView(name).mid(vorne.size())).hasMatch())
            continue;
        if (!ordner.remove(name))
            qCWarning(korvane_store).noquote()
                << QStringLiteral("Ältere Kopie \"%1\" ließ sich nicht entfernen").arg(ordner.filePath(name));
    }
}

}

bool kopien_machen(const kopien_auftrag& auftrag, QString& grund)
{
    const QString& endung = auftrag.endung;
    QStringList gesichert;
    for (const QString& pfad : auftrag.pfade) {
        const QFileInfo datei(pfad);
        if (pfad.isEmpty() || !datei.isFile())
            continue;
        gesichert.append(pfad);
        // A copy of the same time and size is there already: two steps of one action (clearing,
        // then the rebuild) keep one copy.
        const QString kopie = pfad + endung;
        const QFileInfo da(kopie);
        if (da.isFile() && da.size() == datei.size())
            continue;
        // Written whole or not at all, and a failure says why (a full disk, no rights).
        schreib_fehler fehler;
        if (!kopiere_datei(pfad, kopie, fehler)) {
            grund = QStringLiteral("Von der Datei \"%1\" ließ sich keine Kopie anlegen. %2")
                        .arg(QDir::toNativeSeparators(pfad), fehler.meldungstext());
            return false;
        }
    }
    // Only once every copy of this time is made do the older ones go, so a failed copy never
    // leaves a file without any.
    if (auftrag.nur_neueste)
        for (const QString& pfad : gesichert)
            aeltere_kopien_entfernen(pfad, auftrag.anlass, pfad + endung);
    return true;
}

namespace {

kopien_auftrag kopien_fuer(const QString& anlass, kopien_art art)
{
    kopien_auftrag a;
    a.pfade = satz_pfade();
    a.anlass = anlass;
    a.endung = kopie_endung(anlass);
    a.nur_neueste = art == kopien_art::nur_neueste;
    return a;
}

}

bool sichere_datei_kopien(const QString& anlass, QString& grund, kopien_art art)
{
    // The copies are of a whole set: not of one being written.
    speichern_abwarten();
    return kopien_machen(kopien_fuer(anlass, art), grund);
}

void sichere_datei_kopien_beiseite(const QString& anlass, kopien_art art, std::function<void(const QString& grund)> danach)
{
    kopien_auftrag a = kopien_fuer(anlass, art);
    a.danach = std::move(danach);
    kopien_auftrag_abgeben(std::move(a));
}

bool kopien_abwarten(int grenze_ms)
{
    const bool fertig = speicher_auftraege_abwarten(letzter_speicher_auftrag(), grenze_ms);
    if (!fertig)
        qCWarning(korvane_store).noquote() << warte_fehler(grenze_ms).grund;
    kopien_ergebnisse_uebernehmen();
    return fertig;
}

lade_ergebnis pruefe_dateien()
{
    // What a save still being written has beside the files is no rest of a killed one.
    speichern_abwarten();
    entferne_speicher_reste(satz_pfade());
    lade_ergebnis ergebnis;
    QString allgemein;
    for (;;) {
        const datei_satz satz = lies_satz();
        ergebnis = pruefe_satz(satz);
        if (ergebnis.ergebnis == lade_ergebnis::art::ok) {
            allgemein = satz.sonstige.text;
            ergebnis = pruefe_einstellungskopf(satz.daten.text);
        }
        if (ergebnis.ergebnis != lade_ergebnis::art::unlesbar)
            break;
        const wahl w = unlesbar_melden(ergebnis.meldung, ergebnis.datei);
        if (w == wahl::sicherung_geladen)
            continue;
        if (w == wahl::neu_beginnen)
            ergebnis.ergebnis = lade_ergebnis::art::erster_start;
        break;
    }
    bio_referenzen_zusammenfuehren(allgemein);
    return ergebnis;
}

bool checke_dateien()
{
    return pruefe_dateien().ergebnis == lade_ergebnis::art::erster_start;
}

void lade_katalog_und_spieltexte()
{
    lade_erste_brauchbare(daten_datei::kolonisations_grunddaten,
                          {zvf::e_pfad_kolonisierungs_grunddaten_user_pfd, zvf::e_pfad_kolonisierungs_grunddaten_prg_pfad});
    lade_erste_brauchbare(daten_datei::fdev_texte, {e_pfad_fdev_texte_user_folder, e_pfad_fdev_texte_prg_pfad});
}

lade_ergebnis lade_alle_daten()
{
    zvf::flag_erster_start = false;
    lade_ergebnis ergebnis;
    try {
        lade_katalog_und_spieltexte();
        inara_fraktionen_laden();

        const datei_satz satz = lies_satz();
        ergebnis = pruefe_satz(satz);
        if (ergebnis.ergebnis == lade_ergebnis::art::erster_start) {
            zvf::flag_erster_start = true;
            return ergebnis;
        }
        if (ergebnis.ergebnis == lade_ergebnis::art::unlesbar)
            throw daten_lesefehler(ergebnis.grund, 0, ergebnis.datei);
        const daten_text& sterne = satz.sterne;
        const daten_text& daten = satz.daten;
        // Once only: a second time after the conversion's save would mark the files it wrote
        // as the ones found.
        const bool altes_format = sterne.text.left(3).compare(QStringLiteral("FNI"), Qt::CaseInsensitive) == 0;
        if (altes_format) {
            Grund_funktionen::zeige_status(QStringLiteral("Lade Daten im alten Datenformat"));
            // The conversion saves at once: files without a writer go back as they were read.
            satz_ganz_geladen(satz);
            import_alte_daten();
        } else {
            Grund_funktionen::zeige_status(QStringLiteral("Lade Fraktionen und Sternensysteme"));
            const auto& sterne_lesen = datei(daten_datei::sternensysteme).lesen;
            if (sterne_lesen && sterne.brauchbar())
                sterne_lesen(sterne.text);
            Grund_funktionen::zeige_status(QStringLiteral("Lade Inf- und Missionsdaten"));
            import_aller_daten(daten.text);
            lade_moment_melden(lade_moment::daten_geladen);
        }
        const auto& routen_lesen = datei(daten_datei::routen).lesen;
        if (satz.routen.brauchbar()) {
            Grund_funktionen::zeige_status(QStringLiteral("Lade Routen"));
            if (routen_lesen) {
                routen_lesen(satz.routen.text);
                flag_routen_geladen = true;
            }
        } else if (routen_lesen) {
            flag_routen_geladen = true;
        }
        lade_moment_melden(lade_moment::routen_geladen);
        if (!altes_format)
            satz_ganz_geladen(satz);
    } catch (const daten_lesefehler& f) {
        // What was read is incomplete: only a fresh start, chosen by the user, may write.
        ergebnis = unlesbar(f.datei(), f.grund());
        ergebnis.meldung = f.meldungstext();
    } catch (const std::exception& e) {
        ergebnis = unlesbar(daten_pfad, QString::fromUtf8(e.what()));
    }
    if (ergebnis.ergebnis == lade_ergebnis::art::unlesbar) {
        // A backup copy put in place is read as a new start would: from the check on.
        const wahl w = unlesbar_melden(ergebnis.meldung, ergebnis.datei);
        if (w == wahl::sicherung_geladen) {
            // The backup's settings head is read as the start-up check would, then everything else.
            const datei_satz zurueck = lies_satz();
            if (pruefe_satz(zurueck).ergebnis == lade_ergebnis::art::ok)
                pruefe_einstellungskopf(zurueck.daten.text);
            return lade_alle_daten();
        }
        zvf::flag_erster_start = w == wahl::neu_beginnen;
    }
    return ergebnis;
}

bool speichere_alle_daten_neu(bool erzwingen)
{
    QString andere_endung;
    for (;;) {
        speicher_vorhaben v = speichern_vorbereiten(erzwingen, andere_endung);
        andere_endung.clear();
        speicher_ergebnis e;
        if (v.ergebnis == speicher_vorhaben::art::nichts) {
            // Nothing of its own to write; a save still being written beside the window is
            // waited for all the same, so that no caller goes on (or the program ends) before it.
            speichern_abwarten();
            return true;
        }
        if (v.ergebnis == speicher_vorhaben::art::fehler) {
            e.ergebnis = speicher_ergebnis::art::fehler;
            e.fehler = v.fehler;
        } else {
            const quint64 nummer = speicher_auftrag_abgeben(std::move(v.auftrag));
            std::optional<speicher_ergebnis> eigenes;
            if (speicher_auftraege_abwarten(nummer, k_speicher_wartezeit_ms)) {
                // What was written beside the window before it is told without questions: this
                // save follows it at once, and asks itself where it fails.
                eigenes = ergebnisse_uebernehmen(melden::ohne_fragen, nummer);
            }
            if (eigenes) {
                e = *eigenes;
            } else {
                e.ergebnis = speicher_ergebnis::art::fehler;
                e.fehler = warte_fehler();
            }
        }
        if (e.ergebnis == speicher_ergebnis::art::geschrieben)
            return true;
        if (e.ergebnis == speicher_ergebnis::art::fremd) {
            andere_endung = fremde_dateien_klaeren(e.fremde_kennung);
            if (andere_endung.isEmpty())
                return true;
            continue;
        }
        const QString text = e.fehler.meldungstext();
        Grund_funktionen::melde_fehler(korvane_store(), QStringLiteral("Speichern fehlgeschlagen"), text);
        // From inside that work no try can finish it.
        if (e.fehler.aufgeschoben)
            return false;
        if (!erneut_versuchen(text))
            return false;
    }
}

void speichere_alle_daten_im_hintergrund()
{
    speichern_abgeben(speichern_vorbereiten(false, {}));
}

bool speichern_abwarten(int grenze_ms)
{
    const bool fertig = speicher_auftraege_abwarten(letzter_speicher_auftrag(), grenze_ms);
    if (!fertig)
        qCWarning(korvane_store).noquote() << warte_fehler(grenze_ms).grund;
    ergebnisse_uebernehmen(melden::ohne_fragen);
    return fertig;
}

bool speichern_laeuft()
{
    return speicher_auftrag_offen();
}

void speichern_verwerfen()
{
    speicher_auftraege_abwarten(letzter_speicher_auftrag(), k_speicher_wartezeit_ms);
    speicher_ergebnisse_holen();
    kopien_ergebnisse_uebernehmen(true);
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
        const auto it = registrierung().satz_leser.constFind(tag);
        if (it == registrierung().satz_leser.constEnd()) {
            // Kept for the commander records of a later version; the old file is deleted after.
            cl_unbekannte_zeilen.append(zeile);
        } else {
            lese_zustand z;
            it->leser(tag, wert, zeile, z);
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
        if (const auto& lesen = datei(daten_datei::sternensysteme_alt).lesen)
            lesen(sterne);
    } else {
        zvf::flag_erster_start = true;
    }

    const QString daten = lade_text_file(daten_pfad, false);
    if (daten.isEmpty() || daten == e_no_file) {
        zvf::flag_erster_start = true;
        return;
    }
    import_aller_daten(rahmen_abnehmen(zeilenenden_vereinheitlichen(daten)).text);
    // Commanders of the old file that no reader took are kept in front of the main file's lines.
    cl_unbekannte_zeilen = alte_cdr_zeilen + cl_unbekannte_zeilen;
    zvf::bgs_aufdatieren_flag = true;
    lade_moment_melden(lade_moment::altdaten_uebernommen);
    // The old settings file goes only once everything it held is safely on disk.
    if (!flag_speichern_gesperrt && speichere_alle_daten_neu(true))
        loesche_datei(inf_pfad);
}

}

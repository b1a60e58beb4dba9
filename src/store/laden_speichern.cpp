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
// saves is seen at the next start instead of being read as good.

#include "store/datei_ein_und_ausgabe.h"

#include "core/grund_funktionen_zustand.h"
#include "core/plattform_dienste.h"
#include "core/protokoll.h"
#include "core/aenderungs_meldungen.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "store/speicher_intern.h"

#include <QCryptographicHash>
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

// Why a folder cannot be made: the nearest part of the path that exists is a file, or may not
// be written to.
QString ordner_grund(const QString& ordner)
{
    QFileInfo teil(ordner);
    while (!teil.exists() && teil.absoluteFilePath() != teil.absolutePath())
        teil = QFileInfo(teil.absolutePath());
    if (teil.exists() && !teil.isDir())
        return QStringLiteral("\"%1\" ist eine Datei, kein Ordner.").arg(QDir::toNativeSeparators(teil.absoluteFilePath()));
    if (teil.exists() && !teil.isWritable())
        return QStringLiteral("Keine Schreibrechte für \"%1\".").arg(QDir::toNativeSeparators(teil.absoluteFilePath()));
    return QStringLiteral("Das Betriebssystem hat das Anlegen abgelehnt.");
}

// Makes the data folder when it is missing. False with `fehler` filled when it cannot be made:
// nothing can be written then, and the reason says why rather than the first file's error.
bool daten_ordner_anlegen(schreib_fehler& fehler)
{
    if (daten_pfad.isEmpty())
        return true;
    const QString ordner = QFileInfo(daten_pfad).absolutePath();
    if (QDir().mkpath(ordner))
        return true;
    fehler.datei = daten_pfad;
    fehler.grund = QStringLiteral("Der Datenordner \"%1\" lässt sich nicht anlegen: %2")
                       .arg(QDir::toNativeSeparators(ordner), ordner_grund(ordner));
    fehler.platte_voll = false;
    return false;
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

QByteArray bio_fingerabdruck(const QString& text)
{
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex();
}

bool bio_datei_schon_zusammengefuehrt(const QString& text)
{
    QFile marke(bio_marke_pfad());
    return marke.open(QIODevice::ReadOnly) && marke.readAll().trimmed() == bio_fingerabdruck(text);
}

// Notes that the shipped file is in the user's file now. A marker that cannot be written only
// means the file is merged once more at the next start; it never stops a save.
void bio_datei_als_zusammengefuehrt_merken()
{
    const QString text = lade_text_file(zvf::e_sonderdaten_extra_pfad, false);
    if (text.contains(QStringLiteral("/NoFile/"), Qt::CaseInsensitive))
        return;
    schreib_fehler fehler;
    if (!schreibe_datei_atomar(bio_fingerabdruck(text) + "\r\n", bio_marke_pfad(), false, &fehler))
        Grund_funktionen::melde_fehler(korvane_store(),
                                       QStringLiteral("Die Bio-Referenzdatei wird beim nächsten Start erneut übernommen"),
                                       fehler.meldungstext());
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

// What a save does about data files that another Korvane wrote since this run read or wrote
// them (two instances on one data folder).
enum class fremde_dateien { keine, behalten, nicht_speichern, fehler };

// "am 28.12.2026 um 06:10 Uhr" from a save id, in local time; empty when the id holds no time.
QString speicher_zeit_text(const QString& kennung)
{
    QDateTime zeit = QDateTime::fromString(kennung.left(17), QStringLiteral("yyyyMMddHHmmsszzz"));
    if (!zeit.isValid())
        return {};
    zeit.setTimeZone(QTimeZone::utc());
    return zeit.toLocalTime().toString(QStringLiteral("'am 'dd.MM.yyyy' um 'HH:mm' Uhr'"));
}

// Each file of the set whose closing record on the disk is not the one this run last read or
// wrote was saved by someone else in between; saving now would silently undo that save. The
// user is asked first: keep both (the other's files as a copy beside them, then this run's
// written) or save nothing. A file gone since, one that cannot be read now and one this run
// never looked at tell nothing, and are not asked about.
fremde_dateien fremde_dateien_klaeren(schreib_fehler& fehler)
{
    QString neueste;
    bool fremd = false;
    for (const QString& pfad : satz_pfade()) {
        const auto gesehen = m_gesehene_staende.constFind(pfad);
        if (pfad.isEmpty() || gesehen == m_gesehene_staende.constEnd())
            continue;
        const abschluss_stand jetzt = lies_abschluss(pfad);
        if (jetzt.zustand != abschluss_stand::art::gelesen || jetzt == *gesehen)
            continue;
        fremd = true;
        neueste = std::max(neueste, jetzt.kennung);
    }
    if (!fremd)
        return fremde_dateien::keine;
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
        return fremde_dateien::nicht_speichern;
    }
    for (const QString& pfad : satz_pfade()) {
        if (pfad.isEmpty() || !QFileInfo(pfad).isFile())
            continue;
        schreib_fehler kopie;
        if (!kopiere_datei(pfad, pfad + endung, kopie)) {
            fehler = kopie;
            fehler.datei = pfad + endung;
            if (!fehler.platte_voll)
                fehler.grund = QStringLiteral("Die Kopie der Datei des anderen Korvane ließ sich nicht anlegen: %1")
                                   .arg(kopie.grund);
            return fremde_dateien::fehler;
        }
    }
    // The other's files are kept: a second try after a failed write does not ask again.
    for (const QString& pfad : satz_pfade()) {
        if (!pfad.isEmpty())
            m_gesehene_staende.insert(pfad, lies_abschluss(pfad));
    }
    return fremde_dateien::behalten;
}

bool speichere_alles(bool erzwingen, schreib_fehler& fehler)
{
    if (flag_speichern_gesperrt)
        return true;
    if (!zvf::flag_alle_daten_speichern && !erzwingen)
        return true;
    if (!vor_dem_speichern_melden()) {
        fehler.aufgeschoben = true;
        fehler.grund = QStringLiteral("Die Daten wurden nicht gespeichert: Eine laufende Arbeit hat sie erst halb aufgebaut. "
                                      "Das nächste Speichern nach ihrem Ende schreibt sie vollständig.");
        return false;
    }
    if (!daten_ordner_anlegen(fehler))
        return false;
    const datei_block& sterne = datei(daten_datei::sternensysteme);
    const datei_block& sonstige = datei(daten_datei::sonstige_daten);
    const datei_block& routen = datei(daten_datei::routen);
    QList<satz_datei> dateien;
    // A file whose writer is not part of this program is written back as it was read; one never
    // read stays as it is on disk.
    const auto wie_gelesen = [&](const QString& pfad) {
        if (m_texte_ohne_schreiber.contains(pfad))
            dateien.append({pfad, m_texte_ohne_schreiber.value(pfad)});
    };
    // A missing star-systems file is created empty so that the two main files always come as a
    // pair.
    if (sterne.schreiben)
        dateien.append({sternen_systeme_pfad, sterne.schreiben()});
    else if (m_texte_ohne_schreiber.contains(sternen_systeme_pfad))
        wie_gelesen(sternen_systeme_pfad);
    else if (!QFileInfo::exists(sternen_systeme_pfad))
        dateien.append({sternen_systeme_pfad, QString()});
    dateien.append({daten_pfad, export_aller_daten()});
    if (sonstige.schreiben)
        dateien.append({allgemeiner_daten_pfad, sonstige.schreiben()});
    else
        wie_gelesen(allgemeiner_daten_pfad);
    // Routes deleted down to none must not come back from the old file; a file whose routes
    // were never loaded stays as it is.
    if (routen.schreiben && routen.hat_daten && routen.hat_daten())
        dateien.append({e_routen_pfad, routen.schreiben()});
    else if (routen.schreiben && flag_routen_geladen && QFileInfo::exists(e_routen_pfad))
        dateien.append({e_routen_pfad, QString()});
    else
        wie_gelesen(e_routen_pfad);
    // Asked as late as can be, just before the files are replaced: everything that could stop
    // the save without a word has been passed.
    const fremde_dateien fremde = fremde_dateien_klaeren(fehler);
    if (fremde == fremde_dateien::fehler)
        return false;
    if (fremde == fremde_dateien::nicht_speichern)
        return true;
    if (!schreibe_dateisatz(dateien, neue_speicher_kennung(), fehler))
        return false;
    // The Inara factions are kept beside the save set, not as part of it.
    inara_fraktionen_speichern();
    if (zvf::flag_sonderdaten_gefunden) {
        bio_datei_als_zusammengefuehrt_merken();
        zvf::flag_sonderdaten_gefunden = false;
    }
    nach_dem_speichern_melden();
    // The folder has taken the data files: a log that could not be opened there (a first start
    // whose folder could not be written at first) is opened now.
    Protokoll::verlegen_nachholen();
    return true;
}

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

bool sichere_datei_kopien(const QString& anlass, QString& grund, kopien_art art)
{
    const QString endung = kopie_endung(anlass);
    QStringList gesichert;
    for (const QString& pfad : satz_pfade()) {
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
    if (art == kopien_art::nur_neueste)
        for (const QString& pfad : gesichert)
            aeltere_kopien_entfernen(pfad, anlass, pfad + endung);
    return true;
}

lade_ergebnis pruefe_dateien()
{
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
    for (;;) {
        schreib_fehler fehler;
        if (speichere_alles(erzwingen, fehler))
            return true;
        const QString text = fehler.meldungstext();
        Grund_funktionen::melde_fehler(korvane_store(), QStringLiteral("Speichern fehlgeschlagen"), text);
        // From inside that work no try can finish it.
        if (fehler.aufgeschoben)
            return false;
        // The files in place are those of the last save: nothing is lost by trying again. Where
        // no save has written any yet (a first start), none are there to stay: without a save the
        // next start finds no data and reads the journals again.
        const QString stand = QFileInfo::exists(daten_pfad)
            ? QStringLiteral("Die zuletzt gespeicherten Dateien sind unverändert.")
            : QStringLiteral("Es wurde noch nichts gespeichert; ohne Speichern werden die Journale beim nächsten "
                             "Start erneut eingelesen.");
        if (!dienste().frage_ja_nein(text + QStringLiteral("\n\n") + stand + QStringLiteral(" Erneut versuchen?"), false))
            return false;
    }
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

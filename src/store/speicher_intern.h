#pragma once
// Helpers shared by the readers and writers of the data files; not for use outside the store.

#include "core/datei_ein_und_ausgabe_zustand.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>

#include <stdexcept>

namespace Datei_ein_und_ausgabe {

// A data file that could not be read: which file, which line (1-based; 0 when none) and why.
// Readers throw it; the loaders catch it and tell the user in German.
class daten_lesefehler : public std::runtime_error {
public:
    daten_lesefehler(const QString& grund, qint64 zeile = 0, const QString& datei = QString())
        : std::runtime_error(grund.toStdString()), m_grund(grund), m_zeile(zeile), m_datei(datei)
    {
    }
    QString grund() const { return m_grund; }
    qint64 zeile() const { return m_zeile; }
    QString datei() const { return m_datei; }
    // "Die Datei <datei> konnte in Zeile <n> nicht gelesen werden: <grund>"
    QString meldungstext() const;

private:
    QString m_grund;
    qint64 m_zeile;
    QString m_datei;
};

// The number at the start of a text (sign and decimal point, "." or ","); 0 when the text does
// not begin with a number.
double zahl_wert(QStringView text);
// That number cut toward zero and held inside the range of a 64-bit integer.
qint64 ganzzahl(QStringView text);
// Cuts a double toward zero into the 64-bit range.
qint64 abschneiden(double wert);
// Digits of the text with "." and "," ignored, read as a whole number (stored time stamps).
qint64 int64_ohne_trenner(QStringView text);
// Field n (1-based) of `text` split at `trenner`; empty when missing; CR and LF removed.
QString feld(const QString& text, QStringView trenner, int n);
// "1" or "0".
inline QString flag_text(bool wert) { return wert ? QStringLiteral("1") : QStringLiteral("0"); }
inline QString zahl_text(qint64 wert) { return QString::number(wert); }

// Why a write failed: the file, the reason in German, and whether the disk is full.
struct schreib_fehler {
    QString datei;
    QString grund;
    bool platte_voll = false;
    // A full disk seen before writing: the reason names the bytes needed and those free, and
    // the message gives it.
    bool platz_genannt = false;
    // Nothing was written because work under way could not first bring the data to a whole
    // state: trying again at once cannot help, the next save after that work writes them whole.
    // The reason is the message.
    bool aufgeschoben = false;
    // "Der Datenträger ist voll …" or "Die Datei … konnte nicht geschrieben werden: …".
    QString meldungstext() const;
};

// Writes `inhalt` through a temporary file that replaces `pfad` only once complete; with
// `mit_sicherung` the previous version is kept as "<pfad>.bak" (written whole before it replaces
// the old copy, so a kill never leaves no copy at all). Checks the free space first. False when
// nothing was replaced; then `fehler`, when given, says why.
bool schreibe_datei_atomar(const QByteArray& inhalt, const QString& pfad, bool mit_sicherung,
                           schreib_fehler* fehler = nullptr);
// Copies the file `von` to `nach` by the same atomic write: no half copy is left, and a failure
// says why.
bool kopiere_datei(const QString& von, const QString& nach, schreib_fehler& fehler);
// The backup copy of the file `pfad`: "<pfad>.bak".
QString sicherung_von(const QString& pfad);
// The ending of the copies one action keeps of files as found: ".<anlass>-<yyyyMMdd-HHmmss>",
// the time now (UTC).
QString kopie_endung(const QString& anlass);
// The failure of the copy that was to become `sicherung` (a backup), as the save reports it.
schreib_fehler sicherungs_fehler(const QString& sicherung, const schreib_fehler& kopie);
// Renames `von` over `nach` in one step (an existing `nach` is replaced, never deleted first).
bool ersetze_datei(const QString& von, const QString& nach, QString& grund);
// Bytes free for this user on the disk that holds `pfad` (which need not exist yet); negative
// when the disk cannot tell.
qint64 freier_platz(const QString& pfad);
// A full disk found before writing `pfad`: `gebraucht` bytes (`wofuer`: what they are for,
// "die Datei") against `frei`.
schreib_fehler platz_fehler(const QString& pfad, qint64 gebraucht, qint64 frei, const QString& wofuer);
// "512 Byte", "3,4 kB", "1,2 MB".
QString groesse_text(qint64 bytes);
// Test aid: every write to a path holding `pfad_endung` fails half-way as on a full disk
// (empty: none).
void setze_schreibfehler_fuer_test(const QString& pfad_endung);
// Test aid: the free space every disk reports, in bytes (negative: the disk's own).
void setze_freien_platz_fuer_test(qint64 bytes);
// Test aid: the saves made from now on call `halt` on their writing thread before each step
// (see `schreib_halt_fn`; empty: none).
void setze_schreib_halt_fuer_test(schreib_halt_fn halt);

// ---- the frame of the data files ----
// Every data file ends in a closing record "ABS:<save id>". A file without it was cut off (or
// written by a version before the record existed); files whose ids differ come from different
// saves. Older readers skip the record as a tag they do not know.
inline const QString k_abschluss_tag = QStringLiteral("ABS");
// A new save id: the time to the millisecond and a random part.
QString neue_speicher_kennung();
// A file's text without its closing record, and the record's save id (empty when none).
struct gerahmter_text {
    QString text;
    QString kennung;
};
// Takes the closing record off (the last non-blank line). The text must have CR LF line ends.
gerahmter_text rahmen_abnehmen(const QString& text);
// The data file at `pfad` as it lies on the disk now: missing, unreadable, or read with the save
// id of its closing record. Only the file's end is read, so a save can ask it of every file.
abschluss_stand lies_abschluss(const QString& pfad);
// CR LF, LF and a lone CR all become CR LF (editors and sync tools leave any of them).
QString zeilenenden_vereinheitlichen(const QString& text);

// One file of a save: where it goes and its text without the closing record. Whether it is
// written at all may depend on the disk as the save finds it when it writes: a save made while
// another still writes cannot know what that one will leave.
enum class satz_bedingung {
    immer,
    wenn_vorhanden, // only over a file that is there (routes deleted down to none)
    wenn_fehlt,     // only where none is there yet (the star-systems file kept as a pair)
};
struct satz_datei {
    QString pfad;
    QString text;
    satz_bedingung bedingung = satz_bedingung::immer;
};

// What a save did to the data files' lists of this run (`cl_ganze_dateien`,
// `cl_dateien_ohne_abschluss`, `m_gesehene_staende`). The save writes on a thread of its own and
// leaves the lists alone; the window's thread puts this into them, also after a save that
// failed half-way, for what it did up to there.
struct satz_wirkung {
    QStringList ganz;                    // put in place whole
    QStringList ohne_abschluss_behalten; // kept as found ("<name>.vor-<time>") and off that list
    staende_nach_pfad gesehen;           // each file's closing record as it now lies on the disk
};

// Everything one save writes, made on the window's thread as one snapshot of the data: the files'
// texts and the lists it decides by. The writing needs nothing else of the program's state, so
// it may run on another thread while the window goes on.
struct speicher_auftrag {
    quint64 nummer = 0;    // given by the writing thread, in the order of the saves
    quint64 stand_bis = 0; // the saves whose effects were in the lists below when it was made
    QString ordner;        // the data folder, made when missing (empty: none)
    QString erste_datei;   // the file a folder that cannot be made is told for
    QList<satz_datei> dateien;
    QString kennung;       // the save id of the closing records
    QString vor_endung;    // ".vor-<time>" for the files kept as found
    // Not empty: another Korvane saved over the files since this run saw them, and the user chose
    // to keep both: its files are kept with this ending first and the save writes over them.
    QString andere_endung;
    QStringList satz_pfade; // the data files of the set
    QStringList ganze;      // cl_ganze_dateien when the save was made
    QStringList ohne_abschluss;  // cl_dateien_ohne_abschluss when the save was made
    staende_nach_pfad gesehen;   // m_gesehene_staende when the save was made
    // Beside the set, once it is written: the Inara factions' file (its ".bak" kept) and the mark
    // that the shipped bio reference is merged.
    bool mit_inara = false;
    QString inara_pfad;
    QString inara_text;
    bool inara_nur_ueber_vorhandene = false; // no lists: written only over a file that is there
    bool mit_bio_marke = false;
    QString bio_quelle;
    QString bio_marke;
    schreib_halt_fn halt; // a test's stop before each step of the writing
};

// What became of one save.
struct speicher_ergebnis {
    enum class art {
        geschrieben,
        fehler, // `fehler` says why; the set in place is the last one written
        fremd,  // another Korvane saved over the files in between: nothing was written
    };
    quint64 nummer = 0;
    art ergebnis = art::geschrieben;
    schreib_fehler fehler;
    QString fremde_kennung; // for `fremd`: the newest save id found on the disk
    satz_wirkung wirkung;
    bool inara_geschrieben = false;
    std::optional<schreib_fehler> inara_fehler;
    bool mit_bio_marke = false; // the save was to write the bio reference's mark
    std::optional<schreib_fehler> bio_fehler;
};

// Writes one save (see `speicher_auftrag`) on the calling thread, touching no state of the
// program (but the test aids of the writes): first the data folder, then, unless the user chose to
// keep another Korvane's files, whether the files still end in the closing records the lists
// name (else `fremd`), then the set (`schreibe_dateisatz`), then what lies beside it.
speicher_ergebnis auftrag_schreiben(const speicher_auftrag& auftrag);
// Writes every file of one save under a temporary name, each ending in the closing record of
// `auftrag.kennung`, and puts them in place only once all are written; the ".bak" of a file is
// renewed (under a temporary name first, before the new files are written) only from a file of
// `auftrag.ganze`, and the files of `auftrag.ohne_abschluss` are first kept as found
// ("<name>.vor-<time>", their ".bak" too). Nothing is written when at some step the free space
// is less than the save needs then (what it writes less what it has replaced by that step).
// False with `fehler` filled when a file could not be written; the data files in place then
// stay as they were. What it did goes into `wirkung`: each file put in place with its save id.
bool schreibe_dateisatz(const speicher_auftrag& auftrag, satz_wirkung& wirkung, schreib_fehler& fehler);

// ---- the thread that writes the saves ----
// Hands a save to the writing thread, which writes the saves one after the other in the order
// given; returns its number. The save's result is taken with `speicher_ergebnisse_holen`.
quint64 speicher_auftrag_abgeben(speicher_auftrag auftrag);
// Waits until every save up to number `bis` is written, at most `grenze_ms`; false when the time
// ran out first.
bool speicher_auftraege_abwarten(quint64 bis, int grenze_ms);
// The results of the saves written since the last call, in their order.
QList<speicher_ergebnis> speicher_ergebnisse_holen();
// Takes the results of the saves written beside the window and tells them (the writing thread
// asks the window's thread for it after each save).
void speicher_ergebnisse_uebernehmen();
// Whether a save is handed over and its result not yet taken.
bool speicher_auftrag_offen();
// The number of the save handed over last (0: none yet).
quint64 letzter_speicher_auftrag();

// Copies kept of the data files before an action writes over them, made on the writing thread
// in their place among the saves: after every save handed over before them, so they are of a
// whole set, and before every save handed over after.
struct kopien_auftrag {
    QStringList pfade; // the data files of the set; those not there are passed over
    QString anlass;    // the copies' name part
    QString endung;    // ".<anlass>-<time>", the time of the action
    bool nur_neueste = false; // the older copies of the same `anlass` go once all are made
    // Called on the window's thread once the copies are made: `grund` empty, or why a copy
    // could not be made (German, for the user; nothing older was removed then).
    std::function<void(const QString& grund)> danach;
};
// Makes the copies of `auftrag` on the calling thread, touching no state of the program (but the
// test aids of the writes). False with `grund` filled when a copy could not be made.
bool kopien_machen(const kopien_auftrag& auftrag, QString& grund);
// Hands copies to the writing thread (see `kopien_auftrag`); returns their number among the
// saves, which `speicher_auftraege_abwarten` waits for.
quint64 kopien_auftrag_abgeben(kopien_auftrag auftrag);
// Calls `danach` of every copy job finished since the last call, in their order, on the calling
// thread (the writing thread asks the window's thread for it after each). `verwerfen`: drops
// them uncalled.
void kopien_ergebnisse_uebernehmen(bool verwerfen = false);

// Removes what a save killed half-way left beside the files at `pfade`.
void entferne_speicher_reste(const QStringList& pfade);

// Why a folder cannot be made: the nearest part of the path that exists is a file, or may not
// be written to.
QString ordner_grund(const QString& ordner);
// The fingerprint of the shipped bio reference's text that the mark beside the data keeps.
QByteArray bio_fingerabdruck(const QString& text);

// ---- range-checked numbers ----
// The number of `text` when it lies in [minimum, maximum]; otherwise `vorgabe`, and the record
// being read is marked (`flag_wert_ausser_bereich`) so that one error line names it.
qint64 zahl_im_bereich(QStringView text, qint64 minimum, qint64 maximum, qint64 vorgabe);
// After a record was read: one error line naming it when a value was out of range.
void melde_werte_ausser_bereich(const QString& tag);

// A fault of the wiring: something the store needs is not registered (see speicher_register.h).
void anschluss_fehlt_melden(const QString& was);

// The settings records read with the rest of the main data file ("MCI", "CNI", "CFI", "GFN",
// "MMP", "BVP", "MPL"; tag in upper case); false for any other tag.
bool einstellung_beim_laden(const QString& tag, const QString& wert);

}

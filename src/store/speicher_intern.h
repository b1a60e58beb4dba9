#pragma once
// Helpers shared by the readers and writers of the data files; not for use outside the store.

#include "core/datei_ein_und_ausgabe_zustand.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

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

// One file of a save: where it goes and its text without the closing record.
struct satz_datei {
    QString pfad;
    QString text;
};
// Writes every file of one save under a temporary name, each ending in the closing record of
// `kennung`, and puts them in place only once all are written; the ".bak" of a file is renewed
// (under a temporary name first, before the new files are written) only from a file of
// `cl_ganze_dateien`, and the files of `cl_dateien_ohne_abschluss` are first kept as found
// ("<name>.vor-<time>", their ".bak" too). Nothing is written when at some step the free space
// is less than the save needs then (what it writes less what it has replaced by that step).
// False with `fehler` filled when a file could not be written; the data files in place then
// stay as they were. Each file put in place is noted in `m_gesehene_staende` with `kennung`.
bool schreibe_dateisatz(const QList<satz_datei>& dateien, const QString& kennung, schreib_fehler& fehler);
// Removes what a save killed half-way left beside the files at `pfade`.
void entferne_speicher_reste(const QStringList& pfade);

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

#pragma once
// The program's memory on disk: the text-file primitives every module uses, the data folders
// and file paths, and the readers and writers of the data files.
//
// Every file is read whole and written whole. Writes go through a temporary file that replaces
// the old one only when it was written completely; the previous version of a data file stays
// beside it as "<name>.bak". Readers accept CR LF, LF and CR line ends alike.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <QHash>

#include <functional>
#include <optional>
#include <memory>

class ed_cmdr;
class ed_item_kgb_cb_uc;
class ed_mission;
class ed_systeme;

#include "core/datei_ein_und_ausgabe_zustand.h"
#include "store/lade_ergebnis.h"
#include "store/speicher_register.h"

namespace Datei_ein_und_ausgabe {

// ---- the missing-file marker ----
// What the readers return for a file that is missing or cannot be read. Callers compare with it
// (and treat an empty text alike) or test for "/NoFile/" in the result.
inline const QString e_no_file = QStringLiteral("////NoFile////");
// True for the marker, for an empty text and for any text holding "/NoFile/".
bool ist_keine_datei(const QString& text);

// The module's values (folders and paths, the last file length, the finished missions read,
// the unknown lines, the read-error message and the save lock) are in its state list,
// store/datei_ein_und_ausgabe_zustand.h.



// ---- text-file primitives ----
// The whole file as text (UTF-8), or `e_no_file` when it is missing, a folder or unreadable.
// `aktive_datei` true: the file is the active journal file (its name and length are noted
// in the shared state); false: its length goes to `m_letzte_geladene_dateilaenge`.
QString lade_text_file(const QString& pfad, bool aktive_datei);
// As above, from byte `startpos` on when 0 < startpos < length; otherwise the whole file.
QString lade_text_file_mit_startpos(const QString& pfad, bool aktive_datei, qint64 startpos);
// What those two read of the file, before it is decoded: its bytes from `startpos` on (the
// whole file unless 0 < startpos < length) and its length after the read; nothing when the
// file is missing, no plain file or unreadable. Notes nothing anywhere, so any thread may call it.
struct text_file_bytes {
    QByteArray bytes;
    qint64 laenge_danach = 0;
};
std::optional<text_file_bytes> lies_text_file_bytes(const QString& pfad, qint64 startpos = -1);
// Those bytes as the text the two readers give (UTF-8, without a byte-order mark in front).
QString text_aus_file_bytes(const QByteArray& bytes);
// Writes `text` as UTF-8 to `pfad`, replacing the file atomically; the previous version is
// kept as "<pfad>.bak". On failure the old file stays untouched and the user is told.
void text_daten_speichern(const QString& text, const QString& pfad);
// As `text_daten_speichern`, reporting success instead of leaving it to the message boxes.
bool text_daten_sicher_speichern(const QString& text, const QString& pfad);
// Asks for a file through the save dialog and writes the lines joined by CR LF.
void Speichere_Text_daten(const QStringList& zeilen, const QString& dateiname_vorschlag,
                          const QString& titel, const QString& prompt_text);
// Deletes the file; a missing file is no error; a failure goes to the error line.
void loesche_datei(const QString& pfad);
// Copies the old file to the new name, then removes the old one; silent on failure.
void nenne_datei_um(const QString& alter_pfad, const QString& neuer_pfad);

// Splits a file's text into lines at CR LF, LF or a lone CR.
QStringList zeilen_von(const QString& text);

// ---- the main data file "VYK_Daten.txt" ----

// The readers and writers of the records and blocks the other modules own are registered in
// the store's registry, store/speicher_register.h.

// The settings block of the main data file, "VRS:157" first.
QString export_inf_daten();
// The whole main data file.
QString export_aller_daten();
// Reads the whole main data file's records (its settings of the start-up check passed over).
// A record that cannot be read is skipped, named on the error line with its line number, and
// kept for the next save (`satz_unlesbar`).
void import_aller_daten(const QString& text);

// ---- rules of the record readers of the main data file ----
// True when `fid` is the developer account id setting (never while that setting is empty).
bool ist_entwickler_konto(const QString& fid);
// A "CDR" commander just built: gives it a new carrier, switches developer mode on for the
// developer account, finds the known commander it is (same account id, else same name, letter
// case ignored) or appends it, and makes it the pass's current commander. Returns its position.
qsizetype cdr_einordnen(QList<std::shared_ptr<ed_cmdr>>& cmdrs, const std::shared_ptr<ed_cmdr>& neu,
                        lese_zustand& zustand);
// A stored mission is kept when it expires at or after the seven-day limit, or was handed in
// at or after it.
bool mission_im_sieben_tage_fenster(const ed_mission& mission);
// A "MSN" mission just built: dropped outside the seven-day window; otherwise linked to its
// deleted-items entry, and put among the open missions (`aktive`) while never handed in, else
// into `cl_geladene_beendete_missionen`. False when dropped.
bool mission_einordnen(const std::shared_ptr<ed_mission>& mission, QList<std::shared_ptr<ed_mission>>& aktive);
// Registers the readers of the commander records that only set a property of the current
// commander ("CLT", "CST" ... "CAR", "CPS") and of the voucher items ("KUC"). The commander store
// calls it together with registering its writer `export_cmdrs`: a record read without being
// written back would be lost at the next save.
void cmdr_saetze_anbinden();
// The "SOP" record: `pruefen` checks a journal folder (true when usable); when the stored one is
// not, `auswaehlen` lets the user choose one (true when chosen); without one the program ends.
// The journal module registers it with its own check; without that an existing folder is taken.
void spielstandsordner_lesen(const QString& wert, const std::function<bool(const QString&)>& pruefen,
                             const std::function<bool()>& auswaehlen);
// The "TKS" record: hands each stored tick after the seven-day limit (time yyyymmddhhmmss, marked
// deleted) to `einfuegen`; and the record's value of stored entries (newest first, negative for
// a tick marked deleted), the 15 newest of them.
void tick_eintraege_lesen(const QString& wert, const std::function<void(qint64 zeit, bool geloescht)>& einfuegen);
QString tick_eintraege_text(const QList<qint64>& eintraege);

// One settings record of the start-up check ("VRS", "WDW", ... "ROI"); false for a tag it
// does not take.
bool einstellungs_satz_lesen(const QString& tag, const QString& wert);
// The window records: current and default geometry, and the completion after the settings.
void lese_fenster_daten(const QString& wert);
void lese_default_fenster_daten(const QString& wert);
void fenster_daten_vervollstaendigen();
// The tick record "TKS:".
void inf_ticks_auwerten(const QString& wert);
// The deleted-items records "GLI:".
QString export_geloeschte_items();
void import_geloeschte_items(const QString& wert);

// ---- loading and saving everything ----


// How long a caller waits at most for saves being written beside the window.
inline constexpr int k_speicher_wartezeit_ms = 30000;

// What becomes of the copies an earlier call made for the same `anlass`.
enum class kopien_art {
    alle_behalten,
    // Once the new copies are all made, the older copies of those files go (a copy before each
    // rebuild would otherwise pile up); the user's files of other names stay.
    nur_neueste,
};
// Keeps a copy of each existing data file as "<name>.<anlass>-<time>" beside it. False when a
// copy could not be made; `grund` then names the file and why (German, for the user), and
// nothing older was removed.
bool sichere_datei_kopien(const QString& anlass, QString& grund, kopien_art art = kopien_art::alle_behalten);
// The same copies, made beside the window by the thread that writes the saves: after every save
// made before (so they are of a whole set) and before every save made after. The call returns
// before the disk is at work; `danach` is called on the window's thread once they are made, with
// `grund` empty, or naming the file and why a copy could not be made (nothing older removed).
void sichere_datei_kopien_beiseite(const QString& anlass, kopien_art art,
                                   std::function<void(const QString& grund)> danach);
// Waits until the copies and saves handed over so far are done (at most `grenze_ms`; the log says
// so when the time runs out) and calls what is to follow the copies now, rather than later from
// the event loop: for whoever looks at what follows the copies right after asking for them.
// False when the time ran out.
bool kopien_abwarten(int grenze_ms = k_speicher_wartezeit_ms);
// The start-up check of one candidate data folder: removes what a killed save left, checks that
// the data files form one whole save and reads the settings head. An unreadable set is told to
// the user, who may load the backup copies or start anew; otherwise saving stays off for the
// run. A choice to start anew comes back as `erster_start`.
lade_ergebnis pruefe_dateien();
// The same, true meaning first start.
bool checke_dateien();
// Loads all data files after the main window has opened; an unreadable file is handled as in
// `pruefe_dateien`.
lade_ergebnis lade_alle_daten();
// The load step's first part: the colonisation catalogue and the game's display texts, each from
// the user's copy, else from the program's. Also run when a first start has finished its
// read-in, so that copies the user already keeps in the chosen folder count from that run on.
void lade_katalog_und_spieltexte();
// Writes every data file anew when saving is armed (`erzwingen`: the old-format conversion,
// which writes before saving is armed), and waits until they are written (at most
// `k_speicher_wartezeit_ms`), a save still being written beside the window first. When a write
// fails (a full disk) the user is told why and may try again; false when the user gave up, and
// then the files on disk are still those of the last save, and false too when the disk had not
// written them in that time (the save goes on and is told when it ends). True also when there
// was nothing to save, and when another Korvane saved the files since this run read or wrote
// them and the user chose not to save over them.
bool speichere_alle_daten_neu(bool erzwingen = false);
// The same save, made now as one snapshot of the data, but written beside the window by a thread
// of its own: the call returns before the disk is at work. What it comes to is told when it is
// written, as `speichere_alle_daten_neu` tells it (a failed write on the error line, and the
// user may try again); the steps after a save (`nach_dem_speichern_eintragen`) follow only a
// save that wrote the files. Saves are written in the order they were made, each set whole.
void speichere_alle_daten_im_hintergrund();
// Waits until every save made so far is written (at most `grenze_ms`; the log says so when the
// time runs out) and tells what they came to, without asking anything: for the program's end,
// and for whoever reads the files right after a save beside the window. False when the time ran
// out.
bool speichern_abwarten(int grenze_ms = k_speicher_wartezeit_ms);
// Whether a save is still being written beside the window, or its result not yet told.
bool speichern_laeuft();
// Waits as `speichern_abwarten` does, and drops what the saves came to without telling it: the
// module's state is set back after it.
void speichern_verwerfen();
// The Inara faction file ("VYK_inara_fraktionen.txt" in the folder "Korvane" of the Documents
// folder): read at start, from its older place directly in the Documents folder when the file is
// missing or empty (it then moves); written at the end with the other files, its folder made
// first. False when nothing was written (a failure is told to the user).
void inara_fraktionen_laden();
bool inara_fraktionen_speichern();
// Converts the old data format ("Korvane.inf" with an "FNI" star-systems file) once.
void import_alte_daten();

}

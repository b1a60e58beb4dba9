#pragma once
// The program's memory on disk: the text-file primitives every module uses, the data folders
// and file paths, and the readers and writers of the data files.
//
// Every file is read whole and written whole. Writes go through a temporary file that replaces
// the old one only when it was written completely; the previous version of a data file stays
// beside it as "<name>.bak". Readers accept CR LF, LF and CR line ends alike.

#include <QList>
#include <QString>
#include <QStringList>

#include <QHash>

#include <functional>
#include <memory>

class ed_cmdr;
class ed_item_kgb_cb_uc;
class ed_mission;
class ed_systeme;

#include "core/datei_ein_und_ausgabe_zustand.h"
#include "store/lade_ergebnis.h"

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

// Working state of one reading pass over the main data file.
struct lese_zustand {
    qint64 cmdr_index = -1;       // position in the commander list of the current commander
    qint64 cmdr_id = -1;          // the commander id that index was resolved from
    qint64 gutschein_gruppe = -1; // position of the current voucher group of that commander
    bool gruppe_unlesbar = false; // the last group line could not be read: its items are kept unread
};

// A reader of one record kind: tag (upper case), the rest after the fourth character, the whole
// line and the pass state. It throws `std::exception` for a record it cannot read.
using satz_leser_fn = std::function<void(const QString& tag, const QString& rest, const QString& zeile,
                                      lese_zustand& zustand)>;

// What the other parts of the program plug into the store. A record whose tag has no reader is
// kept as it stands and written back unchanged, and a file whose writer is missing is left as it
// is on disk, so nothing a part of the program not present here wrote gets lost.
struct anbindungen {
    // Record readers of the main data file by tag ("CDR", "FLS", "MSN", "AKD", "KUC" and the
    // commander records "CLT" ... "CAR").
    QHash<QString, satz_leser_fn> satz_leser;
    // Organic data ("BIO" part) and the star system ("STS" part, given whole) of a voucher item.
    std::function<void(ed_item_kgb_cb_uc&, const QString&)> import_bio_daten;
    std::function<void(ed_item_kgb_cb_uc&, const QString&)> import_ucc_system;
    // Commander look-up of the commander-keyed records: id -> list position, or -1.
    std::function<qint64(qint64)> cmdr_index_aus_interne_id;
    // Commander look-up by name (letter case ignored): list position, or -1.
    std::function<qint64(const QString&)> cmdr_index_aus_name;
    // The star-system record ("STS:" ...) of a voucher item's system.
    std::function<QString(const ed_systeme&)> export_ucc_system;
    // Account id ";" internal id of every loaded commander (fills an empty "CFI:" list).
    std::function<QStringList()> cmdr_fid_cid;

    // Blocks of the main data file after the settings, each already joined by CR LF.
    std::function<QString()> export_cmdrs;
    std::function<QString()> aktuelle_dateidaten_ausgeben;
    std::function<QStringList()> aktive_missionen_zeilen;
    std::function<QStringList()> beendete_missionen_zeilen;
    // Returns the empty text when no project is followed.
    std::function<QString()> export_kolonisationsdaten;
    // Developer mode: replaces the projects by those of the construction file's text.
    std::function<void(const QString&)> kolonisationsdatei_uebernehmen;

    // Tick list: insert one stored tick (time yyyymmddhhmmss, marked deleted) and the stored
    // entries, newest first, negative for a tick marked deleted.
    std::function<void(qint64, bool)> tick_einfuegen;
    std::function<QList<qint64>()> tick_eintraege;
    // Stored sale multipliers ("MPL:").
    std::function<void(const QString&)> verkauf_mtpl_indexe_erstellen;

    // Journal folder: check a folder (true when usable) and let the user choose one.
    std::function<bool(const QString&)> checke_Spielstandsordner;
    std::function<bool()> spielstandsordner_auswaehlen;

    // The other data files.
    std::function<void(const QString&)> import_zusatzdaten;
    std::function<QString()> export_zusatzdaten;
    std::function<void(const QString&)> import_externe_basis_kolonisationsdaten;
    std::function<void(const QString&)> import_fdev_texte;
    std::function<void(const QString&)> import_inara_fraktionsdaten;
    std::function<void()> export_inara_fraktionsdaten;
    std::function<void(const QString&)> importiert_fraktionen_sternensysteme;
    std::function<void(const QString&)> sternensysteme_erstellen;
    std::function<QString(bool)> export_fraktionen_sternensysteme;
    std::function<void(const QString&)> import_routen;
    std::function<QString()> export_routen;
    std::function<bool()> routen_vorhanden;

    // Redraws and recomputes after loading.
    std::function<void()> datiere_kgb_cB_uc_auf;
    std::function<void()> datiere_routen_auswahl_auf;
    std::function<void(bool)> ticks_neu_berechnen;
    // Developer mode switched on by a loaded commander (enables the developer window's button).
    std::function<void()> entwickler_modus_an;
};
anbindungen& anbindung();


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
// Plugs in the readers of the commander records that only set a property of the current
// commander ("CLT", "CST" ... "CAR", "CPS") and of the voucher items ("KUC"). The commander store
// calls it together with plugging in its writer `export_cmdrs`: a record read without being
// written back would be lost at the next save.
void cmdr_saetze_anbinden();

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


// Keeps a copy of each existing data file as "<name>.<anlass>-<time>" beside it. False when a
// copy could not be made.
bool sichere_datei_kopien(const QString& anlass);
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
// Writes every data file anew when saving is armed (`erzwingen`: the old-format conversion,
// which writes before saving is armed). When a write fails (a full disk) the user is told why
// and may try again; false when the user gave up, and then the files on disk are still those of
// the last save. True also when there was nothing to save.
bool speichere_alle_daten_neu(bool erzwingen = false);
// Converts the old data format ("Korvane.inf" with an "FNI" star-systems file) once.
void import_alte_daten();

}

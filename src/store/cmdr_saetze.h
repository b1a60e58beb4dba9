#pragma once
// The records of the main data file that carry the commanders and what hangs from them:
// the commander block ("CDR" ... "CAR"), the carrier text, vouchers and unsold data
// ("CKC"/"KUC"), the positions of a running organic scan ("CSC"), the missions ("MSN") and the
// followed colonisation projects ("AKD"); and the waypoint-list lines ("WPE"/"WPI") shared with
// the routes file and the exploration records.
//
// Every text value is written with its TABs and line breaks turned into blanks, every number
// with "." as decimal sign whatever the locale. Readers throw `std::exception` for a record they
// cannot read (a bad number, a missing field); the file's reader then skips that record.

#include "store/datei_ein_und_ausgabe.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <memory>

class ed_aktive_kolonisierungen;
class ed_kgb_cb_uc;
class ed_wegpunkt_position;
class ed_wegpunkte;

namespace Datei_ein_und_ausgabe {

// ---- missions ----
// One mission as its record; `mit_journal_zeilen` appends (type 0 only) the stored acceptance and
// completion lines on lines of their own, `mit_praefix` puts "MSN:" in front.
QString wandele_mission_in_text(const ed_mission& mission, bool mit_journal_zeilen, bool mit_praefix);
// A new mission from the text after "MSN:"; unknown sub-fields are passed over.
std::shared_ptr<ed_mission> wandele_text_in_mission(const QString& text);
// Position of the first open mission with that MissionID, or -1.
qint64 Index_zu_unerledigter_mission_suchen(qint64 id);

// ---- commanders ----
// An empty account-id list (no "CFI:" record read, or a first start, which reads none) is made
// from the commanders known, account id ";" internal id each in their order. A list read from
// the file stays as it is.
void fid_liste_auffuellen();
// The commander part of the file: one block per commander with a name and an account id.
// Removes the line breaks from each written commander's backpack text.
QString export_cmdrs();
// A new commander from the text after "CDR:"; raises `Grund_funktionen::next_cmdr_id` above
// the id read.
std::shared_ptr<ed_cmdr> import_cmdr(const QString& text);
// The carrier text of a commander (the stored CarrierStats line with its free and cargo space
// brought up to date, then the carrier's system and cargo); updates `e_fc_status` likewise.
QString exportiere_fc_daten(ed_cmdr& cmdr);
// The commander's stored CarrierStats line with its free and cargo space those of the carrier
// now, as the next save writes it; the line as stored while the commander has no carrier.
QString fc_status_mit_laderaum(const ed_cmdr& cmdr);
// Fills the carrier of the commander at `cmdr_index` from a carrier text or a CarrierStats line.
void importiere_fc_daten(const QString& text, qint64 cmdr_index);

// ---- vouchers and unsold data ----
// The group lines and item lines of a commander, joined by CR LF; empty without groups.
QString export_kgb_etc(const ed_cmdr& cmdr);
// A new group from a whole "CKC:" line.
std::shared_ptr<ed_kgb_cb_uc> import_kgb_etc(const QString& zeile);
// An item line of `gruppe` that could not be read (line `zeile_nr` of the file named `datei`),
// behind `stelle` readable items: `export_kgb_etc` writes it back there.
void gutschein_item_unlesbar(const std::shared_ptr<ed_kgb_cb_uc>& gruppe, qsizetype stelle, const QString& zeile,
                             const QString& datei, qint64 zeile_nr);
// Tag of the record that keeps such a line whose group is gone by a save ("KUO:" + the line as
// read): no reader takes it, so from then on it is kept as an unknown record.
inline const QString k_item_ohne_gruppe_tag = QStringLiteral("KUO");
// Around the commander block of one save: `..._beginnen` before it is built; `..._aufbewahren`
// after it names each kept item line whose group was not written (once, on the error line) and
// moves it to the unknown records as a "KUO:" record.
void unlesbare_gutschein_items_beginnen();
void unlesbare_gutschein_items_ohne_gruppe_aufbewahren();

// ---- waypoint lists ----
QString export_wpe(const ed_wegpunkte& liste);
QString export_wpi(const ed_wegpunkt_position& punkt);
// From the line's text after its four-character tag. `import_wpi` gives nullptr for a text of
// fewer than three fields.
std::shared_ptr<ed_wegpunkte> import_wpe(const QString& text);
std::shared_ptr<ed_wegpunkt_position> import_wpi(const QString& text);
// False for a point whose latitude or longitude is 361 or more in magnitude: it has no
// position yet (999) and is not written.
bool wegpunkt_hat_position(const ed_wegpunkt_position& punkt);
// The scan-position record of a commander ("CSC:" id TAB list line, then "CRLF" and a point
// line per point with known coordinates); empty when the commander has no points.
QString export_scan_positionen(const ed_cmdr& cmdr);

// ---- colonisation projects ----
// One "AKD:" line per project, in list order, joined by CR LF. Drops goods entries whose amount
// is 0. In a beta build or developer mode the same text goes to the construction file, also when
// it is empty, so projects deleted down to none do not come back from it.
QString export_kolonisationsdaten(QList<std::shared_ptr<ed_aktive_kolonisierungen>>& projekte);
// A new project from the text after "AKD:", old goods keys corrected.
std::shared_ptr<ed_aktive_kolonisierungen> import_kolonisationsdaten(const QString& text);
// The construction file's text: in developer mode its projects replace the list; its blank lines
// and other records are passed over.
void kolonisationsdatei_lesen(const QString& text, QList<std::shared_ptr<ed_aktive_kolonisierungen>>& projekte);

// ---- reading the file ----
// A record of line `zeile_nr` that could not be read: one error line naming the tag and the
// line, and the line kept as it stands so the next save writes it back. After an unreadable
// voucher group its item lines are kept with it.
void satz_unlesbar(const QString& zeile, qint64 zeile_nr, const QString& grund, lese_zustand& zustand);
// Registers the readers and writers of all these records (commanders, missions; the projects
// come with their list through `kolonisation_saetze_anbinden`).
void cmdr_speicher_anbinden();
// The reader of "CSC" alone (part of `cmdr_speicher_anbinden`).
void scan_positionen_anbinden();
void kolonisation_saetze_anbinden(QList<std::shared_ptr<ed_aktive_kolonisierungen>>& projekte);

}

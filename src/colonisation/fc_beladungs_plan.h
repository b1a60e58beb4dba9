#pragma once
// The carrier loading plan of the colonisation window: which of the goods the chosen projects
// still need a commander's fleet carrier holds, what is left to load (or, when the carrier is
// being unloaded, what to unload), how many flights of the current ship that takes, and the
// totals and capacity lines under the list. Also the hand corrections of the carrier's stock,
// the rows of the carrier choice and the overlay's heading lines and first place.
//
// The plan works on a copy of the list's rows, in one pass, and returns what the window is to
// show; it reads the carrier record and changes nothing else.

#include "colonisation/bau_material.h"
#include "core/ed_cmdr.h"
#include "core/pixel_regel.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

namespace Kolonisation {

// The tag of the totals row of a material list.
inline constexpr char16_t k_tag_gesamtmenge[] = u"gesmng";
bool ist_gesamtmengen_zeile(const QString& tag);

// One row of the carrier loading list: its tag (goods key, or the totals tag) and the texts
// of the columns the plan reads or writes.
struct fc_plan_zeile {
    QString tag{};
    QString benoetigt{}; // column 1
    QString fc{};        // column 2: the carrier's stock
    QString menge{};     // column 3: to load, or to unload
    QString fluege{};    // column 5
    bool entfernt = false;
};

struct fc_plan_optionen {
    bool entladung = false;        // the carrier is being unloaded
    bool alle_zeigen = false;      // goods with nothing left to move stay in the list
    bool nur_ausgewaehlte = false; // the list is limited to the selected goods
};

// What the window writes besides the rows. An empty optional leaves the control as it is.
struct fc_plan_ergebnis {
    // The goods rows carry new figures (a carrier was found); the correction buttons go off.
    bool gerechnet = false;
    // The last row is the totals row and its figures were written (cells 0 to 3 and 5 bold).
    bool summe_geschrieben = false;
    std::optional<QString> fc_name;
    std::optional<QString> freie_kapazitaet;
    std::optional<QString> reservierte_kapazitaet;
    std::optional<QString> waren_zeile;
};

// Plans `zeilen` in place for `carrier` (nullptr: no commander or no carrier; the goods keep
// their figures and the totals read 0). `cmdr_bekannt`: a commander is shown (the capacity
// lines are written from the carrier). `kapazitaet`: the current ship's cargo capacity.
// Rows the plan takes out are marked `entfernt`; no row is added. Carrier goods and row tags
// match by their whole normalised names, letter case ignored.
fc_plan_ergebnis fc_beladung_planen(QList<fc_plan_zeile>& zeilen, const ed_carrier* carrier, bool cmdr_bekannt,
                                    qint64 kapazitaet, fc_plan_optionen optionen);

// One row of the carrier loading list as a sort reads it: its tag and its cells' texts.
struct fc_sortier_zeile {
    QString tag;
    QStringList zellen;
};
// The order of the carrier loading list sorted by column `spalte`: for each new place the old
// row that goes there. The figure columns (1 to 5) compare as whole numbers (a cell without a
// number reads 0), and the totals row takes its place by its figure; the material column
// compares the texts and keeps the totals row last in both directions. Equal keys keep their
// order.
QList<int> fc_sortier_folge(const QList<fc_sortier_zeile>& zeilen, int spalte, bool absteigend);

// The commander whose carrier the plan shows: the window's choice when it has one, else the
// given index when it is 0 or more, else the current commander.
qint64 fc_plan_cmdr(qint64 auswahl, qint64 gegeben, qint64 aktuell);

// Whether a plan for commander `cmdr_fid` (account id) as of `zeit` is due: 0 always is;
// otherwise the time must not be earlier than the newest time already planned for that
// commander. A due time is kept as that commander's newest.
bool fc_plan_zeit_pruefen(const QString& cmdr_fid, qint64 zeit);

// One hand-corrected row: its goods key and the text typed in the carrier column.
struct fc_korrektur {
    QString tag;
    QString text;
};
// Writes the corrections into the carrier's cargo: an amount above 0 replaces the good's entry
// (or is appended), 0 or an empty cell removes it; free and used space follow the difference.
// The totals row and untagged rows are skipped; goods not listed stay as they are. The amount
// is stored as the number it reads as ("007" is kept as 7).
void fc_korrekturen_uebernehmen(ed_carrier& carrier, const QList<fc_korrektur>& korrekturen);

// One row of the carrier choice: its text and its tag (-1: the current commander's carrier).
struct fc_auswahl_zeile {
    QString text;
    qint64 tag = -1;
};
// The first row for the current commander's carrier, then one per commander with a carrier
// status, in the order of the commanders.
QList<fc_auswahl_zeile> fc_auswahl_zeilen();
// The row to select again after a refill: the first whose text equals `gemerkt` (letter case
// ignored), or row 0 when none does or nothing was remembered.
int fc_auswahl_wieder_finden(const QList<fc_auswahl_zeile>& zeilen, const QString& gemerkt);

// The material overlay's place when it opens: where it was at its last closing in this run,
// or, when it has none (top and left both 0), at the colonisation window's stored top and 555
// pixels right of its stored left, 390 by 505 (design pixels, through `px`).
QRect mat_anzeige_platz(qint64 kolonisation_oben, qint64 kolonisation_links, pixel_regel px = nullptr);

// The overlay's heading lines for `ausgewaehlt` selected projects: the system and station of
// the one project, else the number of projects and no station.
struct mat_anzeige_kopf {
    QString zeile1;
    QString zeile3;
};
mat_anzeige_kopf mat_anzeige_kopfzeilen(int ausgewaehlt, const QString& system, const QString& station);

}

#pragma once
// The colonisation module's routines: which followed project the commander is docked at, the
// build-type catalogue search, the look-up of a build type by name, the selection text of a
// material list, and turning a build plan of the catalogue into a followed project.

#include "core/ed_kolonisierung.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace Kolonisation {

// The goods key of a game resource name ("$CMMComposite_name;" gives "CMMComposite"): cut before
// the first "_", every "$" removed, letter case kept.
QString waren_schluessel(QStringView name);

// The index in `cl_aktive_kolonisationen` of the project the current commander is docked at, or
// -1. Only at a construction site (the current station holds "ColonisationShip" or
// "Construction"). A project with the market id wins over every name match; otherwise the site
// name after "Construction Site:" (or the whole station name) must equal the project's station
// name exactly, in the current system. Among several matches of one kind the current
// commander's own project comes first, then the first in the list.
qint64 checke_auf_baum(const QString& market_id);

// The tags of the selected rows of a material list (the totals row "gesmng" left out) as
// ";key1;key2;", and in `anzahl_text` their number followed by " Mats ausgewählt"; both empty
// when no material row is selected. `zeilen` holds each row's tag and whether it is selected.
struct auswahl_zeile {
    QString tag;
    bool ausgewaehlt = false;
};
QString kol_ausgew_FC_mats_festlegen(const QList<auswahl_zeile>& zeilen, QString& anzahl_text);

// The catalogue indexes that pass the five filters (empty: any value), joined by TAB, ascending;
// empty when none passes. With at least one hit it renews `e_colony_art`, `e_colony_grundtyp` and
// `e_colony_typ` from the build types that pass the filters before each list.
QString suche_nach_kriterien(const QString& typ, const QString& art, const QString& ort, const QString& grundtyp,
                             const QString& tier);
// The lowest catalogue index whose build name equals `aufbau` (letter case ignored), or -1.
qint64 suche_index_für_aufbau(const QString& aufbau);

// One goods row of a build plan: the game identifier and the amount as the catalogue writes it.
struct plan_ware {
    QString kennung;
    QString menge;
};
// The goods of catalogue entry `index`, sorted by their entries' text; empty for an index outside
// the catalogue.
QList<plan_ware> plan_waren(qint64 index);

// Sorts plan goods as the user sorts the list by a heading: column 0 by display text, column 1 by
// amount as a number; descending reverses the order. Equal keys keep their order.
void sortiere_plan_waren(QList<plan_ware>& waren, int spalte, bool absteigend);

// The order of a catalogue list's rows when the user sorts it by its heading: for each new
// place the old row that goes there. Rows compare by their text, letter case ignored; equal
// texts keep their order. With `alle_oben` the row reading `alle` (letter case ignored) stays
// first in both directions; without it that row sorts like any other.
QList<int> katalog_sortier_folge(const QStringList& texte, bool absteigend, bool alle_oben, const QString& alle);

// What activating a build plan needs: the catalogue index, the system and station typed, the
// commander's account id and the goods rows in the order shown.
struct bauplan {
    qint64 katalog_index = -1;
    QString system;
    QString station;
    QString cmdr_fid;
    bool cmdr_gewaehlt = false;
    QList<plan_ware> waren;
};
// Appends the plan as a new followed project, stamped with the present UTC time, and returns it;
// refuses (nullptr, and a German reason in `grund`) a plan without a build type or commander.
std::shared_ptr<ed_aktive_kolonisierungen> bauplan_aktivieren(const bauplan& plan, QString& grund);

}

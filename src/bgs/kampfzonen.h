#pragma once
// Combat bonds and combat zones. Every kill in a conflict zone comes as a FactionKillBond: the
// bond goes into the commander's voucher book (kind "CBD", one group per awarding faction) and
// the kill into the running zone (the zone state in core/event_auswertung_zustand.h). No journal
// event says that a zone is over; the zone is ended when the commander leaves it (another
// commander or journal file, supercruise, shutdown, another system, a bond of other factions)
// and booked then as a combat-zone pseudo-mission: type 8 in space, 11 on foot, its level and
// SpecOps marker in the source side's influence and reputation fields.

#include "core/ereignis.h"

#include <QString>
#include <QtGlobal>

namespace Event_auswertung {

// FactionKillBond: the bond into the voucher book and the kill into the zone; a bond of other
// factions ends the running zone first and opens the next one.
void event_factionKillBound(const ereignis& e);
// Books the running zone when a commander is current and it has a kill and a start, unless it
// was booked before (journals read again); always resets the zone state at the end. `e` is the
// event that ends the zone: the zone is finished at its time.
void event_beende_kampfzone(const ereignis& e);

}

namespace Grund_funktionen {

// What a zone's end makes of its state: the level (0 unknown, 1 low, 2 medium, 3 high) and the
// SpecOps marker (0 none seen, 1 seen but none destroyed, 2 destroyed; ground zones 0).
struct kampfzonen_stufe {
    qint64 stufe = 0;
    qint64 spec_ops = 0;
};

// The level table, with the thresholds of the settings. On foot only the highest reward counts;
// in space an announced intensity wins over the kill count, a destroyed SpecOps target makes a
// zone at least medium, and the level markers of targeted ships and music raise the result.
// `kills`: bonds counted; `spec_ops`: -1 none seen, 0 seen, n destroyed; `angekuendigt`: the
// intensity of the destination drop (-1 none); `marke`: the level marker (-1 none).
kampfzonen_stufe kampfzonen_stufe_ermitteln(bool am_boden, qint64 kills, qint64 spec_ops, qint64 angekuendigt,
                                            qint64 marke, qint64 max_belohnung);

// The German description of a zone: "Hohe Raumkampfzone für A gegen B mit SpecOps gewonnen".
QString kampfzonen_beschreibung(bool am_boden, const kampfzonen_stufe& s, const QString& verbuendet,
                                const QString& gegner);

}

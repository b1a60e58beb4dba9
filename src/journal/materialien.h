#pragma once
// Material and micro-resource counts: one change event applied to a stored Materials or
// ShipLocker snapshot of a commander, in the game's own text form. The dispatcher's commander
// branches keep the snapshots up to date with it, the mission evaluation books a mission's
// material reward with it.

#include "core/ereignis.h"

#include <QString>

namespace Grund_funktionen {

// The material snapshot `liste` (a Materials or ShipLocker line) with the counts of change event
// `e` applied and its time set to the event's. `zusatz` is the text to apply, empty for the
// event's line; the category of new entries comes from the event's line. Counts stop at 0; a
// used-up entry stays.
QString material_anzahl_veraendern(const ereignis& e, const QString& zusatz, const QString& liste);

}

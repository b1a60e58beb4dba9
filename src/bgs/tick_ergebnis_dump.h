#pragma once
// The BGS tick results as plain text lines, for checking the booking outside the program.

#include <QStringList>

namespace Event_auswertung {

// One tab-separated line per tick, faction and system with any booking: tick start, next tick,
// system, faction, the six totals, the combat-zone tallies joined by ",". Ticks in the order of
// `c_ticks` (newest first), factions and systems in their list order.
QStringList tick_ergebnisse_als_zeilen();

}

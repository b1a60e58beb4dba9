#pragma once
// The BGS tick results as plain text lines, for checking the booking outside the program, and
// a fixed tick list to book them against.

#include <QString>
#include <QStringList>

namespace Event_auswertung {

// One tab-separated line per tick, faction and system with any booking: tick start, next tick,
// system, faction, the six totals, the combat-zone tallies joined by ",". Ticks in the order of
// `c_ticks` (newest first), factions and systems in their list order.
QStringList tick_ergebnisse_als_zeilen();

// Puts the tick times of a tick list file into the tick list without asking, read as the web
// tick list is (each line a stamp yyyymmddhhmmss UTC, anything else skipped), so a read-in
// repeats without the network. False when the file is unreadable.
bool ticks_aus_datei_laden(const QString& pfad);

}

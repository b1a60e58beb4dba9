#pragma once
// Which routes are chosen: the current commander's own routes after a commander change, and the
// temporary route of the game's plot removed when the game clears it.

namespace Routenbearbeitung {

// Chooses the current commander's routes at a change of commander in the game: the first own
// carrier route and, of the ship routes, the last own normal route, else the last own temporary
// one (their "Route wird ausgeführt" switched on); the first row where the commander owns none
// or no commander is known; and no planet route.
void cmdr_aktive_routen_checken();
// Chooses the routes of the commander with account number `id` (-1: the routes without owner)
// when the program comes to show another commander, after a start too: the carrier and ship
// routes as above. Without an own carrier route the carrier choice stays as it is; the planet
// routes are left alone; with no routes at all nothing changes.
void checke_routen_auswahl(qint64 id);

}

namespace Event_auswertung {

// The current commander's temporary ship routes (type 5) are removed; when the chosen route was
// one, no route is chosen and new plots are no longer shown at once.
void event_NavRouteClear();

}

#pragma once
// Which routes are chosen: the current commander's own routes after a commander change, and the
// temporary route of the game's plot removed when the game clears it.

namespace Routenbearbeitung {

// Chooses the current commander's first own carrier route and first own ship route (their
// "Route wird ausgeführt" switched on), the first row where the commander owns none, and no
// planet route.
void cmdr_aktive_routen_checken();

}

namespace Event_auswertung {

// The current commander's temporary ship routes (type 5) are removed; when the chosen route was
// one, no route is chosen and new plots are no longer shown at once.
void event_NavRouteClear();

}

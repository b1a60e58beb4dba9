#pragma once
// Following the chosen ship or carrier route: switching "Route wird ausgeführt" on brings the
// reached marks in line with where the commander (or the carrier) is, fixes the next target and
// offers it on the clipboard; a switch by the user also makes the route the current commander's
// one running route of its kind, or leaves the commander without one.

#include "core/ed_route.h"

#include <QtGlobal>

namespace Routenbearbeitung {

// Copies jump target `index` of `route` to the clipboard as the user's own action (a route
// button), so it is copied also outside a live event.
void naechstes_ziel_als_nutzer_kopieren(const ed_route_ptr& route, qint64 index);

// The ship route's box changed (by the user or by the program). Switched on, the row of the
// system the commander is in is ticked, except when the route is only switched on again for its
// commander (`setze_rs_route_wieder_aktiv`).
void rs_route_ist_aktiv_anwenden(bool an);
// The carrier route's box changed (by the user or by the program).
void fc_route_ist_aktiv_anwenden(bool an);
// The user switched the box: the next target goes to the clipboard in any case, and the chosen
// route becomes the current commander's running route (`an`) or the commander has none.
void rs_route_vom_nutzer_geschaltet(bool an);
void fc_route_vom_nutzer_geschaltet(bool an);
// "FC-Sprungfenster automatisch öffnen" changed: the jump window opens at once while a jump
// countdown runs, and closes when the option is switched off.
void fc_sprungfenster_option(bool an);

// The user chose another route in a route choice while `vorher` was shown: the route left is no
// longer any commander's running route (a temporary ship route keeps its owner).
void rs_route_verlassen(qint64 vorher);
void fc_route_verlassen(qint64 vorher);

}

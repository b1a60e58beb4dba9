#pragma once
// The reached marks of the chosen ship route and the chosen carrier route.
//
// The routes tab lists the chosen route one row per jump target, the row's check box being the
// target's `flag_erreicht`. A mark never stands alone: ticking a target ticks every target before
// it (down to the first jump, the start is left alone), unticking one unticks every target after
// it. The routines below keep that rule on the route objects and move the next jump target
// along; the list redraws on the routes notices.

#include <QtGlobal>

namespace Routenbearbeitung {

// Ship route (`cl_rs_routen` at `w_akt_rs_route`): ticks target `zeile`.
void setze_rs_route_haken(qint64 zeile);
// Carries the mark of target `zeile` along the ship route (a negative row only recomputes);
// while the route is followed the next target becomes the first unticked one from target 1 on
// (at most the last), unchanged when all are ticked. Nothing without a chosen route.
void checke_rs_routen_haken(qint64 zeile);

// Carrier route (`cl_fc_routen` at `Event_auswertung::w_akt_fc_route`): unticks target `zeile`.
void fc_route_haken_loeschen(qint64 zeile);
// The same propagation for the carrier route; the next target is always recomputed, and when
// every target from 1 on is ticked it becomes 1 for row 0 and the last target otherwise. Then the
// fuel-planning values are shown anew.
void checke_fc_routen_haken(qint64 zeile);

// Switches "Route wird ausgeführt" of the chosen ship route (`flag_rs_route_ist_aktiv`).
void setze_rs_route_ist_aktiv(bool an);

// The logic chooses row `zeile` of the ship route pop-up: that route (row - 1) becomes the shown
// one, and the pop-up follows.
void waehle_rs_routen_zeile(qint64 zeile);

}

#pragma once
// The reached marks of the chosen ship route and the chosen carrier route.
//
// The routes tab lists the chosen route one row per jump target, the row's check box being the
// target's `flag_erreicht`. A mark never stands alone: ticking a target ticks every target before
// it (down to the first jump, the start is left alone), unticking one unticks every target after
// it. The routines below keep that rule on the route objects and move the next jump target
// along; the list redraws on the routes notices.

#include "core/ed_route.h"

#include <QList>
#include <QString>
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

// A carrier jump request of time `zeit` and journal line `zeile`, live or replayed, marked `ziele`
// reached: they are kept for a cancel of it. The same request read again adds what it marked
// now; an older one read again leaves the kept one.
void fc_anfrage_merken(qint64 zeit, qint64 zeile, const QList<ed_routen_item_ptr>& ziele);
// A carrier jump cancelled at `zeit`: the targets its request marked reached lose the mark, the
// next jump target of the followed route is the first open one again. For a request not kept
// (one before a restart, or older than the one kept) the marks are those of the route after
// `vorher`, the carrier's position before the request, up to the cancelled target `ziel`. False
// when the request is known neither way and nothing was taken back.
bool fc_anfrage_zuruecknehmen(qint64 zeit, const QString& ziel, const QString& vorher);

// Switches "Route wird ausgeführt" of the chosen ship route (`flag_rs_route_ist_aktiv`).
void setze_rs_route_ist_aktiv(bool an);
// Switches it on again for the commander whose route it is, at a start or when another
// commander is shown: the route goes on as the player left it, the row of the system he is in
// ticked or not; only a switch by the player or a new plot marks that row.
void setze_rs_route_wieder_aktiv();

// The logic chooses row `zeile` of the ship route pop-up: that route (row - 1) becomes the shown
// one, and the pop-up follows.
void waehle_rs_routen_zeile(qint64 zeile);

}

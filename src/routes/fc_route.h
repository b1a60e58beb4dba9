#pragma once
// Fleet carrier routes planned from a ship route, and the carrier's tritium along them.

#include "core/ed_route.h"

#include <QtGlobal>

namespace Routenbearbeitung {

// The carrier's reach in light years per jump.
inline constexpr double k_fc_reichweite = 500;

// A carrier route (type 2) along ship route `index` of `cl_rs_routen`: walking the ship route it
// stops at each system after which the next one would lie out of reach of the last stop; start
// and destination always. The chosen systems and the destination get their waypoint mark in the
// ship route; the new route takes the next route id and is in no list yet. nullptr for an index
// that names no ship route with targets.
ed_route_ptr fc_route_aus_nav_route_berechnen(qint64 index);

// Tritium one jump of `strecke` ly uses with `tank` t in the tank and `ladung` t of cargo.
qint64 fc_tritium_verbrauch_berechnen(double strecke, qint64 tank, qint64 ladung);

// Books tank, market stock and use on the targets of carrier route `route_index` from target
// `start` to the end, refilling from the market where a jump needs more than the tank holds.
// A tank or market value of 0 or less takes the one stored on the target before the start.
// False (nothing changed) when the route does not exist or `start` is not between 1 and the
// last target: the first jump of a walk ends at its start, which needs a target before it.
bool berechne_routen_tritium_verbrauch_neu(qint64 route_index, qint64 start, qint64 ladung, qint64 tank, qint64 markt);

}

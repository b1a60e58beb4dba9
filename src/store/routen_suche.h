#pragma once
// Look-ups in the route lists.

#include "core/ed_route.h"

#include <QString>
#include <QtGlobal>

namespace Routenbearbeitung {

// Index of the first jump target of `route` whose system name equals `name` (letter case
// ignored); -1 when none does, for an empty route and for no route at all.
qint64 suche_system_in_route(const ed_route_ptr& route, const QString& name);
// Index in `cl_planet_routen` of the first list of that system and body and of type `typ` (-1:
// any type); -1 when there is none.
qint64 suche_wp_route_mit_sysnr_bdyid(qint64 system_nr, qint64 body_id, qint64 typ);

// A new route for the current body (system, body, planet radius, next id), in no list yet.
ed_wegpunkte_ptr erstelle_neue_wp_route();

}

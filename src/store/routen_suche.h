#pragma once
// Look-ups in the route lists.

#include "core/ed_route.h"

#include <QString>
#include <QtGlobal>

namespace Routenbearbeitung {

// Index of the first jump target of `route` whose system name equals `name` (letter case
// ignored); -1 when none does, for an empty route and for no route at all.
qint64 suche_system_in_route(const ed_route_ptr& route, const QString& name);

}

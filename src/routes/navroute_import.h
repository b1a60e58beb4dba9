#pragma once
// The game's "NavRoute.json": the route the player plotted, one entry per star system with its
// name, position and star class.

#include "core/ed_route.h"

#include <QString>

namespace Datei_ein_und_ausgabe {

// The plotted route as a new nav route (type 3) with the legs worked out from the star
// positions, the next route id and the current commander as owner; nullptr for a text without
// any system (an empty or cleared plot), which gives no route and draws no id. The text may have
// its double quotes or not, and be on one line or spread over many.
ed_route_ptr import_navroute(const QString& text);

}

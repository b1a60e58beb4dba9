#pragma once
// The next jump target of a route on the clipboard, for pasting into the game's galaxy map.

#include "core/ed_route.h"

#include <QtGlobal>

namespace Event_auswertung {

// Puts the system name of jump target `index` of `route` on the clipboard, but only for a live
// event or while a route button asked for it (`Routenbearbeitung::flag_button_pressed`), and
// only for an index within the route. Never fails towards its caller: with no route, an index
// out of range or a failing clipboard nothing is copied and nothing reported.
void next_jump_target_to_clipbd(const ed_route_ptr& route, qint64 index);

}

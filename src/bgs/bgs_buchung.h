#pragma once
// Booking of a finished mission or pseudo-mission into the BGS tick results.

#include <QtGlobal>

#include <memory>

class ed_mission;

namespace Event_auswertung {

// Books `mission` into the tick period of its hand-in time (`tick_index` below 0), or into the
// period at `tick_index`. Booking is not part of the program yet: until it is, the call books
// nothing and leaves `tick_flag` as it is.
void bgs_mission_auswertung(const std::shared_ptr<ed_mission>& mission, qint64 tick_index);

}

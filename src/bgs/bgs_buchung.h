#pragma once
// Booking of a finished mission or pseudo-mission into the BGS tick results.

#include <QString>
#include <QtGlobal>

#include <memory>

class ed_mission;

namespace Event_auswertung {

// Books `mission` into the tick period of its hand-in time (`tick_index` below 0), or only when
// that period is the one at `tick_index`. Books per faction and system of both sides, by type:
// influence of ordinary missions, vouchers, data and black-market sales, combat zones and trade
// profit. A failed booking is shown on the error line and does not reach the caller; what was
// booked before the failure stays, and the mission stays marked as booked.
void bgs_mission_auswertung(const std::shared_ptr<ed_mission>& mission, qint64 tick_index);

}

namespace Suchen {

// Position of faction `name` in `c_fraktionen` of tick `tick_index` of Event_auswertung::c_ticks,
// matched on the trimmed name without regard to letter case; a faction not yet present is
// appended (as passed) to the entries and to `e_fraktions_liste`. -1 for a name that is blank.
// Throws std::out_of_range for a tick index that addresses no tick.
qint64 suche_fraktion_in_tick(qint64 tick_index, const QString& name);

}

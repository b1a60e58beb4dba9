#include "bgs/bgs_buchung.h"

#include "core/ed_mission.h"

namespace Event_auswertung {

void bgs_mission_auswertung(const std::shared_ptr<ed_mission>& mission, qint64 tick_index)
{
    // Filled by the tick booking; the finishing road already calls it at the right moment.
    Q_UNUSED(mission)
    Q_UNUSED(tick_index)
}

}

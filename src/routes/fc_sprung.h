#pragma once
// The journal events of the fleet carrier's jump: the request that starts the countdown and moves
// the carrier and its followed route along, and the carrier's location.

#include "core/ereignis.h"

namespace Event_auswertung {

// "CarrierJumpRequest". Live: the countdown, the followed carrier route's target and the ones
// before it ticked, the spoken notice, the commander's carrier position. Replayed: the first
// carrier route of the commander catches up with the line's own target, and the position.
// A followed route stops after four requests in a row whose target it does not hold.
void event_CarrierJumpRequest(const ereignis& e);
// "CarrierLocation": the commander's own carrier's system and id (not for squadron carriers,
// not from a line older than the commander's data).
void event_carrierlocation(const ereignis& e);

}

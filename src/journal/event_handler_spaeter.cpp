#include "journal/event_handler_spaeter.h"

namespace Event_auswertung {


// ---- routes ----
void event_carrierlocation(const ereignis&) {}
void event_CarrierJumpRequest(const ereignis&) {}
void event_NavRouteClear(const ereignis&) {}

}

namespace Routenbearbeitung {
// ---- routes ----
void cmdr_aktive_routen_checken() {}
void fc_jump_bearbeiten(const QString&) {}
}

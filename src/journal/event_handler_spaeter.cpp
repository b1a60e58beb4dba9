#include "journal/event_handler_spaeter.h"

namespace Event_auswertung {


// ---- exobiology ----
void event_FSSBodySignals(const ereignis&) {}
void event_ScanOrganic(const ereignis&) {}
void event_SAASignalsFound(const ereignis&) {}
void event_sell_organic_data(const ereignis&) {}
void event_CodexEntry_bio(const ereignis&) {}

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

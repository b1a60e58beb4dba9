#include "journal/event_handler_spaeter.h"

namespace Event_auswertung {


// ---- exobiology ----
void event_FSSBodySignals() {}
void event_ScanOrganic() {}
void event_SAASignalsFound() {}
void event_sell_organic_data() {}
void event_CodexEntry_bio() {}

// ---- routes ----
void event_carrierlocation() {}
void event_CarrierJumpRequest() {}
void event_NavRouteClear() {}

// ---- colonisation ----
void event_ColonisationConstructionDepot(const QString&) {}
void event_ColonisationContribution(const QString&) {}

}

namespace Grund_funktionen {
// ---- planet bio window ----
void oeffne_datiere_bio_daten_fenster_auf(qint64) {}
}

namespace Routenbearbeitung {
// ---- routes ----
void cmdr_aktive_routen_checken() {}
void fc_jump_bearbeiten(const QString&) {}
}

/*
 * Gives the exobiology and colonisation handlers empty bodies, so that calls to them by name link
 * while the event passed in stays unread.
 */
#include "journal/event_handler_spaeter.h"

namespace Event_auswertung {


// ---- exobiology ----
void event_FSSBodySignals(const ereignis&) {}
void event_ScanOrganic(const ereignis&) {}
void event_SAASignalsFound(const ereignis&) {}
void event_sell_organic_data(const ereignis&) {}
void event_CodexEntry_bio(const ereignis&) {}

// ---- colonisation ----
void event_ColonisationConstructionDepot(const ereignis&) {}
void event_ColonisationContribution(const ereignis&) {}

}


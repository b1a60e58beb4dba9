#pragma once
// Event handlers of the parts of the program that are not built yet. The dispatcher calls them
// by name so that its table is complete; each block is replaced by the part that owns it, and
// until then an event of that kind is recognised and changes nothing else.
//
// Each handler is given the event it evaluates.

#include "core/ereignis.h"
#include "store/routen_zustand.h"

#include <QString>
#include <QtGlobal>

namespace Event_auswertung {


// ---- exobiology ----
void event_FSSBodySignals(const ereignis& e);
void event_ScanOrganic(const ereignis& e);
void event_SAASignalsFound(const ereignis& e);
void event_sell_organic_data(const ereignis& e);
void event_CodexEntry_bio(const ereignis& e);

// ---- colonisation ----
void event_ColonisationConstructionDepot(const ereignis& e);
void event_ColonisationContribution(const ereignis& e);

}

#pragma once
// The journal events of colonisation: a construction site's depot state and the goods the
// commander contributed to it. Both keep the followed project at that site up to date, live and
// when journals are passed again.

#include "core/ereignis.h"

namespace Event_auswertung {

// "ColonisationConstructionDepot": the goods the site still needs replace the project's goods.
void event_ColonisationConstructionDepot(const ereignis& e);
// "ColonisationContribution": the goods leave the ship's cargo and lower the project's goods.
void event_ColonisationContribution(const ereignis& e);

}

// Registers the two handlers, the catalogue file's reader and the module's reset.
void kolonisation_anbinden();

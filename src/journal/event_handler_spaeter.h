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


// ---- routes ----
void event_carrierlocation(const ereignis& e);
void event_CarrierJumpRequest(const ereignis& e);
void event_NavRouteClear(const ereignis& e);

}

namespace Routenbearbeitung {
// ---- routes ----
// Selects the current commander's first own carrier and ship route in the main window's route
// pop-ups and puts the planet-route pop-up back to its first row.
void cmdr_aktive_routen_checken();
// One step of the carrier jump countdown; a three-character marker ("END") switches the jump
// display to the cancelled jump.
void fc_jump_bearbeiten(const QString& marke);
}

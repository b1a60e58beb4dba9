#pragma once
// Event handlers of the parts of the program that are not built yet. The dispatcher calls them
// by name so that its table is complete; each block is replaced by the part that owns it, and
// until then an event of that kind is recognised and changes nothing else.
//
// Handlers without an argument read the current line `Event_auswertung::e_aktuelles_event`;
// an empty text argument means the same.

#include "store/routen_zustand.h"

#include <QString>
#include <QtGlobal>

namespace Event_auswertung {


// ---- exobiology ----
void event_FSSBodySignals();
void event_ScanOrganic();
void event_SAASignalsFound();
void event_sell_organic_data();
void event_CodexEntry_bio();

// ---- routes ----
void event_carrierlocation();
void event_CarrierJumpRequest();
void event_NavRouteClear();

// ---- colonisation ----
void event_ColonisationConstructionDepot(const QString& zeile);
void event_ColonisationContribution(const QString& zeile);

}

namespace Grund_funktionen {
// ---- planet bio window ----
void oeffne_datiere_bio_daten_fenster_auf(qint64 body_id);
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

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

// ---- vouchers and combat ----
void event_factionKillBound(const QString& event_name);
void event_bounty(const QString& event_name);
void event_redeem_voucher();
void event_CdexEntry(const QString& event_name);
// Evaluates and books a combat zone in progress.
void event_beende_kampfzone();

// ---- exploration ----
void event_Scan();
void event_FSSDiscoveryScan();
void event_SAAScanComplete();
void event_multi_sell_expl_data();

// ---- exobiology ----
void event_FSSBodySignals();
void event_ScanOrganic();
void event_SAASignalsFound();
void event_sell_organic_data();
void event_CodexEntry_bio();

// ---- cargo, market, materials and prospector ----
void event_cargo_transfer();
void event_ProspectedAsteroid(const QString& event_name);
void event_loadout();
void event_cargo(const QString& text);
void event_market_buy();
void event_market_sell();
// The material list `liste` with the counts of event `event_name` applied; an empty
// `zusatz` means the current line. Until built: the list unchanged.
QString material_anzahl_veraendern(const QString& zusatz, const QString& event_name, const QString& liste);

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

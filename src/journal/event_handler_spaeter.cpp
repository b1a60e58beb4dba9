#include "journal/event_handler_spaeter.h"

namespace Event_auswertung {

// ---- vouchers and combat ----
void event_factionKillBound(const QString&) {}
void event_bounty(const QString&) {}
void event_redeem_voucher() {}
void event_CdexEntry(const QString&) {}
void event_beende_kampfzone() {}

// ---- exploration ----
void event_Scan() {}
void event_FSSDiscoveryScan() {}
void event_SAAScanComplete() {}
void event_multi_sell_expl_data() {}

// ---- exobiology ----
void event_FSSBodySignals() {}
void event_ScanOrganic() {}
void event_SAASignalsFound() {}
void event_sell_organic_data() {}
void event_CodexEntry_bio() {}

// ---- cargo, market, materials and prospector ----
void event_cargo_transfer() {}
void event_ProspectedAsteroid(const QString&) {}
void event_loadout() {}
void event_cargo(const QString&) {}
void event_market_buy() {}
void event_market_sell() {}
QString material_anzahl_veraendern(const QString&, const QString&, const QString& liste) { return liste; }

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

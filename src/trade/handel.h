#pragma once
// Trade, cargo, carrier stock, materials and the prospector: the journal events' handlers of
// this part. The dispatcher reaches them through the handlers `handel_anbinden` registers, the
// companion-file reader through the notices it connects; each reads the current line from the
// shared event state unless it takes a text.

#include <QString>
#include <QtGlobal>

namespace Event_auswertung {

// MarketSell and MarketBuy: the ship's hold, a known carrier's cargo, and outside carriers the
// trade booked as a pseudo-mission.
void event_market_sell();
void event_market_buy();
// CargoTransfer: goods between the ship and the own carrier or the SRV.
void event_cargo_transfer();
// A "Cargo" line (empty text) or the text of Cargo.json: the ship's cargo snapshot.
void event_cargo(const QString& text);
// The stock of a carrier's market (Market.json text) into the carrier list of its owner
// `cmdr_index`.
void event_market_fuer_fc(const QString& text, qint64 cmdr_index);
// "LaunchDrone" or "ProspectedAsteroid" (live events only): the prospector results.
void event_ProspectedAsteroid(const QString& event_name);
// Loadout: the number of prospector results from the limpet controllers, the commander's ship
// line and the cargo capacity.
void event_loadout();

}

namespace Grund_funktionen {

// Registers the handlers above with the journal dispatcher and connects them to the
// companion-file notices (called once at start).
void handel_anbinden();

}

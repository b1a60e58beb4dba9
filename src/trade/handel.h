#pragma once
// Trade, cargo, carrier stock, materials and the prospector: the journal events' handlers of
// this part. The dispatcher hands each the event it evaluates (`handel_anbinden` registers
// them); the routines for companion files take their text and times instead, through the
// notices `handel_anbinden` connects.

#include "core/ereignis.h"

#include <QString>
#include <QtGlobal>

namespace Event_auswertung {

// MarketSell and MarketBuy: the ship's hold, a known carrier's cargo, and outside carriers the
// trade booked as a pseudo-mission.
void event_market_sell(const ereignis& e);
void event_market_buy(const ereignis& e);
// CargoTransfer: goods between the ship and the own carrier or the SRV.
void event_cargo_transfer(const ereignis& e);
// A "Cargo" line: the ship's cargo snapshot of the current commander (none current: nothing).
void event_cargo(const ereignis& e);
// The same for the text of Cargo.json: the cargo of commander `cmdr_index`, whose Cargo line at
// `event_zeit` asked for it (whoever is current when the file is read); `event_zeile` is the
// line last evaluated. A snapshot holding only a total asks for the file again when that event
// is recent, and the internal-data view shows that line's head.
void event_cargo_text(const QString& text, qint64 cmdr_index, qint64 event_zeit, const QString& event_zeile);
// The stock of a carrier's market (Market.json text) into the carrier list of its owner
// `cmdr_index`; `zeit` is the time the colonisation window is refreshed for.
void event_market_fuer_fc(const QString& text, qint64 cmdr_index, qint64 zeit);
// "LaunchDrone" or "ProspectedAsteroid" (live events only): the prospector results.
void event_ProspectedAsteroid(const ereignis& e);
// Loadout: the number of prospector results from the limpet controllers, the commander's ship
// line and the cargo capacity.
void event_loadout(const ereignis& e);

}

namespace Grund_funktionen {

// Registers the handlers above with the journal dispatcher and connects them to the
// companion-file notices (called once at start).
void handel_anbinden();

}

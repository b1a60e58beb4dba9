#pragma once
// Bookkeeping of single cargo changes: the ship's cargo snapshot and the carrier's cargo list
// with its space counters, and the look-ups of a commodity in the carrier list and the market.
//
// Ship snapshot `ed_cmdr::e_ship_cargo`: entries joined by TAB, first "Gesamt:" and the total,
// then "name:count" per commodity; empty when nothing is recorded. Carrier list
// `ed_carrier::e_cargo`: one "name:count" per commodity, no total.
//
// Commodities are matched by their whole normalised name (letter case ignored): selling
// "waterpurifiers" must neither change nor rename "water". A total or space counter that a
// change would take below 0 stays at 0, and the error line says so once.

#include "core/waren_name.h"

#include <QString>
#include <QtGlobal>

struct ereignis;

namespace Grund_funktionen {

// Adds the signed `aenderung` to commodity `name` in the ship snapshot of commander
// `cmdr_index` (below 0 or unknown: nothing). `e`: the event that brought the change, named in
// the log with a total that would fall below 0 (none: the line the dispatcher evaluates).
void datiere_schiffladung_auf(qint64 cmdr_index, const QString& name, qint64 aenderung, const ereignis* e);

// Adds the signed `aenderung` to commodity `name` in the carrier list of commander `cmdr_index`
// and moves the cargo space with it; `aus_kaufauftrag` true (a sale into the carrier's own
// market) takes the size of the change from the reserved space, false moves the free space the
// opposite way. `e` as above.
void datiere_fc_ladung_auf(qint64 cmdr_index, const QString& name, qint64 aenderung, bool aus_kaufauftrag,
                           const ereignis* e);

// The stock of the commodity that `schluessel` introduces in the current market text when it is
// not 0, else minus its demand; 0 without a market text or when the key does not occur.
qint64 extrahiere_ware_aus_market(const QString& schluessel);

}

namespace Suchen {

// Index of commodity `name` (a text up to its first ":" when it holds one) in the carrier list of
// commander `cmdr_index` (-1: the current one), or of the owner of carrier `carrier_id` when that
// is above 0; -1 when there is none.
qint64 suche_ware_in_fc(const QString& name, qint64 cmdr_index, qint64 carrier_id);

}

#pragma once
// The exobiology events of the journal: the body signals of the full-spectrum scan, the surface
// signals with their genera, the organic scans of a species, biological codex entries and the
// sale of organic data. Each works on the event it is given and on the current commander's
// unsold cartographic and organic data; during a run of journal lines the views hear of it once,
// at the run's end.

#include "core/ereignis.h"

namespace Event_auswertung {

// "FSSBodySignals": the body's signal counts and signal text; predicted species for a scanned
// body without any.
void event_FSSBodySignals(const ereignis& e);
// "SAASignalsFound": counts, the genus list, and the species predicted within those genera.
void event_SAASignalsFound(const ereignis& e);
// "ScanOrganic": the state of the sampled species on its body, the live sample positions (and
// the body's planet route of the samples), and an organic-data item for an analysis.
void event_ScanOrganic(const ereignis& e);
// "CodexEntry" of an organic structure: the species confirmed on its body.
void event_CodexEntry_bio(const ereignis& e);
// "SellOrganicData": the sale as a pseudo-mission of the station's faction, the species values
// learned, the sold items removed.
void event_sell_organic_data(const ereignis& e);

// Registers the exobiology handlers with the journal dispatcher. Called after the vouchers'
// wiring, so a codex entry with a voucher is booked as a voucher before its species is confirmed.
void exobiologie_anbinden();

}

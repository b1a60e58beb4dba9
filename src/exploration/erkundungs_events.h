#pragma once
// The exploration events of the journal: body scans, the system discovery scan, surface
// mapping and the sale of exploration data. Each works on the event it is given and the current
// commander's unsold cartographic data.

#include "core/ereignis.h"

#include <QtGlobal>

namespace Event_auswertung {

// The mass a body record carries while it is known only from another event than its own Scan.
inline constexpr double k_platzhalter_masse = 0.000001;
// Body ids a star system can have; a line naming another is refused.
inline constexpr qint64 k_max_body_id = 4095;

void event_Scan(const ereignis& e);
void event_FSSDiscoveryScan(const ereignis& e);
void event_SAAScanComplete(const ereignis& e);
// MultiSellExplorationData and the older SellExplorationData.
void event_multi_sell_expl_data(const ereignis& e);

// Registers the exploration handlers with the journal dispatcher.
void erkundung_anbinden();

}

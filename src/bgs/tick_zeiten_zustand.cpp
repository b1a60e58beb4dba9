#include "bgs/tick_zeiten_zustand.h"

namespace Event_auswertung {

void tick_zeiten_zuruecksetzen()
{
    KORVANE_TICK_WACHE_ZUSTAND(KORVANE_MODULWERT_ZURUECKSETZEN)
    using namespace Auswertung_von_files;
    KORVANE_TICK_ZEITEN_ZUSTAND(KORVANE_MODULWERT_ZURUECKSETZEN)
}

}

#include "bgs/tick_zeiten_zustand.h"

#include "bgs/tick_quellen.h"

namespace Event_auswertung {

void tick_zeiten_zuruecksetzen()
{
    // A fetch still running would change the list after the reset.
    tick_abruf_abbrechen();
    KORVANE_TICK_WACHE_ZUSTAND(KORVANE_MODULWERT_ZURUECKSETZEN)
    using namespace Auswertung_von_files;
    KORVANE_TICK_ZEITEN_ZUSTAND(KORVANE_MODULWERT_ZURUECKSETZEN)
}

}

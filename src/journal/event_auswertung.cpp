#include "journal/event_auswertung.h"

#include <utility>

namespace Event_auswertung {

void setze_zustand_zurueck()
{
    KORVANE_EVENT_AUSWERTUNG_ZUSTAND(KORVANE_MODULWERT_ZURUECKSETZEN)
}

}

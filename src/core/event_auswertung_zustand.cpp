#include "core/event_auswertung_zustand.h"

#include "core/cl_datei.h"
#include "core/ed_cmdr.h"
#include "core/ed_mission.h"
#include "core/ed_tick_ergebnis.h"

namespace Event_auswertung {

void setze_zustand_zurueck()
{
    KORVANE_EVENT_AUSWERTUNG_ZUSTAND(KORVANE_MODULWERT_ZURUECKSETZEN)
}

}

qint64 missions_schluessel::zahl(const ed_mission& m) { return m.id; }

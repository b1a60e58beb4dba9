/*
 * Resets the dispatcher's state from the one list that also declares it, and converts a line held
 * as bytes on first request.
 */
#include "core/event_auswertung_zustand.h"

#include "core/grund_funktionen_ereignis.h"

#include "core/cl_datei.h"
#include "core/ed_cmdr.h"
#include "core/ed_mission.h"
#include "core/ed_tick_ergebnis.h"

namespace Event_auswertung {

void setze_zustand_zurueck()
{
    KORVANE_EVENT_AUSWERTUNG_ZUSTAND(KORVANE_MODULWERT_ZURUECKSETZEN)
}

const QString& aktuelles_event()
{
    if (!e_aktuelles_event_roh.isNull()) {
        e_aktuelles_event = Grund_funktionen::in_lese_form(e_aktuelles_event_roh).trimmed();
        // The view points into the bytes, so it is dropped before them.
        e_aktuelles_event_roh = {};
        m_aktuelles_event_bytes = QByteArray();
    }
    return e_aktuelles_event;
}

}

qint64 missions_schluessel::zahl(const ed_mission& m) { return m.id; }

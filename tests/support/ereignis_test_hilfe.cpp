/*
 * Builds an event from a journal line and, separately, fills the dispatcher's global record with a
 * foreign one. The first function returns its result by value; the second writes globals that stay
 * until something else sets them, so a test calls it before the handler it examines.
 */
#include "support/ereignis_test_hilfe.h"

#include "core/event_auswertung_zustand.h"
#include "core/grund_funktionen_ereignis.h"
#include "core/grund_funktionen_zeit.h"
#include "core/grund_funktionen_zustand.h"

namespace korvane_test {

ereignis ereignis_aus_zeile(const QString& zeile, qint64 zeilen_index, bool live)
{
    ereignis e;
    e.zeile = zeile;
    Grund_funktionen::event_kopf kopf;
    // The header reader delivers name and time together; when it refuses the line, both are read
    // again separately.
    if (Grund_funktionen::event_kopf_lesen(zeile, kopf)) {
        e.name = kopf.name.toString();
        e.zeit = kopf.zeit;
    } else {
        // A line in another layout: the general readers, the time without the stores
        // `extrahiere_event_zeit` makes on the way.
        e.name = Grund_funktionen::Extrahiere_event_type(zeile);
        e.zeit = Grund_funktionen::event_time_in_integer(Grund_funktionen::wert_bis_getrimmt(zeile, u"timestamp:", u","));
    }
    e.live = live;
    e.zeilen_index = zeilen_index;
    return e;
}

void anderes_ereignis_im_dispatcher()
{
    namespace ea = Event_auswertung;
    // Number, text and date object must denote the same moment: 2001-02-03T04:05:06Z is
    // 20010203040506 below. Change them together.
    const QString zeitstempel = QStringLiteral("2001-02-03T04:05:06Z");
    ea::e_aktuelles_event = QStringLiteral("{ timestamp:%1, event:Fremd, MissionID:1, Faction:Fremde, "
                                           "BodyID:1, Count:1 }")
                                .arg(zeitstempel);
    ea::m_aktuelle_event_zeit = 20010203040506;
    Grund_funktionen::e_aktuelle_event_zeit = zeitstempel;
    ea::c_aktuelle_event_zeit = Grund_funktionen::erstelle_zeit_objekt(zeitstempel);
    ea::flag_akt_event_zeit_ist_jetzt = true;
    ea::w_aktuelle_zeile = 777;
}

}

/*
 * Finds routes and targets by linear search, skipping empty entries and returning the first match
 * or -1, and builds new planet routes from the current position held in shared state.
 */
#include "store/routen_suche.h"

#include "core/basiczusatzfunktionen.h"
#include "core/event_auswertung_zustand.h"
#include "core/grund_funktionen_zeit.h"
#include "store/routen_zustand.h"

namespace Routenbearbeitung {

qint64 suche_system_in_route(const ed_route_ptr& route, const QString& name)
{
    if (!route)
        return -1;
    const auto& ziele = route->cl_sprung_ziele;
    // A system visited twice yields its earlier visit.
    for (qsizetype i = 0; i < ziele.size(); ++i)
        if (ziele.at(i) && Basiczusatzfunktionen::gleich(ziele.at(i)->e_name, name))
            return i;
    return -1;
}

ed_wegpunkte_ptr erstelle_neue_wp_route()
{
    namespace ea = Event_auswertung;
    auto r = std::make_shared<ed_wegpunkte>();
    r->e_system_name = ea::e_aktuelles_system;
    r->e_body = ea::e_akt_body;
    r->e_name = ea::e_akt_body;
    r->m_system_nr = ea::m_aktuelles_system_nr;
    r->w_body_id = w_akt_body_id;
    r->d_radius = d_akt_planet_radius;
    // Takes the current number and moves the counter on, so an id is spent even if the caller
    // drops the route.
    r->id = w_next_routen_id++;
    r->m_erstellungs_datum = Grund_funktionen::aktuelle_zulu_zeit(0, 0).toLongLong();
    return r;
}

}

namespace Routenbearbeitung {

qint64 suche_wp_route_mit_sysnr_bdyid(qint64 system_nr, qint64 body_id, qint64 typ)
{
    const auto& listen = cl_planet_routen;
    for (qsizetype i = 0; i < listen.size(); ++i) {
        const auto& l = listen.at(i);
        // A typ of -1 switches the type test off; system and body must still both match.
        if (l && l->m_system_nr == system_nr && l->w_body_id == body_id && (typ == -1 || l->w_typ == typ))
            return i;
    }
    return -1;
}

}

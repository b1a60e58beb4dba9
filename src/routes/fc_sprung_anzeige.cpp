/*
 * Both functions take the route through one checked lookup, so the title and the copied target
 * always concern the same chosen route.
 */
#include "routes/fc_sprung_anzeige.h"

#include "core/event_auswertung_zustand.h"
#include "journal/naechstes_sprungziel.h"
#include "store/routen_zustand.h"

namespace Routenbearbeitung {

namespace {

ed_route_ptr gewaehlte_fc_route()
{
    // An index outside the list counts as no route chosen, as a negative one does.
    const qint64 i = Event_auswertung::w_akt_fc_route;
    return i >= 0 && i < cl_fc_routen.size() ? cl_fc_routen.at(i) : nullptr;
}

}

QString fc_fenster_titel()
{
    const ed_route_ptr route = gewaehlte_fc_route();
    return QStringLiteral("Korvane: ") + (route ? route->e_name : QStringLiteral("Routenanzeiger"));
}

void fc_naechstes_ziel_kopieren()
{
    if (const ed_route_ptr route = gewaehlte_fc_route())
        Event_auswertung::next_jump_target_to_clipbd(route, w_akt_fc_sprung_ziel_index);
}

}

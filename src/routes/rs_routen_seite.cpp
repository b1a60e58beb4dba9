/*
 * Derives the ship route page's control states from the chosen route alone, without touching any
 * control.
 */
#include "routes/rs_routen_seite.h"

namespace Routenbearbeitung {

bool fc_route_berechenbar(const ed_route& route)
{
    // The limit is strict: exactly 500 is refused, 500.1 passes. The null test must precede the
    // read of the position.
    return route.d_gesamt_strecke > 500 && !route.cl_sprung_ziele.isEmpty() && route.cl_sprung_ziele.first()
           && !route.cl_sprung_ziele.first()->e_position.trimmed().isEmpty();
}

rs_seiten_zustand rs_seiten_zustand_fuer(const ed_route* route, bool nav_gemerkt)
{
    rs_seiten_zustand z;
    if (!route) {
        z.nav_route = true;
        z.nav_route_haken = nav_gemerkt;
        return z;
    }
    const bool temporaer = route->w_typ == route_typ::nav_temporaer;
    z.route_ist_aktiv = true;
    z.nav_route = temporaer;
    // A remembered tick shows only for a temporary route; other routes show the box unticked.
    z.nav_route_haken = temporaer && nav_gemerkt;
    // A route too short for a carrier, or one without a start position, cannot give one.
    z.fc_route_berechnen = fc_route_berechenbar(*route);
    z.in_nav_route_umwandeln = temporaer;
    z.naechstes_ziel_kopieren = true;
    z.route_loeschen = true;
    z.route_exportieren = true;
    return z;
}

}

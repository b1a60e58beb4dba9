#pragma once
// Which controls of the ship route page are usable for the row chosen in its route choice: the
// first row (no route) or a route. The window applies the result to its controls.

#include "core/ed_route.h"

namespace Routenbearbeitung {

struct rs_seiten_zustand {
    bool route_ist_aktiv = false;        // the box "Route wird ausgeführt" and its caption
    bool nav_route = false;              // the box "akt. Nav-Route laden und darstellen" and its caption
    bool nav_route_haken = false;        // that box's value
    bool fc_route_berechnen = false;
    bool in_nav_route_umwandeln = false;
    bool naechstes_ziel_kopieren = false; // for a route only: the first row leaves the button as it is
    bool route_loeschen = false;
    bool route_exportieren = false;
};

// Whether a carrier route can be derived from `route`: longer than 500 ly, and its first jump
// target knows its position (the carrier route is planned from it).
bool fc_route_berechenbar(const ed_route& route);

// The page's state for the chosen `route` (nullptr: the first row is chosen). `nav_gemerkt` is the
// nav-route box's remembered value, put back wherever the box is enabled again. The box
// "Route wird ausgeführt" is cleared at every change.
rs_seiten_zustand rs_seiten_zustand_fuer(const ed_route* route, bool nav_gemerkt);

}

#pragma once
// The settings of the route module that travel in the settings records of "VYK_Daten.txt"
// ("FLG:", "MAW:", "ROI:", "RNI:"). The route module reads and changes them; the data store
// writes them at every save and reads them at start.

#include <QtGlobal>

namespace Routenbearbeitung {

// Open the carrier-jump window automatically: the setting and the current state.
inline bool flag_einst_zeige_fc_sprungfenster = true;
inline bool flag_zeige_fc_sprungfenster = true;
// Show the game's plotted route as a temporary ship route.
inline bool flag_tmp_routen_darstellen = true;
// Keep the biological scans of a planet as a planet route, and how many of these routes.
inline bool flag_einst_bio_scans_als_route_speichern = true;
inline qint64 w_max_bio_scans_als_route = 15;
// Least number of jumps of a plotted route for a temporary ship route.
inline qint64 w_min_sprung_anz_tmp_rte = 5;
// Open the compass window near a planet: the setting and the current state.
inline bool flag_einst_zeige_kompassfenster = true;
inline bool flag_zeige_kurs_window = true;
// Choose the next planet waypoint by itself once the current one is reached.
inline bool flag_next_wp_waehlen = true;
// Id of the next new or loaded route.
inline qint64 w_next_routen_id = 1;
// Inner and outer limit (metres) of the planet-route guidance; derived from the ship distance.
inline qint64 w_planet_route_inner_grenze = -1;
inline qint64 w_planet_route_aus_grenze = 0;

// Every value above back to its start value.
inline void route_einstellungen_zuruecksetzen()
{
    flag_einst_zeige_fc_sprungfenster = true;
    flag_zeige_fc_sprungfenster = true;
    flag_tmp_routen_darstellen = true;
    flag_einst_bio_scans_als_route_speichern = true;
    w_max_bio_scans_als_route = 15;
    w_min_sprung_anz_tmp_rte = 5;
    flag_einst_zeige_kompassfenster = true;
    flag_zeige_kurs_window = true;
    flag_next_wp_waehlen = true;
    w_next_routen_id = 1;
    w_planet_route_inner_grenze = -1;
    w_planet_route_aus_grenze = 0;
}

}

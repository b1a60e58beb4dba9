#pragma once
// The route module's state that the journal events read and change: the position on a body,
// the compass timing and which routes are followed. The settings stored in the data file are in
// store/routen_einstellungen.h.

#include "core/ed_route.h"

#include <QList>
#include <QtGlobal>

namespace Routenbearbeitung {

// The stored planet routes and scan-position lists, in the order of the planet-route pop-up
// (pop-up row k + 1 shows list k; row 0 is the pop-up's no-route row).
inline QList<ed_wegpunkte_ptr> cl_planet_routen;
// Index into `cl_planet_routen` of the current planet route; -1 none.
inline qint64 w_akt_wp_route = -1;
// Index into `cl_planet_routen` of the scan-position list of the current body; -1 none.
inline qint64 w_akt_wp_scan_index = -1;
// The current planet route is followed (the compass gives waypoint guidance only then).
inline bool flag_wp_route_ist_aktiv = false;
// The current ship route is followed (mirrors the main window's "Route wird ausgeführt").
inline bool flag_rs_route_ist_aktiv = false;
// Index of the next jump target within the current ship route; -1 none.
inline qint64 w_akt_rs_sprung_ziel_index = -1;
// The fleet-carrier routes (type 2 only), in the order of the carrier-route pop-up (row n shows
// route n - 1); the chosen one is `Event_auswertung::w_akt_fc_route`.
inline QList<ed_route_ptr> cl_fc_routen;
// The current carrier route is followed (mirrors the main window's check box).
inline bool flag_fc_route_ist_aktiv = false;
// Index of the next jump target within the current carrier route; -1 none.
inline qint64 w_akt_fc_sprung_ziel_index = -1;
// The present route action comes from the user (a route button or check box); while it is set
// the next-target clipboard copy runs for replayed events too.
inline bool flag_button_pressed = false;
// Radius of the current planet in metres from Status.json; -1 while none has been read.
inline double d_akt_planet_radius = -1.0;
// The ship's heading in whole degrees; 999 while no heading is known, -1 at start.
inline qint64 w_akt_kurs = -1;
// The ship is in normal space (not in supercruise or a jump); a program start finds it there.
inline bool flag_im_normalen_raum = true;
// Time (yyyymmddhhmmss UTC) after which the open compass window is closed; -1 none.
inline qint64 m_kursfenster_close_time = -1;
// Status.json polling: scheduler tick (1/60 s) of the next reading, and ticks between readings.
inline qint64 m_timer_lade_statudaten = 0;
inline qint64 m_timer_diff_lade_statusdaten = 12;

// Every value above back to its start value.
inline void routen_zustand_zuruecksetzen()
{
    cl_planet_routen.clear();
    w_akt_wp_route = -1;
    w_akt_wp_scan_index = -1;
    flag_wp_route_ist_aktiv = false;
    flag_rs_route_ist_aktiv = false;
    w_akt_rs_sprung_ziel_index = -1;
    cl_fc_routen.clear();
    flag_fc_route_ist_aktiv = false;
    w_akt_fc_sprung_ziel_index = -1;
    flag_button_pressed = false;
    d_akt_planet_radius = -1.0;
    w_akt_kurs = -1;
    flag_im_normalen_raum = true;
    m_kursfenster_close_time = -1;
    m_timer_lade_statudaten = 0;
    m_timer_diff_lade_statusdaten = 12;
}

}

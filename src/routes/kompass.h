#pragma once
// The compass: a strip of labels over the game that shows the heading and, in this order of
// precedence, the guidance along a followed planet route, the distances to the last organic
// samples, or the current surface position. All of it is worked out here from the position the
// status reader keeps; the window only draws `Kompass::anzeige` when told
// (`routen_meldungen::kompass_anzeige_geaendert`).

#include "routes/kompass_zustand.h"

#include <QString>
#include <QtGlobal>

namespace Kompass {

// The steering marks for a deviation of `abweichung` whole degrees (positive: the waypoint lies
// to the left): the marks stand on the side to turn to, more of them the larger the deviation.
struct marken {
    QString links;
    QString rechts;
};
marken steuer_marken(qint64 abweichung);

// The colour of the descent-angle caption for the angle `winkel`: outside normal space above
// 4000 m white up to 54 degrees, yellow from 55 to 60, red from 61; white otherwise.
farbe_rgb gleitwinkel_farbe(qint64 winkel, bool im_normalen_raum, double hoehe);

// The window opened: its open flag, its starting texts, the Status.json polling at 0.2 s.
void geoeffnet();
// The window closed: its open flag cleared and the current body forgotten.
void geschlossen();
// A click on the lower labels: the followed route steers to its next waypoint (not past the
// last). Takes effect at the next refresh.
void naechster_wegpunkt();
// The planet route is no longer followed: the open compass window empties its two steering-mark
// labels at once; a closed one is left alone.
void zeiger_leeren();
// The end-of-route hold has run its 30 seconds.
void route_halt_abgelaufen();
// Seconds between the last two changes of Status.json, for the window's last label; drawn with
// the next refresh.
void slip_zeit_setzen(qint64 sekunden);

// Refreshes the compass from the shared position state and tells the window to redraw. Runs
// after each status read while the window is open and after live organic scans. A failure on
// the way is shown on the error line; the caller sees none.
void update();
// The planet-route guidance for the followed route's current waypoint; called by `update`.
void berechne_kursabweichung();

}

#pragma once
// The planet routes of the routes tab: lists of surface waypoints on one body, kept in
// `cl_planet_routen`, the current one at `w_akt_wp_route`. The routines below are what the
// planet route page does to the data; the page only shows their results and passes on what the
// user typed or clicked. Row k + 1 of the page's route choice stands for route k; row 0 is the
// choice's placeholder.

#include "core/ed_route.h"
#include "store/routen_suche.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

namespace Routenbearbeitung {

// ---- route choice ----

struct wp_routen_auswahl {
    QStringList zeilen;
    QList<qint64> ids;    // per row the route's id; -1 for the placeholder
    qint64 gewaehlt = 0;  // row to choose
    bool aktiv = false;   // the pop-up (and the name field) can be used
};
// The rows of the route choice. The route with the id `vorher_id` (the one chosen before) stays
// chosen when it is still there, wherever it moved; otherwise the current route's row, else the
// placeholder.
wp_routen_auswahl datiere_wp_routen_auswahl_auf(qint64 vorher_id);

// Row `zeile` of the route choice was chosen while the name field showed `name_im_feld`, the
// name of the route with the id `name_route_id`: a changed name (not merely in letter case)
// goes into the route being left when that is the field's route, and the row's route becomes
// current (none for the placeholder), steering to its first unreached waypoint. True when the
// current route changed (a followed route then stops being followed).
bool wp_routen_zeile_waehlen(qint64 zeile, const QString& name_im_feld, qint64 name_route_id);

// The current route, nullptr for none.
ed_wegpunkte_ptr akt_wp_route();

// Appends a manual route ("Manuelle Route") for the current body, or for the body "N.N." when
// none is known. Returns its row in the route choice.
qint64 neue_manuelle_wp_route();
// Removes the route of row `zeile` (nothing for the placeholder); no route is current after it.
// The scan list index moves with the list.
void wp_route_loeschen(qint64 zeile);

// ---- waypoints ----

// The reached mark of waypoint `zeile` of `route` was set to `haken`: ticking one ticks all
// before it, clearing one clears all after it. The route then steers to its first unreached
// waypoint (-1 when all are reached).
void checke_wp_routen_haken(ed_wegpunkte& route, qint64 zeile, bool haken);
// The current route's waypoint at `zeile` is removed, or moved to stand before the waypoint
// that was at `nach` (the end for `nach` past the last). False when there is nothing to do.
bool wegpunkt_loeschen(qint64 zeile);
bool wegpunkt_verschieben(qint64 von, qint64 nach);

// A latitude or longitude typed by hand: blanks removed, "," read as "."; the whole text must
// be a number of at most `grenze` in size (90 for a latitude, 180 for a longitude).
std::optional<double> koordinate_lesen(const QString& text, double grenze);
// The typed position goes into the current route: into the waypoint at `gewaehlte_zeile`, or
// as a new last waypoint when no row is chosen (-1). A text that is no number in range is
// refused with a message and nothing changes. True when the route changed.
bool man_position_uebernehmen(const QString& breite, const QString& laenge, qint64 gewaehlte_zeile);
// The ship's current surface position as a new last waypoint of the current route (created for
// the current body when none is current); not again when it equals the last waypoint. Returns
// empty when the position is in the route, else why it is not; telling the player is the
// caller's, who knows whether a message box may come up over the game.
QString Aktuelle_position_in_planetenroute_uebernehmen();

// The radius of the current route from the text of the radius field (whole kilometres). The
// field shows the radius rounded to kilometres: a text equal to that figure changes nothing, so
// the exact radius stays. An empty text stores 0; a text that is no number leaves the radius.
void planeten_radius_setzen(const QString& radius_km);
// Body name and radius (as `planeten_radius_setzen`) of the current route.
void planeten_daten_setzen(const QString& body, const QString& radius_km);
// A radius in metres as the radius field shows it: whole kilometres.
QString radius_km_text(double radius);

// ---- display ----

struct wp_route_anzeige {
    QList<QStringList> zeilen; // per waypoint: number, latitude, longitude, bearing and distance, remark
    QList<bool> haken;         // per waypoint: the reached box
    QString planet;            // the route's body
    QString zusatz;            // "n Wegpunkte, kalkulierte Entfernung: …"
    QString radius_km;         // the route's radius in whole kilometres
};
// What the page shows of route `index` (empty for an index that names no route). Showing it
// keeps the reached marks a leading run, gives a route without a radius the current planet's
// and notes each waypoint's bearing and distance text.
wp_route_anzeige wp_route_darstellen(qint64 index);
// A coordinate as the list and the position fields show it: at least one decimal and at most
// `stellen`, with the decimal sign of `sprache` (the system's: "," on a German system). Files
// write "." whatever the system; the readers take both.
QString koordinate_text(double grad, int stellen, const QLocale& sprache = QLocale());

}

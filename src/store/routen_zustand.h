#pragma once
// The route module's state: its settings, the position on a body, the compass timing, which
// routes are followed, the ship and carrier route lists. The journal events read and change
// much of it, so it lives below the journal side, beside the data store that saves it.

#include "core/ed_route.h"
#include "core/modulzustand.h"

#include <QList>
#include <QString>
#include <QtGlobal>

namespace Routenbearbeitung {
// The countdown of one carrier's jump, kept aside while another carrier's countdown is shown:
// the values of the countdown below, for that carrier.
struct fc_sprung_stand {
    QString callsign;
    qint64 sprung_zeit = 0;
    bool abgebrochen = false;
    QString ziel;
    QString ziel_text;
    qint64 cmdr_fid = -1;
    bool angekommen = false;
    bool gesprochen = false;
};
using fc_sprung_liste = QList<fc_sprung_stand>;
}

#define KORVANE_ROUTENBEARBEITUNG_ZUSTAND(X)                                                        \
    /* the settings that travel in the settings records of "VYK_Daten.txt" ("FLG:", "MAW:", */      \
    /* "ROI:", "RNI:"); the data store writes them at every save and reads them at start */         \
    /* open the carrier-jump window automatically: the setting and the current state */             \
    X(bool, flag_einst_zeige_fc_sprungfenster, true)                                                \
    X(bool, flag_zeige_fc_sprungfenster, true)                                                      \
    /* show the game's plotted route as a temporary ship route */                                   \
    X(bool, flag_tmp_routen_darstellen, true)                                                       \
    /* keep the biological scans of a planet as a planet route, and how many of these routes */     \
    X(bool, flag_einst_bio_scans_als_route_speichern, true)                                         \
    X(qint64, w_max_bio_scans_als_route, 15)                                                        \
    /* least number of jumps of a plotted route for a temporary ship route */                       \
    X(qint64, w_min_sprung_anz_tmp_rte, 5)                                                          \
    /* open the compass window near a planet: the setting and the current state */                  \
    X(bool, flag_einst_zeige_kompassfenster, true)                                                  \
    X(bool, flag_zeige_kurs_window, true)                                                           \
    /* choose the next planet waypoint by itself once the current one is reached */                 \
    X(bool, flag_next_wp_waehlen, true)                                                             \
    /* id of the next new or loaded route */                                                        \
    X(qint64, w_next_routen_id, 1)                                                                  \
    /* inner and outer limit (metres) of the planet-route guidance; derived from the ship */        \
    /* distance */                                                                                  \
    X(qint64, w_planet_route_inner_grenze, -1)                                                      \
    X(qint64, w_planet_route_aus_grenze, 0)                                                         \
    /* the stored planet routes and scan-position lists, in the order of the planet-route pop-up */ \
    /* (pop-up row k + 1 shows list k; row 0 is the pop-up's no-route row) */                       \
    X(QList<ed_wegpunkte_ptr>, cl_planet_routen, {})                                                \
    /* index into cl_planet_routen of the current planet route; -1 none */                          \
    X(qint64, w_akt_wp_route, -1)                                                                   \
    /* index into cl_planet_routen of the scan-position list of the current body; -1 none */        \
    X(qint64, w_akt_wp_scan_index, -1)                                                              \
    /* the current planet route is followed (the compass gives waypoint guidance only then) */      \
    X(bool, flag_wp_route_ist_aktiv, false)                                                         \
    /* the current ship route is followed (mirrors the main window's "Route wird ausgeführt") */    \
    X(bool, flag_rs_route_ist_aktiv, false)                                                         \
    /* the ship route is being switched on again for its commander (a start, another commander */   \
    /* shown): the marks stay as the player left them */                                            \
    X(bool, flag_rs_route_wieder_an, false)                                                         \
    /* index of the next jump target within the current ship route; -1 none */                      \
    X(qint64, w_akt_rs_sprung_ziel_index, -1)                                                       \
    /* the fleet-carrier routes (type 2 only), in the order of the carrier-route pop-up (row n */   \
    /* shows route n - 1); the chosen one is Event_auswertung::w_akt_fc_route */                    \
    X(QList<ed_route_ptr>, cl_fc_routen, {})                                                        \
    /* the current carrier route is followed (mirrors the main window's check box) */               \
    X(bool, flag_fc_route_ist_aktiv, false)                                                         \
    /* index of the next jump target within the current carrier route; -1 none */                   \
    X(qint64, w_akt_fc_sprung_ziel_index, -1)                                                       \
    /* the present route action comes from the user (a route button or check box); while it is */   \
    /* set the next-target clipboard copy runs for replayed events too */                           \
    X(bool, flag_button_pressed, false)                                                             \
    /* radius of the current planet in metres from Status.json; -1 while none has been read */      \
    X(double, d_akt_planet_radius, -1.0)                                                            \
    /* the ship's heading in whole degrees; 999 while no heading is known, -1 at start */           \
    X(qint64, w_akt_kurs, -1)                                                                       \
    /* the ship is in normal space (not in supercruise or a jump); a program start finds it there */\
    X(bool, flag_im_normalen_raum, true)                                                            \
    /* time (yyyymmddhhmmss UTC) after which the open compass window is closed; -1 none */          \
    X(qint64, m_kursfenster_close_time, -1)                                                         \
    /* Status.json polling: scheduler tick (1/60 s) of the next reading, and ticks between */       \
    /* readings */                                                                                  \
    X(qint64, m_timer_lade_statudaten, 0)                                                           \
    X(qint64, m_timer_diff_lade_statusdaten, 12)                                                    \
    X(bool, flag_timer_lade_statudaten_an, false)                                                   \
    /* carrier-jump countdown on, and the scheduler tick of its next step */                        \
    X(bool, flag_timer_fc_an, false)                                                                \
    X(qint64, m_timer_fc, 0)                                                                        \
    /* the ship routes (every route type but carrier routes) and the one shown; -1 none */          \
    X(QList<ed_route_ptr>, cl_rs_routen, {})                                                        \
    X(qint64, w_akt_rs_route, -1)                                                                   \
    /* the selected row of the ship-route pop-up (row 0 is "none"); the pop-up writes it        */ \
    X(qint64, w_rs_routen_auswahl_zeile, 0)                                                         \
    /* body id of the current body; -1 none */                                                      \
    X(qint64, w_akt_body_id, -1)                                                                    \
    /* the compass window is open */                                                                \
    X(bool, flag_kompass_window_open, false)                                                        \
    /* the carrier position before the last jump request, for a cancelled jump to restore; the  */ \
    /* commander's record keeps a copy over a restart (`ed_cmdr::e_alte_fc_pos`)                */ \
    X(QString, e_alte_fc_position, {})                                                          \
    /* the carrier jump request of this run that a cancel takes back (its event time and line;  */ \
    /* time 0: none), and the targets of a carrier route it marked reached                     */ \
    X(qint64, m_fc_anfrage_zeit, 0)                                                                 \
    X(qint64, w_fc_anfrage_zeile, -1)                                                               \
    X(QList<ed_routen_item_ptr>, cl_fc_angefragte_ziele, {})                                      \
    /* the compass shows the bearing to the waypoint instead of the course */                       \
    X(bool, flag_plg_statt_kurs, false)                                                             \
    /* the next status read evaluates Status.json even when the file has not changed */             \
    X(bool, flag_kompass_fenster_aufdatiern, false)                                                 \
    /* number of leading reached waypoints of the planet route last shown */                        \
    X(qint64, w_next_wp_in_wpoints, 0)                                                              \
    /* modification time (ms since 1970) and size of the Status.json last evaluated; -1 none */    \
    X(qint64, m_status_datei_zeit, -1)                                                              \
    X(qint64, m_status_datei_groesse, -1)                                                           \
    /* a count raised by every change of the Status.json (its time or size), and its value at   */ \
    /* the last fault reported, so that a fault is told once for each change of the file        */ \
    X(qint64, w_status_datei_stand, 0)                                                              \
    X(qint64, w_status_fehler_stand, -1)                                                            \
    /* the error line's text for a Status.json that could not be read (missing, no JSON object) */ \
    /* or whose values were refused, taken back by the next good read; empty when none stands   */ \
    X(QString, e_status_lesefehler, {})                                                             \
    /* Status.json was missing (or unreadable) at the last read, and the error line said so */     \
    X(bool, flag_status_datei_fehlt, false)                                                         \
    /* Status.json: the status time (s since 1970) of the last read whose values were taken */     \
    X(qint64, m_letzte_status_zeit, 0)                                                              \
    /* a count raised by every status that brought a position of its own (a new status time or */  \
    /* other values), so that a reader at a faster beat can tell a new position from a repeat */  \
    X(qint64, w_status_positions_stand, 0)                                                          \
    /* seconds added to "now" for the next route of the routes file that has no time stamp */      \
    X(qint64, w_routen_zeit_versatz, -60)                                                           \
    /* carrier jump: the target and carrier name of the last live request */                       \
    X(QString, e_fc_jump_ziel, {})                                                                  \
    X(QString, e_akt_sprung_fc_cs, {})                                                              \
    /* the account number of the commander whose carrier the last live request jumps; -1 none */    \
    X(qint64, m_sprung_fc_cmdr_fid, -1)                                                             \
    /* the carrier jump window is open */                                                           \
    X(bool, flag_fc_routen_window_open, false)                                                      \
    /* the countdown: jump time (s since 1970), cancelled, the window's target line, arrival */    \
    /* shown, "ready again" spoken */                                                                \
    X(qint64, m_fc_jump_time, 0)                                                                    \
    X(bool, flag_fc_jump_cancelled, false)                                                          \
    X(QString, e_fc_sprung_ziel_text, {})                                                           \
    X(bool, flag_fc_angekommen, false)                                                              \
    X(bool, flag_fc_speak, false)                                                                   \
    /* the countdowns of the other carriers whose jump was requested while this one runs (two  */ \
    /* game accounts, each with a carrier): each goes on by itself, and is shown when the one  */ \
    /* shown has ended                                                                          */ \
    X(fc_sprung_liste, c_fc_wartende_spruenge, {})                                                 \
    /* live jump requests of the run whose target was not in the followed carrier route, */         \
    /* never set back while the program runs */                                                     \
    X(qint64, w_fc_anzahl_nicht_gefunden, 0)

namespace Routenbearbeitung {

KORVANE_ROUTENBEARBEITUNG_ZUSTAND(KORVANE_MODULWERT_DEKLARIEREN)

// Every value above back to its start value.
void setze_zustand_zurueck();

}

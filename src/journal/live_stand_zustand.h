#pragma once
// The values of the game being played that a way of reading puts aside, and the module's own
// state (see `journal/live_stand.h`).

#include "core/ed_route.h"
#include "core/event_auswertung_zustand.h"
#include "core/modulzustand.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "store/routen_zustand.h"

#include <QString>
#include <QtGlobal>

// (type, namespace, name, start value) of each value of the game being played kept in a module
// value; the start values are those of the values' own modules.
#define KORVANE_LIVE_STAND_WERTE(X)                                                                \
    /* the windows over the game that replayed lines close, as the logic knows them */             \
    X(bool, Routenbearbeitung, flag_kompass_window_open, false)                                    \
    X(bool, zentrale_variablen_festlegungen, flag_bio_daten_planet_open, false)                    \
    /* the body they are about */                                                                  \
    X(QString, Event_auswertung, e_akt_body, {})                                                   \
    X(qint64, Routenbearbeitung, w_akt_body_id, -1)                                                \
    /* the planet route the compass steers by, and the route of the samples */                     \
    X(qint64, Routenbearbeitung, w_akt_wp_route, -1)                                               \
    X(qint64, Routenbearbeitung, w_akt_wp_scan_index, -1)                                          \
    /* the least distance between two samples of the species being taken */                       \
    X(qint64, zentrale_variablen_festlegungen, w_min_bio_entf_gen, 0)                              \
    /* the position the status file gave */                                                        \
    X(double, Event_auswertung, d_akt_lat, 999.0)                                                  \
    X(double, Event_auswertung, d_akt_lng, 999.0)                                                  \
    X(double, Event_auswertung, d_akt_height, -1.0)                                                \
    X(double, Routenbearbeitung, d_akt_planet_radius, -1.0)                                        \
    X(qint64, Routenbearbeitung, w_akt_kurs, -1)

// The values put aside, and what else of the game being played a way of reading touches: the
// count of samples (one of each commander's values between lines, kept with the commander it
// belonged to), the samples themselves on the commander and on the body.
struct live_werte {
#define KORVANE_LIVE_STAND_FELD(typ, modul, name, vorgabe) typ name = vorgabe;
    KORVANE_LIVE_STAND_WERTE(KORVANE_LIVE_STAND_FELD)
#undef KORVANE_LIVE_STAND_FELD
    QString e_cmdr;                    // the commander then current (his name)
    qint64 w_anz_scans = 0;            // his count of the species being taken
    ed_wegpunkte_ptr cmdr_proben;      // his samples of it
    ed_wegpunkte_ptr koerper_proben;   // the samples the compass showed, those of the body
};

#define KORVANE_LIVE_STAND_ZUSTAND(X)                                                              \
    /* the ways of reading that run */                                                             \
    X(bool, flag_neuberechnung, false)                                                             \
    X(bool, flag_neuaufbau, false)                                                                 \
    /* the values are put aside in `c_werte` */                                                    \
    X(bool, flag_beiseite, false)                                                                  \
    /* a line read for the first time from this time on (yyyymmddhhmmss) is newer than what was  */ \
    /* held: the game wrote it while the way ran, or just before it                               */ \
    X(qint64, m_neu_ab, 0)                                                                         \
    X(live_werte, c_werte, {})

namespace Live_stand {

KORVANE_LIVE_STAND_ZUSTAND(KORVANE_MODULWERT_DEKLARIEREN)

}

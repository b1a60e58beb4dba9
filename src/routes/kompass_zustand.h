#pragma once
// The compass's state: what its labels show, the end-of-route hold, and the values the planet-route
// guidance keeps from one call to the next. The window only draws `anzeige`; the logic reads the
// texts it wrote there where the guidance compares with what the window shows.

#include "core/modulzustand.h"
#include "core/zentrale_variablen_festlegungen.h"

#include <QString>
#include <QtGlobal>

namespace Kompass {

// One label: its text and its text colour.
struct feld {
    QString text;
    farbe_rgb farbe{255, 255, 255};
};

inline constexpr farbe_rgb k_weiss{255, 255, 255};
inline constexpr farbe_rgb k_gelb{255, 255, 0};
inline constexpr farbe_rgb k_rot{255, 0, 0};

// The labels of the compass window, with the texts and colours they have when laid out.
struct anzeige_felder {
    feld lb_zeiger_links{QStringLiteral("<<<<<"), farbe_rgb(255, 38, 0)};
    feld lb_plg_dist2{QStringLiteral("360 - 100000"), k_weiss};
    feld lb_zeiger_rechts{QStringLiteral(">>>>>"), farbe_rgb(0, 249, 0)};
    feld lb_kurs{QStringLiteral("360"), k_weiss};
    feld lb_wp_pos{QStringLiteral("WP 1: 000.000 - 000.000"), k_weiss};
    feld lb_plg_Abst_txt{QStringLiteral("Plg / Abst:"), k_weiss};
    feld lb_wp_txt{QStringLiteral("akt. WP"), k_weiss};
    feld lb_plg_dist1{QStringLiteral("360 - 100000"), k_weiss};
    feld lb_slip_time{QStringLiteral("10"), k_weiss};
};

}

#define KORVANE_KOMPASS_ZUSTAND(X)                                                                 \
    /* what the compass window's labels show */                                                    \
    X(Kompass::anzeige_felder, anzeige, {})                                                        \
    /* end-of-route hold: 10 from the end of a route until its 30-second timer ran out (-1) or */  \
    /* the position is shown again (0); above 0 the position display leaves the labels alone */   \
    X(qint64, m_time_route_beendet, 0)                                                             \
    /* the guidance: the waypoint index worked on at the last call (-1 after a finished route), */ \
    /* the closest approach within the capture distance (below 0: not yet within it), and the */   \
    /* bearing taken within it at an earlier call (999: none) */                                   \
    X(qint64, w_index_akt, -1)                                                                     \
    X(double, d_min_abst, -1.0)                                                                    \
    X(qint64, w_letzte_plg, 999)                                                                   \
    /* the status reader's position count seen at the last call: the closest approach is */        \
    /* compared only for a position the status file brought since (-1: none seen yet) */          \
    X(qint64, w_gesehener_positions_stand, -1)

namespace Kompass {

KORVANE_KOMPASS_ZUSTAND(KORVANE_MODULWERT_DEKLARIEREN)

// Every value above back to its start value.
void setze_zustand_zurueck();

}

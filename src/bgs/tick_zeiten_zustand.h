#pragma once
// State of the tick times: the web sources' addresses and time-outs (settings with a built-in
// default), the newest tick after the start-up loading, and the watch's call count.

#include "core/modulzustand.h"

#include <QString>
#include <QtGlobal>

namespace Auswertung_von_files {
// Server part of each address (scheme, host, optional port and path prefix, no trailing "/").
inline const QString k_vorgabe_tick_liste_server = QStringLiteral("https://korvane.de");
inline const QString k_vorgabe_galaxie_tick_server = QStringLiteral("https://tick.infomancer.uk");
inline const QString k_vorgabe_inara_server = QStringLiteral("https://inara.cz");
// Time-outs in milliseconds.
inline constexpr qint64 k_vorgabe_zeitlimit_tick_quellen_ms = 5000;
inline constexpr qint64 k_vorgabe_zeitlimit_inara_ms = 10000;
inline constexpr qint64 k_vorgabe_zeitlimit_inara_einzeltest_ms = 5000;
}

#define KORVANE_TICK_ZEITEN_ZUSTAND(X)                                                             \
    X(QString, e_tick_liste_server, k_vorgabe_tick_liste_server)                                   \
    X(QString, e_galaxie_tick_server, k_vorgabe_galaxie_tick_server)                               \
    X(QString, e_inara_server, k_vorgabe_inara_server)                                             \
    X(qint64, w_zeitlimit_tick_quellen_ms, k_vorgabe_zeitlimit_tick_quellen_ms)                    \
    X(qint64, w_zeitlimit_inara_ms, k_vorgabe_zeitlimit_inara_ms)                                  \
    X(qint64, w_zeitlimit_inara_einzeltest_ms, k_vorgabe_zeitlimit_inara_einzeltest_ms)            \
    /* the newest tick known after the start-up tick loading, in milliseconds since 1970 (UTC); */ \
    /* the estimate looks for a new tick from 22 hours after it. 0 until the loading has set it */ \
    X(qint64, m_letzte_tickzeit_in_ms, 0)

// The tick watch's part, kept in the dispatcher's namespace where the watch lives.
#define KORVANE_TICK_WACHE_ZUSTAND(X)                                                              \
    /* calls of the watch since the last Inara estimate */                                        \
    X(qint64, w_counter, 0)                                                                        \
    /* the notice that no tick source answered the loading; kept until one answers, so the user */ \
    /* knows the week's ticks must be added by hand. Empty while the sources answer             */ \
    X(QString, e_tick_verbindungs_hinweis, {})

namespace Auswertung_von_files {
KORVANE_TICK_ZEITEN_ZUSTAND(KORVANE_MODULWERT_DEKLARIEREN)
}

namespace Event_auswertung {
KORVANE_TICK_WACHE_ZUSTAND(KORVANE_MODULWERT_DEKLARIEREN)

// Every value of the tick times (counter, last tick time, addresses, time-outs) back to its
// start value; a running fetch of the tick times ends without a result.
void tick_zeiten_zuruecksetzen();
}

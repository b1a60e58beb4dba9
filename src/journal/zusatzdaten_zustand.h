#pragma once
// What the companion-file reader remembers between its attempts.

#include "core/modulzustand.h"

#include <QHash>
#include <QSet>
#include <QString>

namespace Datei_ein_und_ausgabe {
inline constexpr int k_zusatz_daten_intervall = 1500;
using versuchs_zaehler = QHash<QString, qint64>;
}

#define KORVANE_ZUSATZ_DATEN_ZUSTAND(X)                                                            \
    /* the steps spent on each pending kind, keyed by the kind in case-folded form ("market",   */ \
    /* "cargo", ...). A kind leaves it when its request ends, so the next request of that kind  */ \
    /* starts at 0; a new request of a kind still pending continues its count                   */ \
    X(versuchs_zaehler, w_versuche, {})                                                            \
    /* the companion files told missing: each is told once until it is found again, so a file  */ \
    /* the game never writes does not fill the log at every event and retry                    */ \
    X(QSet<QString>, w_fehlend_gemeldet, {})                                                       \
    /* the companion files whose request was given up while the file was missing: the summary  */ \
    /* is told once for them until the file is found again                                      */ \
    X(QSet<QString>, w_aufgabe_gemeldet, {})                                                       \
    /* the timer's period in ms (k_zusatz_daten_intervall unless a test shortens it) */            \
    X(int, intervall_ms, k_zusatz_daten_intervall)

namespace Datei_ein_und_ausgabe::zusatz_daten_laden_zustand {

KORVANE_ZUSATZ_DATEN_ZUSTAND(KORVANE_MODULWERT_DEKLARIEREN)

}

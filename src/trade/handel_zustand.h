#pragma once
// The trade module's state: what the cargo bookkeeping remembers between two events.

#include "core/modulzustand.h"

#define KORVANE_HANDEL_ZUSTAND(X)                                                                  \
    /* a cargo count that would have gone below 0 was stopped at 0 and said on the error line;  */ \
    /* a replay of old journals would otherwise say it once per line                             */ \
    X(bool, flag_unter_null_gemeldet, false)

namespace Handel {

KORVANE_HANDEL_ZUSTAND(KORVANE_MODULWERT_DEKLARIEREN)

// Every value above back to its start value.
void setze_zustand_zurueck();

}

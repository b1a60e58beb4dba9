#pragma once
// State of the exploration module: the index over the commanders' cartographic-data groups.

#include "core/modulzustand.h"
#include "exploration/ucc_index.h"

#define KORVANE_ERKUNDUNG_ZUSTAND(X)                                                               \
    /* system name and address -> item position, per cartographic-data group */                  \
    X(ucc_index, ucc_systeme, {})

namespace Erkundung {

KORVANE_ERKUNDUNG_ZUSTAND(KORVANE_MODULWERT_DEKLARIEREN)

// Every value above back to its start value.
void setze_zustand_zurueck();

}

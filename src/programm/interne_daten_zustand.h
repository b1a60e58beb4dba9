#pragma once
// What the developer window's logic keeps for the whole run.

#include "core/modulzustand.h"

#define KORVANE_INTERNE_DATEN_ZUSTAND(X)                                                          \
    /* the user was asked whether injected test data may be saved (asked once per run) */       \
    X(bool, flag_testdaten_gefragt, false)

namespace Interne_daten {

KORVANE_INTERNE_DATEN_ZUSTAND(KORVANE_MODULWERT_DEKLARIEREN)

// Every value above back to its start value.
void setze_zustand_zurueck();

}

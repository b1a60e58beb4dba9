#pragma once
// The colonisation module's state that the journal side reads.

#include "core/modulzustand.h"

#define KORVANE_KOLONISATION_ZUSTAND(X)                                                            \
    /* the colonisation window is open */                                                         \
    X(bool, flag_fenster_kolonisation_open, false)

namespace Kolonisation {

KORVANE_KOLONISATION_ZUSTAND(KORVANE_MODULWERT_DEKLARIEREN)

// Every value above back to its start value.
void setze_zustand_zurueck();

}

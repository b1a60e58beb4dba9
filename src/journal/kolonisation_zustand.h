#pragma once
// The colonisation module's state that the journal side reads.

#include "core/ed_kolonisierung.h"
#include "core/modulzustand.h"

#include <QList>

#include <memory>

#define KORVANE_KOLONISATION_ZUSTAND(X)                                                            \
    /* the colonisation window is open */                                                         \
    X(bool, flag_fenster_kolonisation_open, false)                                                 \
    /* the floating material overlay is open */                                                   \
    X(bool, flag_fenster_kolonisation_mat_anz_open, false)                                         \
    /* the construction projects the user follows, in the order the user added them */            \
    X(QList<std::shared_ptr<ed_aktive_kolonisierungen>>, cl_aktive_kolonisationen, {})

namespace Kolonisation {

KORVANE_KOLONISATION_ZUSTAND(KORVANE_MODULWERT_DEKLARIEREN)

// Every value above back to its start value.
void setze_zustand_zurueck();

}

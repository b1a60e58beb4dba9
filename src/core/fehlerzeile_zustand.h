#pragma once
// State of the error line's waiting texts (module `Grund_funktionen`): what was raised before
// the main window showed the error line.

#include "core/modulzustand.h"

#include <QStringList>

#define KORVANE_FEHLERZEILE_ZUSTAND(X)                                                             \
    /* error-line texts raised before the main window took them (the start before it exists),  */ \
    /* oldest first                                                                             */ \
    X(QStringList, e_gehaltene_fehlerzeilen, {})                                                   \
    /* the main window has taken the held texts: from then on it shows every text itself        */ \
    X(bool, flag_fehlerzeile_uebernommen, false)                                                   \
    /* every failure a window builder told ("window: reason"), oldest first: a wrong control   */ \
    /* table shows on the error line in any build, and tests read the list to fail on it       */ \
    X(QStringList, e_gemeldete_bau_fehler, {})

namespace Grund_funktionen {

KORVANE_FEHLERZEILE_ZUSTAND(KORVANE_MODULWERT_DEKLARIEREN)

// Every value above back to its start value.
void setze_fehlerzeilen_zustand_zurueck();

}

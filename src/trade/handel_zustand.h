#pragma once
// The trade module's state: what the cargo bookkeeping remembers between two events.

#include "core/modulzustand.h"

#include <QSet>
#include <QString>

#define KORVANE_HANDEL_ZUSTAND(X)                                                                  \
    /* a cargo count that would have gone below 0 was stopped at 0 and said on the error line:  */ \
    /* the place of the line last said (as the log names it) and the figures said for it, so a  */ \
    /* line booking several goods says each figure once                                          */ \
    X(QString, e_unter_null_ort, {})                                                               \
    X(QSet<QString>, w_unter_null_gemeldet, {})

namespace Handel {

KORVANE_HANDEL_ZUSTAND(KORVANE_MODULWERT_DEKLARIEREN)

// Every value above back to its start value.
void setze_zustand_zurueck();

}

#pragma once
// The journal side's part of the module `Auswertung_von_files`: the results of the data tab's
// journal searches.

#include "core/modulzustand.h"

#include <QStringList>

#define KORVANE_AUSWERTUNG_VON_FILES_ZUSTAND(X)                                                    \
    /* "name TAB example" entries, and every line of one searched event */                        \
    X(QStringList, Event_namen, {})                                                                \
    X(QStringList, event_texte, {})                                                                \
    /* the planet search lists only bodies on which a species was logged */                       \
    X(bool, flag_nur_planeten_mit_bio_scans, false)

namespace Auswertung_von_files {

KORVANE_AUSWERTUNG_VON_FILES_ZUSTAND(KORVANE_MODULWERT_DEKLARIEREN)

// Every value above back to its start value.
void setze_zustand_zurueck();

}

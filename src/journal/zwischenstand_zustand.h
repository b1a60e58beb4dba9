#pragma once
// Whose values the between-lines state holds, and those put aside for the other commanders (see
// `journal/zwischenstand.h`).

#include "core/cl_datei.h"
#include "core/modulzustand.h"
#include "journal/zwischenstand.h"

#include <QHash>
#include <QString>
#include <QtGlobal>

#include <memory>

namespace Zwischenstand {
using beiseite_liste = QHash<QString, zwischenstand>;
}

#define KORVANE_ZWISCHENSTAND_ZUSTAND(X)                                                           \
    /* the commander whose values the module values are, by his name in case-folded form (a     */ \
    /* rebuild makes the commanders anew); empty: nobody's yet                                   */ \
    X(QString, e_inhaber, {})                                                                      \
    /* the values of the other commanders met in this run, by the same key */                      \
    X(beiseite_liste, c_beiseite, {})                                                              \
    /* the commander and place at the last "Continued" line: where the next part of that        */ \
    /* journal goes on when no loaded record ends with that line (a rebuild reads each file      */ \
    /* once, without records)                                                                    */ \
    X(std::shared_ptr<cl_datei>, c_fortgesetzt, nullptr)

namespace Zwischenstand {

KORVANE_ZWISCHENSTAND_ZUSTAND(KORVANE_MODULWERT_DEKLARIEREN)

// Every value above back to its start value.
void setze_zustand_zurueck();

}

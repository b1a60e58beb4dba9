#pragma once
// State of the text module: the display texts of the game's internal names.

#include "core/modulzustand.h"

#include <QList>
#include <QString>

#include <memory>

class ed_fdev_bez_zu_sprache;

#define KORVANE_TEXTDATEN_ZUSTAND(X)                                                               \
    /* one element per line of the display-text file with at least two TAB fields; element 0   */ \
    /* is the header line, whose `e_sprachwerte` name the columns. Filled by the reference-file */ \
    /* reader                                                                                   */ \
    X(QList<std::shared_ptr<ed_fdev_bez_zu_sprache>>, cl_fdev_bezeichnungen, {})                   \
    /* side result of a translation: the display text of the category of the material looked  */ \
    /* up last, or empty                                                                        */ \
    X(QString, e_informal_kategorie, {})

namespace Textdaten {

KORVANE_TEXTDATEN_ZUSTAND(KORVANE_MODULWERT_DEKLARIEREN)

// Every value above back to its start value. The text table stays.
void setze_zustand_zurueck();

}

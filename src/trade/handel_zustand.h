#pragma once
// The trade module's state: what the cargo bookkeeping remembers between two events.

#include "core/modulzustand.h"

#include <QHash>
#include <QSet>
#include <QString>

namespace Handel {
// A commander's hold as it stood when his Cargo line, which gave only its total, asked for
// Cargo.json, and that line's time.
struct ladung_vor_datei {
    qint64 zeit = 0;
    QString ladung;
};
using ladungen_vor_datei = QHash<qint64, ladung_vor_datei>;
}

#define KORVANE_HANDEL_ZUSTAND(X)                                                                  \
    /* a cargo count that would have gone below 0 was stopped at 0 and said on the error line:  */ \
    /* the place of the line last said (as the log names it) and the figures said for it, so a  */ \
    /* line booking several goods says each figure once                                          */ \
    X(QString, e_unter_null_ort, {})                                                               \
    X(QSet<QString>, w_unter_null_gemeldet, {})                                                    \
    /* per commander index: his hold when his Cargo line asked for Cargo.json, the file being   */ \
    /* the hold at that line; what lines after it booked before the file came goes on top       */ \
    X(ladungen_vor_datei, w_ladung_vor_datei, {})

namespace Handel {

KORVANE_HANDEL_ZUSTAND(KORVANE_MODULWERT_DEKLARIEREN)

// Every value above back to its start value.
void setze_zustand_zurueck();

}

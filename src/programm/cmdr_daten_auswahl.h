#pragma once
// What the commander-data page offers for one commander: the categories of its category pop-up
// (fixed ones, and those for which the commander holds data) and the texts of its four
// labels (position, carrier position, squadron, power).

#include <QList>
#include <QString>

namespace cmdr_daten_auswahl {

struct kategorie {
    QString code; // row tag
    QString text; // caption
};

struct ergebnis {
    QList<kategorie> kategorien;
    int gewaehlt = 0; // the row to choose: the category chosen before when still offered, else 0
    enum class beschriftung { bleiben, leeren, setzen };
    beschriftung labels = beschriftung::bleiben;
    QString cmdr_pos;
    QString fc_pos;
    QString squadron;
    QString power;
};

// For the commander with account id `fid` (empty: none chosen; the labels stay as they are)
// and `vorher` the code chosen before (empty: none). A commander not found clears all four
// labels and is offered only the fixed categories.
ergebnis belegen(const QString& fid, const QString& vorher);

// Every category, whatever a commander holds, in the pop-up's order.
QList<kategorie> alle_kategorien();

}

#pragma once
// The project list of the colonisation window: which followed projects are listed for a
// commander filter, in which order and with which text, and the keys of the amount editor.

#include <QList>
#include <QString>
#include <QtGlobal>

struct ed_aktive_kolonisierungen;

namespace Kolonisation {

// A row of the project list: the project's index in `cl_aktive_kolonisationen`, its text
// "system, station, build" and whether it is finished (no goods left).
struct projekt_zeile {
    qint64 index = -1;
    QString text;
    bool fertig = false;
};
QString projekt_text(const ed_aktive_kolonisierungen& p);

// The projects of commander `cmdr_fid` ("Alle Cmdrs": of everyone; letter case ignored), only
// the unfinished ones when `nur_aktive`. Listing only active ones orders them by the index's
// decimal digits as text (0, 1, 10, 11, 2, …), else by index.
QList<projekt_zeile> projekt_zeilen(const QString& cmdr_fid, bool nur_aktive);

// Removes project `index`; false for an index outside the list.
bool projekt_entfernen(qint64 index);

// A key typed into an amount cell of row `zeile` (the last row `letzte_zeile`): the row whose
// amount is edited next, or -1 to stay. Return, keypad Enter, Tab and Down move down; Up,
// Shift+Tab and Shift+Return move up. `verbraucht`: the key goes no further, as every key but
// a digit does.
qint64 mengen_tasten_schritt(int taste, Qt::KeyboardModifiers umschalter, qint64 zeile, qint64 letzte_zeile,
                             bool& verbraucht);

}

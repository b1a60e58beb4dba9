#pragma once
// The text of one row of the mission lists: fields joined by a TAB, the first field the mission's
// id (the row's tag), the others its cells. A cell may hold several lines.

#include <QString>
#include <QtGlobal>

class ed_mission;

namespace Grund_funktionen {

// `art` 1: the row of the active lists (eight fields), 0: the row of the finished lists (nine
// fields). Reads only the mission, the commander list and the chosen time zone.
QString Mission_zu_text(const ed_mission& mission, qint64 art);

}

#pragma once
// Missions for the tests of the mission windows and lists.

#include "core/ed_mission.h"

#include <QtGlobal>

namespace korvane_test {

// A mission "Auftrag <id>" to Sol that expires at the given time (yyyyMMddhhmmss).
ed_mission_ptr mission(qint64 id, qint64 ablauf);

// The time the given number of seconds from the program clock's now, as a mission stores it
// (UTC, yyyyMMddhhmmss).
qint64 zeit_ab_jetzt(qint64 sekunden);

}

/*
 * Builds missions with just id, expiry, name and target set, and turns an offset from the program
 * clock into the number they store.
 */
#include "support/missions_test_hilfe.h"

#include "core/uhr.h"

#include <QDateTime>
#include <QString>

namespace korvane_test {

ed_mission_ptr mission(qint64 id, qint64 ablauf)
{
    auto m = std::make_shared<ed_mission>();
    m->id = id;
    m->m_ablauf_datum = ablauf;
    m->e_missions_name = QStringLiteral("Auftrag %1").arg(id);
    m->ziel_system = QStringLiteral("Sol");
    return m;
}

qint64 zeit_ab_jetzt(qint64 sekunden)
{
    // At 2024-01-31 23:59:30, 60 seconds give 20240201000030.
    return Uhr::jetzt_utc().addSecs(sekunden).toString(QStringLiteral("yyyyMMddhhmmss")).toLongLong();
}

}

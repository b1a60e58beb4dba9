#include "core/uhr.h"

#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex g_sperre; // kein Modulzustand: lock of the clock
QDateTime g_testzeit; // kein Modulzustand: the clock a test sets; each test sets or clears it itself (Uhr::echte_zeit)
}

namespace Uhr {

QDateTime jetzt_utc()
{
    QMutexLocker lock(&g_sperre);
    if (g_testzeit.isValid())
        return g_testzeit;
    return QDateTime::currentDateTimeUtc();
}

qint64 jetzt_utc_sekunden()
{
    QMutexLocker lock(&g_sperre);
    if (g_testzeit.isValid())
        return g_testzeit.toSecsSinceEpoch();
    return QDateTime::currentSecsSinceEpoch();
}

void setze_jetzt(const QDateTime& zeit)
{
    QMutexLocker lock(&g_sperre);
    g_testzeit = zeit.toUTC();
}

void weiter(qint64 sekunden)
{
    QMutexLocker lock(&g_sperre);
    if (g_testzeit.isValid())
        g_testzeit = g_testzeit.addSecs(sekunden);
}

void echte_zeit()
{
    QMutexLocker lock(&g_sperre);
    g_testzeit = QDateTime();
}

bool ist_gesetzt()
{
    QMutexLocker lock(&g_sperre);
    return g_testzeit.isValid();
}

}

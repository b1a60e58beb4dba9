#include "core/uhr.h"

#include <QMutex>
#include <QMutexLocker>

#include <atomic>

namespace {
QMutex g_sperre; // kein Modulzustand: lock of the clock
QDateTime g_testzeit; // kein Modulzustand: the clock a test sets; each test sets or clears it itself (Uhr::echte_zeit)
// Whether a test time is set, readable without the lock: the real clock is asked once per
// journal line, and the lock would cost more than the clock.
std::atomic<bool> g_gesetzt{false}; // kein Modulzustand: follows g_testzeit, changed under its lock
std::atomic<quint64> g_stand{1}; // kein Modulzustand: counts the changes of g_testzeit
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
    if (!g_gesetzt.load(std::memory_order_acquire))
        return QDateTime::currentSecsSinceEpoch();
    QMutexLocker lock(&g_sperre);
    if (g_testzeit.isValid())
        return g_testzeit.toSecsSinceEpoch();
    return QDateTime::currentSecsSinceEpoch();
}

void setze_jetzt(const QDateTime& zeit)
{
    QMutexLocker lock(&g_sperre);
    g_testzeit = zeit.toUTC();
    g_gesetzt.store(g_testzeit.isValid(), std::memory_order_release);
    g_stand.fetch_add(1, std::memory_order_acq_rel);
}

void weiter(qint64 sekunden)
{
    QMutexLocker lock(&g_sperre);
    if (g_testzeit.isValid()) {
        g_testzeit = g_testzeit.addSecs(sekunden);
        g_stand.fetch_add(1, std::memory_order_acq_rel);
    }
}

void echte_zeit()
{
    QMutexLocker lock(&g_sperre);
    g_testzeit = QDateTime();
    g_gesetzt.store(false, std::memory_order_release);
    g_stand.fetch_add(1, std::memory_order_acq_rel);
}

bool ist_gesetzt()
{
    QMutexLocker lock(&g_sperre);
    return g_testzeit.isValid();
}

quint64 stand() { return g_stand.load(std::memory_order_acquire); }

}

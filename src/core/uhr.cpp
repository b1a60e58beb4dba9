#include "core/uhr.h"

#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex g_sperre;
QDateTime g_testzeit;
}

namespace Uhr {

QDateTime jetzt_utc()
{
    QMutexLocker lock(&g_sperre);
    if (g_testzeit.isValid())
        return g_testzeit;
    return QDateTime::currentDateTimeUtc();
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

/*
 * Wraps the test library's waits so that they answer with a text for the failure message, empty on
 * success. The window may be deleted while a wait turns the event loop, so it is held by a
 * QPointer and its name is read beforehand.
 */
#include "support/ui/fenster_warten.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QStyleHints>
#include <QTest>
#include <QWidget>

namespace korvane_test {

namespace {

// Falls back to the class name, so that a window without a title can still be told apart in a
// message.
QString name_von(const QWidget* w)
{
    if (!w)
        return QStringLiteral("(kein Fenster)");
    const QString titel = w->windowTitle();
    return titel.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : titel;
}

}

QString warte_bis_gezeigt(QWidget* w, int ms)
{
    QPointer<QWidget> fenster = w;
    if (!fenster)
        return QStringLiteral("Kein Fenster zum Zeigen");
    const QString name = name_von(fenster);
    if (QTest::qWaitForWindowExposed(fenster, ms))
        return {};
    // Null now means the window was deleted during the wait, which is reported apart from a mere
    // timeout.
    if (!fenster)
        return QStringLiteral("%1 geschlossen, bevor es auf dem Bildschirm war").arg(name);
    // Whole seconds: 60000 ms reads as 60, anything under 1000 ms as 0.
    return QStringLiteral("%1 nach %2 s nicht auf dem Bildschirm").arg(name).arg(ms / 1000);
}

QString warte_bis_aktiv(QWidget* w, int ms)
{
    QPointer<QWidget> fenster = w;
    if (!fenster)
        return QStringLiteral("Kein Fenster zum Aktivieren");
    const QString name = name_von(fenster);
    if (QTest::qWaitForWindowActive(fenster, ms))
        return {};
    if (!fenster)
        return QStringLiteral("%1 geschlossen, bevor es aktiv war").arg(name);
    return QStringLiteral("%1 nach %2 s nicht das aktive Fenster").arg(name).arg(ms / 1000);
}

// With a double-click time of 400 ms the pause is 400 * 21 / 20 + 50 = 470 ms, counted from the
// opening click.
void warte_bis_popup_klicks_nimmt(const QElapsedTimer& seit_dem_oeffnen)
{
    // The toolkit's coarse timers end up to a twentieth of their time late.
    const qint64 pause = QGuiApplication::styleHints()->mouseDoubleClickInterval() * 21 / 20 + 50;
    // Measured again after each wait, so time already spent elsewhere shortens the rest.
    while (seit_dem_oeffnen.elapsed() < pause)
        QTest::qWait(int(pause - seit_dem_oeffnen.elapsed()));
    // Due now: one pass of the event loop brings it in.
    QCoreApplication::processEvents();
}

}

/*
 * Walks the Tab order with simulated key presses; when the walk cannot begin, the returned list
 * holds a single bracketed message, so a comparison with the expected names shows the cause.
 */
#include "support/ui/tab_folge.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace korvane_test {

namespace {

QString name_von(const QWidget* w)
{
    if (!w)
        return QStringLiteral("(keines)");
    const QVariant index = w->property("element_index");
    return index.isValid() ? QStringLiteral("%1[%2]").arg(w->objectName()).arg(index.toInt()) : w->objectName();
}

}

QStringList tab_folge(QWidget* start, int anzahl)
{
    QStringList folge;
    if (!start || !QTest::qWaitForWindowActive(start->window()))
        return {QStringLiteral("(Fenster nicht aktiv)")};
    start->setFocus(Qt::TabFocusReason);
    if (!QTest::qWaitFor([start] { return QApplication::focusWidget() == start; }))
        return {QStringLiteral("(kein Fokus auf %1)").arg(name_von(start))};
    // The start control is not listed itself, and a walk longer than the order names controls
    // again.
    for (int i = 0; i < anzahl; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        folge.append(name_von(QApplication::focusWidget()));
    }
    return folge;
}

}

#pragma once
// The places the window system reports for a window, as they come: each a spontaneous move, which
// the widget hears of only where the report differs from the place the program gave.

#include <QEvent>
#include <QList>
#include <QMoveEvent>
#include <QObject>
#include <QPoint>
#include <QWindow>

namespace korvane_test {

struct gemeldete_plaetze : QObject {
    explicit gemeldete_plaetze(QWindow* w) { w->installEventFilter(this); }
    QList<QPoint> plaetze;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Move && e->spontaneous())
            plaetze.append(static_cast<QMoveEvent*>(e)->pos());
        return false;
    }
};

}

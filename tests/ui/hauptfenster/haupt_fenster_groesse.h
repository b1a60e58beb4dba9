#pragma once
// The main window's content made 970 + dx by 590 + dy pixels (its design size grown by dx, dy),
// waiting until the window has taken it.

#include "ui/hauptfenster/haupt_fenster.h"

#include <QSize>
#include <QtTest>

inline void groesse_setzen(Haupt_fenster& f, int dx, int dy)
{
    const QSize rand = f.size() - f.inhalt()->size();
    f.resize(QSize(970 + dx, 590 + dy) + rand);
    QTRY_COMPARE(f.inhalt()->size(), QSize(970 + dx, 590 + dy));
}

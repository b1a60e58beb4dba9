/*
 * Works out window places with the frame counted in, taking the frame from the native window where
 * there is one.
 */
#include "support/ui/rahmen_platz.h"

#include <QWidget>
#include <QWindow>

#include <algorithm>

QRect mit_rahmen_auf(QRect platz, const QWidget* w, const QRect& schirm)
{
    const QRect g = w->geometry(), a = fenster_rahmen(w);
    // The range for the window without its frame: with a title bar of 20 and edges of 1, a screen
    // starting at 0,0 gives 1,20.
    const QRect frei = schirm.adjusted(g.left() - a.left(), g.top() - a.top(), g.right() - a.right(), g.bottom() - a.bottom());
    // The outer max wins, so a window wider than the screen keeps its left edge visible.
    platz.moveLeft(std::max(frei.left(), std::min(platz.left(), frei.right() + 1 - platz.width())));
    platz.moveTop(std::max(frei.top(), std::min(platz.top(), frei.bottom() + 1 - platz.height())));
    return platz;
}

QRect rahmen_mindestens(const QWidget* w)
{
    const bool fest = w->minimumSize() == w->maximumSize();
    return fenster_rahmen(w) | w->geometry().adjusted(-1, -20, 1, fest ? 1 : 5);
}

QRect fenster_rahmen(const QWidget* w)
{
    if (const QWindow* f = w->windowHandle(); f && f->handle())
        return f->frameGeometry();
    return w->frameGeometry();
}

#pragma once
// Where a window goes that is opened for another one (the help beside the window that asked for
// it): beside it where the screen has room, else covering as little of it as the screen allows.

#include <QPoint>
#include <QRect>
#include <QSize>

// The top left corner, frame included, for a window of `groesse` (frame included) opened for the
// window whose frame is `frager`, on the free room `frei` of a screen. Where it fits beside
// `frager` without covering it, it goes there: to the right, else to the left, else below, else
// above, level with `frager`'s top (or left) edge as far as the room allows. Where it fits nowhere
// beside it, it goes where it covers the least of `frager`. A window larger than the room stands
// at the room's top left edge on that side.
QPoint platz_neben(const QRect& frager, QSize groesse, const QRect& frei);

#pragma once

#include <QRect>

class QWidget;

// `platz` of window `w` as the window opens there: moved so that it lies on `schirm` with the
// window's frame, as every window of the program does.
QRect mit_rahmen_auf(QRect platz, const QWidget* w, const QRect& schirm);

// The frame of window `w` as the window system has it. The widget's own `frameGeometry()` learns
// of a frame only with a move or resize the window system reports, which a window framed where
// it stands never gets; its native window knows the frame once the window system has answered.
QRect fenster_rahmen(const QWidget* w);

// The frame of window `w` as a window system draws it at the least (openbox: a title bar of 20
// pixels, edges of 1, below a window that may be sized 5), or the platform's own where that is
// larger: offscreen no window has a frame, and windows that touch there would overlap framed.
QRect rahmen_mindestens(const QWidget* w);

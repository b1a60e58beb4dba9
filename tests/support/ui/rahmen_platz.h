#pragma once

#include <QRect>

class QWidget;

// `platz` of window `w` as the window opens there: moved so that it lies on `schirm` with the
// window's frame, as every window of the program does.
QRect mit_rahmen_auf(QRect platz, const QWidget* w, const QRect& schirm);

#pragma once
// What the X server and its window manager have, asked from outside through the X11 tools of the
// window tests under a real X server (xprop, xwininfo, xdotool; the test command installs them).
// The program's own view of a window is where it asked the window to be; a window manager that
// answers late has it there only a while after.

#include <QRect>
#include <QString>
#include <QStringList>
#include <qwindowdefs.h>

#include <optional>

namespace korvane_test {

// The output of X11 tool `name` with `argumente` on this run's display, or nothing when it failed
// or did not end within the minute the window tests allow.
std::optional<QString> x_werkzeug(const QString& name, const QStringList& argumente);

// The frame of native window `id` as the X server has it now: the outermost window around it below
// the root (the window manager's frame, the window itself where it has none), in screen pixels
// with its border; an empty rectangle while that window is not on the screen; nothing when a tool
// failed.
std::optional<QRect> x_rahmen(WId id);

// The same asked of the X server over the program's own connection, without a tool: for the
// checks that read every window's frame many times a second. Nothing where the program has no X
// connection.
std::optional<QRect> x_rahmen_direkt(WId id);

// Whether the frame of native window `vorn` stands in front of the frame of `hinten` at the X
// server (the window manager stacks the root window's children from the bottom up), asked over
// the program's own connection; nothing where either is not there or there is no X connection.
std::optional<bool> x_davor(WId vorn, WId hinten);

// Sends native window `id` a report of the window system that it stands with its inside at `innen`
// (screen pixels), as a window manager's report comes: one that is out of date, sent before the
// window manager moved the window on, says what this one says while the X server has the window
// elsewhere. False where there is no X connection.
bool x_meldet_platz(WId id, const QRect& innen);

}

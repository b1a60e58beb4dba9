#pragma once
// Tool tips as the player meets them beside the game: a stand-in for the game's window is the
// active window, the pointer rests on a place of one of the program's windows, and the tool tip
// comes (or not) by the window system's rule for windows that are not active.

#include <QPoint>
#include <QString>
#include <QWidget>

#include <memory>

namespace korvane_test {

// A small window away from the program's windows, made the active one, as the game is.
std::unique_ptr<QWidget> spiel_aktiv();
// The tool tip shown after the pointer came to rest at `ort` of `ziel` (moved there as a mouse
// moves, without a button); empty when none came within a few seconds. The tool tip stays shown.
QString tipp_beim_verweilen(QWidget* ziel, const QPoint& ort);
// With KORVANE_BILDER_ORDNER naming a folder: `fenster` with the tool tip shown now drawn over it
// where the screen shows it, into `name` there.
void bild_mit_tipp(QWidget& fenster, const QString& name);

}

#pragma once
// The windows over the game that the program opens by itself (the compass, capture and carrier
// jump windows, the missions due, the mission goods on sale, "Interessante Planeten", "Bio-Daten
// auf Planet", "Bio-Daten im System", the prospector, the colonisation overlay) laid out together:
// each, as it opens, goes from its built-in place to the nearest place where it covers none of the
// main window's title and menu bars, tab buttons, "?" buttons and error line, no other of these
// windows and not the room the row at the top keeps, and as little of the main window as the
// screen allows (the controls of its page that shows before those of its other pages and of the
// windows of its menu, those before its lists and labels). A window that grows or shrinks with its
// rows stays where it stands while it stays as clear as it can be, else goes to the nearest place
// that clear. Where a window finds no place clear of those parts and the other windows, the others
// the program placed make room where they can, and the colonisation overlay and the system's bio
// window, which the player may size, are made as low as they must be, down to their least height.
// When the main window moves or changes size, the windows the program placed are laid out anew
// beside it. The sizes are those the windows take once filled, the frames those the window system
// draws. A window the player placed keeps his place.

#include "core/fenster_anordnung.h"

#include <QList>
#include <QStringList>

class QWidget;

namespace seitenfenster_anordnung {

// Puts the watch on the application that lays the windows out as they open and grow (once).
void einrichten();
// Lays the open window `w` out now, where it takes part and stands at its built-in place.
void anordnen(QWidget* w);
// The pointer has gone to another row of "Interessante Planeten": the system's bio window, which
// shows that row's body now, goes beside that row where a place there is clear, unless it stands
// beside the row it was placed for.
void zur_zeile_des_zeigers();
// What of the main window `haupt` a window over the game covers, on the screen: its frame, its
// title and menu bars, tab buttons, "?" buttons and error line, its controls, lists and labels.
QList<fenster_anordnung::hindernis> haupt_hindernisse(const QWidget* haupt);
// The frame a window over the game has on the screen, or will have: the window manager's where it
// has framed the window (under X11), else at least as much as common window managers draw.
QRect rahmen_von(const QWidget* w);
// The controls of the windows of the main window `haupt`'s menu (the colonisation, factions and
// settings windows, where they open or as they stand while open; the window positions editor and
// the about window while open), on all their pages: what a window over the game keeps clear of
// where it can, after the main window's own controls.
QList<fenster_anordnung::hindernis> menue_hindernisse(const QWidget* haupt);
// The last places `w` was given or reported, newest last: the step of the layout that gave each
// (or "Fenstersystem" for one the window system reported), where the window stood and where it
// went, with the time. A window found where it should not be names what put it there.
QStringList verlauf(const QWidget* w);

}

#pragma once
// The places of all windows with a window record at once: the program's end keeps the place of
// every open one, and the reset of all window places moves the open ones at once.
//
// The application's quit closes no window, so no window's own closing stores its place at the
// end; each open window is asked here instead, in the way its closing would store it.

class QWidget;

namespace fenster_lagen {

// Every open window with a window record (the main window and each window of the side-window
// table that has one) stores its place and size in its record, as its own closing does. A closed
// window's record stays as it is; no window is created or closed.
void offene_merken();

// All window records back to their defaults, applied at once: the main window `haupt` takes
// record 0 (kept on the displays present), and each open window of the records 1 to 7 takes its record's
// place and size. Closed windows stay closed; the prospector, colonisation and factions windows
// keep their place on screen. Nothing is written to disk.
void alle_zuruecksetzen(QWidget* haupt);

// The orderly end as the menu's quit and the main window's closing take it: the open windows'
// places first, then the program's orderly end.
void programm_beenden();

}

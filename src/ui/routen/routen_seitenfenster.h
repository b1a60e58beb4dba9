#pragma once
// The route windows over the game in the side-window table: the compass, the carrier jump
// display and the waypoint capture window.

namespace routen_fenster {

// Enters the three windows in the side-window table and lets the carrier jump countdown open and
// close its display.
void seitenfenster_anbinden();

}

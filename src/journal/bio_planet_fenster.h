#pragma once
// Keeping the planet bio window in step with the body the player is at. The window follows the
// exploration notices; nothing here opens or closes a window.

#include <QtGlobal>

namespace Grund_funktionen {

// For a live event at body `body_id` of the current system (negative: no body), when the option
// to show bio data on a planet is on: a body with species entries is sent to the planet bio
// window (which is asked to open first when it is closed and the interesting-planets window is
// open); an open window with nothing to show is asked to close itself after a while.
void oeffne_datiere_bio_daten_fenster_auf(qint64 body_id);

}

#pragma once
// The side windows that journal events close when the situation they belong to ends.
//
// Logic keeps each window's open flag; touching a closed window would create it, so every
// close goes through `schliesse_wenn_offen`, which asks the UI only while the flag is set. The
// window's own closing handling clears the flag as well; clearing it here keeps the logic right
// when no window exists (tests, start-up read-in).

#include "journal/kolonisation_zustand.h"
#include "store/routen_zustand.h"

#include <QString>

namespace Seitenfenster {

enum class fenster { kompass, missions_waren, bio_daten_planet, prospektor, kolonisation };

// The name the UI seam knows the window by.
QString name(fenster f);
// The window's open flag.
bool& offen(fenster f);
// Closes the window when its flag is set and clears the flag; a closed window is not touched.
void schliesse_wenn_offen(fenster f);
// The colonisation window marks the goods of the current market anew; nothing while it is closed.
void kolonisation_market_kennzeichnen();
// Shows the window (creating it) and sets its flag, as the window's own opening does.
void zeige(fenster f);

}

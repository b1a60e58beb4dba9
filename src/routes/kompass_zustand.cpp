/*
 * Resets the compass state from the same list that declares it.
 */
#include "routes/kompass_zustand.h"

namespace Kompass {

void setze_zustand_zurueck() { KORVANE_KOMPASS_ZUSTAND(KORVANE_MODULWERT_ZURUECKSETZEN) }

}

/*
 * Resets by expanding the state table, so new entries are covered.
 */
#include "store/routen_zustand.h"

namespace Routenbearbeitung {

void setze_zustand_zurueck()
{
    KORVANE_ROUTENBEARBEITUNG_ZUSTAND(KORVANE_MODULWERT_ZURUECKSETZEN)
}

}

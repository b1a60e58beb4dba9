/*
 * Resets state through the header's value list, so entries added there are covered.
 */
#include "journal/kolonisation_zustand.h"

namespace Kolonisation {

void setze_zustand_zurueck()
{
    KORVANE_KOLONISATION_ZUSTAND(KORVANE_MODULWERT_ZURUECKSETZEN)
}

}

/*
 * Puts each value in the module's list back to its start value.
 */
#include "colonisation/kolonisation_daten_zustand.h"

namespace Kolonisation {

void setze_daten_zustand_zurueck()
{
    KORVANE_KOLONISATION_DATEN_ZUSTAND(KORVANE_MODULWERT_ZURUECKSETZEN)
}

}

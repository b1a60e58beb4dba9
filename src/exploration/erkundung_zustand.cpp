/*
 * Puts the exploration module's state back by expanding its value list.
 */
#include "exploration/erkundung_zustand.h"

namespace Erkundung {

void setze_zustand_zurueck()
{
    KORVANE_ERKUNDUNG_ZUSTAND(KORVANE_MODULWERT_ZURUECKSETZEN)
}

}

#include "core/grund_funktionen_zustand.h"

#include <utility>

namespace Grund_funktionen {

void setze_zustand_zurueck()
{
    KORVANE_GRUND_FUNKTIONEN_ZUSTAND(KORVANE_MODULWERT_ZURUECKSETZEN)
}

}

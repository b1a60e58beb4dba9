/*
 * Runs the reset macro over the state list, so a value added to that list is reset too.
 */
#include "factions/inara_fraktions_bearbeitung.h"

namespace Inara_fraktions_bearbeitung {

void setze_zustand_zurueck()
{
    KORVANE_INARA_FRAKTIONS_BEARBEITUNG_ZUSTAND(KORVANE_MODULWERT_ZURUECKSETZEN)
}

}

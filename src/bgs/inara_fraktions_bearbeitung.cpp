/*
 * Empties the shared faction list and page-load values together, so none outlives the others.
 */
#include "bgs/inara_fraktions_bearbeitung.h"

namespace Inara_fraktions_bearbeitung {

void setze_zustand_zurueck()
{
    e_inara_fraktionen.clear();
    e_aktueller_inara_link.clear();
    e_aktuelle_inara_fraktion.clear();
    e_fraktion_systeme.clear();
}

}

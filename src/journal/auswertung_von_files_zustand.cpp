/*
 * Resets the journal search values through the header's X-macro list.
 */
#include "journal/auswertung_von_files_zustand.h"

namespace Auswertung_von_files {

void setze_zustand_zurueck()
{
    // Entries added to that list are covered here unchanged.
    KORVANE_AUSWERTUNG_VON_FILES_ZUSTAND(KORVANE_MODULWERT_ZURUECKSETZEN)
}

}

#include "journal/anbindungen.h"

#include "bgs/missionen.h"
#include "bgs/tick_liste.h"
#include "journal/event_auswertung.h"
#include "journal/journal_dateien.h"
#include "routes/routen_haken.h"

namespace Grund_funktionen {

void alle_anbindungen_einrichten()
{
    // The journal file records and folder checks first: the data-file check reads them.
    Datei_ein_und_ausgabe::journal_anbindungen_einrichten();
    Event_auswertung::anschluesse_einrichten();
    tick_liste_anbinden();
    missionen_anbinden();
    Routenbearbeitung::routen_haken_anbinden();
}

}

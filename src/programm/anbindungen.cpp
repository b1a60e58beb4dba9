#include "programm/anbindungen.h"

#include "bgs/missionen.h"
#include "bgs/tick_liste.h"
#include "journal/event_auswertung.h"
#include "journal/journal_dateien.h"
#include "journal/kolonisation_zustand.h"
#include "store/cmdr_saetze.h"
#include "routes/routen_haken.h"
#include "routes/routen_suche.h"

namespace Grund_funktionen {

void alle_anbindungen_einrichten()
{
    // The journal file records and folder checks first: the data-file check reads them.
    Datei_ein_und_ausgabe::journal_anbindungen_einrichten();
    Datei_ein_und_ausgabe::cmdr_speicher_anbinden();
    Datei_ein_und_ausgabe::kolonisation_saetze_anbinden(Kolonisation::cl_aktive_kolonisationen);
    Event_auswertung::anschluesse_einrichten();
    tick_liste_anbinden();
    missionen_anbinden();
    Routenbearbeitung::routen_anbinden();
    Routenbearbeitung::routen_haken_anbinden();

    // Hooks whose owners are not built yet: they answer "nothing found" and do nothing, here in
    // one place, until their owners set them.
    journal_anschluesse& a = anschluesse();
    a.suche_sternsystem_in_ucc_daten = [](const QString&, qint64, qint64, qint64&, bool) -> qint64 { return -1; };
    a.event_market_fuer_fc = [](const QString&, qint64) {};
    a.event_cargo = [](const QString&) {};
    a.import_navroute = [](const QString&) -> ed_route_ptr { return nullptr; };
    a.ticks_neu_berechnen = [](bool) {};
    a.fraktions_naechstes_sprungsystem = [](const QString&) {};
}

}

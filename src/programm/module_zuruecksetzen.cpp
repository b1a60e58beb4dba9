/*
 * Sets the program's state back by running one module reset after another, grouped by area. It
 * holds no values itself and takes no result from the calls, so a module missing from the list
 * would carry its old values into the fresh state.
 */
#include "programm/module_zuruecksetzen.h"

#include "factions/inara_fraktions_bearbeitung_zustand.h"
#include "bgs/tick_zeiten_zustand.h"
#include "core/event_auswertung_zustand.h"
#include "core/fehlerzeile_zustand.h"
#include "core/grund_funktionen_zustand.h"
#include "core/textdaten_zustand.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/auswertung_von_files_zustand.h"
#include "colonisation/kolonisation_daten_zustand.h"
#include "journal/kolonisation_zustand.h"
#include "journal/live_leser_zustand.h"
#include "journal/live_stand.h"
#include "journal/materialien_zustand.h"
#include "journal/zusatzdaten.h"
#include "journal/zwischenstand_zustand.h"
#include "core/datei_ein_und_ausgabe_zustand.h"
#include "store/datei_ein_und_ausgabe.h"
#include "store/routen_zustand.h"
#include "routes/kompass_zustand.h"
#include "trade/handel_zustand.h"
#include "programm/journal_neuaufbau_zustand.h"
#include "programm/interne_daten_zustand.h"
#include "programm/periodische_auswertung_zustand.h"
#include "programm/ticks_neuberechnung_zustand.h"

namespace Grund_funktionen {

// Replaced scheduler jobs do not survive this: `jobs` goes back to `standard_auftraege()`, so a
// test sets its counters after the call.
void alle_module_zuruecksetzen()
{
    // core
    setze_zustand_zurueck();
    setze_fehlerzeilen_zustand_zurueck();
    zentrale_variablen_festlegungen::setze_zustand_zurueck();
    Textdaten::setze_zustand_zurueck();
    Event_auswertung::setze_zustand_zurueck();
    // store: a save still being written belongs to the state set back
    Datei_ein_und_ausgabe::speichern_verwerfen();
    Datei_ein_und_ausgabe::setze_zustand_zurueck();
    Routenbearbeitung::setze_zustand_zurueck();
    // journal
    Auswertung_von_files::setze_zustand_zurueck();
    // This namespace has two resets, one for each of its two state headers; neither call replaces
    // the other.
    Kolonisation::setze_zustand_zurueck();
    Kolonisation::setze_daten_zustand_zurueck();
    // Same namespace as the store reset further up, but a separate reset for the additional data.
    Datei_ein_und_ausgabe::zusatz_daten_zuruecksetzen();
    Live_leser::setze_zustand_zurueck();
    Live_stand::setze_zustand_zurueck();
    Zwischenstand::setze_zustand_zurueck();
    Grund_funktionen::materialien_zustand_zuruecksetzen();
    // bgs
    Event_auswertung::tick_zeiten_zuruecksetzen();
    Inara_fraktions_bearbeitung::setze_zustand_zurueck();
    // trade
    Handel::setze_zustand_zurueck();
    // routes
    Kompass::setze_zustand_zurueck();
    // programm
    Periodische_auswertung::setze_zustand_zurueck();
    // A half-done rebuild is forgotten: `flag_erster_lauf` is true again, `naechste_datei` is 0, a
    // quit waiting in `flag_beenden_danach` is dropped, and this hold on `m_vorbereitung` is
    // released.
    Journal_neuaufbau::setze_zustand_zurueck();
    Ticks_neuberechnung::setze_zustand_zurueck();
    Interne_daten::setze_zustand_zurueck();
}

}

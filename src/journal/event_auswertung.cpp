/*
 * Stores the addresses of the replay and the state reset in the shared
 * `Grund_funktionen::anschluesse()`.
 */
#include "journal/event_auswertung.h"

#include "journal/journal_anschluesse.h"

#include <utility>

namespace Event_auswertung {

void anschluesse_einrichten()
{
    // Bound by reference: assignments to a copy would be lost on return.
    auto& a = Grund_funktionen::anschluesse();
    a.event_auswertung_von_files1 = &event_auswertung_von_files1;
    a.loesche_zusatzdaten = &loesche_zusatzdaten;
}

}

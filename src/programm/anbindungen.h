#pragma once
// The parts of the program reach each other through registries and notices that the parts above
// fill and connect (the data store's record readers, the journal dispatcher's event handlers, the
// notices of core/aenderungs_meldungen.h), so that each part builds and tests on its own. This
// connects all of them; the program calls it once at start, before any data is read. Wiring again
// replaces the earlier wiring.

namespace Grund_funktionen {

void alle_anbindungen_einrichten();

}

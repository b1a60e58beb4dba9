#pragma once
// The parts of the program reach each other through hook tables (the data store's record
// readers, the journal side's connections), so that each part builds and tests on its own.
// This connects all of them; the program calls it once at start, before any data is read.

namespace Grund_funktionen {

void alle_anbindungen_einrichten();

}

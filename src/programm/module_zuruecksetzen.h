#pragma once
// Every module's state back to its start values at once: the one reset of the program's logic.
// Each module keeps its mutable values in the list of its `<modul>_zustand.h` and resets them
// with its own reset; this calls all of them. The wiring (registered handlers, connections, the
// store's tables) stays as made.

namespace Grund_funktionen {

void alle_module_zuruecksetzen();

}

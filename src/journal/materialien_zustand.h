#pragma once
// The material counts' own state (see `journal/materialien.h`).

#include "core/modulzustand.h"

#include <memory>

namespace Grund_funktionen {
// The index of the names of the snapshots changed last, beside the text each was made for.
struct material_merker;
}

#define KORVANE_MATERIALIEN_ZUSTAND(X)                                                             \
    /* what was found in the snapshots changed last: a commander's next change comes to the     */ \
    /* text it gave back, whose names need not be looked for again (made at the first change)   */ \
    X(std::shared_ptr<Grund_funktionen::material_merker>, c_material_merker, nullptr)

namespace Grund_funktionen {

KORVANE_MATERIALIEN_ZUSTAND(KORVANE_MODULWERT_DEKLARIEREN)

// Every value above back to its start value.
void materialien_zustand_zuruecksetzen();

}

#pragma once
// Helpers for a module's state list: each module keeps every mutable value in one X-macro list
// `KORVANE_<MODUL>_ZUSTAND(X)` of (type, name, start value) in its `<modul>_zustand.h`. The
// list declares the values and gives the module's reset their start values, so a start value
// is written down once and no value escapes the reset.

#include <utility>

// Declares each value with its start value.
#define KORVANE_MODULWERT_DEKLARIEREN(typ, name, vorgabe) inline typ name = vorgabe;
// Puts each value back to its start value (copy-initialised first, so `{}` means "empty" for
// every type).
#define KORVANE_MODULWERT_ZURUECKSETZEN(typ, name, vorgabe)                                       \
    {                                                                                              \
        typ neu_ = vorgabe;                                                                        \
        name = std::move(neu_);                                                                    \
    }

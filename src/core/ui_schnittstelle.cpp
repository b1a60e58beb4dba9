#include "core/ui_schnittstelle.h"

namespace {
ui_schnittstelle g_vorgabe; // kein Modulzustand: the seam's silent stand-in, without data
ui_schnittstelle* g_aktuell = &g_vorgabe; // kein Modulzustand: the installed seam, set by its owner (program or a test's fake)
}

ui_schnittstelle& ui() { return *g_aktuell; }

ui_schnittstelle* setze_ui(ui_schnittstelle* neu)
{
    ui_schnittstelle* alt = g_aktuell == &g_vorgabe ? nullptr : g_aktuell;
    g_aktuell = neu ? neu : &g_vorgabe;
    return alt;
}

/*
 * Writes the shared module values: one function puts the settings and central values back to their
 * defaults, the other derives the fill, text and accent colours for dark or light appearance from
 * two system colours.
 */
#include "core/zentrale_variablen_festlegungen.h"

#include <utility>

namespace zentrale_variablen_festlegungen {

void setze_zustand_zurueck()
{
// The settings list hands over four arguments per entry; this adapter drops `satz` to fit the
// three-parameter reset macro.
#define KORVANE_EINSTELLUNG_ZURUECKSETZEN(typ, name, vorgabe, satz)                                \
    KORVANE_MODULWERT_ZURUECKSETZEN(typ, name, vorgabe)
    KORVANE_EINSTELLUNGEN(KORVANE_EINSTELLUNG_ZURUECKSETZEN)
#undef KORVANE_EINSTELLUNG_ZURUECKSETZEN
    KORVANE_ZENTRALE_WERTE(KORVANE_MODULWERT_ZURUECKSETZEN)
    // The reference tables are constants of the game, not state: a reset leaves them filled.
    vyk_umwelt_daten();
}

void lege_farbschema_fest(bool dunkel, farbe_rgb system_fuellfarbe, farbe_rgb system_textfarbe)
{
    flag_dunkle_darstellung = dunkel;
    my_text_color = system_textfarbe;
    my_txt_header_color = system_textfarbe;
    if (dunkel) {
        // Headers share the cells' background in dark appearance.
        my_fill_color = system_fuellfarbe;
        my_fill_header_color = system_fuellfarbe;
        my_tab_fillcolor = farbe_rgb(37, 37, 37);
        farbe_blau = Hell_blau;
        farbe_gelb = farbe_rgb(255, 255, 0);
        farbe_gruen = farbe_rgb(0, 255, 0);
    } else {
        // In light appearance the fills are fixed and `system_fuellfarbe` is unused; only the text
        // colours follow the system.
        my_fill_color = farbe_rgb(255, 255, 255);
        my_fill_header_color = farbe_rgb(245, 245, 245);
        my_tab_fillcolor = farbe_rgb(230, 230, 230);
        farbe_blau = farbe_dunkel_blau;
        farbe_gelb = farbe_dunkel_gelb;
        farbe_gruen = farbe_dunkel_gruen;
    }
}

}

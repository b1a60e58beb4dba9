/*
 * Lays down the planet route page as a constant table: route choice and name, the options of route
 * following, the waypoint list, import and export, and a small panel with two pages for typed
 * positions and planet data. The main rows hang on page 3 of tp_routen_pp. The panel
 * tp_planeten_man_pos comes before its switch and its page stack, and the stack before the fields
 * on it, so a parent from this table is always listed before its children.
 * Haupt_fenster::planeten_routen_seite_anbinden later fills the controls and gives the list its
 * model; the controls marked "aus" are switched by the handlers beside it.
 */
#include "ui/hauptfenster/haupt_fenster_layout.h"

namespace haupt_fenster_layout {

namespace {

using enum element_art;

// Captions of check boxes toggle their box and colour themselves under the pointer.

// clang-format off
constexpr element_zeile k_planeten_routen_seite[] = {
    {"pu_wp_routen_auswahl", popup, "tp_routen_pp", 3, 91, 135, 200, 19, "", 1, "", "", "Opening,SelectionChanged"},
    {"Label29", label, "tp_routen_pp", 3, 34, 135, 55, 19, "", 0, "Route:", "farbe=0,0,0", "Opening"},
    {"Label28", label, "tp_routen_pp", 3, 34, 160, 42, 19, "", 4, "Name:", "farbe=0,0,0", "Opening"},
    {"tf_wp_routen_name", textfeld, "tp_routen_pp", 3, 91, 160, 200, 22, "", 5, "", "", "Opening,FocusLost"},
    {"cb_zeige_kompassfenster_tx", label, "tp_routen_pp", 3, 48, 211, 243, 20, "", 10, "Zeige Kompassfenster automatisch", "farbe=0,0,0;transparent", k_haken_beschriftung},
    {"cb_wp_peilung_statt_kurs_anz_tx", label, "tp_routen_pp", 3, 48, 234, 243, 20, "", 12, "WP-Peilung statt Kurs anzeigen", "farbe=0,0,0;transparent", k_haken_beschriftung},
    {"cb_wp_route_ist_aktiv_tx", label, "tp_routen_pp", 3, 48, 189, 243, 20, "", 8, "Route wird ausgeführt", "farbe=0,0,0;transparent", k_haken_beschriftung},
    {"cb_wp_route_ist_aktiv", haken, "tp_routen_pp", 3, 27, 189, 20, 20, "", 7, "", "aus", "ValueChanged,MouseEnter,MouseExit"},
    {"cb_zeige_kompassfenster", haken, "tp_routen_pp", 3, 27, 211, 20, 20, "", 9, "", "", "ValueChanged"},
    {"cb_wp_peilung_statt_kurs_anz", haken, "tp_routen_pp", 3, 27, 234, 20, 20, "", 11, "", "", "ValueChanged,MouseEnter,MouseExit,Opening"},
    {"pb_wp_route_manuell", knopf, "tp_routen_pp", 3, 41, 302, 215, 20, "", 13, "Route manuell erstellen", "aus", "Pressed,Opening"},
    {"pb_wp_route_loeschen", knopf, "tp_routen_pp", 3, 41, 362, 215, 20, "", 14, "Lösche Planetenroute", "aus", "Pressed,Opening"},
    {"pb_akt_position_uebernehmen", knopf, "tp_routen_pp", 3, 41, 332, 215, 22, "", 15, "Akt. Position übernehmen", "aus", "Pressed,Opening"},
    {"pb_importiere_route", knopf, "tp_routen_pp", 3, 369, 511, 150, 20, "RB", 17, "Importiere Route", "", "Opening,Pressed"},
    {"pb_exportiere_route", knopf, "tp_routen_pp", 3, 550, 511, 150, 20, "RB", 18, "Exportiere Route", "aus", "Opening,Pressed"},
    {"pu_export_format_wp", popup, "tp_routen_pp", 3, 714, 511, 226, 20, "RB", 19, "", "", "Opening"},
    {"tl_wp_planet", label, "tp_routen_pp", 3, 314, 135, 246, 20, "", 2, "Untitled", "farbe=0,0,0", "Opening"},
    {"tl_wp_zusatz_infos", label, "tp_routen_pp", 3, 572, 135, 372, 20, "", 3, "Untitled", "farbe=0,0,0", "Opening"},
    {"lb_wp_planeten", liste, "tp_routen_pp", 3, 295, 172, 649, 331, "LTRB", 6,
     "Nr.\tLat\tLng\tPlg-Abst\tBemerkung\n999\t-179.999999\t-358,123456\t 260-6000,23 km\tFonticula scan 1",
     "breiten=60,90,90,125,;gitter",
     "Opening,CellPressed,ConstructContextualMenu,ContextualMenuItemSelected,HeaderPressed,CellTextChanged,PaintCellBackground,PaintCellText,PaintHeaderBackground,PaintHeaderContent,SelectionChanged,DragReorderRows"},
    {"cb_positions_uebernahme_fenster_tx", label, "tp_routen_pp", 3, 48, 255, 243, 20, "", 22, "Positionsübernahmefenster zeigen", "farbe=0,0,0;transparent", k_haken_beschriftung},
    {"cb_positions_uebernahme_fenster", haken, "tp_routen_pp", 3, 27, 255, 20, 20, "", 21, "", "", "ValueChanged,MouseEnter,MouseExit"},
    {"cb_ohne_verzoegerung", haken, "tp_routen_pp", 3, 42, 276, 20, 20, "", 23, "", "", "ValueChanged,MouseEnter,MouseExit"},
    {"cb_ohne_verzoegerung_tx", label, "tp_routen_pp", 3, 63, 276, 230, 20, "", 24, "ohne Verzögerung übernehmen", "farbe=0,0,0;transparent", k_haken_beschriftung},
    {"tp_planeten_man_pos", tab_rahmen, "tp_routen_pp", 3, 34, 392, 256, 139, "", 16, "", "aus;rahmen=255,255,255;fuellung=155,155,155", "Opening"},
    {"tp_planetn_man_pos_sb", segment_knopf, "tp_planeten_man_pos", 0, 35, 393, 246, 22, "", 0, "Man. Position\nPlanetendaten", "segment=119;anpassen;kein_tab", "Pressed,Opening"},
    {"tp_planetn_man_pos_pp", seiten_feld, "tp_planeten_man_pos", 0, 35, 414, 254, 125, "", 1, "", "seiten=2;kein_tab;transparent", "PanelChanged"},
    {"Label33", label, "tp_planetn_man_pos_pp", 2, 44, 418, 215, 20, "", 0, "System und Planet", "farbe=0,0,0", "Opening"},
    {"tf_body_eingabe", textfeld, "tp_planetn_man_pos_pp", 2, 42, 441, 239, 22, "", 1, "", "", "FocusLost,Opening"},
    {"Label34", label, "tp_planetn_man_pos_pp", 2, 41, 473, 140, 20, "", 2, "Radius Planet in KM", "farbe=0,0,0", "Opening"},
    {"tf_planeten_radius", textfeld, "tp_planetn_man_pos_pp", 2, 193, 473, 92, 22, "", 3, "", "format=################;max=16", "FocusLost,Opening"},
    {"pb_zurueck1", knopf, "tp_planetn_man_pos_pp", 2, 78, 505, 173, 20, "", 4, "Daten übernehmen", "", "Pressed,Opening"},
    {"Label30", label, "tp_planetn_man_pos_pp", 1, 45, 423, 85, 20, "", 0, "Breite/Lat", "farbe=0,0,0", "Opening"},
    {"tf_breite", textfeld, "tp_planetn_man_pos_pp", 1, 150, 423, 125, 22, "", 1, "", "", "TextChanged,Opening"},
    {"Label32", label, "tp_planetn_man_pos_pp", 1, 45, 457, 85, 20, "", 2, "Länge/Lng", "farbe=0,0,0", "Opening"},
    {"tf_laenge", textfeld, "tp_planetn_man_pos_pp", 1, 150, 457, 125, 22, "", 3, "", "", "TextChanged,Opening"},
    {"pb_position_uebernehmen", knopf, "tp_planetn_man_pos_pp", 1, 134, 489, 147, 20, "", 4, "Position Übernehmen", "aus", "Pressed,Opening"},
    {"pb_deselekt_wp_route", knopf, "tp_planetn_man_pos_pp", 1, 40, 489, 89, 20, "", 5, "Deselekt", "aus", "Pressed,Opening"},
};
// clang-format on

}

// Gives the table out as a view of constant storage, so a caller may keep the span. A check box
// and its caption are separate rows placed by hand: the box is 20 wide and the caption starts one
// unit after it, 27 + 20 + 1 = 48 for cb_zeige_kompassfenster and 42 + 20 + 1 = 63 for the
// indented cb_ohne_verzoegerung. Moving one means moving the other. The waypoint list has five
// headings and five width entries, the last one empty: 60 + 90 + 90 + 125 = 365 of its 649 are
// assigned, which leaves 284 for the remarks.
std::span<const element_zeile> planeten_routen_seite() { return k_planeten_routen_seite; }

}

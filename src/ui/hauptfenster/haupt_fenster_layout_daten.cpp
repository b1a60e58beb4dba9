#include "ui/hauptfenster/haupt_fenster_layout.h"

namespace haupt_fenster_layout {

namespace {

using enum element_art;

// clang-format off
constexpr element_zeile k_daten_tab_rahmen[] = {
    {"tp_Daten_auswertungs_panel", tab_rahmen, "tp_main_tab_pp", 6, 22, 95, 929, 447, "LTRB", 0, "", "rahmen=255,255,255;fuellung=155,155,155", "Opening"},
    {"tp_Daten_auswertungs_panel_sb", segment_knopf, "tp_Daten_auswertungs_panel", 0, 22, 95, 408, 22, "LT", 0, "Datenauswertung\nDatenbearbeitung\nRAVAZI-Bearbeitung", "segment=132;anpassen;kein_tab", "Pressed,Opening"},
    {"tp_Daten_auswertungs_panel_pp", seiten_feld, "tp_Daten_auswertungs_panel", 0, 23, 115, 927, 425, "LTRB", 1, "", "seiten=3;kein_tab;transparent", "PanelChanged,Opening"},
    {"bb_hile_hf_utab_daten", bevel_knopf, "tp_Daten_auswertungs_panel", 0, 928, 97, 22, 22, "TR", 2, "", "groesse=12;kein_fokus;bild=fragezeichen_gelb", "Pressed,Opening"},
};
// clang-format on

}

std::span<const element_zeile> daten_tab_rahmen() { return k_daten_tab_rahmen; }

}

/*
 * Describes the main window's fixed parts as constant tables, one row per element, and hands them
 * out as spans. A row names its element, the kind, the parent and the parent's page, then position
 * and size, edge letters, caption, settings and events. Parents are referred to by name, so
 * renaming tp_main_tab or its panel means changing the rows that point to it. The page panel and
 * the tab strip stand in separate tables, and a compile-time check ties their page counts
 * together.
 */
#include "ui/hauptfenster/haupt_fenster_layout.h"

#include "ui/gemeinsam/tab_seite.h"

namespace haupt_fenster_layout {

namespace {

using enum element_art;

// clang-format off
constexpr element_zeile k_rahmen[] = {
    {"la_fehleranzeige", label, "", 0, 20, 565, 724, 20, "RB", 15, "Untitled", "farbe=255,58,0", "Opening"},
    {"timer_LB_aufdatieren", timer, "", 0, 0, 0, 0, 0, "", 0, "", "periode=1000", "Action"},
    {"timer_tick_ueberwachung", timer, "", 0, 0, 0, 0, 0, "", 0, "", "periode=1000", "Action"},
    {"timer_Starte_programm", timer, "", 0, 0, 0, 0, 0, "", 0, "", "periode=100", "Action"},
    {"Label6", label, "", 0, 748, 569, 202, 15, "RB", 16, "Version", "schema_text;groesse=10;rechts", "Opening"},
    {"timer_periodische_tickauswertung", timer, "", 0, 0, 0, 0, 0, "", 0, "", "periode=200", "Action"},
    {"la_anzeige_status", label, "", 0, 246, 0, 424, 20, "LT", 2, "untitled", "farbe=255,0,0;fett;zentriert;schrift", "Opening"},
    {"timer_lade_zusatz_daten", timer, "", 0, 0, 0, 0, 0, "", 0, "", "periode=1500", "Action"},
    {"timer_resizing_at_start", timer, "", 0, 0, 0, 0, 0, "", 0, "", "periode=1", "Action"},
    {"Label14", label, "", 0, 10, 0, 111, 20, "LT", 0, "Zeit im Spiel:", k_schema, "Opening"},
    {"la_game_time", label, "", 0, 130, 0, 112, 20, "LT", 1, "00.00.000 00:00", k_schema, "Opening"},
    {"timer_loesche_fehleranzeige", timer, "", 0, 0, 0, 0, 0, "", 0, "", "periode=30000", "Action"},
    {"Label17", label, "", 0, 10, 40, 108, 20, "LT", 11, "Position:", k_schema, "Opening"},
    {"la_akt_cmdr", label, "", 0, 130, 20, 318, 20, "LT", 5, "Untitled", k_schema, "Opening"},
    {"Label15", label, "", 0, 10, 22, 111, 20, "LT", 4, "Aktueller Cmdr:", k_schema, "Opening"},
    {"Label18", label, "", 0, 452, 20, 100, 20, "LT", 6, "Letztes Event", k_schema, "Opening"},
    {"La_anzeige_letztes_event", label, "", 0, 564, 20, 158, 20, "LT", 7, "Untitled", k_schema, "Opening"},
    {"Label19", label, "", 0, 734, 20, 31, 20, "LT", 8, "am", k_schema, "Opening"},
    {"la_akt_event_zeit", label, "", 0, 766, 20, 174, 20, "LT", 9, "Untitled", k_schema, "Opening"},
    {"timer_datiere_datenbank_auf", timer, "", 0, 0, 0, 0, 0, "", 0, "", "periode=5", "Action"},
    {"la_neuer_tick", label, "", 0, 670, 0, 299, 20, "LT", 13, "Achtung neuer Tick am: 00.00.0000,  00:00", "farbe=255,0,0;fett;zentriert;schrift", "Opening"},
    {"BevelButton1", bevel_knopf, "", 0, 941, 20, 22, 22, "TR", 10, "", "farbe=0,0,0;groesse=12;schrift;bild=Fragezeichen24x24;kein_fokus", "Pressed,Opening"},
    {"la_fc_jump_anzeige", label, "", 0, 598, 40, 365, 20, "TR", 3, "FC springt in :", "farbe=255,0,0;fett;zentriert", "Opening"},
    {"Timer_lade_statusdaten", timer, "", 0, 0, 0, 0, 0, "", 0, "", "periode=333", "Action"},
    {"la_cmdr_position", label, "", 0, 130, 40, 435, 20, "LT", 12, "Untitled", k_schema, "Opening"},
    {"tp_main_tab", tab_rahmen, "", 0, 10, 68, 950, 485, "LTRB", 14, "", k_tab_rahmen, "Opening"},
    {"tp_main_tab_pp", seiten_feld, "tp_main_tab", 0, 12, 88, 948, 463, "LTRB", 1, "", "seiten=6;kein_tab;transparent", "PanelChanged,Opening"},
};

// The six captions, separated by line breaks, stand for pages 1 to 6 in this order, so moving one
// caption would open the wrong page. Six segments of 112 take 672 of the strip's 700 units.
// Positions count from the window's content area although the parent is tp_main_tab: the strip
// starts at 10, 68, exactly where the frame does, and the help button ends at 936 + 22 = 958, just
// inside the frame's right edge at 960.
constexpr element_zeile k_haupt_tab_leiste[] = {
    {"tp_main_tab_sb", segment_knopf, "tp_main_tab", 0, 10, 68, 700, 22, "", 0, "BGS-Auswertung\nMissionen\nExploration\nCmdr Daten\nRouten\nDaten", "segment=112;kein_tab", "Pressed,Opening"},
    {"bb_zentraler_tab", bevel_knopf, "tp_main_tab", 0, 936, 68, 22, 22, "TR", 2, "", "groesse=12;schrift;kein_fokus;bild=Fragezeichen24x24", "Pressed,Opening"},
};
// clang-format on

// A new tab raises the count in three places that must agree, checked here in every build.
static_assert(seiten_stimmen(k_rahmen, "tp_main_tab_pp", k_haupt_tab_leiste, "tp_main_tab_sb"),
              "tp_main_tab_pp: seiten= der Zeile, die Beschriftungen von tp_main_tab_sb und k_seiten_felder "
              "(ui/gemeinsam/tab_seite.h) nennen verschiedene Seitenzahlen");

}

// The span points into a constant array that lives as long as the program, so callers may keep it
// and have nothing to free.
std::span<const element_zeile> rahmen() { return k_rahmen; }
// Kept apart from rahmen() so that the caller can build the pages between the two.
std::span<const element_zeile> haupt_tab_leiste() { return k_haupt_tab_leiste; }

}

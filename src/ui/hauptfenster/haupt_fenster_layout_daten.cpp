/*
 * Supplies constant element tables for the data tab and for part of the commander page, each
 * handed out as a span. The tables form a chain through parent names: the data tab's frame sits on
 * page 6 of the main panel and brings its own page panel, and the rows of inner pages 1 and 3 name
 * that panel as their parent. The commander rows hang on page 4 of the main panel instead and do
 * not depend on the data tab's frame. A renamed panel or a changed page number has to be followed
 * in every row that refers to it.
 */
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


// Inner page 1, the event search in the journal files. The result list alone carries all four edge
// letters; the rows above it carry none, and those below are tied to the bottom edge, so the list
// is the part that takes up a change in height. At design size it ends at 176 + 71 = 247, ahead of
// the search row at 259, and the last row ends at 533, inside the panel's 115 + 425 = 540. In a
// list's caption a tab separates the columns: "Liste\tTest" gives two, matching the two widths in
// breiten=.
constexpr element_zeile k_daten_auswertung_seite[] = {
    {"tl_event_name", label, "tp_Daten_auswertungs_panel_pp", 1, 165, 259, 144, 20, "LB", 9, "", k_schwarz, "Opening"},
    {"pb_speicher_eventbeispiele", knopf, "tp_Daten_auswertungs_panel_pp", 1, 767, 136, 176, 22, "", 6, "Speicher Eventbeispiele", "aus;abbrechen", "Pressed,Opening"},
    {"Eventsuche", knopf, "tp_Daten_auswertungs_panel_pp", 1, 551, 135, 207, 22, "", 5, "Suche Events plus 1 Beispiel", "aus;abbrechen", "Pressed,Opening"},
    {"TextField2", textfeld, "tp_Daten_auswertungs_panel_pp", 1, 469, 136, 80, 22, "", 4, "", "", "Opening"},
    {"Lade_tag_files", knopf, "tp_Daten_auswertungs_panel_pp", 1, 200, 136, 158, 22, "", 2, "ZeigeFiles von bis", "aus;abbrechen", "Pressed,Opening"},
    {"TextField1", textfeld, "tp_Daten_auswertungs_panel_pp", 1, 370, 136, 80, 22, "", 3, "", "", "Opening,TextChanged"},
    {"Load_files", knopf, "tp_Daten_auswertungs_panel_pp", 1, 28, 136, 145, 22, "", 1, "Zeige alle Files", "abbrechen", "Pressed"},
    {"Auflistung_ergebnisse", liste, "tp_Daten_auswertungs_panel_pp", 1, 30, 176, 895, 71, "LTRB", 7, "Liste\tTest", "breiten=90%,10%", "CellPressed,SelectionChanged,Opening"},
    {"Text_darstellung", textbereich, "tp_Daten_auswertungs_panel_pp", 1, 32, 301, 895, 200, "LRB", 15, "", "", "Opening"},
    {"Label1", label, "tp_Daten_auswertungs_panel_pp", 1, 29, 259, 129, 20, "LB", 8, "ausgewähltes Event:", k_schwarz, "Opening"},
    {"pb_suche_ein_event", knopf, "tp_Daten_auswertungs_panel_pp", 1, 312, 260, 80, 22, "LB", 10, "Suche", "aus;abbrechen", "Pressed,Opening"},
    {"Label3", label, "tp_Daten_auswertungs_panel_pp", 1, 397, 261, 223, 20, "LB", 11, "Suche Untertypen nach Keyword:", k_schwarz, "Opening"},
    {"tf_unter_typ", textfeld, "tp_Daten_auswertungs_panel_pp", 1, 624, 259, 131, 27, "LB", 12, "", "", "TextChanged,Opening"},
    {"pb_suche_unter_typen", knopf, "tp_Daten_auswertungs_panel_pp", 1, 767, 260, 80, 21, "LB", 13, "Suche", "aus;abbrechen", "Pressed,Opening"},
    {"event_untertypen_speichern", knopf, "tp_Daten_auswertungs_panel_pp", 1, 851, 260, 92, 22, "LB", 14, "Speichern", "aus;abbrechen", "Pressed,Opening"},
    {"pb_suche_bio_werte", knopf, "tp_Daten_auswertungs_panel_pp", 1, 570, 513, 164, 20, "RB", 17, "Suche Bio Werte", "aus", "Pressed,Opening"},
    {"Speicher_sternensysteme", knopf, "tp_Daten_auswertungs_panel_pp", 1, 750, 513, 186, 20, "RB", 18, "Speicher Systeme", "abbrechen", "Pressed,Opening"},
    {"la_fortschritt_anz", label, "tp_Daten_auswertungs_panel_pp", 1, 463, 513, 82, 20, "RB", 19, "0/0", "farbe=0,0,0;zentriert", "Opening"},
    {"pb_planeten_mit_bios_suchen", knopf, "tp_Daten_auswertungs_panel_pp", 1, 28, 513, 192, 20, "RB", 20, "Suche Planeten mit Bios", "aus", "Opening,Pressed"},
    {"CheckBox1", haken, "tp_Daten_auswertungs_panel_pp", 1, 240, 513, 211, 20, "RB", 21, "nur Planeten mit BioScans", "", "ValueChanged,Opening"},
};

// Inner page 3, the database view. The lists on the left span 33 to 225 and the row list starts at
// 237, so widening the left column by more than 12 makes them overlap. The check box has no
// caption of its own and sits directly beside the button for showing columns.
constexpr element_zeile k_datenbank_seite[] = {
    {"la_zeilenzahl", label, "tp_Daten_auswertungs_panel_pp", 3, 140, 333, 85, 20, "LB", 6, " 1", k_schwarz, "Opening"},
    {"pb_opendata_base", knopf, "tp_Daten_auswertungs_panel_pp", 3, 33, 128, 176, 20, "", 1, "Wähle Datenbank", "", "Pressed,Opening"},
    {"LB_Database_tables", liste, "tp_Daten_auswertungs_panel_pp", 3, 33, 160, 192, 161, "", 3, "Table", "", "CellPressed,Opening"},
    {"la_datenbank_anzeige", label, "tp_Daten_auswertungs_panel_pp", 3, 227, 128, 358, 20, "", 2, "Keine Datenbank geöffnet", k_schwarz, "Opening"},
    {"lb_daten_zeilen", liste, "tp_Daten_auswertungs_panel_pp", 3, 237, 160, 691, 336, "LTRB", 4, "Table Inhalt", "mehrfach", "Opening"},
    {"Label13", label, "tp_Daten_auswertungs_panel_pp", 3, 33, 333, 102, 20, "", 5, "Zeilenanzahl:", k_schwarz, "Opening"},
    {"LB_spalten_namen_gew_table", liste, "tp_Daten_auswertungs_panel_pp", 3, 33, 360, 192, 121, "LTB", 7, "Spaltennamen der gew. Table", "", "Opening,HeaderPressed"},
    {"cb_table_spalten", haken, "tp_Daten_auswertungs_panel_pp", 3, 33, 487, 28, 20, "LB", 8, "", "", "ValueChanged"},
    {"cb_gewaehlte_spalten_darstellen", knopf, "tp_Daten_auswertungs_panel_pp", 3, 66, 487, 149, 20, "LB", 9, "Spalten anzeigen", "", "Pressed,Opening"},
    {"pb_ravazi_events_darstellen", knopf, "tp_Daten_auswertungs_panel_pp", 3, 66, 512, 149, 20, "LB", 10, "Events darstellen", "", "Pressed,Opening"},
};

// Additions to the commander page. pp_umschaltung_fc_beladung is itself a page panel with two
// pages, and lb_cmdr_daten lies on its page 1, so the panel's row stands before the list's.
// Nesting does not shift the origin: the list's 31, 194 is still measured from the window, 11
// right of and 16 below the panel's corner at 20, 178.
constexpr element_zeile k_cmdr_daten_zusatz[] = {
    {"tl_cmdr_pos", label, "tp_main_tab_pp", 4, 457, 96, 483, 20, "", 6, "Untitled", k_schwarz, "Opening"},
    {"tl_cmdr_pos1", label, "tp_main_tab_pp", 4, 356, 96, 100, 18, "", 7, "Cmdr Position:", k_schwarz, "Opening"},
    {"tl_fc_pos", label, "tp_main_tab_pp", 4, 457, 121, 490, 20, "", 8, "Untitled", k_schwarz, "Opening"},
    {"tl_fc_pos1", label, "tp_main_tab_pp", 4, 356, 121, 100, 20, "", 9, "FC Position:", k_schwarz, "Opening"},
    {"tl_power", label, "tp_main_tab_pp", 4, 725, 146, 222, 20, "", 10, "n.a", k_schwarz, "Opening"},
    {"tl_squadron3", label, "tp_main_tab_pp", 4, 650, 146, 70, 20, "", 11, "Macht:", k_schwarz, "Opening"},
    {"tl_squadron_txt", label, "tp_main_tab_pp", 4, 350, 146, 84, 20, "", 12, "Staffel:", k_schwarz, "Opening"},
    {"tl_squadron", label, "tp_main_tab_pp", 4, 407, 146, 200, 20, "", 13, "n.a", k_schwarz, "Opening"},
    {"pp_umschaltung_fc_beladung", seiten_feld, "tp_main_tab_pp", 4, 20, 178, 920, 364, "LTRB", 16, "", "seiten=2;kein_tab;transparent", ""},
    {"lb_cmdr_daten", liste, "pp_umschaltung_fc_beladung", 1, 31, 194, 400, 328, "LTB", 0, " ", "breiten=100%;mehrfach", "Opening"},
};
// clang-format on

}

// The strip's three captions and seiten=3 of the page panel must change together when a page is
// added. Three segments of 132 take 396 of the strip's 408 units.
std::span<const element_zeile> daten_tab_rahmen() { return k_daten_tab_rahmen; }
// Its rows need the panel from daten_tab_rahmen() as parent, as do those of datenbank_seite().
std::span<const element_zeile> daten_auswertung_seite() { return k_daten_auswertung_seite; }
std::span<const element_zeile> datenbank_seite() { return k_datenbank_seite; }
// Needs only the main page panel from rahmen(); the inner panel comes with the table itself.
std::span<const element_zeile> cmdr_daten_zusatz() { return k_cmdr_daten_zusatz; }

}

/*
 * Holds the colonisation window's controls as five constant row tables and hands each one out as a
 * span; nothing here creates a control. A row gives a control's name, its kind, its parent and
 * page, then left, top, width and height, edge letters, a number, a text, options and event names.
 * Parents are given by name, and each parent's own row stands earlier, in the same table or in a
 * lower-numbered one, so the tables belong together in the order 0 to 4. The page number keeps
 * apart controls that share coordinates on different pages of one parent.
 */
#include "ui/kolonisation/kolonisations_fenster_layout.h"

namespace kolonisations_fenster_layout {

namespace {

using enum element_art;

// This has to be a macro, because the compiler joins adjacent string literals but not a literal
// and a constant: LISTE_EREIGNISSE ",RowComparison" becomes one comma-separated string. The added
// part must bring its own leading comma, or the names would run together as
// SelectionChangedRowComparison. A change here reaches each list row that uses the macro.
// `lb_mat_anz_fuer_ausw` in step 3 spells out its own events, with RowComparison but without
// SelectionChanged, so it has to be changed separately. The name ignores the namespaces and stays
// defined to the end of the file.
#define LISTE_EREIGNISSE "PaintHeaderContent,PaintHeaderBackground,PaintCellText,PaintCellBackground,Opening,SelectionChanged"

// clang-format off
constexpr element_zeile k_schritt0[] = {
    {"tp_mat_baum_fc_bel", tab_rahmen, "", 0, 7, 7, 956, 571, "LTRB", 0, "", "rahmen=255,255,255;fuellung=155,155,155;ecke=0;schema_rahmen", "Opening"},
    {"tp_koloniesierung_sb", segment_knopf, "tp_mat_baum_fc_bel", 0, 7, 7, 462, 22, "LT", 0, "Aktive Baumassnahmen\nBaumassnahme Initiieren", "segment=227;anpassen;kein_tab", "Pressed,Opening"},
    {"bb_zentraler_tab", bevel_knopf, "tp_mat_baum_fc_bel", 0, 940, 7, 22, 22, "TR", 1, "", "groesse=12;bild=Fragezeichen24x24;kein_fokus", "Pressed,Opening"},
    {"tp_koloniesierung_pp", seiten_feld, "tp_mat_baum_fc_bel", 0, 8, 27, 954, 551, "LTRB", 2, "", "seiten=2;kein_tab;transparent", "PanelChanged,Opening"},
    {"GroupBox1", gruppe, "tp_koloniesierung_pp", 2, 14, 37, 358, 521, "LTRB", 0, "Auswahl Aufbau", "schrift", "Opening"},
    {"lb_typ", liste, "GroupBox1", 2, 34, 415, 169, 126, "LT", 0, "Stationswirtschaft", "spalten=1;schrift", LISTE_EREIGNISSE ",RowComparison"},
    {"lb_grundtyp", liste, "GroupBox1", 2, 34, 286, 169, 124, "LT", 1, "Grundtyp", "spalten=1;auswahl_pflicht;schrift", LISTE_EREIGNISSE ",RowComparison"},
    {"lb_aufbau", liste, "GroupBox1", 2, 215, 64, 137, 484, "LTRB", 2, "Aufbau", "spalten=1;schrift", LISTE_EREIGNISSE},
    {"lb_ort", liste, "GroupBox1", 2, 107, 64, 96, 95, "LT", 3, "Ort", "spalten=1;schrift", LISTE_EREIGNISSE},
    {"lb_tier", liste, "GroupBox1", 2, 34, 64, 53, 95, "LT", 4, "Tier", "spalten=1;schrift", LISTE_EREIGNISSE},
    {"lb_art", liste, "GroupBox1", 2, 34, 163, 169, 119, "LT", 5, "Art", "spalten=1;auswahl_pflicht;schrift", LISTE_EREIGNISSE ",RowComparison"},
    {"la_anzahl_akt_kolonisation", label, "tp_koloniesierung_pp", 1, 685, 42, 33, 20, "LT", 0, "00", "transparent;schrift;schema_text", "Opening"},
    {"Label8", label, "tp_koloniesierung_pp", 1, 453, 42, 213, 20, "LT", 1, "Anzahl aktiver Stationen in Bau", "schrift;schema_text", "Opening"},
    {"PU_cmdr_auswahl_kolonisation", popup, "tp_koloniesierung_pp", 1, 214, 42, 225, 20, "LT", 2, "", "schrift", "SelectionChanged,Opening"},
    {"Label7", label, "tp_koloniesierung_pp", 1, 28, 41, 183, 20, "LT", 3, "Daten anzeigen f\u00fcr Cmdr", "schrift;schema_text", "Opening"},
    {"tp_mat_baum_fc_bel_bckgrd", tab_rahmen, "tp_koloniesierung_pp", 1, 401, 72, 555, 499, "LTRB", 4, "", "rahmen=255,255,255;fuellung=155,155,155;ecke=0;schema_rahmen", "Opening"},
    {"tp_mat_baum_fc_bel_pp", seiten_feld, "tp_mat_baum_fc_bel_bckgrd", 1, 401, 93, 553, 477, "LTRB", 0, "", "seiten=2;kein_tab;transparent", "PanelChanged,Opening"},
    {"Label57", label, "tp_mat_baum_fc_bel_pp", 1, 406, 99, 59, 20, "LT", 20, "System:", "schrift;schema_text", "Opening"},
    {"pb_bau_mat_uebernehmen", knopf, "tp_mat_baum_fc_bel_pp", 1, 424, 429, 153, 20, "LB", 0, "Material \u00fcbernehmen", "aus;schrift", "Pressed,Opening"},
    {"lb_mat_anz_fuer_baudaten", liste, "tp_mat_baum_fc_bel_pp", 1, 603, 155, 343, 328, "LTRB", 1, "Material\tben\u00f6tigt\tLdg.\tFlg.", "spalten=4;breiten=*,60,45,45;mehrfach;schrift;gitter=beide", LISTE_EREIGNISSE ",CellKeyDown,CellFocusReceived,CellTextChanged,RowComparison"},
    {"tf_bau_station", textfeld, "tp_mat_baum_fc_bel_pp", 1, 749, 99, 201, 22, "LT", 2, "", "aus;schrift;farbe=0,0,0;grund=255,255,255", "TextChanged,Opening"},
    {"Label58", label, "tp_mat_baum_fc_bel_pp", 1, 683, 99, 62, 20, "LT", 21, "Station:", "schrift;schema_text", "Opening"},
    {"tf_bau_system", textfeld, "tp_mat_baum_fc_bel_pp", 1, 466, 99, 212, 22, "LT", 3, "", "aus;schrift;farbe=0,0,0;grund=255,255,255", "TextChanged,Opening"},
    {"lb_auswahl_material", liste, "tp_mat_baum_fc_bel_pp", 1, 407, 155, 184, 261, "LTB", 4, "Auswahl Material", "spalten=1;aus;schrift", LISTE_EREIGNISSE},
    {"pb_ausgew_mat_loeschen", knopf, "tp_mat_baum_fc_bel_pp", 1, 406, 539, 219, 20, "RB", 5, "Augew\u00e4hltes Material l\u00f6schen", "aus;schrift", "Pressed,Opening"},
    {"Label1", label, "tp_mat_baum_fc_bel_pp", 1, 635, 539, 92, 20, "RB", 22, "\u00c4nderungen:", "schrift;schema_text", "Opening"},
    {"pb_aenderung_uebernehmen_akt_baum", knopf, "tp_mat_baum_fc_bel_pp", 1, 728, 539, 111, 20, "RB", 6, "\u00dcbernehmen", "aus;schrift", "Pressed,Opening"},
    {"pb_aenderung_verwerfen_akt_baum", knopf, "tp_mat_baum_fc_bel_pp", 1, 841, 539, 103, 20, "RB", 7, "Verwerfen", "aus;schrift", "Pressed,Opening"},
    {"la_gel_waren_gesamtmenge", label, "tp_mat_baum_fc_bel_pp", 1, 601, 509, 343, 20, "LRB", 23, "Waren im Frachtraum in t:", "rechts;schrift;schema_text", "Opening"},
    {"la_bau_gesamtmenge", label, "tp_mat_baum_fc_bel_pp", 1, 601, 488, 343, 20, "LRB", 24, "Waren mit Menge in t", "rechts;schrift;schema_text", "Opening"},
};

// Rows of both inner pages are mixed here, so the page number in each row matters.
// `la_anz_ausgew_fc_mats` at 407, 366 on page 2 lies within the area of `lb_auswahl_material` on
// page 1 (407 to 591 across, 155 to 416 down); with the same number the two would overlap. A check
// box takes two rows: a `haken` without text and a label with the suffix `_tx`, which carries the
// wording and lists MouseDown. Keep both rows on one page, and set or drop `aus` on both together,
// as the pairs here do.
constexpr element_zeile k_schritt1[] = {
    {"pb_cmdr_pos_uebernehmen_fuer_baum", knopf, "tp_mat_baum_fc_bel_pp", 1, 660, 126, 291, 20, "LT", 8, "akt. Position des Cmdr \u00fcbernehmen", "aus;schrift", "Pressed,Opening"},
    {"la_bau_gesamtmenge_FC_beladung", label, "tp_mat_baum_fc_bel_pp", 2, 565, 486, 380, 20, "LRB", 20, "Waren mit Menge in t", "rechts;schrift;schema_text", "Opening"},
    {"la_gel_FC_waren_gesamtmenge", label, "tp_mat_baum_fc_bel_pp", 2, 565, 507, 381, 20, "LRB", 21, "Waren im Frachtraum in t:", "rechts;schrift;schema_text", "Opening"},
    {"pb_aenderung_verwerfen_FC_beladung", knopf, "tp_mat_baum_fc_bel_pp", 2, 845, 537, 103, 20, "RB", 0, "Verwerfen", "aus;schrift", "Pressed,Opening"},
    {"pb_aenderung_uebernehmen_FC_beladung", knopf, "tp_mat_baum_fc_bel_pp", 2, 724, 537, 109, 20, "RB", 1, "\u00dcbernehmen", "aus;schrift", "Pressed,Opening"},
    {"Label2", label, "tp_mat_baum_fc_bel_pp", 2, 631, 537, 90, 20, "RB", 22, "\u00c4nderungen:", "schrift;schema_text", "Opening"},
    {"lb_mat_anz_FC_beladung", liste, "tp_mat_baum_fc_bel_pp", 2, 565, 102, 383, 379, "LTRB", 2, "Material\tben\u00f6tigt\tFC-Ldg.\tzu laden\tLdg.\tFlg.", "spalten=6;breiten=*,16%,15%,15%,10%,11%;mehrfach;schrift=14;gitter=beide", LISTE_EREIGNISSE ",CellKeyDown,CellFocusReceived,CellTextChanged,RowComparison"},
    {"Label62", label, "tp_mat_baum_fc_bel_pp", 2, 407, 113, 109, 20, "LT", 23, "Anzeige f\u00fcr FC:", "schrift;schema_text", "Opening"},
    {"la_anz_bel_fc_name", label, "tp_mat_baum_fc_bel_pp", 2, 407, 135, 142, 20, "LT", 24, "Untitled", "schrift;schema_text", "Opening"},
    {"Label63", label, "tp_mat_baum_fc_bel_pp", 2, 407, 513, 109, 20, "LB", 25, "W\u00e4hle FC:", "schrift;schema_text", "Opening"},
    {"PU_fc_auswahl_kolonisation", popup, "tp_mat_baum_fc_bel_pp", 2, 407, 537, 215, 20, "LB", 3, "", "schrift", "SelectionChanged,Opening"},
    {"la_anz_freie_fc_kappa", label, "tp_mat_baum_fc_bel_pp", 2, 407, 160, 151, 60, "LT", 26, "25.000t noch 367 Fl\u00fcge", "mehrzeilig;schrift;schema_text", "Opening"},
    {"la_anz_reservierte_fc_kappa", label, "tp_mat_baum_fc_bel_pp", 2, 407, 223, 151, 60, "LT", 27, "25.000t noch 367 Fl\u00fcge", "mehrzeilig;schrift;schema_text", "Opening"},
    {"cb_ausgew_FC_mats_zeigen_tx", label, "tp_mat_baum_fc_bel_pp", 2, 427, 288, 131, 72, "LT", 28, "nur die ausgew\u00e4hlten Materialien zeigen", "mehrzeilig;aus;schrift;schema_text", "Opening,MouseDown,MouseEnter,MouseExit"},
    {"cb_ausgew_FC_mats_zeigen", haken, "tp_mat_baum_fc_bel_pp", 2, 407, 300, 20, 20, "LT", 4, "", "aus", "Opening,MouseEnter,MouseExit,ValueChanged"},
    {"la_anz_ausgew_mats", label, "tp_mat_baum_fc_bel_pp", 1, 421, 509, 162, 20, "LB", 25, "2 Mats ausgew\u00e4hlt", "schrift;schema_text", "Opening"},
    {"cb_ausgew_mats_zeigen_tx", label, "tp_mat_baum_fc_bel_pp", 1, 433, 461, 159, 40, "LB", 26, "nur die ausgew\u00e4hlten Materialien zeigen", "mehrzeilig;aus;schrift;schema_text", "Opening,MouseDown,MouseEnter,MouseExit"},
    {"cb_ausgew_mats_zeigen", haken, "tp_mat_baum_fc_bel_pp", 1, 406, 468, 20, 20, "LB", 9, "", "aus", "MouseEnter,MouseExit,ValueChanged"},
    {"la_anz_ausgew_fc_mats", label, "tp_mat_baum_fc_bel_pp", 2, 407, 366, 151, 20, "LT", 29, "2 Mats ausgew\u00e4hlt", "schrift;schema_text", "Opening"},
    {"cb_FC_entladung_tx", label, "tp_mat_baum_fc_bel_pp", 2, 427, 436, 131, 20, "LT", 30, "FC wird entladen", "mehrzeilig;schrift;schema_text", "Opening,MouseDown,MouseEnter,MouseExit"},
    {"cb_FC_entladung", haken, "tp_mat_baum_fc_bel_pp", 2, 407, 436, 20, 20, "LT", 5, "", "", "Opening,MouseEnter,MouseExit,ValueChanged"},
    {"cb_FC_alle_mats_zeigen", haken, "tp_mat_baum_fc_bel_pp", 2, 407, 404, 20, 20, "LT", 6, "", "", "Opening,MouseEnter,MouseExit,ValueChanged"},
    {"cb_FC_alle_mats_zeigen_tx", label, "tp_mat_baum_fc_bel_pp", 2, 427, 404, 131, 20, "LT", 31, "Alle Mats. zeigen", "mehrzeilig;schrift;schema_text", "Opening,MouseDown,MouseEnter,MouseExit"},
    {"PU_cmdr_akt_baumassnahme", popup, "tp_mat_baum_fc_bel_pp", 1, 466, 126, 185, 20, "LT", 10, "", "aus;schrift", "SelectionChanged,Opening"},
    {"Label68", label, "tp_mat_baum_fc_bel_pp", 1, 406, 126, 54, 20, "LT", 27, "Cmdr:", "schrift;schema_text", "Opening"},
    {"tp_mat_baum_fc_bel_sb", segment_knopf, "tp_mat_baum_fc_bel_bckgrd", 1, 400, 72, 496, 20, "LT", 1, "Ben\u00f6tigte Materialien Baumassnahme\nBeladung FC", "segment=244;anpassen;kein_tab", "Pressed,Opening"},
    {"bb_hile_hf_utab_kolonisattion", bevel_knopf, "tp_mat_baum_fc_bel_bckgrd", 1, 932, 72, 22, 22, "TR", 2, "", "groesse=12;bild=fragezeichen_gelb;kein_fokus", "Pressed,Opening"},
    {"GroupBox4", gruppe, "tp_koloniesierung_pp", 1, 24, 72, 365, 502, "LTB", 5, "Auswahl Aufbau und Anzeige Daten", "schrift", "Opening"},
    {"lb_auswahl_bauvorhaben", liste, "GroupBox4", 1, 34, 100, 346, 218, "LT", 0, "Auswahl Bauvorhaben", "spalten=1;mehrfach;schrift", LISTE_EREIGNISSE},
    {"la_bau_landepad", label, "GroupBox4", 1, 349, 369, 33, 20, "LT", 20, "M", "zentriert;schrift;schema_text", "Opening"},
};

// The rows are not in visual order; a caption and its value belong together by their top
// coordinate. At 494, for example, Label43 runs from 34 to 109 and `la_bau_sicherheit` from 111 to
// 151, then label60 from 159 to 240 and `la_bau_techlevel` from 242 to 282, where Label19 begins
// at once. `la_bau_reichtum` ends at 388, one unit before the right edge of GroupBox4 (24 + 365 =
// 389), so no value in that line can be widened without moving its neighbours. The lines at 469,
// 494 and 519 are 25 units apart.
constexpr element_zeile k_schritt2[] = {
    {"Label41", label, "GroupBox4", 1, 269, 369, 80, 20, "LT", 21, "Landeplatz:", "schrift;schema_text", "Opening"},
    {"la_bau_voraussetzung", label, "GroupBox4", 1, 170, 395, 204, 20, "LT", 22, "Voraussetzung", "schrift;schema_text", "Opening"},
    {"Label38", label, "GroupBox4", 1, 33, 395, 116, 20, "LT", 23, "Voraussetzung:", "schrift;schema_text", "Opening"},
    {"la_bau_lebenstandart", label, "GroupBox4", 1, 156, 519, 40, 20, "LT", 24, "2-1", "zentriert;schrift;schema_text", "Opening"},
    {"label61", label, "GroupBox4", 1, 34, 519, 118, 20, "LT", 25, "Lebenstandart:", "schrift;schema_text", "Opening"},
    {"Label19", label, "GroupBox4", 1, 282, 494, 67, 20, "LT", 26, "Reichtum:", "schrift;schema_text", "Opening"},
    {"la_bau_techlevel", label, "GroupBox4", 1, 242, 494, 40, 20, "LT", 27, "2-1", "zentriert;schrift;schema_text", "Opening"},
    {"label60", label, "GroupBox4", 1, 159, 494, 81, 20, "LT", 28, "Tech Level", "schrift;schema_text", "Opening"},
    {"la_bau_sicherheit", label, "GroupBox4", 1, 111, 494, 40, 20, "LT", 29, "2-1", "zentriert;schrift;schema_text", "Opening"},
    {"Label43", label, "GroupBox4", 1, 34, 494, 75, 20, "LT", 30, "Sicherheit:", "schrift;schema_text", "Opening"},
    {"la_bau_belohnung", label, "GroupBox4", 1, 242, 469, 40, 20, "LT", 31, "2-1", "zentriert;schrift;schema_text", "Opening"},
    {"Label40", label, "GroupBox4", 1, 159, 469, 81, 20, "LT", 32, "Belohnung", "schrift;schema_text", "Opening"},
    {"la_bau_kosten", label, "GroupBox4", 1, 111, 469, 40, 20, "LT", 33, "2-1", "zentriert;schrift;schema_text", "Opening"},
    {"Label39", label, "GroupBox4", 1, 34, 469, 75, 20, "LT", 34, "Kosten", "schrift;schema_text", "Opening"},
    {"Label47", label, "GroupBox4", 1, 34, 419, 160, 20, "LT", 35, "Stationswirtschaftstyp:", "schrift;schema_text", "Opening"},
    {"la_bau_stationswirtschaft", label, "GroupBox4", 1, 199, 419, 185, 20, "LT", 36, "Daten anzeigen f\u00fcr Stationswirtschaft", "schrift;schema_text", "Opening"},
    {"Label48", label, "GroupBox4", 1, 34, 444, 160, 20, "LT", 37, "Systemwirtschaftstyp:", "schrift;schema_text", "Opening"},
    {"Label46", label, "GroupBox4", 1, 201, 519, 135, 20, "LT", 38, "Entwicklungsstufe:", "schrift;schema_text", "Opening"},
    {"la_bau_entwicklungsstufe", label, "GroupBox4", 1, 348, 519, 40, 20, "LT", 39, "2-1", "zentriert;schrift;schema_text", "Opening"},
    {"Label59", label, "GroupBox4", 1, 34, 369, 73, 20, "LT", 40, "Aufbautyp:", "schrift;schema_text", "Opening"},
    {"la_bau_aufbau", label, "GroupBox4", 1, 116, 370, 145, 20, "LT", 41, "Voraussetzung", "schrift;schema_text", "Opening"},
    {"la_bau_reichtum", label, "GroupBox4", 1, 348, 494, 40, 20, "LT", 42, "2-1", "zentriert;schrift;schema_text", "Opening"},
    {"la_bau_systemwirtschaft", label, "GroupBox4", 1, 199, 444, 183, 20, "LT", 43, "Daten anzeigen f\u00fcr Systemswirtschaft", "schrift;schema_text", "Opening"},
    {"pb_gew_baum_loeschen", knopf, "GroupBox4", 1, 89, 544, 208, 20, "LT", 1, "Bauma\u00dfnahme l\u00f6schen", "aus;schrift", "Pressed,Opening"},
    {"Label66", label, "GroupBox4", 1, 33, 347, 64, 20, "LT", 44, "Standort:", "schrift;schema_text", "Opening"},
    {"cb_akt_baum_zeigen", haken, "GroupBox4", 1, 34, 323, 14, 20, "LT", 2, "", "", "Opening,MouseEnter,MouseExit,ValueChanged"},
    {"cb_akt_baum_zeigen_tx", label, "GroupBox4", 1, 61, 323, 291, 20, "LT", 45, "nur aktive Baumassnahmen zeigen", "schrift;schema_text", "Opening,MouseDown,MouseEnter,MouseExit"},
    {"la_standort", label, "GroupBox4", 1, 110, 348, 55, 20, "LT", 46, "Orbital", "schrift;schema_text", "Opening"},
    {"Label67", label, "GroupBox4", 1, 170, 348, 38, 20, "LT", 47, "Typ:", "schrift;schema_text", "Opening"},
    {"GroupBox2", gruppe, "tp_koloniesierung_pp", 2, 366, 37, 591, 521, "LTRB", 1, "Datenanzeige f\u00fcr Bauplan", "schrift", "Opening"},
};

// The plan's own data sits left of x = 620, where `lb_mat_anz_fuer_ausw` begins; the widest label,
// `la_voraussetzung`, ends at 376 + 240 = 616, so a longer one would run under or over the list.
// Below the list, which ends at 127 + 353 = 480, follow the total at 486 and the button at 518,
// still inside GroupBox2, whose lower edge is 558. The text fields here have no `aus`, while
// `tf_bau_system` and `tf_bau_station` in step 0 carry it. All four fix black on white instead of
// using `schema_text`.
constexpr element_zeile k_schritt3[] = {
    {"Label9", label, "GroupBox2", 2, 376, 198, 168, 20, "LT", 0, "Voraussetzung:", "schrift;schema_text", "Opening"},
    {"Label10", label, "GroupBox2", 2, 376, 334, 64, 20, "LT", 1, "Kosten:", "schrift;schema_text", "Opening"},
    {"Label11", label, "GroupBox2", 2, 487, 334, 85, 20, "LT", 2, "Belohnung:", "schrift;schema_text", "Opening"},
    {"Label12", label, "GroupBox2", 2, 376, 454, 87, 20, "LT", 3, "Landeplatz:", "schrift;schema_text", "Opening"},
    {"la_voraussetzung", label, "GroupBox2", 2, 376, 217, 240, 20, "LT", 4, "Voraussetzung", "schrift;schema_text", "Opening"},
    {"Label14", label, "GroupBox2", 2, 376, 361, 70, 20, "LT", 5, "Sicherheit:", "schrift;schema_text", "Opening"},
    {"La_kosten", label, "GroupBox2", 2, 446, 334, 40, 20, "LT", 6, "2-1", "zentriert;schrift;schema_text", "Opening"},
    {"Label16", label, "GroupBox2", 2, 487, 361, 85, 20, "LT", 7, "Tech Level", "schrift;schema_text", "Opening"},
    {"Label20", label, "GroupBox2", 2, 376, 406, 138, 20, "LT", 11, "Lebenstandart:", "schrift;schema_text", "Opening"},
    {"Label21", label, "GroupBox2", 2, 376, 429, 139, 20, "LT", 12, "Entwicklungsstufe:", "schrift;schema_text", "Opening"},
    {"Label22", label, "GroupBox2", 2, 376, 240, 198, 20, "LT", 13, "Stationswirtschaftstyp:", "schrift;schema_text", "Opening"},
    {"Label23", label, "GroupBox2", 2, 376, 286, 172, 20, "LT", 14, "Systemwirtschaftstyp:", "schrift;schema_text", "Opening"},
    {"la_stationswirtschaft", label, "GroupBox2", 2, 376, 261, 239, 20, "LT", 15, "Daten anzeigen f\u00fcr Stationswirtschaft", "schrift;schema_text", "Opening"},
    {"la_Systemwirtschaft", label, "GroupBox2", 2, 376, 309, 237, 20, "LT", 16, "Daten anzeigen f\u00fcr Systemswirtschaft", "schrift;schema_text", "Opening"},
    {"Label18", label, "GroupBox2", 2, 376, 386, 70, 20, "LT", 20, "Reichtum:", "schrift;schema_text", "Opening"},
    {"la_belohnung", label, "GroupBox2", 2, 573, 334, 40, 20, "LT", 21, "2-1", "zentriert;schrift;schema_text", "Opening"},
    {"la_landepad", label, "GroupBox2", 2, 465, 454, 31, 20, "LT", 22, "M", "zentriert;schrift;schema_text", "Opening"},
    {"la_sicherheit", label, "GroupBox2", 2, 446, 361, 40, 20, "LT", 23, "-1", "zentriert;schrift;schema_text", "Opening"},
    {"la_techlevel", label, "GroupBox2", 2, 573, 361, 40, 20, "LT", 24, "-1", "zentriert;schrift;schema_text", "Opening"},
    {"la_reichtum", label, "GroupBox2", 2, 441, 386, 33, 20, "LT", 25, "2-1", "zentriert;schrift;schema_text", "Opening"},
    {"la_lebenstandart", label, "GroupBox2", 2, 516, 406, 40, 20, "LT", 26, "2-1", "zentriert;schrift;schema_text", "Opening"},
    {"la_entwicklungsstufe", label, "GroupBox2", 2, 516, 429, 40, 20, "LT", 27, "2-1", "zentriert;schrift;schema_text", "Opening"},
    {"lb_mat_anz_fuer_ausw", liste, "GroupBox2", 2, 620, 127, 312, 353, "LTRB", 28, "Material\tMenge", "spalten=2;breiten=*,66;gitter;schrift", "PaintHeaderContent,PaintHeaderBackground,PaintCellText,PaintCellBackground,Opening,RowComparison"},
    {"Label36", label, "GroupBox2", 2, 379, 64, 54, 20, "LT", 29, "System:", "schrift;schema_text", "Opening"},
    {"Label37", label, "GroupBox2", 2, 644, 64, 53, 20, "LT", 30, "Station:", "schrift;schema_text", "Opening"},
    {"pb_bauplan_aktivieren", knopf, "GroupBox2", 2, 584, 518, 173, 20, "RB", 31, "Bauplan aktivieren", "aus;schrift", "Pressed,Opening"},
    {"tf_kol_system", textfeld, "GroupBox2", 2, 437, 64, 198, 22, "LT", 32, "", "schrift;farbe=0,0,0;grund=255,255,255", "TextChanged,Opening"},
    {"tf_kol_station", textfeld, "GroupBox2", 2, 702, 64, 201, 22, "LT", 33, "", "schrift;farbe=0,0,0;grund=255,255,255", "TextChanged,Opening"},
    {"pb_cmdr_pos_uebernehmen", knopf, "GroupBox2", 2, 512, 96, 291, 20, "LT", 34, "akt. Position des Cmdr \u00fcbernehmen", "schrift", "Pressed,Opening"},
    {"la_gesamtmenge", label, "GroupBox2", 2, 618, 486, 312, 20, "LRB", 35, "Waren mit Menge in t", "rechts;schrift;schema_text", "Opening"},
};

// `la_bau_typ` belongs to the outer page and not to GroupBox4, although 209, 348 lies inside that
// box, right behind the caption Label67, which ends at 208. Qt stacks a later sibling above an
// earlier one, so this row has to come after GroupBox4's or the box could cover the label. Both
// are tied to the left and top edges, which keeps them aligned. `PU_cmdr_init_baum` lists no
// SelectionChanged, unlike the other popups of the window, so the table announces no event when
// another commander is chosen there.
constexpr element_zeile k_schritt4[] = {
    {"PU_cmdr_init_baum", popup, "GroupBox2", 2, 376, 151, 225, 20, "LT", 36, "", "schrift", "Opening"},
    {"Label24", label, "GroupBox2", 2, 376, 119, 167, 20, "LT", 37, "Baumassnahme f\u00fcr Cmdr", "schrift;schema_text", "Opening"},
    {"Label25", label, "GroupBox2", 2, 376, 176, 54, 20, "LT", 38, "Typ:", "schrift;schema_text", "Opening"},
    {"la_typ_init", label, "GroupBox2", 2, 431, 176, 178, 20, "LT", 39, "Voraussetzung", "schrift;schema_text", "Opening"},
    {"la_bau_typ", label, "tp_koloniesierung_pp", 1, 209, 348, 175, 20, "LT", 9, "Voraussetzung", "schrift;schema_text", "Opening"},
    {"cb_extra_mat_anzeige", haken, "tp_koloniesierung_pp", 1, 719, 43, 20, 20, "LT", 10, "", "", "Opening,MouseEnter,MouseExit,ValueChanged"},
    {"cb_extra_mat_anzeige_tx", label, "tp_koloniesierung_pp", 1, 741, 43, 214, 20, "LT", 11, "Autom. Globales Fenster \u00f6ffnen", "schrift;schema_text", "Opening,MouseDown,MouseEnter,MouseExit"},
    {"timer_allgemeine_dienste", timer, "", 0, 0, 0, 0, 0, "", 0, "", "periode=500", "Action"},
    {"tm_checke_front", timer, "", 0, 0, 0, 0, 0, "", 0, "", "periode=1000", "Action"},
};
// clang-format on

}

// The span views an array with static storage: nothing is copied, and it stays valid for the whole
// run. Its length comes from the array, so a new row needs no count elsewhere. This table has to
// come first because it holds the outer frame `tp_mat_baum_fc_bel` and both page fields, which
// later rows name as parents. The captions of a strip are separated by a line break and follow the
// page order: the first of `tp_koloniesierung_sb` stands for page 1, the second for page 2. Two
// segments of 227 take 454 of its 462 units.
std::span<const element_zeile> CreateControls0() { return k_schritt0; }
// Needs step 0 for the inner page field, its background frame and the outer page field. The number
// behind the edge letters starts again on each inner page, with inputs from 0 and labels from 20.
// Across steps 0 and 1, page 1 uses 0 to 10 and 20 to 27, page 2 uses 0 to 6 and 20 to 31, so a
// new input on page 1 would take 11 and a new label 28. Look through both tables before choosing
// one, since neither shows a page's numbers in full.
std::span<const element_zeile> CreateControls1() { return k_schritt1; }
// Needs step 1, whose table holds GroupBox4, the parent of all rows here but the last. That last
// row is GroupBox2, which steps 3 and 4 fill, so it must not move behind them. The tables are cut
// by length, 30 rows in each of the first four and 9 in the last, and not by meaning:
// `la_bau_landepad` ends step 1 while its caption Label41 opens step 2, and the value behind the
// caption Label67 follows in step 4. Search all tables by name before adding or removing half of a
// pair.
std::span<const element_zeile> CreateControls2() { return k_schritt2; }
std::span<const element_zeile> CreateControls3() { return k_schritt3; }
// Needs GroupBox2 from step 2 and the outer page field from step 0. The two timers have no parent,
// page, size or edge letters, and Action is their one event; their period stands in the options,
// 500 for `timer_allgemeine_dienste` and 1000 for `tm_checke_front`, so the first is due twice as
// often.
std::span<const element_zeile> CreateControls4() { return k_schritt4; }

}

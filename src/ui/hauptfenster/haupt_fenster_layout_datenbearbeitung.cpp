/*
 * Lays down, as one constant table, the controls of a data tab with two pages: page 1 edits
 * biological reference values, page 2 holds maintenance actions for the database, the windows and
 * the temporary routes. Each row names its parent, and within the table a parent stands above its
 * children, from the frame tp_datenbearbeitung_grd through the page stack tp_datenbearbeitung_pp
 * down to group boxes and fields. The first row hangs on page 2 of tp_Daten_auswertungs_panel_pp,
 * which no row here creates. Nothing is built in this code; it only gives the rows out through
 * datenbearbeitung_seite.
 */
#include "ui/hauptfenster/haupt_fenster_layout.h"

namespace haupt_fenster_layout {

namespace {

using enum element_art;

// Options shared by the four group boxes GroupBox1, 2, 6 and 7. Entries are parted by ";" while a
// comma belongs to a value, as in 255,255,255. The outer frame repeats the same border and fill in
// its own string, without the corner entry, so a colour changed here must be changed there too if
// both are to match. The rows' positions share one origin and are not relative to the parent:
// GroupBox1 starts at 220,185 and its child GroupBox6 at 231,300, which already lies inside it.
// Moving a box therefore means moving the rows of its children by the same amount.
constexpr const char* k_gruppe = "rahmen=255,255,255;fuellung=155,155,155;ecke=4";
// Events shared by eight number fields: the six limits for temperature, gravity and pressure, the
// smallest distance and tf_wert. Events are parted by commas, unlike the options. An event added
// here reaches all eight fields at once; tf_interne_id, tf_lokaler_name and tf_fdev_name also need
// TextChanged and so carry their own lists. The length limits are not shared but stand in each
// row's options: max=4 for temperature and distance, max=10 for gravity and pressure, max=9 for
// tf_wert.
constexpr const char* k_zahl_feld = "KeyDown,Opening";

// clang-format off
constexpr element_zeile k_datenbearbeitung[] = {
    {"tp_datenbearbeitung_grd", tab_rahmen, "tp_Daten_auswertungs_panel_pp", 2, 23, 128, 922, 412, "LTRB", 0, "", "rahmen=255,255,255;fuellung=155,155,155", "Opening"},
    {"tp_datenbearbeitung_sb", segment_knopf, "tp_datenbearbeitung_grd", 0, 23, 128, 437, 22, "LTR", 0, "Biologische Daten\nAllgemeine Daten", "segment=214;kein_tab", "Pressed,Opening"},
    {"bb_hile_hf_utab_daten2", bevel_knopf, "tp_datenbearbeitung_grd", 0, 923, 128, 22, 22, "TR", 2, "", "groesse=12;kein_fokus;unsichtbar;bild=fragezeichen_gelb", "Pressed,Opening"},
    {"tp_datenbearbeitung_pp", seiten_feld, "tp_datenbearbeitung_grd", 0, 28, 152, 910, 375, "LTRB", 4, "", "seiten=2;kein_tab;transparent", "PanelChanged"},

    // Page 2: maintenance.
    {"GroupBox1", rechteck, "tp_datenbearbeitung_pp", 2, 220, 185, 570, 241, "", 0, "", k_gruppe, "Opening"},
    {"GroupBox1_txt", label, "GroupBox1", 0, 228, 187, 300, 18, "", 0, "Datenbank neu aufbauen", "farbe=0,0,0;fett", "Opening"},
    {"GroupBox6", rechteck, "GroupBox1", 0, 231, 300, 550, 118, "", 1, "", k_gruppe, "Opening"},
    {"GroupBox6_txt", label, "GroupBox6", 0, 239, 302, 300, 18, "", 0, "Gesamt- und Sternsystemdaten", "farbe=0,0,0;fett", "Opening"},
    {"Label2", label, "GroupBox6", 0, 275, 323, 222, 20, "", 0, "Datenzeitraum zum Einlesen:", k_schwarz, "Opening"},
    {"pu_daten_einlese_zeitraum", popup, "GroupBox6", 0, 509, 324, 183, 20, "", 1, "14 Tage\n1 Monat\n3 Monate\n1 Jahr\n3 Jahre\nAlle", "gewaehlt=0", "Opening"},
    {"Label40", label, "GroupBox6", 0, 251, 352, 486, 20, "", 2, "Achtung: Alle Zeiträume über 30 Tage benötigen Zeit!!", "farbe=255,58,0;fett;zentriert", "Opening"},
    {"pb_besthende_daten_ergänzen", knopf, "GroupBox6", 0, 547, 384, 222, 20, "", 3, "Bestehende Daten ergänzen", "", "Pressed,Opening"},
    {"pb_daten_neu_einlesen", knopf, "GroupBox6", 0, 251, 384, 284, 20, "", 4, "Alle Daten löschen und neu einlesen", "", "Pressed,Opening"},
    {"GroupBox7", rechteck, "GroupBox1", 0, 231, 207, 550, 80, "", 0, "", k_gruppe, "Opening"},
    {"GroupBox7_txt", label, "GroupBox7", 0, 239, 209, 200, 18, "", 0, "Biodaten", "farbe=0,0,0;fett", "Opening"},
    {"pp_bio_daten_2", seiten_feld, "GroupBox1", 0, 239, 228, 544, 50, "", 2, "", "seiten=2;kein_tab;transparent", "Opening"},
    {"pb_bio_daten_ergänzen", knopf, "pp_bio_daten_2", 2, 247, 245, 208, 20, "", 1, "Biodaten einlesen und ergänzen", "", "Pressed,Opening"},
    {"Label31", label, "pp_bio_daten_2", 2, 490, 238, 290, 36, "", 0, "Bioverkaufsdaten werden ab dem 29.11.2022 aus den Logfiles eingelesen und gespeichert.", k_schwarz, "Opening"},
    {"pb_lade_bio_daten", knopf, "pp_bio_daten_2", 1, 359, 243, 275, 20, "RB", 0, "Lade vorgefertigte Bio-Daten", "index=1", "Pressed,Opening"},
    {"pb_fenster_zuruecksetzen", knopf, "tp_datenbearbeitung_pp", 2, 309, 438, 399, 20, "", 1, "Alle Fenster auf Standardwerte zurücksetzen", "", "Pressed,Opening"},

    // Page 1: the biological reference editor.
    {"lb_anz_bio_daten", liste, "tp_datenbearbeitung_pp", 1, 48, 165, 353, 301, "LTRB", 4,
     "Id\tSpezies\tFDEV-Id\tmin. E.\tWert in cr\tAtmo\tPlanet\tVul.\tmin T\tmax T\tmin G\tmax G\tmin P\tmax P",
     "breiten=53,215,160,44,73,63,63,63,44,44,44,44,44,44;gitter", "Opening,SelectionChanged"},
    {"GroupBox2", rechteck, "tp_datenbearbeitung_pp", 1, 418, 157, 515, 365, "TRB", 0, "", k_gruppe, "Opening"},
    {"GroupBox2_txt", label, "GroupBox2", 0, 426, 159, 200, 18, "", 0, "Dateneingabe", "farbe=0,0,0;fett", "Opening"},
    {"Label41", label, "GroupBox2", 0, 461, 231, 111, 20, "", 0, "Temperatur in K", k_schwarz, "Opening"},
    {"Label42", label, "GroupBox2", 0, 584, 231, 90, 20, "", 1, "Schwerkraft", k_schwarz, "Opening"},
    {"Label43", label, "GroupBox2", 0, 699, 231, 84, 20, "", 2, "Luftdruck", k_schwarz, "Opening"},
    {"Label44", label, "GroupBox2", 0, 806, 231, 119, 20, "", 3, "Entfernung in m", k_schwarz, "Opening"},
    {"Label26", label, "GroupBox2", 0, 428, 255, 35, 20, "", 4, "Min:", k_schwarz, "Opening"},
    {"Label45", label, "GroupBox2", 0, 428, 276, 35, 20, "", 5, "Max:", k_schwarz, "Opening"},
    {"tf_min_tem", textfeld, "GroupBox2", 0, 469, 255, 80, 20, "", 6, "", "max=4", k_zahl_feld},
    {"tf_max_tem", textfeld, "GroupBox2", 0, 469, 276, 80, 20, "", 7, "", "max=4", k_zahl_feld},
    {"tf_min_g", textfeld, "GroupBox2", 0, 584, 253, 80, 20, "", 8, "", "max=10", k_zahl_feld},
    {"tf_max_g", textfeld, "GroupBox2", 0, 584, 276, 80, 20, "", 9, "", "max=10", k_zahl_feld},
    {"tf_min_p", textfeld, "GroupBox2", 0, 699, 255, 80, 20, "", 10, "", "max=10", k_zahl_feld},
    {"tf_max_p", textfeld, "GroupBox2", 0, 699, 276, 80, 20, "", 11, "", "max=10", k_zahl_feld},
    {"tf_min_dist", textfeld, "GroupBox2", 0, 814, 253, 80, 20, "", 12, "", "max=4", k_zahl_feld},
    {"Label46", label, "GroupBox2", 0, 424, 181, 70, 20, "", 13, "Interne ID", k_schwarz, "Opening"},
    {"Label47", label, "GroupBox2", 0, 499, 181, 140, 20, "", 14, "Lokaler Name", k_schwarz, "Opening"},
    {"Label48", label, "GroupBox2", 0, 654, 181, 118, 20, "", 15, "FDEV-Id", k_schwarz, "Opening"},
    {"tf_interne_id", textfeld, "GroupBox2", 0, 424, 202, 64, 20, "", 17, "", "max=6", "KeyDown,Opening,TextChanged,MouseDown"},
    {"tf_lokaler_name", textfeld, "GroupBox2", 0, 499, 202, 150, 20, "", 18, "", "", "KeyDown,TextChanged,Opening"},
    {"tf_fdev_name", textfeld, "GroupBox2", 0, 654, 202, 190, 20, "", 19, "", "", "KeyDown,Opening,TextChanged,MouseDown"},
    {"tf_wert", textfeld, "GroupBox2", 0, 849, 202, 80, 20, "", 20, "", "rechts;max=9", k_zahl_feld},
    {"Label12", label, "GroupBox2", 0, 428, 358, 252, 40, "", 21, "Auswahl für Eingabe der weiteren Daten:", k_schwarz, "Opening"},
    {"pu_auswahl_eingabe", popup, "GroupBox2", 0, 428, 406, 235, 20, "", 22, "Planetentypen\nAtmosphären\nLokale Sterne\nVulkanismus\nMaterialien\nGalaktische Regionen", "gewaehlt=0", "SelectionChanged,Opening"},
    {"lb_auswahl_daten_fuer_bios", liste, "GroupBox2", 0, 685, 329, 237, 157, "TRB", 23, "", "", "Opening,CellAction"},
    {"tl_anz_von_ausgew", label, "GroupBox2", 0, 500, 438, 175, 20, "", 26, "x von y ausgewählt ", k_schwarz, "Opening"},
    {"pb_ubernehme_bio_daten", knopf, "GroupBox2", 0, 816, 495, 106, 20, "RB", 27, "Uebernehmen", "", "Opening,Pressed"},
    {"pb_verwerfe_bio_daten", knopf, "GroupBox2", 0, 692, 495, 115, 20, "RB", 28, "Abbruch", "", "Opening,Pressed"},
    {"pb_neue_bio_daten", knopf, "GroupBox2", 0, 550, 495, 114, 20, "LB", 29, "Neues Bio", "aus;unsichtbar", "Opening,Pressed"},
    {"Label49", label, "GroupBox2", 0, 849, 181, 80, 20, "", 16, "Wert in cr", k_schwarz, "Opening"},
    {"Label50", label, "GroupBox2", 0, 705, 305, 228, 20, "", 30, "Setze Haken zur Auswahl", k_schwarz, "Opening"},
    {"tf_genus", textfeld, "GroupBox2", 0, 428, 326, 150, 20, "", 31, "", "", "Opening"},
    {"Label52", label, "GroupBox2", 0, 428, 303, 91, 20, "", 32, "Genus", k_schwarz, "Opening"},

    // Below the two pages' contents, in the builder's order.
    {"pb_alle_temp_rs_routen_loeschen", knopf, "tp_datenbearbeitung_pp", 2, 334, 470, 166, 20, "", 2, "Raumschiffrouten", "", "Opening,Pressed"},
    {"pp_eingabe_bio_daten", seiten_feld, "tp_datenbearbeitung_pp", 1, 48, 475, 353, 45, "LB", 5, "", "seiten=2;transparent", "Opening"},
    {"cb_cannon_daten_speichern", haken, "pp_eingabe_bio_daten", 2, 57, 500, 20, 20, "", 0, "", "", "MouseEnter,MouseExit,Opening"},
    {"cb_cannon_daten_speichern_tx", label, "pp_eingabe_bio_daten", 2, 78, 500, 303, 20, "", 1, "Ermittelte Daten in Datei speichern", "farbe=0,0,0;transparent", "Opening,MouseEnter,MouseExit,MouseDown"},
    {"pb_bio_daten_aus_internet_aufdatieren", knopf, "pp_eingabe_bio_daten", 2, 57, 480, 323, 20, "", 2, "Biodaten aus Cannon Datenbasis aufdatiern", "", "Opening,Pressed"},
    {"pb_lade_bio_daten", knopf, "pp_eingabe_bio_daten", 1, 68, 480, 297, 20, "RB", 0, "Lade vorgefertigte Bio-Daten", "index=0", "Pressed,Opening"},
    {"pb_alle_temp_rs_routen_loeschen1", knopf, "tp_datenbearbeitung_pp", 2, 534, 470, 174, 20, "", 3, "Planetenrouten", "", "Opening,Pressed"},
    {"Label53", label, "tp_datenbearbeitung_pp", 2, 139, 470, 183, 20, "", 4, "Löschen aller temporären:", k_schwarz, "Opening"},
};
// clang-format on

}

// Hands out a view of the table, not a copy. The array is a constant at namespace scope and its
// texts are literals, so the span stays valid for the whole run, and its length follows when a row
// is added. When editing rows, keep the two pb_lade_bio_daten apart by their index=0 and index=1,
// and keep the fourteen headings of lb_anz_bio_daten in step with its fourteen widths. The number
// after the anchor letters counts within one parent's page and need not follow the row order:
// GroupBox6 has 1 and stands before GroupBox7 with 0.
std::span<const element_zeile> datenbearbeitung_seite() { return k_datenbearbeitung; }

}

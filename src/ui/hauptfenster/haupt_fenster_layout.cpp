#include "ui/hauptfenster/haupt_fenster_layout.h"

namespace haupt_fenster_layout {

namespace {

using enum element_art;


// clang-format off
constexpr element_zeile k_rahmen[] = {
    {"la_fehleranzeige", label, "", 0, 20, 565, 724, 20, "RB", 15, "Untitled", "farbe=255,58,0", "Opening"},
    {"timer_LB_aufdatieren", timer, "", 0, 0, 0, 0, 0, "", 0, "", "periode=1000", "Action"},
    {"timer_tm_check_setzer", timer, "", 0, 0, 0, 0, 0, "", 0, "", "periode=1000", "Action"},
    {"timer_tick_ueberwachung", timer, "", 0, 0, 0, 0, 0, "", 0, "", "periode=1000", "Action"},
    {"timer_Starte_programm", timer, "", 0, 0, 0, 0, 0, "", 0, "", "periode=100", "Action"},
    {"Label6", label, "", 0, 748, 569, 202, 15, "RB", 16, "Version", "farbe=0,0,0;groesse=10;rechts", "Opening"},
    {"timer_periodische_tickauswertung", timer, "", 0, 0, 0, 0, 0, "", 0, "", "periode=200", "Action"},
    {"la_anzeige_status", label, "", 0, 246, 0, 424, 20, "LT", 2, "untitled", "farbe=255,0,0;fett;zentriert", "Opening"},
    {"timer_lade_zusatz_daten", timer, "", 0, 0, 0, 0, 0, "", 0, "", "periode=1500", "Action"},
    {"timer_resizing_at_start", timer, "", 0, 0, 0, 0, 0, "", 0, "", "periode=1", "Action"},
    {"Label14", label, "", 0, 10, 0, 111, 20, "LT", 0, "Zeit im Spiel:", k_schwarz, "Opening"},
    {"la_game_time", label, "", 0, 130, 0, 112, 20, "LT", 1, "00.00.000 00:00", k_schwarz, "Opening"},
    {"timer_loesche_fehleranzeige", timer, "", 0, 0, 0, 0, 0, "", 0, "", "periode=30000", "Action"},
    {"Label17", label, "", 0, 10, 40, 108, 20, "LT", 11, "Position:", k_schwarz, "Opening"},
    {"la_akt_cmdr", label, "", 0, 130, 20, 318, 20, "LT", 5, "Untitled", k_schwarz, "Opening"},
    {"Label15", label, "", 0, 10, 22, 111, 20, "LT", 4, "Aktueller Cmdr:", k_schwarz, "Opening"},
    {"Label18", label, "", 0, 452, 20, 100, 20, "LT", 6, "Letztes Event", k_schwarz, "Opening"},
    {"La_anzeige_letztes_event", label, "", 0, 564, 20, 158, 20, "LT", 7, "Untitled", k_schwarz, "Opening"},
    {"Label19", label, "", 0, 734, 20, 31, 20, "LT", 8, "am", k_schwarz, "Opening"},
    {"la_akt_event_zeit", label, "", 0, 766, 20, 174, 20, "LT", 9, "Untitled", k_schwarz, "Opening"},
    {"timer_datiere_datenbank_auf", timer, "", 0, 0, 0, 0, 0, "", 0, "", "periode=5", "Action"},
    {"la_neuer_tick", label, "", 0, 670, 0, 299, 20, "LT", 13, "Achtung neuer Tick am: 00.00.0000,  00:00", "farbe=255,0,0;fett;zentriert", "Opening"},
    {"BevelButton1", bevel_knopf, "", 0, 941, 20, 22, 22, "TR", 10, "", "farbe=0,0,0;groesse=12;bild=Fragezeichen24x24", "Pressed,Opening"},
    {"la_fc_jump_anzeige", label, "", 0, 598, 40, 365, 20, "TR", 3, "FC springt in :", "farbe=255,0,0;fett;zentriert", "Opening"},
    {"Timer_lade_statusdaten", timer, "", 0, 0, 0, 0, 0, "", 0, "", "periode=333", "Action"},
    {"la_cmdr_position", label, "", 0, 130, 40, 435, 20, "LT", 12, "Untitled", k_schwarz, "Opening"},
    {"tp_main_tab", tab_rahmen, "", 0, 10, 68, 950, 485, "LTRB", 14, "", "rahmen=255,255,255;fuellung=155,155,155", "Opening"},
    {"tp_main_tab_pp", seiten_feld, "tp_main_tab", 0, 12, 88, 948, 463, "LTRB", 1, "", "seiten=6;kein_tab;transparent", "PanelChanged,Opening"},
};

constexpr element_zeile k_bgs_seite[] = {
    {"pb_tick_loeschen", knopf, "tp_main_tab_pp", 1, 114, 256, 114, 20, "LT", 13, "Tick löschen", "", "Pressed,Opening"},
    {"la_nxt_tick", label, "tp_main_tab_pp", 1, 135, 172, 143, 20, "LT", 8, "N.N.", k_schwarz, "Opening"},
    {"Label9", label, "tp_main_tab_pp", 1, 19, 172, 100, 20, "LT", 7, "Tickdauer bis", k_schwarz_transparent, "Opening"},
    {"pb_interne_daten", knopf, "tp_main_tab_pp", 1, 570, 337, 120, 20, "LT", 23, "Interne Daten", "", "Pressed,Opening"},
    {"cb_periodische_tickauswertung", haken, "tp_main_tab_pp", 1, 27, 313, 20, 20, "LT", 15, "", "transparent", "ValueChanged,MouseEnter,MouseExit"},
    {"pb_neue_tick_zeit", knopf, "tp_main_tab_pp", 1, 146, 228, 132, 20, "LT", 12, "Neue Tick Zeit", "", "Pressed,Opening"},
    {"pb_neuer_tick", knopf, "tp_main_tab_pp", 1, 32, 228, 97, 20, "LT", 11, "Neuer Tick", "", "Pressed,Opening"},
    {"Label5", label, "tp_main_tab_pp", 1, 19, 200, 100, 20, "LT", 9, "Tick bearbeiten", k_schwarz, "Opening"},
    {"co_alle_ticks", popup, "tp_main_tab_pp", 1, 122, 144, 156, 22, "LT", 6, "", "", "SelectionChanged,Opening"},
    {"auswertung_events", knopf, "tp_main_tab_pp", 1, 54, 336, 174, 22, "LT", 24, "Werte Missionen aus", "aus;unsichtbar;kein_fokus", "Pressed,Opening,MouseEnter,MouseExit,MouseDown"},
    {"pb_tick_auswerten", knopf, "tp_main_tab_pp", 1, 46, 279, 203, 22, "LT", 14, "Alle Ticks neu berechnen", "aus;abbrechen", "Pressed,Opening"},
    {"cb_sternensysteme", haken, "tp_main_tab_pp", 1, 515, 313, 20, 20, "LT", 19, "", "aus", "ValueChanged,Opening,MouseExit,MouseEnter"},
    {"cb_fraktionen", haken, "tp_main_tab_pp", 1, 290, 313, 20, 20, "LT", 17, "", "aus", "ValueChanged,Opening,MouseEnter,MouseExit"},
    {"lb_bgs_ergebnisse", liste, "tp_main_tab_pp", 1, 19, 369, 932, 151, "LTRB", 25,
     "Sternensystem\tFraktion\tInfluenz\tProfit\tKopfgeld\tKampfbel.\tUC-Daten\tSchwarzmarkt\tKampfzonen",
     "breiten=*,*,60,80,80,80,80,85,15%;mehrfach;gitter", "Opening,RowComparison,PaintHeaderBackground,PaintCellBackground,PaintHeaderContent,PaintCellText"},
    {"lb_sternen_systeme_bgs", liste, "tp_main_tab_pp", 1, 497, 112, 210, 200, "LT", 3, " Sternensysteme", "", "Opening,CellPressed,PaintHeaderBackground,PaintHeaderContent,PaintCellText,PaintCellBackground"},
    {"lb_fraktionen_bgs", liste, "tp_main_tab_pp", 1, 284, 112, 210, 200, "LT", 2, "Fraktionen", "", "Opening,CellPressed,PaintHeaderBackground,PaintHeaderContent,PaintCellBackground,PaintCellText"},
    {"cb_bevorzugte_fraktionen_anzeigen", haken, "tp_main_tab_pp", 1, 289, 337, 20, 20, "LT", 21, "", "aus", "ValueChanged,MouseEnter,MouseExit"},
    {"Label4", label, "tp_main_tab_pp", 1, 19, 144, 91, 20, "LT", 5, "Tickauswahl", k_schwarz_transparent, "Opening"},
    {"angezeigte_zeitzone", label, "tp_main_tab_pp", 1, 19, 112, 265, 20, "LT", 1, "Zeitzone: ", k_schwarz_transparent, "Opening"},
    {"cb_periodische_tickauswertung_tx", label, "tp_main_tab_pp", 1, 48, 313, 220, 20, "LT", 16, "periodische Dateiauswertung", k_schwarz_transparent, k_haken_beschriftung},
    {"cb_fraktionen_tx", label, "tp_main_tab_pp", 1, 311, 313, 199, 20, "LT", 18, "Alle Fraktionen selektieren", k_schwarz_transparent, k_haken_beschriftung},
    {"cb_bevorzugte_fraktionen_anzeigen_tx", label, "tp_main_tab_pp", 1, 310, 336, 227, 20, "LT", 22, "bevorzugte Fraktionen anzeigen", k_schwarz_transparent, k_haken_beschriftung},
    {"cb_sternensysteme_tx", label, "tp_main_tab_pp", 1, 536, 313, 234, 20, "LT", 20, "Alle sternensysteme selektieren", k_schwarz_transparent, k_haken_beschriftung},
    {"pb_discord_kopieren", knopf, "tp_main_tab_pp", 1, 368, 524, 215, 22, "RB", 26, "Kopiere für Discord", "abbrechen", "Pressed,Opening"},
    {"cb_fraktion_abkuerzen_tx", label, "tp_main_tab_pp", 1, 618, 524, 189, 20, "RB", 28, "Fraktionen abkürzen", k_schwarz_transparent, k_haken_beschriftung},
    {"cb_fraktion_abkuerzen", haken, "tp_main_tab_pp", 1, 595, 524, 20, 20, "RB", 27, "", "", "ValueChanged"},
    {"LB_kgb_anz_etc", liste, "tp_main_tab_pp", 1, 709, 112, 242, 200, "LTR", 4, "Typ\tFra./Sys./etc\tSumme", "breiten=82,80*,78;aufklappbar",
     "Opening,ConstructContextualMenu,ContextualMenuItemSelected,RowExpanded,HeaderPressed,PaintCellBackground,PaintCellText,PaintHeaderBackground,PaintHeaderContent"},
};

constexpr element_zeile k_missionen_seite[] = {
    {"label_anzahl_akt_missionen", label, "tp_main_tab_pp", 2, 662, 98, 33, 20, "LT", 4, "00", k_schwarz_transparent, "Opening"},
    {"Label8", label, "tp_main_tab_pp", 2, 468, 99, 182, 20, "LT", 3, "Anzahl aktiver Missionen", k_schwarz, "Opening"},
    {"PU_cmdr_auswahl_mission", popup, "tp_main_tab_pp", 2, 219, 99, 194, 20, "LT", 2, "", "", "SelectionChanged,Opening"},
    {"Label7", label, "tp_main_tab_pp", 2, 19, 98, 193, 20, "LT", 1, "Missionen anzeigen für Cmdr", k_schwarz, "Opening"},
    {"tp_missionen", tab_rahmen, "tp_main_tab_pp", 2, 18, 154, 922, 390, "LTRB", 5, "", "rahmen=255,255,255;fuellung=155,155,155", "Opening"},
    {"tp_missionen_sb", segment_knopf, "tp_missionen", 0, 18, 154, 462, 22, "LT", 0, "Aktive Missionen\nBeendete Missionen", "segment=227;anpassen;kein_tab", "Pressed,Opening"},
    {"tp_missionen_pp", seiten_feld, "tp_missionen", 0, 19, 174, 920, 368, "LTRB", 1, "", "seiten=2;kein_tab;transparent", "PanelChanged,Opening"},
    {"lb_aktive_missionen", liste, "tp_missionen_pp", 1, 29, 189, 901, 344, "LTRB", 0,
     "Enddatum\tStartdatum\tCmdr\tBezeichnung\tStart\tZiel\tBel. + BGS", "breiten=99,99,120,*,*,*,90;gitter",
     "Opening,PaintCellText,PaintCellBackground,PaintHeaderBackground,PaintHeaderContent,HeaderPressed,ConstructContextualMenu,ContextualMenuItemSelected"},
    {"pb_beendete_mission_speichern", knopf, "tp_missionen_pp", 2, 394, 517, 262, 22, "RB", 1, "Beendete Missionen speichern", "abbrechen", "Pressed,Opening"},
    {"lb_beendete_missionen", liste, "tp_missionen_pp", 2, 29, 184, 901, 321, "LTRB", 0,
     "Beendet\tCmdr\tBezeichnung\tStart\tStart BGS\tZiel\tBel. + Ziel-BGS", "spalten=8;breiten=99,120,30%,*,90,*,90,0;gitter",
     "Opening,PaintCellText,PaintCellBackground,PaintHeaderBackground,PaintHeaderContent,HeaderPressed"},
};

constexpr element_zeile k_exploration_seite[] = {
    {"LB_starsystem", liste, "tp_main_tab_pp", 3, 20, 180, 632, 351, "LTRB", 17,
     "Planet\tTyp\tBesonderheit\tE.\tG.\tM.\tSignale\tDistanz\tmax. Wert\takt. Wert", "breiten=58,44,*,25,25,25,*,80,74,74;mehrfach;gitter",
     "Opening,RowComparison,PaintCellBackground,PaintCellText,PaintHeaderBackground,PaintHeaderContent"},
    {"la_akt_sys_ges_wert", label, "tp_main_tab_pp", 3, 543, 150, 90, 20, "LT", 16, "0000.000.000", k_schwarz, "Opening"},
    {"la_text_Bonus1", label, "tp_main_tab_pp", 3, 432, 150, 99, 20, "LT", 15, "Gesamtwert:", k_schwarz, "Opening"},
    {"cb_hval_window_anzeigen_tx", label, "tp_main_tab_pp", 3, 347, 131, 305, 20, "LT", 10, "Fenster mit besonderen Planeten anzeigen", k_schwarz, "Opening,MouseDown,MouseEnter,MouseExit"},
    {"cb_hval_window_anzeigen", haken, "tp_main_tab_pp", 3, 326, 131, 20, 20, "LT", 9, "", "", "ValueChanged,MouseEnter,MouseExit"},
    {"Label27", label, "tp_main_tab_pp", 3, 380, 99, 127, 20, "LT", 3, "k_txt_bio_gesamtwert", k_schwarz, "Opening"},
    {"la_akt_system_gesamt_wert", label, "tp_main_tab_pp", 3, 87, 150, 90, 20, "LT", 12, "000.000.000", k_schwarz, "Opening"},
    {"la_text_Wert", label, "tp_main_tab_pp", 3, 20, 150, 55, 20, "LT", 11, "Wert:", k_schwarz, "Opening"},
    {"la_text_akt_anz_hk", label, "tp_main_tab_pp", 3, 264, 129, 60, 20, "LT", 8, "1/?", k_schwarz, "Opening"},
    {"la_text_system", label, "tp_main_tab_pp", 3, 20, 129, 55, 20, "LT", 6, "System:", k_schwarz, "Opening"},
    {"la_akt_system", label, "tp_main_tab_pp", 3, 80, 129, 175, 20, "LT", 7, "Untitled", k_schwarz, "Opening"},
    {"la_akt_honk_bonus", label, "tp_main_tab_pp", 3, 301, 150, 105, 20, "LT", 14, "0000.000.000", k_schwarz, "Opening"},
    {"la_text_Bonus", label, "tp_main_tab_pp", 3, 182, 150, 107, 20, "LT", 13, "Honkbonus:", k_schwarz, "Opening"},
    {"Label25", label, "tp_main_tab_pp", 3, 20, 99, 112, 20, "LT", 1, "UCC-Gesamtwert", k_schwarz_transparent, "Opening"},
    {"La_anzeige_ucc_gesamtwert", label, "tp_main_tab_pp", 3, 144, 101, 224, 18, "LT", 2, "0000.000.000 cr / 000.000.000 cr", k_schwarz, "Opening"},
    {"La_anzeige_bio_gesamtwert", label, "tp_main_tab_pp", 3, 508, 99, 152, 20, "LT", 4, "0", k_schwarz, "Opening"},
    {"tp_alle_sys_besond", tab_rahmen, "tp_main_tab_pp", 3, 664, 112, 291, 429, "TRB", 5, "", "rahmen=255,255,255;fuellung=155,155,155", "Opening"},
    {"tp_alle_sys_besond_sb", segment_knopf, "tp_alle_sys_besond", 0, 665, 112, 285, 22, "LT", 0, "Besonderheiten\nBio's\nAlle Systeme", "segment=91;anpassen;kein_tab", "Pressed,Opening"},
    {"tp_alle_sys_besond_pp", seiten_feld, "tp_alle_sys_besond", 0, 665, 132, 289, 407, "LTRB", 1, "", "seiten=3;kein_tab;transparent", "PanelChanged,Opening"},
    {"gb_wertv_planeten", rechteck, "tp_alle_sys_besond_pp", 1, 671, 140, 270, 206, "LT", 0, "", "rahmen=0,0,0;fuellung=192,192,192;ecke=8", "Opening"},
    {"gb_wertv_planeten_txt", label, "gb_wertv_planeten", 1, 683, 146, 243, 20, "LT", 0, "Wertvolle Planeten", k_schwarz, "Opening"},
    {"lb_hval_planeten", liste, "gb_wertv_planeten", 1, 679, 171, 256, 172, "LT", 1, "Planet\tTyp\tDistanz\tmax. Wert", "breiten=54,*,74,78;gitter",
     "Opening,RowComparison,PaintCellBackground,PaintCellText,PaintHeaderContent"},
    {"gb_bio_sign", rechteck, "tp_alle_sys_besond_pp", 1, 671, 351, 270, 180, "LT", 1, "", "rahmen=0,0,0;fuellung=192,192,192;ecke=8", "Opening"},
    {"gb_bio_sign_tx", label, "gb_bio_sign", 1, 684, 355, 242, 20, "LT", 0, "Planeten mit mind. 3 Bio-Signal(en)", k_schwarz, "Opening"},
    {"lb_bio_signale", liste, "gb_bio_sign", 1, 681, 380, 256, 144, "LT", 1, "Planet\tTyp\tSignale\tDistanz\tWert", "breiten=54,40,30,,;gitter",
     "Opening,RowComparison,PaintCellBackground,PaintCellText,PaintHeaderBackground,PaintHeaderContent,MouseMove"},
    {"LB_nicht_abgegebene_systeme", liste, "tp_alle_sys_besond_pp", 3, 672, 175, 280, 346, "TRB", 0, "Nicht abgebenene Systeme\tWert", "breiten=70%,30%;gitter",
     "Opening,SelectionChanged,ConstructContextualMenu,ContextualMenuItemSelected,PaintCellBackground,PaintCellText,PaintHeaderBackground,PaintHeaderContent"},
    {"Label20", label, "tp_alle_sys_besond_pp", 3, 672, 143, 76, 20, "TR", 1, "Akt. Cmdr:", k_schwarz, "Opening"},
    {"pu_cmdr_for_eplor_ausw", popup, "tp_alle_sys_besond_pp", 3, 760, 143, 185, 20, "TR", 2, "", "", "SelectionChanged,Opening"},
    {"lb_alle_bios_system", liste, "tp_alle_sys_besond_pp", 2, 667, 141, 283, 389, "LT", 0,
     "Name/Planet\tD. (m)\tWert (MCr)\nFonticulua Segmentatus\t1000\t19.999.999", "breiten=54%,16%,30%;gitter",
     "Opening,RowComparison,PaintCellBackground,PaintCellText,PaintHeaderBackground,PaintHeaderContent"},
};

constexpr element_zeile k_cmdr_seite[] = {
    {"Label10", label, "tp_main_tab_pp", 4, 22, 96, 77, 20, "LT", 1, "Akt. Cmdr:", k_schwarz, "Opening"},
    {"pu_cmdr_for_data_ausw", popup, "tp_main_tab_pp", 4, 142, 96, 201, 20, "LT", 2, "", "", "SelectionChanged,Opening"},
    {"Label11", label, "tp_main_tab_pp", 4, 22, 121, 121, 20, "LT", 3, "Wähle Rohdaten", k_schwarz, "Opening"},
    {"pu_cmdr_daten_ausw", popup, "tp_main_tab_pp", 4, 142, 121, 201, 20, "LT", 4,
     "Keine Auswahl\nMaterialien\nStatistik\nIngenieursfortschritt\nRaenge\nReputation\nFortschritt\nSchifflager\nRucksack", "gewaehlt=0",
     "SelectionChanged,Opening"},
    {"tl_ueberschrift", label, "tp_main_tab_pp", 4, 22, 146, 321, 20, "LT", 5, "Untitled", k_schwarz, "Opening"},
};

constexpr element_zeile k_routen_seite[] = {
    {"tp_routen1", tab_rahmen, "tp_main_tab_pp", 5, 21, 101, 930, 442, "LTRB", 1, "", "rahmen=255,255,255;fuellung=155,155,155", "Opening"},
    {"tp_routen_sb", segment_knopf, "tp_routen1", 0, 21, 101, 422, 22, "LT", 0, "Raumschiffroute\nFC-Route\nPlanetenroute", "segment=136;anpassen;kein_tab", "Pressed,Opening"},
    {"tp_routen_pp", seiten_feld, "tp_routen1", 0, 23, 123, 928, 420, "LTRB", 1, "", "seiten=3;kein_tab;transparent", "PanelChanged,Opening"},
    {"pu_fc_routen_auswahl", popup, "tp_routen_pp", 2, 107, 137, 199, 20, "LT", 1, "", "", "Opening,SelectionChanged,MouseDown"},
    {"Label21", label, "tp_routen_pp", 2, 30, 137, 72, 20, "LT", 0, "FC-Route:", k_schwarz, "Opening"},
    {"Label24", label, "tp_routen_pp", 2, 30, 163, 51, 20, "LT", 3, "Name:", k_schwarz, "Opening"},
    {"tf_fc_routen_name", textfeld, "tp_routen_pp", 2, 95, 163, 211, 20, "LT", 4, "", "", "Opening,FocusLost"},
    {"lb_fc_route", liste, "tp_routen_pp", 2, 314, 143, 631, 392, "LTB", 2, "System\tDistanz\tRestdistanz\tTank\tMarkt\tVerbrauch\tSprünge",
     "breiten=,10%,12%,8%,11%,12%,10%;gitter", "Opening,CellPressed,HeaderPressed,PaintCellBackground,PaintCellText,PaintHeaderBackground,PaintHeaderContent"},
    {"Label38", label, "tp_routen_pp", 2, 33, 315, 77, 20, "LT", 11, "Wähle FC:", k_schwarz, "Opening"},
    {"pu_fc_auswahl", popup, "tp_routen_pp", 2, 114, 315, 194, 20, "LT", 12, "", "aus", "SelectionChanged,Opening"},
    {"pb_fc_route_loeschen", knopf, "tp_routen_pp", 2, 69, 261, 183, 20, "LT", 10, "Lösche FC-Route", "aus", "Pressed,Opening"},
    {"pb_fc_nxt_ziel_kopieren", knopf, "tp_routen_pp", 2, 69, 236, 183, 20, "LT", 9, "Nächstes Ziel kopieren", "aus", "Pressed,Opening"},
    {"cb_fc_route_ist_aktiv", haken, "tp_routen_pp", 2, 30, 190, 20, 20, "LT", 5, "", "aus", "Opening,ValueChanged,MouseEnter,MouseExit,MouseDown"},
    {"cb_fc_sprungfenster_darstellen", haken, "tp_routen_pp", 2, 30, 211, 20, 20, "LT", 7, "", "", "ValueChanged,Opening,MouseEnter,MouseExit"},
    {"cb_fc_sprungfenster_darstellen_tx", label, "tp_routen_pp", 2, 51, 211, 257, 20, "LT", 8, "FC-Sprungfenster automatisch öffnen", k_schwarz_transparent, k_haken_beschriftung},
    {"cb_fc_route_ist_aktiv_tx", label, "tp_routen_pp", 2, 51, 190, 257, 20, "LT", 6, "FC Route wird ausgeführt", "aus;farbe=0,0,0;transparent", k_haken_beschriftung},
    {"gb_fc_daten_eingabe", rechteck, "tp_routen_pp", 2, 30, 343, 270, 138, "LT", 13, "", "rahmen=0,0,0;fuellung=192,192,192;ecke=16", "Opening"},
    {"tf_fc_gesamt_gewicht", textfeld, "gb_fc_daten_eingabe", 2, 203, 369, 75, 22, "LT", 2, "", "format=#####;rechts", "Opening"},
    {"tf_eingabe_tritium_markt", textfeld, "gb_fc_daten_eingabe", 2, 203, 394, 75, 22, "LT", 4, "", "format=#####;rechts", "TextChanged,Opening"},
    {"tf_eingabe_tritium_tank", textfeld, "gb_fc_daten_eingabe", 2, 203, 420, 75, 22, "LT", 6, "", "format=####;rechts", "Opening"},
};

constexpr element_zeile k_raumschiff_routen_seite[] = {
    {"Label23", label, "tp_routen_pp", 1, 35, 165, 42, 19, "", 3, "Name:", k_schwarz, "Opening"},
    {"Label22", label, "tp_routen_pp", 1, 35, 135, 55, 19, "", 0, "Route:", k_schwarz, "Opening"},
    {"pu_rs_routen_auswahl", popup, "tp_routen_pp", 1, 100, 135, 203, 19, "", 1, "", "", "Opening,SelectionChanged,MouseDown"},
    {"cb_rs_route_ist_aktiv_tx", label, "tp_routen_pp", 1, 52, 196, 266, 20, "", 6, "Route wird ausgeführt", "aus;farbe=0,0,0;transparent", k_haken_beschriftung},
    {"tf_rs_routen_name", textfeld, "tp_routen_pp", 1, 100, 166, 203, 22, "", 4, "", "", "Opening,FocusLost"},
    {"cb_rs_route_ist_aktiv", haken, "tp_routen_pp", 1, 31, 196, 20, 20, "", 5, "", "aus", "Opening,ValueChanged,MouseEnter,MouseExit,MouseDown"},
    {"cb_rs_akt_nav_route_darstellen", haken, "tp_routen_pp", 1, 31, 221, 20, 20, "", 7, "", "aus;haken", "Opening,ValueChanged,MouseEnter,MouseExit"},
    {"cb_rs_akt_nav_route_darstellen_tx", label, "tp_routen_pp", 1, 52, 221, 263, 20, "", 8, "akt. Nav-Route laden und darstellen", "aus;farbe=0,0,0;transparent", k_haken_beschriftung},
    {"pb_fc_route_berechnen", knopf, "tp_routen_pp", 1, 70, 246, 210, 20, "", 9, "FC Route berechnen", "aus", "Pressed,Opening"},
    {"pb_in_nav_route_umwandeln", knopf, "tp_routen_pp", 1, 70, 271, 210, 20, "", 10, "In Nav - Route umwandeln", "aus", "Pressed,Opening"},
    {"pb_rs_nxt_ziel_kopieren", knopf, "tp_routen_pp", 1, 70, 296, 210, 20, "", 11, "Nächstes Ziel kopieren", "aus", "Pressed,Opening"},
    {"pb_rs_route_loeschen", knopf, "tp_routen_pp", 1, 70, 321, 210, 20, "", 12, "Lösche Raumschiffroute", "aus", "Pressed,Opening"},
    {"pb_lade_spange_csv", knopf, "tp_routen_pp", 1, 99, 504, 65, 20, "", 13, "Spansh", "index=1", "Pressed,Opening"},
    {"lb_rs_route", liste, "tp_routen_pp", 1, 321, 135, 606, 387, "LTRB", 2, "System\tDistanz\tRestdistanz\tSonnenkl.\tSprünge",
     "breiten=,12%,15%,12%,12%;gitter", "Opening,CellPressed,HeaderPressed,PaintCellBackground,PaintCellText,PaintHeaderBackground,PaintHeaderContent"},
    {"pb_spansh_website", knopf, "tp_routen_pp", 1, 35, 471, 283, 20, "", 14, "Spansh Neutron-Plotter (Web) öffnen", "index=0", "Opening,Pressed"},
    {"pb_rs_route_exportieren", knopf, "tp_routen_pp", 1, 70, 346, 210, 22, "", 16, "Exportiere Route", "aus", "Pressed,Opening"},
    {"pb_lade_spange_csv", knopf, "tp_routen_pp", 1, 202, 504, 63, 20, "", 17, "Korvane", "index=2", "Pressed,Opening"},
    {"Label54", label, "tp_routen_pp", 1, 25, 504, 71, 20, "", 18, "Importiere", k_schwarz, "Opening"},
    {"Label55", label, "tp_routen_pp", 1, 166, 504, 32, 20, "", 19, "oder", k_schwarz, "Opening"},
    {"Label56", label, "tp_routen_pp", 1, 273, 504, 45, 20, "", 20, "Route", k_schwarz, "Opening"},
};

constexpr element_zeile k_fc_routen_zusatz[] = {
    {"Label37", label, "gb_fc_daten_eingabe", 2, 40, 422, 155, 20, "", 5, "Tritium im Tank:", "farbe=255,255,255", "Opening"},
    {"Label35", label, "gb_fc_daten_eingabe", 2, 40, 396, 155, 20, "", 3, "Tritium im Markt :", "farbe=255,255,255", "Opening"},
    {"Label36", label, "gb_fc_daten_eingabe", 2, 40, 371, 155, 20, "", 1, "FC-Gesamtgewicht", "farbe=255,255,255", "Opening"},
    {"pb_tritium_verbr_berechnen", knopf, "gb_fc_daten_eingabe", 2, 42, 453, 224, 20, "", 7, "Verbrauch neu berechnen", "", "Pressed,Opening"},
    {"Label39", label, "gb_fc_daten_eingabe", 2, 42, 347, 251, 20, "", 0, "Eingaben für Verbrauchsberechnung", "farbe=255,255,255", "Opening"},
    {"pb_spansh_website", knopf, "tp_routen_pp", 2, 43, 488, 249, 20, "", 15, "Spansh FC-Plotter (Web) öffnen", "index=1", "Opening,Pressed"},
    {"pb_fc_route_exportieren", knopf, "tp_routen_pp", 2, 69, 284, 183, 22, "", 17, "Exportiere FC-Route", "aus", "Pressed,Opening"},
    {"Label57", label, "tp_routen_pp", 2, 28, 515, 71, 20, "", 18, "Importiere", k_schwarz, "Opening"},
    {"pb_lade_spange_csv", knopf, "tp_routen_pp", 2, 99, 515, 67, 20, "", 19, "Spansh", "index=0", "Pressed,Opening"},
    {"Label58", label, "tp_routen_pp", 2, 168, 515, 32, 20, "", 20, "oder", k_schwarz, "Opening"},
    {"Label59", label, "tp_routen_pp", 2, 272, 515, 40, 20, "", 21, "Route", k_schwarz, "Opening"},
    {"pb_lade_spange_csv", knopf, "tp_routen_pp", 2, 200, 515, 69, 20, "", 22, "Korvane", "index=3", "Pressed,Opening"},
    {"bb_hile_hf_utab_routen", bevel_knopf, "tp_routen1", 0, 929, 101, 22, 22, "TR", 2, "", "groesse=12;kein_fokus;bild=fragezeichen_gelb", "Pressed,Opening"},
};

constexpr element_zeile k_haupt_tab_zusatz[] = {
    {"cb_extra_mission_fenster", haken, "tp_main_tab_pp", 2, 19, 122, 20, 20, "", 6, "", "", "ValueChanged,Opening,MouseExit,MouseEnter"},
    {"cb_extra_mission_fenster_tx", label, "tp_main_tab_pp", 2, 40, 122, 373, 20, "", 7, "Missionsübersicht in einem extra Fenster öffnen", k_schwarz_transparent, k_haken_beschriftung},
    {"pb_inara_fenster_oeffnen", knopf, "tp_main_tab_pp", 1, 746, 337, 174, 22, "", 29, "Öffne Fraktionsfenster", "", "Pressed,Opening,MouseEnter,MouseExit,MouseDown"},
    {"pp_datum_uhrzeit_win_lin", seiten_feld, "tp_main_tab_pp", 1, 122, 200, 158, 28, "", 30, "", "seiten=2;kein_tab", "Opening"},
    {"neues_tick_datum", datum_zeit, "pp_datum_uhrzeit_win_lin", 1, 122, 200, 156, 22, "", 0, "", "", "Opening"},
    {"tf_linux_datum", textfeld, "pp_datum_uhrzeit_win_lin", 2, 122, 200, 90, 22, "", 0, "25.12.9999", "max=10", "Opening"},
    {"tf_linux_zeit", textfeld, "pp_datum_uhrzeit_win_lin", 2, 214, 200, 62, 22, "", 1, "23:59", "max=5", "Opening"},
    {"tp_main_tab_sb", segment_knopf, "tp_main_tab", 0, 10, 68, 700, 22, "", 0, "BGS-Auswertung\nMissionen\nExploration\nCmdr Daten\nRouten\nDaten", "segment=112;kein_tab", "Pressed,Opening"},
    {"bb_zentraler_tab", bevel_knopf, "tp_main_tab", 0, 936, 68, 22, 22, "TR", 2, "", "groesse=12;kein_fokus;bild=Fragezeichen24x24", "Pressed,Opening"},
};
// clang-format on

}

std::span<const element_zeile> rahmen() { return k_rahmen; }
std::span<const element_zeile> bgs_seite() { return k_bgs_seite; }
std::span<const element_zeile> missionen_seite() { return k_missionen_seite; }
std::span<const element_zeile> exploration_seite() { return k_exploration_seite; }
std::span<const element_zeile> cmdr_seite() { return k_cmdr_seite; }
std::span<const element_zeile> routen_seite() { return k_routen_seite; }
std::span<const element_zeile> raumschiff_routen_seite() { return k_raumschiff_routen_seite; }
std::span<const element_zeile> fc_routen_zusatz() { return k_fc_routen_zusatz; }
std::span<const element_zeile> haupt_tab_zusatz() { return k_haupt_tab_zusatz; }

}

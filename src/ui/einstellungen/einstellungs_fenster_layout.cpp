#include "ui/einstellungen/einstellungs_fenster_layout.h"

namespace einstellungs_fenster_layout {

namespace {

using enum element_art;

// clang-format off
constexpr element_zeile k_schritt0[] = {
    {"cell_klick", timer, "", 0, 0, 0, 0, 0, "", 0, "", "periode=10", "Action"},
    {"pb_aenderungen_uebernehmen", knopf, "", 0, 344, 552, 218, 20, "RB", 8, "aenderungen_uebernehmen", "", "Pressed,Opening"},
    {"pb_cancel_fraktionen_uebernahme", knopf, "", 0, 80, 552, 80, 20, "RB", 9, "Abbruch", "abbrechen", "Pressed,Opening"},
    {"tp_einstellungen_bck_grd", tab_rahmen, "", 0, 20, 11, 600, 518, "LT", 11, "", "rahmen=255,255,255;fuellung=121,121,121;ecke=0", "Opening"},
    {"tp_einstellungen", segment_knopf, "tp_einstellungen_bck_grd", 0, 20, 11, 572, 22, "LTR", 0, "Pers. Einstellungen\nBGS\nExploration\nRouten", "segment=139;anpassen;kein_tab", "Pressed,Opening"},
    {"tp_einstellungen_pp", seiten_feld, "tp_einstellungen_bck_grd", 0, 22, 31, 598, 496, "LTRB", 2, "", "seiten=4;kein_tab;transparent", "PanelChanged"},
    {"lb_bevorzugte_fraktionen", liste, "tp_einstellungen_pp", 1, 40, 87, 233, 276, "LT", 0, "W\u00e4hle bevorzugte Fraktionen aus", "spalten=1", "Opening,CellPressed"},
    {"Label1", label, "tp_einstellungen_pp", 1, 45, 52, 57, 20, "LT", 1, "Suche", "", "Opening"},
    {"tf_suche_fuer_fraktionen", textfeld, "tp_einstellungen_pp", 1, 106, 52, 167, 22, "LT", 2, "", "farbe=0,0,0;grund=255,255,255", "TextChanged"},
    {"GroupBox10", gruppe, "tp_einstellungen_pp", 2, 30, 376, 585, 143, "LT", 1, "Erkennung von Bodenkampfzonen", "", "Opening"},
    {"tf_bkz_min_wert", textfeld, "GroupBox10", 2, 335, 471, 70, 22, "LT", 0, "60000", "index=1;farbe=0,0,0;grund=255,255,255", "Opening"},
    {"Label13", label, "GroupBox10", 2, 42, 464, 281, 50, "LT", 1, "Hohe Bodenkampfzone, wenn der minimale Kopfgeldwert gr\u00f6\u00dfer ist als:", "mehrzeilig", "Opening"},
    {"Label15", label, "GroupBox10", 2, 417, 417, 184, 82, "LT", 2, "Alle Werte dazwischen werden als mittlere Bodenkampfzone interpretiert", "mehrzeilig", "Opening"},
    {"tf_bkz_min_wert", textfeld, "GroupBox10", 2, 335, 413, 70, 22, "LT", 3, "15000", "index=0;farbe=0,0,0;grund=255,255,255", "Opening"},
    {"Label11", label, "GroupBox10", 2, 42, 406, 288, 51, "LT", 4, "Leichte Bodenkampfzone, wenn der maximale Kopfgeldwert kleiner ist als:", "mehrzeilig", "Opening"},
    {"GroupBox9", gruppe, "tp_einstellungen_pp", 2, 30, 203, 585, 159, "LT", 2, "Erkennung von Raumkampfzonen", "", "Opening"},
    {"tf_rkz_min_wert", textfeld, "GroupBox9", 2, 110, 314, 52, 22, "LT", 0, "12", "index=2;farbe=0,0,0;grund=255,255,255", "Opening"},
    {"Label7", label, "GroupBox9", 2, 50, 314, 52, 20, "LT", 1, "hoch", "", "Opening"},
    {"tf_rkz_min_wert", textfeld, "GroupBox9", 2, 110, 289, 52, 22, "LT", 2, "9", "index=1;farbe=0,0,0;grund=255,255,255", "Opening"},
    {"Label8", label, "GroupBox9", 2, 50, 289, 52, 20, "LT", 3, "mittel", "", "Opening"},
    {"Label9", label, "GroupBox9", 2, 182, 263, 385, 88, "LT", 4, "Schwierigkeitsgrad wird mindestens mittel, wenn beim Anvisieren ein SpecOps-Ziel erkannt wird, \nhoch wenn ein Kapit\u00e4n anvisiert wird oder ein Megaschiff erkannt wird.", "mehrzeilig", "Opening"},
    {"tf_rkz_min_wert", textfeld, "GroupBox9", 2, 110, 263, 52, 22, "LT", 5, "5", "index=0;farbe=0,0,0;grund=255,255,255", "Opening"},
    {"Label6", label, "GroupBox9", 2, 50, 263, 52, 20, "LT", 6, "Niedrig", "", "Opening"},
    {"Label5", label, "GroupBox9", 2, 50, 239, 508, 22, "LT", 7, "Mindestanzahl bek\u00e4mpfter Ziele zur Erkennung der Schwierigkeit", "mehrzeilig", "Opening"},
    {"GroupBox8", gruppe, "tp_einstellungen_pp", 2, 30, 61, 585, 133, "LT", 3, "Allgemeine BGS Daten", "", "Opening"},
    {"cb_automatischer_tick", haken, "GroupBox8", 2, 40, 137, 20, 20, "LT", 0, "", "", "Opening,MouseEnter,MouseExit"},
    {"cb_kaufpreise_mit_berechnen", haken, "GroupBox8", 2, 40, 112, 20, 20, "LT", 1, "", "", "Opening,MouseEnter,MouseExit"},
    {"tf_faktor_ueber_demand", textfeld, "GroupBox8", 2, 398, 87, 45, 22, "LT", 2, "0,5", "maske=#.#;format=#.#;farbe=0,0,0;grund=255,255,255", "Opening"},
    {"cb_markt_ueber_demand_mlpl", haken, "GroupBox8", 2, 40, 87, 20, 20, "LT", 3, "", "", "Opening,MouseEnter,MouseExit"},
    {"cb_markt_ueber_demand_mlpl_tx", label, "GroupBox8", 2, 59, 87, 335, 20, "LT", 4, "Nutze bei Verkauf \u00fcber Nachfrage den Faktor :", "", "Opening,MouseDown,MouseEnter,MouseExit"},
};

constexpr element_zeile k_schritt1[] = {
    {"cb_kaufpreise_mit_berechnen_tx", label, "GroupBox8", 2, 59, 112, 490, 20, "LT", 5, "Kaufpreise den Gewinnen zurechnen (ab Odyssey upd. 10)", "", "Opening,MouseDown,MouseEnter,MouseExit"},
    {"cb_automatischer_tick_tx", label, "GroupBox8", 2, 59, 137, 276, 20, "LT", 6, "Automatisch einen Tick erzeugen nach", "", "Opening,MouseDown,MouseEnter,MouseExit"},
    {"cb_zusatzfenster_fehlenden_waren_zeigen", haken, "GroupBox8", 2, 40, 162, 20, 20, "LT", 7, "", "", "ValueChanged,Opening,MouseEnter,MouseExit"},
    {"cb_zusatzfenster_fehlenden_waren_zeigen_tx", label, "GroupBox8", 2, 59, 162, 456, 20, "LT", 8, "Fenster fehlende Waren autom. zeigen. Fenster autom. schliessen nach :", "", "Opening,MouseDown,MouseEnter,MouseExit"},
    {"tf_waren_wdw_schliess_zeit", textfeld, "GroupBox8", 2, 527, 162, 39, 22, "LT", 9, "120", "rechts;maske=###;format=###;farbe=0,0,0;grund=255,255,255", "Opening"},
    {"Label25", label, "GroupBox8", 2, 570, 162, 36, 20, "LT", 10, "Sek.", "", "Opening"},
    {"tf_tick_stunden", textfeld, "GroupBox8", 2, 345, 137, 34, 22, "LT", 11, "32", "aus;rechts;maske=##;format=##;farbe=0,0,0;grund=255,255,255", "Opening"},
    {"cb_automatischer_tick_erg", label, "GroupBox8", 2, 387, 137, 154, 20, "LT", 12, "Stunden ohne Tick", "", "Opening"},
    {"GroupBox13", gruppe, "tp_einstellungen_pp", 4, 30, 270, 580, 108, "LT", 0, "FC-Routen", "", "Opening"},
    {"cb_fc_ansage_spung_eingeleitet", haken, "GroupBox13", 4, 50, 318, 20, 20, "LT", 1, "", "", "Opening,MouseEnter,MouseExit"},
    {"cb_fc_ansage_spung_eingeleitet_tx", label, "GroupBox13", 4, 71, 318, 414, 20, "LT", 2, "Sprachansage \"FC-Sprung wurde eingeleitet\" erlauben", "", "Opening,MouseDown,MouseEnter,MouseExit"},
    {"cb_fc_ansage_spungbereit", haken, "GroupBox13", 4, 50, 345, 20, 20, "LT", 3, "", "", "Opening,MouseEnter,MouseExit"},
    {"cb_fc_ansage_spungbereit_tx", label, "GroupBox13", 4, 71, 345, 414, 20, "LT", 4, "Sprachansage \"FC ist wieder Sprungbereit\" erlauben", "", "Opening,MouseDown,MouseEnter,MouseExit"},
    {"cb_fc_srungfenster_autom_zeigen", haken, "GroupBox13", 4, 50, 295, 20, 20, "LT", 5, "", "", "Opening,MouseEnter,MouseExit"},
    {"cb_fc_srungfenster_autom_zeigen_tx", label, "GroupBox13", 4, 71, 295, 414, 20, "LT", 6, "FC-Sprungfenster automatisch \u00f6ffnen", "", "Opening,MouseDown,MouseEnter,MouseExit"},
    {"GroupBox12", gruppe, "tp_einstellungen_pp", 4, 30, 49, 580, 198, "LT", 3, "Raumschiff- und Planetenrouten", "", "Opening"},
    {"Label17", label, "GroupBox12", 4, 254, 74, 349, 20, "LT", 0, "Spr\u00fcngen tempor\u00e4r \u00fcbernehmen und anzeigen", "", "Opening"},
    {"Label16", label, "GroupBox12", 4, 38, 74, 166, 20, "LT", 1, "Aktuelle Elite Route ab  ", "", "Opening"},
    {"tf_min_wert_fuer_sprunganz", textfeld, "GroupBox12", 4, 207, 74, 39, 20, "LT", 2, "5", "zentriert;max=3;maske=###;farbe=0,0,0;grund=255,255,255", "Opening"},
    {"cb_kursfenster_anzeigen", haken, "GroupBox12", 4, 37, 101, 20, 20, "LT", 3, "", "", "Opening,MouseEnter,MouseExit"},
    {"cb_nxt_wp_waehlen_tx", label, "GroupBox12", 4, 58, 133, 297, 72, "LT", 4, "N\u00e4chsten Wegpunkt auf Planeten automatisch w\u00e4hlen, wenn Abstand zum akt. WP kleiner ist als:", "mehrzeilig", "Opening,MouseDown,MouseEnter,MouseExit"},
    {"cb_nxt_wp_waehlen", haken, "GroupBox12", 4, 37, 140, 20, 24, "LT", 5, "", "", "Opening,MouseEnter,MouseExit"},
    {"tf_min_abst_fuer_srv", textfeld, "GroupBox12", 4, 367, 133, 60, 20, "LT", 6, "100", "rechts;max=3;maske=###;farbe=0,0,0;grund=255,255,255", "Opening"},
    {"tf_min_abst_fuer_raumschiff", textfeld, "GroupBox12", 4, 367, 167, 60, 20, "LT", 7, "2500", "rechts;max=4;maske=#####;farbe=0,0,0;grund=255,255,255", "Opening"},
    {"Label21", label, "GroupBox12", 4, 437, 167, 156, 20, "LT", 8, "m im Raumschiff", "", "Opening"},
    {"Label20", label, "GroupBox12", 4, 437, 133, 156, 20, "LT", 9, "m im SRV / zu Fu\u00df", "", "Opening"},
    {"cb_bio_scans_als_route_speichern", haken, "GroupBox12", 4, 37, 214, 20, 20, "LT", 10, "", "", "Opening,MouseEnter,MouseExit"},
    {"Label22", label, "GroupBox12", 4, 350, 214, 69, 21, "LT", 11, "maximal", "rechts", "Opening"},
    {"tf_max_anz_bio_scan_routen", textfeld, "GroupBox12", 4, 424, 214, 32, 20, "LT", 12, "15", "rechts;maske=##;farbe=0,0,0;grund=255,255,255", "Opening"},
    {"Label23", label, "GroupBox12", 4, 465, 214, 140, 20, "LT", 13, "Routen speichern", "", "Opening"},
};

constexpr element_zeile k_schritt2[] = {
    {"cb_bio_scans_als_route_speichern_tx", label, "GroupBox12", 4, 58, 214, 287, 20, "LT", 14, "Bio-Scans als Planetenroute speichern", "", "Opening,MouseDown,MouseEnter,MouseExit"},
    {"cb_kursfenster_anzeigen_tx", label, "GroupBox12", 4, 58, 101, 472, 20, "LT", 15, "Kompassfenster bei Ann\u00e4herung an einen Planeten automatisch anzeigen", "", "Opening,MouseDown,MouseEnter,MouseExit"},
    {"bb_hilfe_einst_interressante_planeten1", bevel_knopf, "GroupBox12", 4, 577, 101, 22, 22, "LT", 16, "", "groesse=12;bild=fragezeichen_gelb", "Pressed,Opening"},
    {"GroupBox5", gruppe, "tp_einstellungen_pp", 3, 44, 52, 557, 224, "LT", 3, "Explorations- und  Anzeigeeinstellungen generell und f\u00fcr Systeme", "", "Opening"},
    {"dl_planeten_min_wert", label, "GroupBox5", 3, 53, 84, 338, 20, "LT", 0, "Mindestwert von Planeten f\u00fcr Extraanzeige:", "", "Opening"},
    {"tf_min_wert_fuer_planeten_extra_anz", textfeld, "GroupBox5", 3, 395, 84, 92, 20, "LT", 2, "", "max=8;maske=########;farbe=0,0,0;grund=255,255,255", "Opening"},
    {"cb_zusatzfenster_expl_dat_perm_zeigen", haken, "GroupBox5", 3, 79, 140, 20, 20, "LT", 5, "", "", "ValueChanged,Opening,MouseEnter,MouseExit"},
    {"cb_sprachansage_unentdeckt_tx", label, "GroupBox5", 3, 76, 168, 509, 20, "LT", 6, "Sprachansage \"System ist unendeckt\" bei unentdeckten Systemen erlauben", "", "Opening,MouseDown,MouseEnter,MouseExit"},
    {"cb_sprachansage_unentdeckt", haken, "GroupBox5", 3, 55, 168, 20, 20, "LT", 7, "", "transparent", "MouseEnter,MouseExit,Opening"},
    {"cb_zusatzfenster_expl_dat_zeigen_tx", label, "GroupBox5", 3, 74, 114, 499, 20, "LT", 8, "Zusatzfenster Explorationsdaten anzeigen, wenn Daten vorhanden sind", "", "Opening,MouseDown,MouseEnter,MouseExit"},
    {"cb_zusatzfenster_expl_dat_zeigen", haken, "GroupBox5", 3, 53, 114, 20, 20, "LT", 9, "", "transparent", "MouseEnter,MouseExit,ValueChanged,Opening"},
    {"cb_zusatzfenster_expl_dat_perm_zeigen_tx", label, "GroupBox5", 3, 100, 140, 403, 20, "LT", 10, "Zusatzfenster Explorationsdaten dauerhaft anzeigen", "", "Opening,MouseDown,MouseEnter,MouseExit"},
    {"cb_entdeckungszust_in_farbe_darstellen", haken, "GroupBox5", 3, 56, 204, 20, 20, "LT", 11, "", "transparent", "MouseEnter,MouseExit,Opening"},
    {"cb_entdeckungszust_in_farbe_darstellen_tx", label, "GroupBox5", 3, 77, 197, 510, 68, "LT", 12, "Darstellung des Wertes eines Planeten im Tab Exploration in Farbe mit:\nschwarz/wei\u00df=unentdeckt, blau=entdeckt, gelb=gemappt, gr\u00fcn=selbst gemappt", "mehrzeilig", "Opening,MouseDown,MouseEnter,MouseExit"},
    {"bb_hilfe_einst_interressante_planeten", bevel_knopf, "GroupBox5", 3, 577, 116, 22, 22, "LT", 13, "", "groesse=12;bild=fragezeichen_gelb", "Pressed,Opening"},
    {"GroupBox1", gruppe, "tp_einstellungen_pp", 3, 41, 289, 560, 186, "LT", 4, "Explorations Einstellungen f\u00fcr Bio-Daten", "", "Opening"},
    {"cb_zusatzfenster_bio_dat_im_syst_zeigen", haken, "GroupBox1", 3, 63, 374, 20, 20, "LT", 0, "", "", "ValueChanged,Opening,MouseEnter,MouseExit"},
    {"cb_zusatzfenster_bio_dat_im_syst_zeigen_tx", label, "GroupBox1", 3, 84, 374, 308, 20, "LT", 1, "Zusatzfenster Bio-Daten im System anzeigen.", "", "Opening,MouseDown,MouseEnter,MouseExit"},
    {"tf_min_wert_fuer_biosign_extra_anz", textfeld, "GroupBox1", 3, 508, 324, 40, 20, "LT", 2, "", "max=2;maske=##;farbe=0,0,0;grund=255,255,255", "Opening"},
    {"dl_bio_sign_min_wert", label, "GroupBox1", 3, 51, 324, 452, 20, "LT", 3, "Mindestanzahl von Biosignalen auf Planeten f\u00fcr Extraanzeige:", "", "Opening"},
    {"cb_zusatzfenster_bio_dat_auf_planet_zeigen_tx", label, "GroupBox1", 3, 84, 404, 311, 20, "LT", 4, "Zusatzfenster Bio-Daten auf Planet anzeigen.", "", "Opening,MouseDown,MouseEnter,MouseExit"},
    {"cb_zusatzfenster_bio_dat_auf_planet_zeigen", haken, "GroupBox1", 3, 63, 404, 20, 20, "LT", 5, "", "", "ValueChanged,Opening,MouseEnter,MouseExit"},
    {"Label24", label, "GroupBox1", 3, 409, 379, 185, 83, "LT", 6, "Beide Anzeigen \u00f6ffnen nur, wenn Zusatzfenster Explorationsdaten gezeigt wird (zur Zeit).", "mehrzeilig;farbe=255,0,0", "Opening"},
    {"cb_bio_daten_ermitteln_erlauben", haken, "GroupBox1", 3, 49, 351, 20, 20, "LT", 7, "", "", "ValueChanged,Opening,MouseEnter,MouseExit"},
    {"cb_bio_daten_ermitteln_erlauben_tx", label, "GroupBox1", 3, 70, 351, 393, 20, "LT", 8, "Ermittlung der m\u00f6glichen Bio's im System erlauben", "", "Opening,MouseDown,MouseEnter,MouseExit"},
    {"bb_hilfe_einst_erkennung_bkz_rkz1", bevel_knopf, "GroupBox1", 3, 572, 351, 22, 22, "LT", 9, "", "groesse=12;bild=fragezeichen_gelb", "Pressed,Opening"},
    {"GroupBox3", gruppe, "tp_einstellungen_pp", 4, 30, 397, 580, 66, "LT", 4, "Downloadordner f\u00fcr Spansh", "", "Opening"},
    {"tl_pfad_download_ordner", label, "GroupBox3", 4, 221, 428, 377, 20, "LT", 0, "DownloadOrdner", "", "Opening"},
    {"Button1", knopf, "GroupBox3", 4, 48, 428, 158, 20, "LT", 1, "Ordnerauswahl", "", "Pressed,Opening"},
    {"GroupBox14", gruppe, "tp_einstellungen_pp", 1, 42, 375, 512, 141, "LT", 3, "Anzeigeoptionen", "", "Opening"},
};

constexpr element_zeile k_schritt3[] = {
    {"Label26", label, "GroupBox14", 1, 429, 436, 38, 20, "LT", 0, "Min.", "", "Opening"},
    {"tf_zeit_fael_mis_zeigen", textfeld, "GroupBox14", 1, 385, 436, 37, 22, "LT", 1, "", "zentriert;max=3;maske=###;farbe=0,0,0;grund=255,255,255", "Opening"},
    {"cb_zeige_fael_mis_fens_tx", label, "GroupBox14", 1, 67, 436, 310, 20, "LT", 2, "Zeige f\u00e4llige Missionen nach Programstart f\u00fcr:", "", "Opening,MouseDown,MouseEnter,MouseExit"},
    {"cb_zeige_fael_mis_fens", haken, "GroupBox14", 1, 48, 436, 20, 20, "LT", 3, "", "", "Opening,MouseEnter,MouseExit"},
    {"Label27", label, "GroupBox14", 1, 52, 403, 156, 20, "LT", 5, "Starttab ausw\u00e4hlen", "", "Opening"},
    {"cb_zeige_prospector_fens_tx", label, "GroupBox14", 1, 68, 468, 316, 20, "LT", 6, "Zeige Prospektorfenster beim Mining", "", "Opening,MouseDown,MouseEnter,MouseExit"},
    {"cb_zeige_prospector_fens", haken, "GroupBox14", 1, 49, 468, 20, 20, "LT", 7, "", "", "Opening,MouseEnter,MouseExit"},
    {"cb_alte_prospektordaten_an_stelle_1_tx", label, "GroupBox14", 1, 99, 489, 335, 20, "LT", 8, "\u00c4lteste Prospektordaten an erster Stelle", "", "Opening,MouseDown,MouseEnter,MouseExit"},
    {"cb_alte_prospektordaten_an_stelle_1", haken, "GroupBox14", 1, 80, 489, 20, 20, "LT", 9, "", "", "Opening,MouseEnter,MouseExit"},
    {"bb_hilfe_einst_prospektorfenster", bevel_knopf, "GroupBox14", 1, 394, 466, 22, 22, "LT", 10, "", "groesse=12;bild=fragezeichen_gelb", "Pressed,Opening"},
    {"bb_hilfe_einst_missionswaren", bevel_knopf, "GroupBox14", 1, 471, 436, 22, 22, "LT", 11, "", "groesse=12;bild=fragezeichen_gelb", "Pressed,Opening"},
    {"bb_hilfe_einst_erkennung_bkz_rkz", bevel_knopf, "tp_einstellungen_pp", 2, 596, 198, 22, 22, "LT", 4, "", "groesse=12;bild=fragezeichen_gelb", "Pressed,Opening"},
    {"GroupBox15", gruppe, "tp_einstellungen_pp", 1, 285, 51, 325, 196, "LT", 4, "Einstellungen zu Spielernachrichten", "", "Opening"},
    {"pb_test_ton", knopf, "GroupBox15", 1, 297, 205, 60, 20, "LT", 1, "Test", "", "Pressed"},
    {"la_test_ton_ergebnis", label, "GroupBox15", 1, 361, 194, 245, 52, "LT", 18, "", "mehrzeilig", "Opening"},
    {"dl_auswahl_ton", label, "GroupBox15", 1, 315, 121, 108, 20, "LT", 3, "W\u00e4hle Ton aus:", "", "Opening"},
    {"rb_ton_bei_spieler_nachricht_tx", label, "GroupBox15", 1, 317, 96, 289, 20, "LT", 4, "Ton bei direkter Spielernachricht abspielen", "index=1", "Opening,MouseDown,MouseEnter,MouseExit"},
    {"rb_ton_bei_spieler_nachricht_tx", label, "GroupBox15", 1, 317, 173, 253, 20, "LT", 5, "Spielernachricht vorlesen", "index=3", "Opening,MouseDown,MouseEnter,MouseExit"},
    {"rb_ton_bei_spieler_nachricht_tx", label, "GroupBox15", 1, 317, 146, 273, 20, "LT", 10, "Ansage \"Nachricht von Spieler xyz\" ", "index=2", "Opening,MouseDown,MouseEnter,MouseExit"},
    {"pu_ton_auswahl_fue_spielernachricht", popup, "GroupBox15", 1, 426, 121, 175, 20, "LT", 11, "", "", "Opening"},
    {"rb_ton_bei_spieler_nachricht_tx", label, "GroupBox15", 1, 317, 74, 284, 20, "LT", 13, "Keine Reaktion bei Spielernachricht ", "index=0", "Opening,MouseDown,MouseEnter,MouseExit"},
    {"rb_ton_bei_spieler_nachricht", radio, "GroupBox15", 1, 297, 173, 20, 20, "LT", 14, "", "index=3", "MouseEnter,MouseExit,ValueChanged"},
    {"rb_ton_bei_spieler_nachricht", radio, "GroupBox15", 1, 297, 146, 20, 20, "LT", 15, "", "index=2", "MouseEnter,MouseExit,ValueChanged"},
    {"rb_ton_bei_spieler_nachricht", radio, "GroupBox15", 1, 297, 96, 20, 20, "LT", 16, "", "index=1", "MouseEnter,MouseExit,ValueChanged"},
    {"rb_ton_bei_spieler_nachricht", radio, "GroupBox15", 1, 297, 74, 20, 20, "LT", 17, "", "index=0", "MouseEnter,MouseExit,ValueChanged"},
    {"pu_start_tab_auswaehlen", popup, "tp_einstellungen_pp", 1, 217, 404, 295, 20, "LT", 5, "", "", "Opening"},
    {"GroupBox16", gruppe, "tp_einstellungen_pp", 1, 285, 255, 325, 110, "LT", 6, "Darstellungsoptionen", "", "Opening"},
    {"Label28", label, "GroupBox16", 1, 296, 282, 143, 20, "LT", 0, "W\u00e4hle Fontgr\u00f6\u00dfe", "", "Opening"},
    {"pu_fontgroesse", popup, "GroupBox16", 1, 451, 282, 76, 20, "LT", 1, "", "", "Opening"},
    {"Label29", label, "GroupBox16", 1, 296, 310, 303, 41, "LT", 2, "Komplette \u00c4nderung erfolgt erst nach Programmneustart", "mehrzeilig;zentriert", "Opening"},
    {"bb_hilfe_einst_gesamt", bevel_knopf, "tp_einstellungen_bck_grd", 0, 596, 11, 22, 22, "LT", 3, "", "groesse=12;bild=Fragezeichen24x24", "Pressed,Opening"},
};
// clang-format on

}

std::span<const element_zeile> CreateControls0() { return k_schritt0; }
std::span<const element_zeile> CreateControls1() { return k_schritt1; }
std::span<const element_zeile> CreateControls2() { return k_schritt2; }
std::span<const element_zeile> CreateControls3() { return k_schritt3; }

}

#pragma once
// The German texts of the user interface, and the display texts of the game's internal names.
//
// Code that puts a shared text on a control or into a message reads `e_alle_texte` at the index
// held by the text's constant; it never spells the text itself. The list is filled once by the
// start-up set-up before any window or worker thread exists and is only read afterwards, so
// readers take no lock.
//
// The indexes are part of the interface: some readers address entries by their numbers, so no
// entry is ever moved, removed or inserted between others.

#include "core/ed_kolonisierung.h"
#include "core/textdaten_zustand.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace Textdaten {

// ---- the text table ----
// Empty until `definiere_texte` has run; afterwards exactly `k_anzahl_texte` entries.
extern QStringList e_alle_texte; // kein Modulzustand: filled once from the constant table, the same after every fill
inline constexpr qint64 k_anzahl_texte = 271;

// "BIO Gesamtwert" (the same text as entry 21); empty until the set-up.
extern QString k_txt_bio_gesamtwert; // kein Modulzustand: filled once with the text table
// The one-character text of code 8, a separator inside the records of the data files;
// empty until the set-up.
extern QString k_txt_trenner8; // kein Modulzustand: filled once with the text table

// The set-up of the module: the two texts above, then the table. Called once by the start-up
// set-up; calling it again rebuilds the same table.
void definiere_texte();
// Fills `e_alle_texte` with every text at its fixed index.
void definiere_texte_in_arrray();

// The entry at `index`; throws std::out_of_range for an index outside the table (a programming
// error, never undefined behaviour).
const QString& wtxt(qint64 index);
// The entry at `index`, or `vorgabe` when the index lies outside the table or its entry is
// empty: for texts that may be needed before the table is filled (start-up, error reports,
// which must never fail themselves).
QString wtxt_oder(qint64 index, const QString& vorgabe);

// The index of each entry. A name ending in `_dp` marks a text that ends in a colon, one ending
// in `_pkt` a text that ends in a point. Entries 57 ("KGB und dazugehörige Daten") and 177 (the
// empty text) have no constant.
inline constexpr qint64 k_wtxt_speichern = 0;
inline constexpr qint64 k_wtxt_beendete_Missionen = 1;
inline constexpr qint64 k_wtxt_flottentraegerdaten = 2;
inline constexpr qint64 k_wtxt_Allgemein = 3;
inline constexpr qint64 k_wtxt_Kopfgeldbescheinigungen = 4;
inline constexpr qint64 k_wtxt_Kampfbelohnungen = 5;
inline constexpr qint64 k_wtxt_Biologische_Daten = 6;
inline constexpr qint64 k_wtxt_Codex_Daten = 7;
inline constexpr qint64 k_wtxt_Sternsystem_Daten = 8;
inline constexpr qint64 k_wtxt_fc_sprung_abgebrochen = 9;
inline constexpr qint64 k_wtxt_keins_angewaehlt = 10;
inline constexpr qint64 k_wtxt_route = 11;
inline constexpr qint64 k_wtxt_erfolgreich_geladen = 12;
inline constexpr qint64 k_wtxt_naechstes_ziel_kopieren = 13;
inline constexpr qint64 k_wtxt_Distanz = 14;
inline constexpr qint64 k_wtxt_Restdistanz = 15;
inline constexpr qint64 k_wtxt_Markt = 16;
inline constexpr qint64 k_wtxt_Tank = 17;
inline constexpr qint64 k_wtxt_Verbrauch = 18;
inline constexpr qint64 k_wtxt_Spruenge = 19;
inline constexpr qint64 k_wtxt_ucc_gesamtwert = 20;
inline constexpr qint64 k_wtxt_Bio_Gesamtwert = 21;
inline constexpr qint64 k_wtxt_abbruch = 22;
inline constexpr qint64 k_wtxt_Aenderungen_uebernehmen = 23;
inline constexpr qint64 k_wtxt_aktive_Missionen = 24;
inline constexpr qint64 k_wtxt_aktueller_cmdr_dp = 25;
inline constexpr qint64 k_wtxt_Zeit_im_Spiel_dp = 26;
inline constexpr qint64 k_wtxt_Alle_Fraktionen_deselektieren = 27;
inline constexpr qint64 k_wtxt_Alle_Fraktionen_selektieren = 28;
inline constexpr qint64 k_wtxt_alle_sternensysteme_deselektieren = 29;
inline constexpr qint64 k_wtxt_alle_sternensysteme_selektieren = 30;
inline constexpr qint64 k_wtxt_am = 31;
inline constexpr qint64 k_wtxt_an_tarrowby_senden = 32;
inline constexpr qint64 k_wtxt_Auswahl_uebernehmen = 33;
inline constexpr qint64 k_wtxt_bevorzugte_Fraktionen_anzeigen = 34;
inline constexpr qint64 k_wtxt_BGS_Auswertung = 35;
inline constexpr qint64 k_wtxt_bgs_betrag = 36;
inline constexpr qint64 k_wtxt_bgs_kaufpreis_anrechnen = 37;
inline constexpr qint64 k_wtxt_cmdr_daten = 38;
inline constexpr qint64 k_wtxt_Datei_nicht_gefunden_dp = 39;
inline constexpr qint64 k_wtxt_Daten = 40;
inline constexpr qint64 k_wtxt_Datenauswertung = 41;
inline constexpr qint64 k_wtxt_Datenbearbeitung = 42;
inline constexpr qint64 k_wtxt_RAVAZI_Datenbank = 43;
inline constexpr qint64 k_wtxt_Einstellungen = 44;
inline constexpr qint64 k_wtxt_Exobiologie = 45;
inline constexpr qint64 k_wtxt_Exploration = 46;
inline constexpr qint64 k_wtxt_Suche_Events_plus_1_Beispiel = 47;
inline constexpr qint64 k_wtxt_fehler_aufgetreten = 48;
inline constexpr qint64 k_wtxt_fehler_ist_dp = 49;
inline constexpr qint64 k_wtxt_Fortschritt = 50;
inline constexpr qint64 k_wtxt_Ingenieursfortschritt = 51;
inline constexpr qint64 k_wtxt_item_loeschen = 52;
inline constexpr qint64 k_wtxt_Kategorie = 53;
inline constexpr qint64 k_wtxt_keiner_gew_dp = 54;
inline constexpr qint64 k_wtxt_Keine_Auswahl = 55;
inline constexpr qint64 k_wtxt_keine_Datenbank_geoeffnet = 56;
inline constexpr qint64 k_wtxt_Kopiere_fuer_Discord = 58;
inline constexpr qint64 k_wtxt_letztes_event = 59;
inline constexpr qint64 k_wtxt_Materialien = 60;
inline constexpr qint64 k_wtxt_missionen = 61;
inline constexpr qint64 k_wtxt_mission_erfolgreich_beenden = 62;
inline constexpr qint64 k_wtxt_Mission_fehlgeschlagen = 63;
inline constexpr qint64 k_wtxt_Mission_verwerfen_loeschen = 64;
inline constexpr qint64 k_wtxt_name = 65;
inline constexpr qint64 k_wtxt_neuer_eintrag = 66;
inline constexpr qint64 k_wtxt_ohne = 67;
inline constexpr qint64 k_wtxt_programm_starten = 68;
inline constexpr qint64 k_wtxt_Raenge = 69;
inline constexpr qint64 k_w_txt_region = 70;
inline constexpr qint64 k_wtxt_Rucksack = 71;
inline constexpr qint64 k_wtxt_Schifflager = 72;
inline constexpr qint64 k_wtxt_Spalten_anzeigen = 73;
inline constexpr qint64 k_wtxt_position = 74;
inline constexpr qint64 k_wtxt_Statistik = 75;
inline constexpr qint64 k_wtxt_Sternensystem_nicht_gefunden_dp = 76;
inline constexpr qint64 k_wtxt_suche = 77;
inline constexpr qint64 k_wtxt_System = 78;
inline constexpr qint64 k_wtxt_Tickauswahl = 79;
inline constexpr qint64 k_wtxt_tickdauer_bis = 80;
inline constexpr qint64 k_wtxt_typ = 81;
inline constexpr qint64 k_wtxt_Uebersicht = 82;
inline constexpr qint64 k_wtxt_um = 83;
inline constexpr qint64 k_wtxt_Unterkategorie = 84;
inline constexpr qint64 k_wtxt_waehle_bevz_frakt_aus = 85;
inline constexpr qint64 k_wtxt_waehle_datenbank = 86;
inline constexpr qint64 k_wtxt_waehle_Rohdaten = 87;
inline constexpr qint64 k_wtxt_Zeige_Files_von_bis = 88;
inline constexpr qint64 k_wtxt_zeilenanzahl = 89;
inline constexpr qint64 k_wtxt_zeitzone = 90;
inline constexpr qint64 k_wtxt_Importiere_Route = 91;
inline constexpr qint64 k_wtxt_Exportiere_Route = 92;
inline constexpr qint64 k_wtxt_Als_Tab_getrennter_Text = 93;
inline constexpr qint64 k_wtxt_Im_internen_Format = 94;
inline constexpr qint64 k_wtxt_Wegpunktroute_speichern = 95;
inline constexpr qint64 k_wtxt_Wegpunktroute_im_internen_format_exportieren = 96;
inline constexpr qint64 k_wtxt_Wegpunktroute_als_tab_format_exportieren = 97;
inline constexpr qint64 k_wtxt_alle_fraktionen_abkuerzen = 98;
inline constexpr qint64 k_wtxt_Anzahl_aktiver_Missionen = 99;
inline constexpr qint64 k_wtxt_Missionen_anzeigen_fuer_Cmdr = 100;
inline constexpr qint64 k_wtxt_Gesamtwert = 101;
inline constexpr qint64 k_wtxt_Route_wird_ausgefuehrt = 102;
inline constexpr qint64 k_wtxt_akt_Nav_Route_laden_und_darstellen = 103;
inline constexpr qint64 k_wtxt_FC_Route_wird_ausgefuehrt = 104;
inline constexpr qint64 k_wtxt_FC_Sprungfenster_zeigen = 105;
inline constexpr qint64 k_wtxt_Zeige_Kompassfenster_automatisch = 106;
inline constexpr qint64 k_wtxt_WP_Peilung_statt_Kurs_anzeigen = 107;
inline constexpr qint64 k_wtxt_WP_Eingaben_fuer_Verbrauchsberechnung = 108;
inline constexpr qint64 k_wtxt_Tritium_im_Markt = 109;
inline constexpr qint64 k_wtxt_System_ist_unentdeckt_bei_unentdeckten_Systemen = 110;
inline constexpr qint64 k_wtxt_Zusatzfenster_Explorationsdaten_anzeigen_wenn_Daten_vorhanden_sind = 111;
inline constexpr qint64 k_wtxt_missionsuebersicht_in_extra_fenster = 112;
inline constexpr qint64 k_wtxt_Ermittelte_Daten_in_Datei_speichern = 113;
inline constexpr qint64 k_wtxt_FC_Sprung_wurde_eingeleitet = 114;
inline constexpr qint64 k_wtxt_sprachansage = 115;
inline constexpr qint64 k_wtxt_erlauben = 116;
inline constexpr qint64 k_wtxt_FC_ist_wieder_Sprungbereit = 117;
inline constexpr qint64 k_wtxt_routen = 118;
inline constexpr qint64 k_wtxt_zeige_faellige_missionen_nach_start = 119;
inline constexpr qint64 k_wtxt_missionen_mit_akt_cmdr = 120;
inline constexpr qint64 k_wtxt_missionen_mit_allen_cmdr = 121;
inline constexpr qint64 k_wtxt_anzeige_optionen = 122;
inline constexpr qint64 k_wtxt_Fenster_oeffnen = 123;
inline constexpr qint64 k_wtxt_route_als_tab_format_exportieren = 124;
inline constexpr qint64 k_wtxt_fc_route_speichern = 125;
inline constexpr qint64 k_wtxt_rs_route_speichern = 126;
inline constexpr qint64 k_wtxt_Besonderheiten = 127;
inline constexpr qint64 k_wtxt_Bios = 128;
inline constexpr qint64 k_wtxt_Alle_Systeme = 129;
inline constexpr qint64 k_wtxt_oben = 130;
inline constexpr qint64 k_wtxt_links = 131;
inline constexpr qint64 k_wtxt_hoehe = 132;
inline constexpr qint64 k_wtxt_Breite = 133;
inline constexpr qint64 k_wtxt_uebernehmen = 134;
inline constexpr qint64 k_wtxt_als_Default_uebernehmen = 135;
inline constexpr qint64 k_wtxt_Auf_Fenster_anwenden = 136;
inline constexpr qint64 k_wtxt_bei_prgst_immer_fenster_def_setzen = 137;
inline constexpr qint64 k_wtxt_Ausgewaehltes_Fenster_oeffnen = 138;
inline constexpr qint64 k_wtxt_luftdruck = 139;
inline constexpr qint64 k_wtxt_Entfernung_in_m = 140;
inline constexpr qint64 k_wtxt_Schwerkraft = 141;
inline constexpr qint64 k_wtxt_Temperatur_in_K = 142;
inline constexpr qint64 k_wtxt_Lade_Bio_Daten = 143;
inline constexpr qint64 k_wtxt_Loeschen_aller_temporaeren_dp = 144;
inline constexpr qint64 k_wtxt_Raumschiffrouten = 145;
inline constexpr qint64 k_wtxt_Planetenrouten = 146;
inline constexpr qint64 k_wtxt_Programmfehler_seit_der_letzten_Anzeige = 147;
inline constexpr qint64 k_wtxt_Reputation = 148;
inline constexpr qint64 k_wtxt_Keine_Daten_verfuegbar = 149;
inline constexpr qint64 k_wtxt_Stand_vom_dp = 150;
inline constexpr qint64 k_wtxt_Kopfgelder_auf_die_fehler_in_elite = 151;
inline constexpr qint64 k_wtxt_fehleranz_keine_verbindung_BGS_app = 152;
inline constexpr qint64 k_wtxt_Mission = 153;
inline constexpr qint64 k_wtxt_fehleranz_inkorrekte_BGS_Auswertung = 154;
inline constexpr qint64 k_wtxt_fehleranz_bei_ausvertung_event = 155;
inline constexpr qint64 k_wtxt_Programm_beenden = 156;
inline constexpr qint64 k_wtxt_Trotzdem_Starten = 157;
inline constexpr qint64 k_wtxt_programm_laeuft_2_mal = 158;
inline constexpr qint64 k_wtxt_programm_laeuft_schon = 159;
inline constexpr qint64 k_wtxt_Abgabe_kgb_fraktion_fehlt = 160;
inline constexpr qint64 k_wtxt_interne_kgb_nicht_loeschen = 161;
inline constexpr qint64 k_wtxt_Abgabe_cb_fraktion_fehlt = 162;
inline constexpr qint64 k_wtxt_interne_cb_nicht_loeschen = 163;
inline constexpr qint64 k_wtxt_Einloesen_von_Kopfgeldern = 164;
inline constexpr qint64 k_wtxt_Einloesen_von_Kampfbelohnungen = 165;
inline constexpr qint64 k_wtxt_Handelsbeteiligungen = 166;
inline constexpr qint64 k_wtxt_Verkauf_von_Codexdaten = 167;
inline constexpr qint64 k_wtxt_Achtung_neuer_Tick_am = 168;
inline constexpr qint64 k_wtxt_Unbekannt = 169;
inline constexpr qint64 k_wtxt_Position_gespeichert = 170;
inline constexpr qint64 k_wtxt_aktuelle_Position_speichern = 171;
inline constexpr qint64 k_wtxt_und = 172;
inline constexpr qint64 k_wtxt_Neuer_Tick_wurde_automatisch_generiert = 173;
inline constexpr qint64 k_wtxt_Automatische_tickerzeugung_bei_Programmstart = 174;
inline constexpr qint64 k_wtxt_Stunden_ohne_Tick = 175;
inline constexpr qint64 k_wtxt_Sonnenkl_pkt = 176;
inline constexpr qint64 k_wtxt_Lat = 178;
inline constexpr qint64 k_wtxt_Lng = 179;
inline constexpr qint64 k_wtxt_Plg_Abst = 180;
inline constexpr qint64 k_wtxt_Bemerkung = 181;
inline constexpr qint64 k_wtxt_Laenge = 182;
inline constexpr qint64 k_wtxt_Nr_pkt = 183;
inline constexpr qint64 k_wtxt_Lade_Datei = 184;
inline constexpr qint64 k_wtxt_Loeschen_von = 185;
inline constexpr qint64 k_wtxt_fehlgeschlagen = 186;
inline constexpr qint64 k_wtxt_fehler_loschen_ucc_etc_daten = 187;
inline constexpr qint64 k_wtxt_planet = 188;
inline constexpr qint64 k_wtxt_WP_Distanz = 189;
inline constexpr qint64 k_wtxt_fenster_titel_startanz_flg_missionen = 190;
inline constexpr qint64 k_wtxt_importiere = 191;
inline constexpr qint64 k_wtxt_oder = 192;
inline constexpr qint64 k_wtxt_zeige_Prospektor_Fenster = 193;
inline constexpr qint64 k_wtxt_faktor_ueber_nachfrage = 194;
inline constexpr qint64 k_wtxt_fehlende_waren_fenster_auto_zeigen = 195;
inline constexpr qint64 k_wtxt_hoch = 196;
inline constexpr qint64 k_wtxt_mittel = 197;
inline constexpr qint64 k_wtxt_niedrig = 198;
inline constexpr qint64 k_wtxt_rkz_erklaerung_hoehe_1 = 199;
inline constexpr qint64 k_wtxt_rkz_erklaerung_hoehe_2 = 200;
inline constexpr qint64 k_wtxt_allgemeine_BGS_daten = 201;
inline constexpr qint64 k_wtxt_erkennung_von_rkz = 202;
inline constexpr qint64 k_wtxt_alte_prospektordaten_an_stelle_1 = 203;
inline constexpr qint64 k_wtxt_prospektor = 204;
inline constexpr qint64 k_wtxt_alle_elemente_Anzeigen = 205;
inline constexpr qint64 k_wtxt_dieses_element_farbig_Anzeigen = 206;
inline constexpr qint64 k_wtxt_keine_farbige_anzeige_mehr = 207;
inline constexpr qint64 k_wtxt_nur_dieses_element_Anzeigen = 208;
inline constexpr qint64 k_wtxt_fenster_titel_anzeige_prospektoren_ergebnisse = 209;
inline constexpr qint64 k_wtxt_waehle_max_anz_prospektoren = 210;
inline constexpr qint64 k_wtxt_ton_dir_spieler_nachr = 211;
inline constexpr qint64 k_wtxt_Spielernachricht_vorlesen = 212;
inline constexpr qint64 k_wtxt_ansage = 213;
inline constexpr qint64 k_wtxt_nachricht_von_spieler_xyz = 214;
inline constexpr qint64 k_wtxt_keine_reaktion_bei_spielernachricht = 215;
inline constexpr qint64 k_wtxt_Einstellungen_zu_Spielernachrichten = 216;
inline constexpr qint64 k_wtxt_einst_mindest_anz_bek_zur_erk_schwkt = 217;
inline constexpr qint64 k_wtxt_erk_v_bkz = 218;
inline constexpr qint64 k_wtxt_leichte_BKZ_wenn = 219;
inline constexpr qint64 k_wtxt_hohe_BKZ_wenn = 220;
inline constexpr qint64 k_wtxt_mittlerBKZ_dazwischen = 221;
inline constexpr qint64 k_wtxt_sek_pkt = 222;
inline constexpr qint64 k_wtxt_min_pkt = 223;
inline constexpr qint64 k_wtxt_spielmodus = 224;
inline constexpr qint64 k_wtxt_In_Gruppe = 225;
inline constexpr qint64 k_wtxt_keine_spiel_dateien = 226;
inline constexpr qint64 k_wtxt_neuen_Tick_uebernehmen = 227;
inline constexpr qint64 k_wtxt_Diesen_Tick_geloescht_lassen = 228;
inline constexpr qint64 k_wtxt_erkl_tick_ist_geloescht = 229;
inline constexpr qint64 k_wtxt_bitte_auswahl_treffen = 230;
inline constexpr qint64 k_wtxt_Bearbeite_Events_von_Logdateien = 231;
inline constexpr qint64 k_wtxt_kursfenster_automatisch_anzeigen = 232;
inline constexpr qint64 k_wtxt_daten_anzeigen_fuer_Cmdr = 233;
inline constexpr qint64 k_wtxt_anz_akt_stationen_im_bau = 234;
inline constexpr qint64 k_wtxt_Alle_gr = 235;
inline constexpr qint64 k_wtxt_waren_mit_menge_in_t = 236;
inline constexpr qint64 k_wtxt_keine_bauvorhaben_vorhanden = 237;
inline constexpr qint64 k_wtxt_aenderungen = 238;
inline constexpr qint64 k_wtxt_verwerfen = 239;
inline constexpr qint64 k_wtxt_baumassnahme_fuer_cmdr = 240;
inline constexpr qint64 k_wtxt_Systemuebersicht = 241;
inline constexpr qint64 k_wtxt_fraktion = 242;
inline constexpr qint64 k_wtxt_fc_ladung_bearbeiten = 243;
inline constexpr qint64 k_wtxt_nur_die_ausgew_mat_zeigen = 244;
inline constexpr qint64 k_wtxt_fc_wird_entladen = 245;
inline constexpr qint64 k_wtxt_Anzeigename = 246;
inline constexpr qint64 k_wtxt_Inara_weblink = 247;
inline constexpr qint64 k_wtxt_Lade_Inara_Daten = 248;
inline constexpr qint64 k_wtxt_Eintrag_loeschen = 249;
inline constexpr qint64 k_wtxt_nur_unausg_Systeme_zeigen = 250;
inline constexpr qint64 k_wtxt_Ausgew_aus_Liste_entf = 251;
inline constexpr qint64 k_wtxt_systeme = 252;
inline constexpr qint64 k_wtxt_systeme_Explo_und_Anz_einst_generell_und_fuer_Systeme = 253;
inline constexpr qint64 k_wtxt_Fraktionslisten_bearbeiten = 254;
inline constexpr qint64 k_wtxt_ausgew_Systeme_importieren = 255;
inline constexpr qint64 k_wtxt_ausgew_Systeme = 256;
inline constexpr qint64 k_wtxt_Zielsystem_fuer_Hyperjump_nicht_gefunden = 257;
inline constexpr qint64 k_w_txt_Waehle_Fontgroesse = 258;
inline constexpr qint64 k_w_txt_aenderung_nach_Programmneustart = 259;
inline constexpr qint64 k_wtxt_Darstellungsoptionen = 260;
inline constexpr qint64 k_wtxt_benoetigt = 261;
inline constexpr qint64 k_wtxt_Material = 262;
inline constexpr qint64 k_wtxt_FC_Ldg_pkt = 263;
inline constexpr qint64 k_wtxt_zu_laden = 264;
inline constexpr qint64 k_wtxt_Ldg_pkt = 265;
inline constexpr qint64 k_wtxt_Flg_pkt = 266;
inline constexpr qint64 k_wtxt_entladen = 267;
inline constexpr qint64 k_wtxt_Reservierte_FC_Kapazitaet = 268;
inline constexpr qint64 k_wtxt_freie_FC_Kapazität = 269;
inline constexpr qint64 k_wtxt_Liste_als_Route_abfliegen = 270;

// ---- display texts of the game's internal names ----
// The table read from the display-text file and the last category found are in the module's
// state list, core/textdaten_zustand.h.

// Translation (empty `ueberschrift`): the display text of the internal name `name` in `sprache`
// (empty: the game's language), or `name` unchanged when the table lacks it; the category of a
// material goes to `e_informal_kategorie`.
// List mode (`ueberschrift` names a header column, e.g. "Typ"): the internal names whose cell in
// that column contains `name`, joined by TAB.
QString fdev_bez_zu_sprache(const QString& name, const QString& sprache, const QString& ueberschrift);

// Empties the text table (and the texts filled with it); `definiere_texte` fills it again.
void texte_leeren();

}

namespace Suchen {
// The colonisation window's hook for a term in another language: the term unchanged, whatever
// the language index (callers pass -1).
QString suche_ausdruck_in_sprache(const QString& begriff, qint64 sprache_index);
}

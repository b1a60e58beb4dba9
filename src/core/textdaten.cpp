/*
 * Holds the display texts of the program in one compile-time table and serves them at run time by
 * index. The compiler first proves that row number and stored index agree. definiere_texte() then
 * copies the rows in order into e_alle_texte, where the position alone identifies a text. wtxt()
 * and wtxt_oder() read that list and differ in what they do when an index has no text: the first
 * throws, the second hands back a default. The list is empty until the fill has run and again
 * after texte_leeren(), so definiere_texte() has to come before the first look-up. Nothing here
 * locks the list, so a fill or a clear must not overlap with a reader on another thread.
 */
#include "core/textdaten.h"

#include <iterator>
#include <string>
#include <stdexcept>

// Where users send the error file the program saved after an unexpected error.
#define KORVANE_SUPPORT_ADRESSE u"korvane-support@example.org"

namespace Textdaten {

// The position in this list is the index that wtxt() takes; no index is stored beside the text. It
// starts empty, and while it is empty wtxt() throws for every index, 0 included, because 0 >=
// size() already holds.
QStringList e_alle_texte; // kein Modulzustand: filled once from the constant table, the same after every fill
// Set by definiere_texte() alone, not by definiere_texte_in_arrray(), so refilling only the list
// leaves this string as it was.
QString k_txt_bio_gesamtwert; // kein Modulzustand: filled once with the text table
// Holds one character with the code value 8, a control character and not the digit "8". Like the
// string above, it is empty until definiere_texte() has run.
QString k_txt_trenner8; // kein Modulzustand: filled once with the text table

namespace {

// One row of the compile-time table. Both members are plain values that the compiler can evaluate,
// which is what allows the table to be constexpr and to be checked by static_assert. A QString
// gets its place only at run time, when the rows are copied into e_alle_texte.
struct text_eintrag {
    // Used only by the compile-time check. The fill ignores it and goes by row order, so a row
    // with a wrong index would put its text under another constant if the check did not stop the
    // build. It is 64 bits wide and signed like the parameter of wtxt().
    qint64 index;
    // Points to a string literal, which lives as long as the program and ends with a zero
    // character. The row owns nothing and nothing has to be freed; the ending zero is what tells
    // the fill where the text stops.
    const char16_t* text;
};

// Every text at its index, in index order. Each row names the constant that readers use, so the
// compiler checks below that constant, position and text agree.
constexpr text_eintrag k_tabelle[] = {
    {k_wtxt_speichern, u"Speichern"},
    {k_wtxt_beendete_Missionen, u"Beendete Missionen"},
    {k_wtxt_flottentraegerdaten, u"Flottenträgerdaten"},
    {k_wtxt_Allgemein, u"Allgemein"},
    {k_wtxt_Kopfgeldbescheinigungen, u"Kopfgeldbescheinigungen"},
    {k_wtxt_Kampfbelohnungen, u"Kampfbelohnungen"},
    {k_wtxt_Biologische_Daten, u"Biologische Daten"},
    {k_wtxt_Codex_Daten, u"Codex Daten"},
    {k_wtxt_Sternsystem_Daten, u"Sternsystem Daten"},
    {k_wtxt_fc_sprung_abgebrochen, u"FC-Sprung abgebrochen"},
    {k_wtxt_keins_angewaehlt, u"keins angewählt"},
    {k_wtxt_route, u"Route"},
    {k_wtxt_erfolgreich_geladen, u"erfolgreich geladen"},
    {k_wtxt_naechstes_ziel_kopieren, u"Nächstes Ziel kopieren"},
    {k_wtxt_Distanz, u"Distanz"},
    {k_wtxt_Restdistanz, u"Restdistanz"},
    {k_wtxt_Markt, u"Markt"},
    {k_wtxt_Tank, u"Tank"},
    {k_wtxt_Verbrauch, u"Verbrauch"},
    {k_wtxt_Spruenge, u"Sprünge"},
    {k_wtxt_ucc_gesamtwert, u"UCC Gesamtwert"},
    {k_wtxt_Bio_Gesamtwert, u"BIO Gesamtwert"},
    {k_wtxt_abbruch, u"Abbruch"},
    {k_wtxt_Aenderungen_uebernehmen, u"Änderungen übernehmen"},
    {k_wtxt_aktive_Missionen, u"aktive Missionen"},
    {k_wtxt_aktueller_cmdr_dp, u"Aktueller Cmdr:"},
    {k_wtxt_Zeit_im_Spiel_dp, u"Zeit im Spiel:"},
    {k_wtxt_Alle_Fraktionen_deselektieren, u"Alle Fraktionen deselektieren"},
    {k_wtxt_Alle_Fraktionen_selektieren, u"Alle Fraktionen selektieren"},
    {k_wtxt_alle_sternensysteme_deselektieren, u"Alle Sternensysteme deselektieren"},
    {k_wtxt_alle_sternensysteme_selektieren, u"Alle Sternensysteme selektieren"},
    {k_wtxt_am, u"am"},
    {k_wtxt_an_tarrowby_senden, u"Bitte die gespeicherte Datei an " KORVANE_SUPPORT_ADRESSE u" senden. Danke"},
    {k_wtxt_Auswahl_uebernehmen, u"Auswahl übernehmen"},
    {k_wtxt_bevorzugte_Fraktionen_anzeigen, u"Bevorzugte Fraktionen anzeigen"},
    {k_wtxt_BGS_Auswertung, u"BGS-Auswertung"},
    {k_wtxt_bgs_betrag, u"BGS Betrag"},
    {k_wtxt_bgs_kaufpreis_anrechnen, u"Kaufpreise den Gewinnen zurechnen (ab Odyssey upd. 10)"},
    {k_wtxt_cmdr_daten, u"Cmdr Daten"},
    {k_wtxt_Datei_nicht_gefunden_dp, u"Datei nicht gefunden: "},
    {k_wtxt_Daten, u"Daten"},
    {k_wtxt_Datenauswertung, u"Datenauswertung"},
    {k_wtxt_Datenbearbeitung, u"Datenbearbeitung"},
    {k_wtxt_RAVAZI_Datenbank, u"RAVAZI-Bearbeitung"},
    {k_wtxt_Einstellungen, u"Einstellungen"},
    {k_wtxt_Exobiologie, u"Exobiologie"},
    {k_wtxt_Exploration, u"Exploration"},
    {k_wtxt_Suche_Events_plus_1_Beispiel, u"Suche Events plus 1 Beispiel"},
    {k_wtxt_fehler_aufgetreten, u"Es ist ein Fehler aufgetreten. Bitte im folgenden Dialog die Fehlerdatei abspeichern"},
    {k_wtxt_fehler_ist_dp, u"Fehler ist :"},
    {k_wtxt_Fortschritt, u"Fortschritt"},
    {k_wtxt_Ingenieursfortschritt, u"Ingenieursfortschritt"},
    {k_wtxt_item_loeschen, u"Item löschen"},
    {k_wtxt_Kategorie, u"Kategorie"},
    {k_wtxt_keiner_gew_dp, u"keiner gew."},
    {k_wtxt_Keine_Auswahl, u"Keine Auswahl"},
    {k_wtxt_keine_Datenbank_geoeffnet, u"Keine Datenbank geöffnet"},
    {57, u"KGB und dazugehörige Daten"},
    {k_wtxt_Kopiere_fuer_Discord, u"Kopiere für Discord"},
    {k_wtxt_letztes_event, u"Letztes Event"},
    {k_wtxt_Materialien, u"Materialien"},
    {k_wtxt_missionen, u"Missionen"},
    {k_wtxt_mission_erfolgreich_beenden, u"Mission erfolgreich beenden"},
    {k_wtxt_Mission_fehlgeschlagen, u"Mission fehlgeschlagen"},
    {k_wtxt_Mission_verwerfen_loeschen, u"Mission verwerfen/löschen"},
    {k_wtxt_name, u"Name"},
    {k_wtxt_neuer_eintrag, u"Neuer Eintrag"},
    {k_wtxt_ohne, u"ohne"},
    {k_wtxt_programm_starten, u"Programm starten"},
    {k_wtxt_Raenge, u"Ränge"},
    {k_w_txt_region, u"Region"},
    {k_wtxt_Rucksack, u"Rucksack"},
    {k_wtxt_Schifflager, u"Schifflager"},
    {k_wtxt_Spalten_anzeigen, u"Spalten anzeigen"},
    {k_wtxt_position, u"Position"},
    {k_wtxt_Statistik, u"Statistik"},
    {k_wtxt_Sternensystem_nicht_gefunden_dp, u"Sternensystem nicht gefunden: "},
    {k_wtxt_suche, u"Suche"},
    {k_wtxt_System, u"System"},
    {k_wtxt_Tickauswahl, u"Tickauswahl"},
    {k_wtxt_tickdauer_bis, u"Tickdauer bis"},
    {k_wtxt_typ, u"Typ"},
    {k_wtxt_Uebersicht, u"Übersicht"},
    {k_wtxt_um, u"um"},
    {k_wtxt_Unterkategorie, u"Unterkategorie"},
    {k_wtxt_waehle_bevz_frakt_aus, u"Wähle bevorzugte Fraktionen aus"},
    {k_wtxt_waehle_datenbank, u"Wähle Datenbank"},
    {k_wtxt_waehle_Rohdaten, u"Wähle Rohdaten"},
    {k_wtxt_Zeige_Files_von_bis, u"Zeige Files von ... bis"},
    {k_wtxt_zeilenanzahl, u"Zeilenanzahl"},
    {k_wtxt_zeitzone, u"Zeitzone"},
    {k_wtxt_Importiere_Route, u"Importiere Route"},
    {k_wtxt_Exportiere_Route, u"Exportiere Route"},
    {k_wtxt_Als_Tab_getrennter_Text, u"Als Tab getrennter Text"},
    {k_wtxt_Im_internen_Format, u"Im internen Format"},
    {k_wtxt_Wegpunktroute_speichern, u"Wegpunktroute speichern"},
    {k_wtxt_Wegpunktroute_im_internen_format_exportieren, u"Exportiert die aktuelle Planetenroute im internen Format als Textdatei"},
    {k_wtxt_Wegpunktroute_als_tab_format_exportieren, u"Exportiert die aktuelle Planetenroute als tab getrennten Text"},
    {k_wtxt_alle_fraktionen_abkuerzen, u"Fraktionen abkürzen"},
    {k_wtxt_Anzahl_aktiver_Missionen, u"Anzahl aktiver Missionen"},
    {k_wtxt_Missionen_anzeigen_fuer_Cmdr, u"Missionen anzeigen für Cmdr"},
    {k_wtxt_Gesamtwert, u"Gesamtwert"},
    {k_wtxt_Route_wird_ausgefuehrt, u"Route wird ausgeführt"},
    {k_wtxt_akt_Nav_Route_laden_und_darstellen, u"akt. Nav-Route laden und darstellen"},
    {k_wtxt_FC_Route_wird_ausgefuehrt, u"FC Route wird ausgeführt"},
    {k_wtxt_FC_Sprungfenster_zeigen, u"FC-Sprungfenster automatisch öffnen"},
    {k_wtxt_Zeige_Kompassfenster_automatisch, u"Zeige Kompassfenster automatisch"},
    {k_wtxt_WP_Peilung_statt_Kurs_anzeigen, u"WP-Peilung statt Kurs anzeigen"},
    {k_wtxt_WP_Eingaben_fuer_Verbrauchsberechnung, u"Eingaben für Verbrauchsberechnung"},
    {k_wtxt_Tritium_im_Markt, u"Tritium im Markt"},
    {k_wtxt_System_ist_unentdeckt_bei_unentdeckten_Systemen, u"\"System ist unendeckt\" bei unentdeckten Systemen"},
    {k_wtxt_Zusatzfenster_Explorationsdaten_anzeigen_wenn_Daten_vorhanden_sind, u"Zusatzfenster Explorationsdaten anzeigen, wenn Daten vorhanden sind"},
    {k_wtxt_missionsuebersicht_in_extra_fenster, u"Missionsübersicht in einem extra Fenster öffnen"},
    {k_wtxt_Ermittelte_Daten_in_Datei_speichern, u"Ermittelte Daten in Datei speichern"},
    {k_wtxt_FC_Sprung_wurde_eingeleitet, u"FC-Sprung wurde eingeleitet"},
    {k_wtxt_sprachansage, u"Sprachansage"},
    {k_wtxt_erlauben, u"erlauben"},
    {k_wtxt_FC_ist_wieder_Sprungbereit, u"FC ist wieder Sprungbereit"},
    {k_wtxt_routen, u"Routen"},
    {k_wtxt_zeige_faellige_missionen_nach_start, u"Zeige fällige Missionen nach Programstart für:"},
    {k_wtxt_missionen_mit_akt_cmdr, u"Missionen mit aktuellen Cmdr"},
    {k_wtxt_missionen_mit_allen_cmdr, u"Missionen mit allen Cmdr"},
    {k_wtxt_anzeige_optionen, u"Anzeigeoptionen"},
    {k_wtxt_Fenster_oeffnen, u"Fenster öffnen"},
    {k_wtxt_route_als_tab_format_exportieren, u"Exportiert die aktuelle Route als tab getrennten Text"},
    {k_wtxt_fc_route_speichern, u"FC Route speichern"},
    {k_wtxt_rs_route_speichern, u"RS Route speichern"},
    {k_wtxt_Besonderheiten, u"Besonderheiten"},
    {k_wtxt_Bios, u"Bios"},
    {k_wtxt_Alle_Systeme, u"Alle Systeme"},
    {k_wtxt_oben, u"Oben"},
    {k_wtxt_links, u"Links"},
    {k_wtxt_hoehe, u"Höhe"},
    {k_wtxt_Breite, u"Breite"},
    {k_wtxt_uebernehmen, u"Übernehmen"},
    {k_wtxt_als_Default_uebernehmen, u"Als Default übernehmen"},
    {k_wtxt_Auf_Fenster_anwenden, u"Auf Fenster anwenden"},
    {k_wtxt_bei_prgst_immer_fenster_def_setzen, u"Bei Programmstart für dieses Fenster immer Defaultwerte setzen"},
    {k_wtxt_Ausgewaehltes_Fenster_oeffnen, u"Ausgewähltes Fenster öffnen"},
    {k_wtxt_luftdruck, u"Luftdruck"},
    {k_wtxt_Entfernung_in_m, u"Entfernung in m"},
    {k_wtxt_Schwerkraft, u"Schwerkraft"},
    {k_wtxt_Temperatur_in_K, u"Temperatur in K"},
    {k_wtxt_Lade_Bio_Daten, u"Lade vorgefertigte Bio-Daten"},
    {k_wtxt_Loeschen_aller_temporaeren_dp, u"Löschen aller temporären:"},
    {k_wtxt_Raumschiffrouten, u"Raumschiffrouten"},
    {k_wtxt_Planetenrouten, u"Planetenrouten"},
    {k_wtxt_Programmfehler_seit_der_letzten_Anzeige, u"Programmfehler seit der letzten Anzeige."},
    {k_wtxt_Reputation, u"Reputation"},
    {k_wtxt_Keine_Daten_verfuegbar, u"Keine Daten verfügbar"},
    {k_wtxt_Stand_vom_dp, u"Stand vom:"},
    {k_wtxt_Kopfgelder_auf_die_fehler_in_elite, u"Kopfgelder auf die nächste Million abrunden (Fehler in Odyssey/Elite)"},
    {k_wtxt_fehleranz_keine_verbindung_BGS_app, u"Keine Verbindung zu BGS-Webseiten. Konnte keine Ticks laden"},
    {k_wtxt_Mission, u"Mission"},
    {k_wtxt_fehleranz_inkorrekte_BGS_Auswertung, u" konnte nicht korrekt im BGS ausgewertet werden"},
    {k_wtxt_fehleranz_bei_ausvertung_event, u"Fehler bei Auswertung von Event"},
    {k_wtxt_Programm_beenden, u"Programm beenden"},
    {k_wtxt_Trotzdem_Starten, u"Trotzdem Starten"},
    {k_wtxt_programm_laeuft_2_mal, u"Das Programm ist schon am Laufen"},
    {k_wtxt_programm_laeuft_schon, u"Startest Du das Programm trotzdem, läuft das Programm mindestens 2 Mal"},
    {k_wtxt_Abgabe_kgb_fraktion_fehlt, u"Abgabe KGB: Fraktion fehlt im Logfile oder nicht erkannt"},
    {k_wtxt_interne_kgb_nicht_loeschen, u"und konnte interne KGB nicht löschen"},
    {k_wtxt_Abgabe_cb_fraktion_fehlt, u"Abgabe CB: Fraktion fehlt im Logfile oder nicht erkannt"},
    {k_wtxt_interne_cb_nicht_loeschen, u"und konnte interne CB nicht löschen"},
    {k_wtxt_Einloesen_von_Kopfgeldern, u"Einlösen von Kopfgeldern"},
    {k_wtxt_Einloesen_von_Kampfbelohnungen, u"Einlösen von Kampfbelohnungen"},
    {k_wtxt_Handelsbeteiligungen, u"Handelsbeteiligungen"},
    {k_wtxt_Verkauf_von_Codexdaten, u"Verkauf von Codexdaten"},
    {k_wtxt_Achtung_neuer_Tick_am, u"Achtung neuer Tick am"},
    {k_wtxt_Unbekannt, u"Unbekannt"},
    {k_wtxt_Position_gespeichert, u"Position gespeichert"},
    {k_wtxt_aktuelle_Position_speichern, u"Aktuelle Position speichern"},
    {k_wtxt_und, u"und"},
    {k_wtxt_Neuer_Tick_wurde_automatisch_generiert, u"Neuer Tick wurde automatisch generiert"},
    {k_wtxt_Automatische_tickerzeugung_bei_Programmstart, u"Automatisch einen Tick erzeugen nach"},
    {k_wtxt_Stunden_ohne_Tick, u"Stunden ohne Tick"},
    {k_wtxt_Sonnenkl_pkt, u"Sonnenkl."},
    {177, u""},
    {k_wtxt_Lat, u"Lat."},
    {k_wtxt_Lng, u"Lng."},
    {k_wtxt_Plg_Abst, u"Plg. - Abst."},
    {k_wtxt_Bemerkung, u"Bemerkung"},
    {k_wtxt_Laenge, u"Länge"},
    {k_wtxt_Nr_pkt, u"Nr."},
    {k_wtxt_Lade_Datei, u"Lade Datei"},
    {k_wtxt_Loeschen_von, u"Löschen von"},
    {k_wtxt_fehlgeschlagen, u"fehlgeschlagen"},
    {k_wtxt_fehler_loschen_ucc_etc_daten, u"Fehler beim Löschen von UCC-, KGB-, CB- oder Codex-Daten. Löschen abgebrochen"},
    {k_wtxt_planet, u"Planet"},
    {k_wtxt_WP_Distanz, u"WP Distanz"},
    {k_wtxt_fenster_titel_startanz_flg_missionen, u"Fällige Missionen  (binnen 30 h oder nächste danach, rot bedeutet abgelaufen)"},
    {k_wtxt_importiere, u"Importiere"},
    {k_wtxt_oder, u"oder"},
    {k_wtxt_zeige_Prospektor_Fenster, u"Zeige Prospektorfenster beim Mining"},
    {k_wtxt_faktor_ueber_nachfrage, u"Nutze bei Verkauf über Nachfrage den Faktor :"},
    {k_wtxt_fehlende_waren_fenster_auto_zeigen, u"Fenster fehlende Waren autom. zeigen, schliesst autom. nach :"},
    {k_wtxt_hoch, u"hoch"},
    {k_wtxt_mittel, u"mittel"},
    {k_wtxt_niedrig, u"niedrig"},
    {k_wtxt_rkz_erklaerung_hoehe_1, u"Schwierigkeitsgrad wird mindestens mittel, wenn beim Anvisieren ein SpecOps-Ziel erkannt wird,"},
    {k_wtxt_rkz_erklaerung_hoehe_2, u"hoch wenn ein Kapitän anvisiert wird oder ein Megaschiff erkannt wird."},
    {k_wtxt_allgemeine_BGS_daten, u"Allgemeine BGS Daten"},
    {k_wtxt_erkennung_von_rkz, u"Erkennung von Raumkampfzonen"},
    {k_wtxt_alte_prospektordaten_an_stelle_1, u"Älteste Prospektordaten an erster Stelle"},
    {k_wtxt_prospektor, u"Prospektor"},
    {k_wtxt_alle_elemente_Anzeigen, u"Alle Elemente Anzeigen"},
    {k_wtxt_dieses_element_farbig_Anzeigen, u"Dieses Element farbig markieren"},
    {k_wtxt_keine_farbige_anzeige_mehr, u"Keine farbige Anzeige mehr"},
    {k_wtxt_nur_dieses_element_Anzeigen, u"Nur dieses Element anzeigen"},
    {k_wtxt_fenster_titel_anzeige_prospektoren_ergebnisse, u"Prospektorenergebnisse"},
    {k_wtxt_waehle_max_anz_prospektoren, u"Wähle Max Anzahl Prospektoren"},
    {k_wtxt_ton_dir_spieler_nachr, u"Ton bei direkter Spielernachricht abspielen"},
    {k_wtxt_Spielernachricht_vorlesen, u"Spielernachricht vorlesen"},
    {k_wtxt_ansage, u"Ansage"},
    {k_wtxt_nachricht_von_spieler_xyz, u"Nachricht von Spieler x y z"},
    {k_wtxt_keine_reaktion_bei_spielernachricht, u"Keine Reaktion bei Spielernachricht"},
    {k_wtxt_Einstellungen_zu_Spielernachrichten, u"Einstellungen zu Spielernachrichten"},
    {k_wtxt_einst_mindest_anz_bek_zur_erk_schwkt, u"Mindestanzahl bekämpfter Ziele zur Erkennung der Schwierigkeit"},
    {k_wtxt_erk_v_bkz, u"Erkennung von Bodenkampfzonen"},
    {k_wtxt_leichte_BKZ_wenn, u"Leichte Bodenkampfzone, wenn der maximale Kopfgeldwert kleiner ist als:"},
    {k_wtxt_hohe_BKZ_wenn, u"Hohe Bodenkampfzone, wenn der minimale Kopfgeldwert größer ist als:"},
    {k_wtxt_mittlerBKZ_dazwischen, u"Alle Werte dazwischen werden als mittlere Bodenkampfzone interpretiert"},
    {k_wtxt_sek_pkt, u"Sek."},
    {k_wtxt_min_pkt, u"Min."},
    {k_wtxt_spielmodus, u"Spielmodus"},
    {k_wtxt_In_Gruppe, u"In Gruppe"},
    {k_wtxt_keine_spiel_dateien, u"Ohne Spieldateien läuft das Programm nicht"},
    {k_wtxt_neuen_Tick_uebernehmen, u"Neuen Tick übernehmen"},
    {k_wtxt_Diesen_Tick_geloescht_lassen, u"Diesen Tick gelöscht lassen"},
    {k_wtxt_erkl_tick_ist_geloescht, u"Achtung!! Dieser Tick ist schon mal gelöscht worden"},
    {k_wtxt_bitte_auswahl_treffen, u"Bitte eine Auswahl treffen !"},
    {k_wtxt_Bearbeite_Events_von_Logdateien, u"Bearbeite Events von Logdateien"},
    {k_wtxt_kursfenster_automatisch_anzeigen, u"Kompassfenster bei Annäherung an einen Planeten automatisch anzeigen"},
    {k_wtxt_daten_anzeigen_fuer_Cmdr, u"Daten Anzeigen für Cmdr"},
    {k_wtxt_anz_akt_stationen_im_bau, u"Anzahl aktiver Stationen im Aufbau"},
    {k_wtxt_Alle_gr, u"Alle"},
    {k_wtxt_waren_mit_menge_in_t, u"Waren mit Menge in t"},
    {k_wtxt_keine_bauvorhaben_vorhanden, u"Keine Bauvorhaben vorhanden"},
    {k_wtxt_aenderungen, u"Änderungen"},
    {k_wtxt_verwerfen, u"Verwerfen"},
    {k_wtxt_baumassnahme_fuer_cmdr, u"Baumassnahme für Cmdr"},
    {k_wtxt_Systemuebersicht, u"Systemübersicht"},
    {k_wtxt_fraktion, u"Fraktion"},
    {k_wtxt_fc_ladung_bearbeiten, u"FC-Ladung bearbeiten"},
    {k_wtxt_nur_die_ausgew_mat_zeigen, u"nur die ausgewählten Materialien zeigen"},
    {k_wtxt_fc_wird_entladen, u"FC wird entladen"},
    {k_wtxt_Anzeigename, u"Anzeigename"},
    {k_wtxt_Inara_weblink, u"Inara Weblink"},
    {k_wtxt_Lade_Inara_Daten, u"Lade Inara Daten"},
    {k_wtxt_Eintrag_loeschen, u"Eintrag löschen"},
    {k_wtxt_nur_unausg_Systeme_zeigen, u"nur unausgewählte Systeme zeigen"},
    {k_wtxt_Ausgew_aus_Liste_entf, u"Ausgewählte aus Liste entfernen"},
    {k_wtxt_systeme, u"Systeme"},
    {k_wtxt_systeme_Explo_und_Anz_einst_generell_und_fuer_Systeme, u"Explorations- und  Anzeigeeinstellungen generell und für Systeme"},
    {k_wtxt_Fraktionslisten_bearbeiten, u"Fraktionslisten bearbeiten"},
    {k_wtxt_ausgew_Systeme_importieren, u"Ausgewählte Systeme importieren"},
    {k_wtxt_ausgew_Systeme, u"Ausgewählte Systeme"},
    {k_wtxt_Zielsystem_fuer_Hyperjump_nicht_gefunden, u"Zielsystem für Hyperjump nicht gefunden"},
    {k_w_txt_Waehle_Fontgroesse, u"Wähle Fontgröße"},
    {k_w_txt_aenderung_nach_Programmneustart, u"Komplette Änderung erfolgt erst nach Programmneustart"},
    {k_wtxt_Darstellungsoptionen, u"Darstellungsoptionen"},
    {k_wtxt_benoetigt, u"benötigt"},
    {k_wtxt_Material, u"Material"},
    {k_wtxt_FC_Ldg_pkt, u"FC-Ldg."},
    {k_wtxt_zu_laden, u"zu laden"},
    {k_wtxt_Ldg_pkt, u"Ldg."},
    {k_wtxt_Flg_pkt, u"Flg."},
    {k_wtxt_entladen, u"entladen"},
    {k_wtxt_Reservierte_FC_Kapazitaet, u"Reservierte FC Kapazität"},
    {k_wtxt_freie_FC_Kapazität, u"freie FC-Kapazität"},
    {k_wtxt_Liste_als_Route_abfliegen, u"Liste als Route abfliegen"},
};

// Walks the table once and compares each row's index with a running count from 0, so it accepts
// only 0, 1, 2 and so on without gap, repeat or swap. The row with the plain number 57 shows the
// effect: it has to be the 58th row. If a row is inserted above it and the numbers stay as they
// are, the count reaches 58 while the row still says 57, and the build stops. A new text in the
// middle therefore needs all later constants and plain numbers raised by one; a new text at the
// end needs only its own constant and a higher k_anzahl_texte.
constexpr bool tabelle_ist_lueckenlos()
{
    // The first row must have index 0, because the list that is filled from the table starts at
    // position 0.
    qint64 erwartet = 0;
    for (const text_eintrag& e : k_tabelle) {
        // A null pointer is refused here, so the fill can convert each row without testing it. An
        // empty literal is a valid pointer and passes; wtxt_oder() is the reader that deals with
        // empty texts.
        if (e.index != erwartet || e.text == nullptr)
            return false;
        // Counted up only after the row has passed, so at the head of each round it equals the
        // row's position in the table.
        ++erwartet;
    }
    // Says only that the rows present are numbered correctly from 0. It does not say that the
    // table is complete, since a table with its last rows cut off gets here as well.
    return true;
}

// Needed beside the check below, which cannot see rows missing at the end: if the last row is
// deleted, the others still count up from 0. It also keeps k_anzahl_texte equal to the real number
// of rows, which the reserve() in the fill relies on for its size.
static_assert(std::size(k_tabelle) == k_anzahl_texte, "the text table must hold every entry");
// Needed beside the count above, which cannot see a swap: two exchanged rows leave the number of
// rows the same, yet each constant would then fetch the other one's text. Since this runs in the
// compiler, a wrong order never reaches the running program and the fill needs no test of its own.
static_assert(tabelle_ist_lueckenlos(), "each text must stand at the index of its constant");

}

// Makes all texts of this namespace ready: the two single strings and the list. None of the three
// steps reads what another one wrote, so their order is free. Calling it again is harmless for the
// contents, because the strings are assigned anew and the list is emptied before it is filled, but
// it ends the life of references that wtxt() gave out earlier.
void definiere_texte()
{
    // The same words also stand in the table under k_wtxt_Bio_Gesamtwert. The two copies are not
    // linked, so a change of wording has to be made in both places.
    k_txt_bio_gesamtwert = QStringLiteral("BIO Gesamtwert");
    // The 8 goes through QChar so that it is taken as a character code. The result is a string of
    // length 1.
    k_txt_trenner8 = QString(QChar(8));
    definiere_texte_in_arrray();
}

// Turns the table into the run-time list. Row n is appended as element n, and because the compiler
// has already checked that row n carries index n, a constant can be used directly as a list
// position. Between clear() and the last append() the list is shorter than the table, so a look-up
// in that span can fail for an index that is otherwise valid.
void definiere_texte_in_arrray()
{
    // Rebuilt from scratch, so a second call cannot shift the indexes.
    e_alle_texte.clear();
    // The final size is known beforehand, so the memory is asked for once instead of growing step
    // by step during the appends.
    e_alle_texte.reserve(k_anzahl_texte);
    // Table order is what decides the positions here; e.index is not looked at. fromUtf16() gets
    // no length, so it reads up to the ending zero of the literal and makes a QString with its own
    // copy of the characters. A zero character inside a text would cut it off there.
    for (const text_eintrag& e : k_tabelle)
        e_alle_texte.append(QString::fromUtf16(e.text));
}

// Strict look-up for indexes that must exist. It returns a reference into e_alle_texte and not a
// copy, so the reference holds only until the list is cleared or filled again. A caller that keeps
// a text beyond texte_leeren() or another definiere_texte() has to store it as a QString of its
// own.
const QString& wtxt(qint64 index)
{
    // Tests both ends, since the index is signed: -1 is caught by the first half, an index equal
    // to size() by the second. The same exception appears for a perfectly good constant when the
    // list has not been filled yet, so the message can also point to a missing definiere_texte().
    // The number in the message is the index as passed in.
    if (index < 0 || index >= e_alle_texte.size())
        throw std::out_of_range("Textdaten::wtxt: index " + std::to_string(index) + " outside the text table");
    // at() reads without detaching the list, which keeps the shared data in place and earlier
    // references valid.
    return e_alle_texte.at(index);
}

// Forgiving counterpart of wtxt() for callers that have a fallback: it does not throw for a bad
// index. With index -1, wtxt() throws while this returns `vorgabe`. It returns by value because
// `vorgabe` may be a temporary of the caller, and a reference to that would outlive it; copying a
// QString only shares its data.
QString wtxt_oder(qint64 index, const QString& vorgabe)
{
    // The order of the three tests matters. at() may only be called with a valid position, and ||
    // stops at the first true test, so the empty check is reached only for an index inside the
    // list. An unfilled list gives size 0 and therefore the default for every index.
    if (index < 0 || index >= e_alle_texte.size() || e_alle_texte.at(index).isEmpty())
        return vorgabe;
    return e_alle_texte.at(index);
}

// Undoes definiere_texte(): it empties the same three variables that the fill sets. Afterwards
// wtxt() throws for every index and wtxt_oder() returns its default, until definiere_texte() runs
// again. References obtained from wtxt() must no longer be used once this has been called.
void texte_leeren()
{
    e_alle_texte.clear();
    k_txt_bio_gesamtwert.clear();
    k_txt_trenner8.clear();
}

// Does its whole work through the macro in its body. The three text variables are marked above as
// not being module state; the function here that empties them by name is texte_leeren().
void setze_zustand_zurueck()
{
    // One macro is handed to the other by name, so what happens is set where the two are defined.
    // No semicolon follows, so the expansion has to bring its own statement endings.
    KORVANE_TEXTDATEN_ZUSTAND(KORVANE_MODULWERT_ZURUECKSETZEN)
}

}

#include "core/textdaten.h"
#include "journal/event_auswertung.h"
#include "support/test_umgebung.h"

#include <QtTest>

#include <set>
#include <stdexcept>

using namespace korvane_test;

namespace {

// A display-text table from lines of TAB-separated fields, the header first.
void lege_tabelle_an(const QStringList& zeilen)
{
    Textdaten::cl_fdev_bezeichnungen.clear();
    for (const QString& zeile : zeilen) {
        QStringList felder = zeile.split(QLatin1Char('\t'));
        auto e = std::make_shared<ed_fdev_bez_zu_sprache>();
        e->e_fdev_wert = felder.takeFirst();
        e->e_sprachwerte = felder;
        Textdaten::cl_fdev_bezeichnungen.append(e);
    }
}

// Header with kind column, two categories and three goods.
void lege_waren_tabelle_an()
{
    lege_tabelle_an({
        QStringLiteral("Name\tTyp\tEnglish\tGerman\tFrench"),
        QStringLiteral("chemicals\ttpp\tChemicals\tChemikalien\tChimie"),
        QStringLiteral("metals\ttpp\tMetals\tMetalle\tMétaux"),
        QStringLiteral("hydrogenfuel\tmtl;chemicals\tHydrogen Fuel\tWasserstoff-Treibstoff\tCarburant"),
        QStringLiteral("gold\tmtl;metals\tGold\tGold\tOr"),
        QStringLiteral("steel\tMTL;metals\tSteel\tStahl\tAcier"),
    });
}

QString tab_liste(const QStringList& namen) { return namen.join(QLatin1Char('\t')); }

}

class tst_textdaten : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { init_test_umgebung(); }

    void init()
    {
        Textdaten::texte_leeren();
        Textdaten::setze_zustand_zurueck();
        Textdaten::definiere_texte();
        Event_auswertung::e_akt_game_lng.clear();
    }

    // ---- the text table ----

    void tabelle_hat_alle_eintraege()
    {
        QCOMPARE(Textdaten::e_alle_texte.size(), 271);
        QCOMPARE(Textdaten::e_alle_texte.first(), QStringLiteral("Speichern"));
        QCOMPARE(Textdaten::e_alle_texte.last(), QStringLiteral("Liste als Route abfliegen"));
        QCOMPARE(Textdaten::e_alle_texte.at(57), QStringLiteral("KGB und dazugehörige Daten"));
        QVERIFY(Textdaten::e_alle_texte.at(177).isEmpty());
        // Held twice: in the table and directly.
        QCOMPARE(Textdaten::k_txt_bio_gesamtwert, QStringLiteral("BIO Gesamtwert"));
        QCOMPARE(Textdaten::e_alle_texte.at(21), Textdaten::k_txt_bio_gesamtwert);
        QCOMPARE(Textdaten::k_txt_trenner8, QString(QChar(8)));

        // A second set-up must not shift the indexes.
        Textdaten::definiere_texte();
        QCOMPARE(Textdaten::e_alle_texte.size(), 271);
        QCOMPARE(Textdaten::e_alle_texte.last(), QStringLiteral("Liste als Route abfliegen"));
    }

    void texte_exakt_data()
    {
        QTest::addColumn<qint64>("index");
        QTest::addColumn<qint64>("erwarteter_index");
        QTest::addColumn<QString>("text");
        using namespace Textdaten;
        QTest::newRow("umlaut") << k_wtxt_flottentraegerdaten << qint64(2) << QStringLiteral("Flottenträgerdaten");
        QTest::newRow("umlaute am anfang") << k_wtxt_Aenderungen_uebernehmen << qint64(23)
                                           << QStringLiteral("Änderungen übernehmen");
        QTest::newRow("blank am ende 39") << k_wtxt_Datei_nicht_gefunden_dp << qint64(39)
                                          << QStringLiteral("Datei nicht gefunden: ");
        QTest::newRow("blank vor doppelpunkt 49") << k_wtxt_fehler_ist_dp << qint64(49) << QStringLiteral("Fehler ist :");
        QTest::newRow("dp mit punkt") << k_wtxt_keiner_gew_dp << qint64(54) << QStringLiteral("keiner gew.");
        QTest::newRow("blank am ende 76") << k_wtxt_Sternensystem_nicht_gefunden_dp << qint64(76)
                                          << QStringLiteral("Sternensystem nicht gefunden: ");
        QTest::newRow("eigene anfuehrungszeichen") << k_wtxt_System_ist_unentdeckt_bei_unentdeckten_Systemen
                                                   << qint64(110)
                                                   << QStringLiteral("\"System ist unendeckt\" bei unentdeckten Systemen");
        QTest::newRow("blank am anfang") << k_wtxt_fehleranz_inkorrekte_BGS_Auswertung << qint64(154)
                                         << QStringLiteral(" konnte nicht korrekt im BGS ausgewertet werden");
        QTest::newRow("158") << k_wtxt_programm_laeuft_2_mal << qint64(158)
                             << QStringLiteral("Das Programm ist schon am Laufen");
        QTest::newRow("159") << k_wtxt_programm_laeuft_schon << qint64(159)
                             << QStringLiteral("Startest Du das Programm trotzdem, läuft das Programm mindestens 2 Mal");
        QTest::newRow("186") << k_wtxt_fehlgeschlagen << qint64(186) << QStringLiteral("fehlgeschlagen");
        QTest::newRow("187") << k_wtxt_fehler_loschen_ucc_etc_daten << qint64(187)
                             << QStringLiteral("Fehler beim Löschen von UCC-, KGB-, CB- oder Codex-Daten. Löschen abgebrochen");
        QTest::newRow("zwei blanks 190")
            << k_wtxt_fenster_titel_startanz_flg_missionen << qint64(190)
            << QStringLiteral("Fällige Missionen  (binnen 30 h oder nächste danach, rot bedeutet abgelaufen)");
        QTest::newRow("blank vor doppelpunkt 194") << k_wtxt_faktor_ueber_nachfrage << qint64(194)
                                                   << QStringLiteral("Nutze bei Verkauf über Nachfrage den Faktor :");
        QTest::newRow("blank vor doppelpunkt 195")
            << k_wtxt_fehlende_waren_fenster_auto_zeigen << qint64(195)
            << QStringLiteral("Fenster fehlende Waren autom. zeigen, schliesst autom. nach :");
        QTest::newRow("sz") << k_wtxt_hohe_BKZ_wenn << qint64(220)
                            << QStringLiteral("Hohe Bodenkampfzone, wenn der minimale Kopfgeldwert größer ist als:");
        QTest::newRow("zwei blanks 253") << k_wtxt_systeme_Explo_und_Anz_einst_generell_und_fuer_Systeme << qint64(253)
                                         << QStringLiteral("Explorations- und  Anzeigeeinstellungen generell und für Systeme");
        QTest::newRow("k_w_txt_ 70") << k_w_txt_region << qint64(70) << QStringLiteral("Region");
        QTest::newRow("k_w_txt_ 258") << k_w_txt_Waehle_Fontgroesse << qint64(258) << QStringLiteral("Wähle Fontgröße");
        QTest::newRow("k_w_txt_ 259") << k_w_txt_aenderung_nach_Programmneustart << qint64(259)
                                      << QStringLiteral("Komplette Änderung erfolgt erst nach Programmneustart");
        QTest::newRow("umlaut im namen") << k_wtxt_freie_FC_Kapazität << qint64(269)
                                         << QStringLiteral("freie FC-Kapazität");
        QTest::newRow("um") << k_wtxt_um << qint64(83) << QStringLiteral("um");
    }

    void texte_exakt()
    {
        QFETCH(qint64, index);
        QFETCH(qint64, erwarteter_index);
        QFETCH(QString, text);
        QCOMPARE(index, erwarteter_index);
        QCOMPARE(Textdaten::e_alle_texte.at(index), text);
        QCOMPARE(Textdaten::wtxt(index), text);
    }

    void supporttext_ist_vollstaendig()
    {
        QCOMPARE(Textdaten::k_wtxt_an_tarrowby_senden, qint64(32));
        const QString text = Textdaten::wtxt(Textdaten::k_wtxt_an_tarrowby_senden);
        QVERIFY(text.startsWith(QStringLiteral("Bitte die gespeicherte Datei an ")));
        QVERIFY(text.endsWith(QStringLiteral(" senden. Danke")));
        QVERIFY(text.contains(QLatin1Char('@')));
    }

    void konstanten_im_bereich_und_verschieden()
    {
        using namespace Textdaten;
        const qint64 alle[] = {
            k_wtxt_speichern,
            k_wtxt_beendete_Missionen,
            k_wtxt_flottentraegerdaten,
            k_wtxt_Allgemein,
            k_wtxt_Kopfgeldbescheinigungen,
            k_wtxt_Kampfbelohnungen,
            k_wtxt_Biologische_Daten,
            k_wtxt_Codex_Daten,
            k_wtxt_Sternsystem_Daten,
            k_wtxt_fc_sprung_abgebrochen,
            k_wtxt_keins_angewaehlt,
            k_wtxt_route,
            k_wtxt_erfolgreich_geladen,
            k_wtxt_naechstes_ziel_kopieren,
            k_wtxt_Distanz,
            k_wtxt_Restdistanz,
            k_wtxt_Markt,
            k_wtxt_Tank,
            k_wtxt_Verbrauch,
            k_wtxt_Spruenge,
            k_wtxt_ucc_gesamtwert,
            k_wtxt_Bio_Gesamtwert,
            k_wtxt_abbruch,
            k_wtxt_Aenderungen_uebernehmen,
            k_wtxt_aktive_Missionen,
            k_wtxt_aktueller_cmdr_dp,
            k_wtxt_Zeit_im_Spiel_dp,
            k_wtxt_Alle_Fraktionen_deselektieren,
            k_wtxt_Alle_Fraktionen_selektieren,
            k_wtxt_alle_sternensysteme_deselektieren,
            k_wtxt_alle_sternensysteme_selektieren,
            k_wtxt_am,
            k_wtxt_an_tarrowby_senden,
            k_wtxt_Auswahl_uebernehmen,
            k_wtxt_bevorzugte_Fraktionen_anzeigen,
            k_wtxt_BGS_Auswertung,
            k_wtxt_bgs_betrag,
            k_wtxt_bgs_kaufpreis_anrechnen,
            k_wtxt_cmdr_daten,
            k_wtxt_Datei_nicht_gefunden_dp,
            k_wtxt_Daten,
            k_wtxt_Datenauswertung,
            k_wtxt_Datenbearbeitung,
            k_wtxt_RAVAZI_Datenbank,
            k_wtxt_Einstellungen,
            k_wtxt_Exobiologie,
            k_wtxt_Exploration,
            k_wtxt_Suche_Events_plus_1_Beispiel,
            k_wtxt_fehler_aufgetreten,
            k_wtxt_fehler_ist_dp,
            k_wtxt_Fortschritt,
            k_wtxt_Ingenieursfortschritt,
            k_wtxt_item_loeschen,
            k_wtxt_Kategorie,
            k_wtxt_keiner_gew_dp,
            k_wtxt_Keine_Auswahl,
            k_wtxt_keine_Datenbank_geoeffnet,
            k_wtxt_Kopiere_fuer_Discord,
            k_wtxt_letztes_event,
            k_wtxt_Materialien,
            k_wtxt_missionen,
            k_wtxt_mission_erfolgreich_beenden,
            k_wtxt_Mission_fehlgeschlagen,
            k_wtxt_Mission_verwerfen_loeschen,
            k_wtxt_name,
            k_wtxt_neuer_eintrag,
            k_wtxt_ohne,
            k_wtxt_programm_starten,
            k_wtxt_Raenge,
            k_w_txt_region,
            k_wtxt_Rucksack,
            k_wtxt_Schifflager,
            k_wtxt_Spalten_anzeigen,
            k_wtxt_position,
            k_wtxt_Statistik,
            k_wtxt_Sternensystem_nicht_gefunden_dp,
            k_wtxt_suche,
            k_wtxt_System,
            k_wtxt_Tickauswahl,
            k_wtxt_tickdauer_bis,
            k_wtxt_typ,
            k_wtxt_Uebersicht,
            k_wtxt_um,
            k_wtxt_Unterkategorie,
            k_wtxt_waehle_bevz_frakt_aus,
            k_wtxt_waehle_datenbank,
            k_wtxt_waehle_Rohdaten,
            k_wtxt_Zeige_Files_von_bis,
            k_wtxt_zeilenanzahl,
            k_wtxt_zeitzone,
            k_wtxt_Importiere_Route,
            k_wtxt_Exportiere_Route,
            k_wtxt_Als_Tab_getrennter_Text,
            k_wtxt_Im_internen_Format,
            k_wtxt_Wegpunktroute_speichern,
            k_wtxt_Wegpunktroute_im_internen_format_exportieren,
            k_wtxt_Wegpunktroute_als_tab_format_exportieren,
            k_wtxt_alle_fraktionen_abkuerzen,
            k_wtxt_Anzahl_aktiver_Missionen,
            k_wtxt_Missionen_anzeigen_fuer_Cmdr,
            k_wtxt_Gesamtwert,
            k_wtxt_Route_wird_ausgefuehrt,
            k_wtxt_akt_Nav_Route_laden_und_darstellen,
            k_wtxt_FC_Route_wird_ausgefuehrt,
            k_wtxt_FC_Sprungfenster_zeigen,
            k_wtxt_Zeige_Kompassfenster_automatisch,
            k_wtxt_WP_Peilung_statt_Kurs_anzeigen,
            k_wtxt_WP_Eingaben_fuer_Verbrauchsberechnung,
            k_wtxt_Tritium_im_Markt,
            k_wtxt_System_ist_unentdeckt_bei_unentdeckten_Systemen,
            k_wtxt_Zusatzfenster_Explorationsdaten_anzeigen_wenn_Daten_vorhanden_sind,
            k_wtxt_missionsuebersicht_in_extra_fenster,
            k_wtxt_Ermittelte_Daten_in_Datei_speichern,
            k_wtxt_FC_Sprung_wurde_eingeleitet,
            k_wtxt_sprachansage,
            k_wtxt_erlauben,
            k_wtxt_FC_ist_wieder_Sprungbereit,
            k_wtxt_routen,
            k_wtxt_zeige_faellige_missionen_nach_start,
            k_wtxt_missionen_mit_akt_cmdr,
            k_wtxt_missionen_mit_allen_cmdr,
            k_wtxt_anzeige_optionen,
            k_wtxt_Fenster_oeffnen,
            k_wtxt_route_als_tab_format_exportieren,
            k_wtxt_fc_route_speichern,
            k_wtxt_rs_route_speichern,
            k_wtxt_Besonderheiten,
            k_wtxt_Bios,
            k_wtxt_Alle_Systeme,
            k_wtxt_oben,
            k_wtxt_links,
            k_wtxt_hoehe,
            k_wtxt_Breite,
            k_wtxt_uebernehmen,
            k_wtxt_als_Default_uebernehmen,
            k_wtxt_Auf_Fenster_anwenden,
            k_wtxt_bei_prgst_immer_fenster_def_setzen,
            k_wtxt_Ausgewaehltes_Fenster_oeffnen,
            k_wtxt_luftdruck,
            k_wtxt_Entfernung_in_m,
            k_wtxt_Schwerkraft,
            k_wtxt_Temperatur_in_K,
            k_wtxt_Lade_Bio_Daten,
            k_wtxt_Loeschen_aller_temporaeren_dp,
            k_wtxt_Raumschiffrouten,
            k_wtxt_Planetenrouten,
            k_wtxt_Programmfehler_seit_der_letzten_Anzeige,
            k_wtxt_Reputation,
            k_wtxt_Keine_Daten_verfuegbar,
            k_wtxt_Stand_vom_dp,
            k_wtxt_Kopfgelder_auf_die_fehler_in_elite,
            k_wtxt_fehleranz_keine_verbindung_BGS_app,
            k_wtxt_Mission,
            k_wtxt_fehleranz_inkorrekte_BGS_Auswertung,
            k_wtxt_fehleranz_bei_ausvertung_event,
            k_wtxt_Programm_beenden,
            k_wtxt_Trotzdem_Starten,
            k_wtxt_programm_laeuft_2_mal,
            k_wtxt_programm_laeuft_schon,
            k_wtxt_Abgabe_kgb_fraktion_fehlt,
            k_wtxt_interne_kgb_nicht_loeschen,
            k_wtxt_Abgabe_cb_fraktion_fehlt,
            k_wtxt_interne_cb_nicht_loeschen,
            k_wtxt_Einloesen_von_Kopfgeldern,
            k_wtxt_Einloesen_von_Kampfbelohnungen,
            k_wtxt_Handelsbeteiligungen,
            k_wtxt_Verkauf_von_Codexdaten,
            k_wtxt_Achtung_neuer_Tick_am,
            k_wtxt_Unbekannt,
            k_wtxt_Position_gespeichert,
            k_wtxt_aktuelle_Position_speichern,
            k_wtxt_und,
            k_wtxt_Neuer_Tick_wurde_automatisch_generiert,
            k_wtxt_Automatische_tickerzeugung_bei_Programmstart,
            k_wtxt_Stunden_ohne_Tick,
            k_wtxt_Sonnenkl_pkt,
            k_wtxt_Lat,
            k_wtxt_Lng,
            k_wtxt_Plg_Abst,
            k_wtxt_Bemerkung,
            k_wtxt_Laenge,
            k_wtxt_Nr_pkt,
            k_wtxt_Lade_Datei,
            k_wtxt_Loeschen_von,
            k_wtxt_fehlgeschlagen,
            k_wtxt_fehler_loschen_ucc_etc_daten,
            k_wtxt_planet,
            k_wtxt_WP_Distanz,
            k_wtxt_fenster_titel_startanz_flg_missionen,
            k_wtxt_importiere,
            k_wtxt_oder,
            k_wtxt_zeige_Prospektor_Fenster,
            k_wtxt_faktor_ueber_nachfrage,
            k_wtxt_fehlende_waren_fenster_auto_zeigen,
            k_wtxt_hoch,
            k_wtxt_mittel,
            k_wtxt_niedrig,
            k_wtxt_rkz_erklaerung_hoehe_1,
            k_wtxt_rkz_erklaerung_hoehe_2,
            k_wtxt_allgemeine_BGS_daten,
            k_wtxt_erkennung_von_rkz,
            k_wtxt_alte_prospektordaten_an_stelle_1,
            k_wtxt_prospektor,
            k_wtxt_alle_elemente_Anzeigen,
            k_wtxt_dieses_element_farbig_Anzeigen,
            k_wtxt_keine_farbige_anzeige_mehr,
            k_wtxt_nur_dieses_element_Anzeigen,
            k_wtxt_fenster_titel_anzeige_prospektoren_ergebnisse,
            k_wtxt_waehle_max_anz_prospektoren,
            k_wtxt_ton_dir_spieler_nachr,
            k_wtxt_Spielernachricht_vorlesen,
            k_wtxt_ansage,
            k_wtxt_nachricht_von_spieler_xyz,
            k_wtxt_keine_reaktion_bei_spielernachricht,
            k_wtxt_Einstellungen_zu_Spielernachrichten,
            k_wtxt_einst_mindest_anz_bek_zur_erk_schwkt,
            k_wtxt_erk_v_bkz,
            k_wtxt_leichte_BKZ_wenn,
            k_wtxt_hohe_BKZ_wenn,
            k_wtxt_mittlerBKZ_dazwischen,
            k_wtxt_sek_pkt,
            k_wtxt_min_pkt,
            k_wtxt_spielmodus,
            k_wtxt_In_Gruppe,
            k_wtxt_keine_spiel_dateien,
            k_wtxt_neuen_Tick_uebernehmen,
            k_wtxt_Diesen_Tick_geloescht_lassen,
            k_wtxt_erkl_tick_ist_geloescht,
            k_wtxt_bitte_auswahl_treffen,
            k_wtxt_Bearbeite_Events_von_Logdateien,
            k_wtxt_kursfenster_automatisch_anzeigen,
            k_wtxt_daten_anzeigen_fuer_Cmdr,
            k_wtxt_anz_akt_stationen_im_bau,
            k_wtxt_Alle_gr,
            k_wtxt_waren_mit_menge_in_t,
            k_wtxt_keine_bauvorhaben_vorhanden,
            k_wtxt_aenderungen,
            k_wtxt_verwerfen,
            k_wtxt_baumassnahme_fuer_cmdr,
            k_wtxt_Systemuebersicht,
            k_wtxt_fraktion,
            k_wtxt_fc_ladung_bearbeiten,
            k_wtxt_nur_die_ausgew_mat_zeigen,
            k_wtxt_fc_wird_entladen,
            k_wtxt_Anzeigename,
            k_wtxt_Inara_weblink,
            k_wtxt_Lade_Inara_Daten,
            k_wtxt_Eintrag_loeschen,
            k_wtxt_nur_unausg_Systeme_zeigen,
            k_wtxt_Ausgew_aus_Liste_entf,
            k_wtxt_systeme,
            k_wtxt_systeme_Explo_und_Anz_einst_generell_und_fuer_Systeme,
            k_wtxt_Fraktionslisten_bearbeiten,
            k_wtxt_ausgew_Systeme_importieren,
            k_wtxt_ausgew_Systeme,
            k_wtxt_Zielsystem_fuer_Hyperjump_nicht_gefunden,
            k_w_txt_Waehle_Fontgroesse,
            k_w_txt_aenderung_nach_Programmneustart,
            k_wtxt_Darstellungsoptionen,
            k_wtxt_benoetigt,
            k_wtxt_Material,
            k_wtxt_FC_Ldg_pkt,
            k_wtxt_zu_laden,
            k_wtxt_Ldg_pkt,
            k_wtxt_Flg_pkt,
            k_wtxt_entladen,
            k_wtxt_Reservierte_FC_Kapazitaet,
            k_wtxt_freie_FC_Kapazität,
            k_wtxt_Liste_als_Route_abfliegen
        };
        QCOMPARE(std::size(alle), size_t(269));
        std::set<qint64> gesehen;
        for (qint64 k : alle) {
            QVERIFY2(k >= 0 && k < e_alle_texte.size(), qPrintable(QString::number(k)));
            QVERIFY2(gesehen.insert(k).second, qPrintable(QStringLiteral("index %1 twice").arg(k)));
        }
        // Exactly the two entries without a constant are left over.
        QVERIFY(!gesehen.count(57));
        QVERIFY(!gesehen.count(177));
    }

    void text_oder_vorgabe_data()
    {
        QTest::addColumn<bool>("tabelle");
        QTest::addColumn<qint64>("index");
        QTest::addColumn<QString>("text");
        QTest::newRow("eintrag") << true << Textdaten::k_wtxt_speichern << "Speichern";
        QTest::newRow("letzter eintrag") << true << Textdaten::k_anzahl_texte - 1 << "Liste als Route abfliegen";
        QTest::newRow("leerer eintrag") << true << qint64(177) << "Vorgabe";
        QTest::newRow("hinter der tabelle") << true << Textdaten::k_anzahl_texte << "Vorgabe";
        QTest::newRow("negativ") << true << qint64(-1) << "Vorgabe";
        QTest::newRow("tabelle noch leer") << false << Textdaten::k_wtxt_speichern << "Vorgabe";
    }
    void text_oder_vorgabe()
    {
        QFETCH(bool, tabelle);
        QFETCH(qint64, index);
        QFETCH(QString, text);
        if (!tabelle)
            Textdaten::texte_leeren();
        QCOMPARE(Textdaten::wtxt_oder(index, QStringLiteral("Vorgabe")), text);
    }

    void lesen_ausserhalb_wirft()
    {
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, Textdaten::wtxt(271));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, Textdaten::wtxt(-1));
        Textdaten::texte_leeren();
        QVERIFY(Textdaten::e_alle_texte.isEmpty());
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, Textdaten::wtxt(Textdaten::k_wtxt_speichern));
    }

    // ---- display texts of game names ----

    void uebersetzung_mit_kategorie_data()
    {
        QTest::addColumn<QString>("spiel_sprache");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kategorie");
        QTest::newRow("spielsprache") << "French" << "hydrogenfuel" << "Carburant" << "Chimie";
        QTest::newRow("sprache andere schreibung") << "fRENCH" << "gold" << "Or" << "Métaux";
        QTest::newRow("name mit blanks und gross") << "English" << "  HydrogenFuel " << "Hydrogen Fuel" << "Chemicals";
        QTest::newRow("unbekannte sprache: German") << "Klingon" << "steel" << "Stahl" << "Metalle";
        QTest::newRow("keine sprache: German") << "" << "gold" << "Gold" << "Metalle";
        QTest::newRow("kategorie selbst") << "English" << "metals" << "Metals" << "";
        QTest::newRow("unbekannter name") << "English" << "unobtainium" << "unobtainium" << "";
    }

    void uebersetzung_mit_kategorie()
    {
        QFETCH(QString, spiel_sprache);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, kategorie);
        lege_waren_tabelle_an();
        Event_auswertung::e_akt_game_lng = spiel_sprache;
        Textdaten::e_informal_kategorie = QStringLiteral("von vorher");
        QCOMPARE(Textdaten::fdev_bez_zu_sprache(name, QString(), QString()), text);
        QCOMPARE(Textdaten::e_informal_kategorie, kategorie);
    }

    void ausdrueckliche_sprache_schlaegt_spielsprache()
    {
        lege_waren_tabelle_an();
        Event_auswertung::e_akt_game_lng = QStringLiteral("German");
        QCOMPARE(Textdaten::fdev_bez_zu_sprache(QStringLiteral("steel"), QStringLiteral("English"), QString()),
                 QStringLiteral("Steel"));
    }

    void ohne_german_spalte_gilt_spalte_0()
    {
        lege_tabelle_an({QStringLiteral("Name\tTyp\tEnglish"), QStringLiteral("gold\tmtl;x\tGold")});
        QCOMPARE(Textdaten::fdev_bez_zu_sprache(QStringLiteral("gold"), QStringLiteral("Klingon"), QString()),
                 QStringLiteral("mtl;x"));
        // A row too short for the chosen column gives the empty text.
        lege_tabelle_an({QStringLiteral("Name\tEnglish\tGerman"), QStringLiteral("gold\tGold")});
        QCOMPARE(Textdaten::fdev_bez_zu_sprache(QStringLiteral("gold"), QString(), QString()), QString());
    }

    void nur_kopfzeile_laesst_alles_stehen()
    {
        lege_tabelle_an({QStringLiteral("Name\tTyp\tGerman")});
        Textdaten::e_informal_kategorie = QStringLiteral("bleibt");
        QCOMPARE(Textdaten::fdev_bez_zu_sprache(QStringLiteral("gold"), QString(), QString()), QStringLiteral("gold"));
        QCOMPARE(Textdaten::e_informal_kategorie, QStringLiteral("bleibt"));
        Textdaten::cl_fdev_bezeichnungen.clear();
        QCOMPARE(Textdaten::fdev_bez_zu_sprache(QStringLiteral("gold"), QString(), QStringLiteral("Typ")),
                 QStringLiteral("gold"));
    }

    void listenmodus_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("ueberschrift");
        QTest::addColumn<QString>("ergebnis");
        QTest::newRow("kategorien") << "tpp" << "Typ"
                                    << tab_liste({"chemicals", "metals"});
        QTest::newRow("mtl: alle waren") << "mtl" << "typ" << tab_liste({"hydrogenfuel", "gold", "steel"});
        QTest::newRow("waren einer kategorie") << "metals" << "Typ" << tab_liste({"gold", "steel"});
        QTest::newRow("nichts passt") << "xyz" << "Typ" << "";
    }

    void listenmodus()
    {
        QFETCH(QString, name);
        QFETCH(QString, ueberschrift);
        QFETCH(QString, ergebnis);
        lege_waren_tabelle_an();
        QCOMPARE(Textdaten::fdev_bez_zu_sprache(name, QString(), ueberschrift), ergebnis);
    }

    void listenmodus_alte_tabelle_endet_bei_chk()
    {
        lege_tabelle_an({
            QStringLiteral("Name\tEnglish\tGerman"),
            QStringLiteral("gold\tGold\tGold"),
            QStringLiteral("steel\tSteel\tStahl"),
            QStringLiteral("CHK\t-\t-"),
            QStringLiteral("iron\tIron\tEisen"),
        });
        QCOMPARE(Textdaten::fdev_bez_zu_sprache(QStringLiteral("tpp"), QString(), QStringLiteral("Typ")), QString());
        QCOMPARE(Textdaten::fdev_bez_zu_sprache(QStringLiteral("mtl"), QString(), QStringLiteral("Typ")),
                 tab_liste({"Name", "gold", "steel"}));
    }

    // A category whose own row is marked as a material (pointing at itself, or two pointing at
    // each other) must still give an answer.
    void kategorie_ohne_endlose_rekursion_data()
    {
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<QString>("kategorie");
        QTest::newRow("auf sich selbst")
            << QStringList{"Name\tTyp\tGerman", "kat_a\tmtl;kat_a\tKategorie A", "gold\tmtl;kat_a\tGold"}
            << "Kategorie A";
        QTest::newRow("im kreis") << QStringList{"Name\tTyp\tGerman", "kat_a\tmtl;kat_b\tKategorie A",
                                                 "kat_b\tmtl;kat_a\tKategorie B", "gold\tmtl;kat_a\tGold"}
                                  << "Kategorie A";
    }

    void kategorie_ohne_endlose_rekursion()
    {
        QFETCH(QStringList, zeilen);
        QFETCH(QString, kategorie);
        lege_tabelle_an(zeilen);
        QCOMPARE(Textdaten::fdev_bez_zu_sprache(QStringLiteral("gold"), QString(), QString()), QStringLiteral("Gold"));
        QCOMPARE(Textdaten::e_informal_kategorie, kategorie);
        // The category row itself: its own category is looked up once, no further.
        QCOMPARE(Textdaten::fdev_bez_zu_sprache(QStringLiteral("kat_a"), QString(), QString()),
                 QStringLiteral("Kategorie A"));
    }

    void neue_datensaetze_haben_vorgaben()
    {
        const ed_aktive_kolonisierungen bau;
        QCOMPARE(bau.m_system_nr, qint64(-1));
        QVERIFY(bau.e_waren.isEmpty());
        QCOMPARE(bau.m_lst_update, qint64(0));
        const ed_kolonisierungs_grunddaten zeile;
        QCOMPARE(zeile.w_tier, qint64(0));
        QVERIFY(zeile.e_benoetigte_waren.isEmpty());
    }

    void ausdruck_in_sprache_bleibt_gleich()
    {
        QCOMPARE(Suchen::suche_ausdruck_in_sprache(QStringLiteral("Stahl"), -1), QStringLiteral("Stahl"));
        QCOMPARE(Suchen::suche_ausdruck_in_sprache(QStringLiteral("Stahl"), 3), QStringLiteral("Stahl"));
    }
};

QTEST_GUILESS_MAIN(tst_textdaten)
#include "tst_textdaten.moc"

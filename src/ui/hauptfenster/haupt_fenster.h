#pragma once
// The program's central window: the status strip at the top, the main tab strip with its six
// pages (BGS evaluation, missions, exploration, commander data, routes, data) and the error line
// and version label at the bottom. It also owns the program's central timers; each is created
// stopped, and the code that needs it starts it.
//
// The controls come from the tables in haupt_fenster_layout.cpp. Each is a member under its own
// name and can be found by that name (`element`). An event of a control reaches the window's slot
// named after the control and the event (for example `timer_Starte_programm_Action`) as soon as
// that slot exists; until then the event does nothing.

#include "bgs/bgs_filter.h"
#include "ui/app/fenster_zugang.h"
#include "ui/gemeinsam/fenster_bauer.h"

#include <QDateTime>

#include <memory>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QModelIndex;
class QStackedWidget;
class QTextEdit;
class QTimer;
class QToolButton;
class QStandardItemModel;
class bgs_ergebnis_modell;
class bio_referenz_modell;
class datenbank_betrachter;
class fc_ladungs_editor_seite;
class journal_such_arbeiter;
class text_zeilen_modell;
class gutschein_modell;
class ed_route;
class haken_beschriftung;
class listen_feld;
class missions_listen_steuerung;
class rechteck;
class segment_knopf;
class tab_leiste;
class wp_route_modell;

// Every named control of the window, with its type.
#define HAUPT_FENSTER_ELEMENTE(X) \
    X(QLabel, la_fehleranzeige) \
    X(QTimer, timer_LB_aufdatieren) \
    X(QTimer, timer_tm_check_setzer) \
    X(QTimer, timer_tick_ueberwachung) \
    X(QTimer, timer_Starte_programm) \
    X(QLabel, Label6) \
    X(QTimer, timer_periodische_tickauswertung) \
    X(QLabel, la_anzeige_status) \
    X(QTimer, timer_lade_zusatz_daten) \
    X(QTimer, timer_resizing_at_start) \
    X(QLabel, Label14) \
    X(QLabel, la_game_time) \
    X(QTimer, timer_loesche_fehleranzeige) \
    X(QLabel, Label17) \
    X(QLabel, la_akt_cmdr) \
    X(QLabel, Label15) \
    X(QLabel, Label18) \
    X(QLabel, La_anzeige_letztes_event) \
    X(QLabel, Label19) \
    X(QLabel, la_akt_event_zeit) \
    X(QTimer, timer_datiere_datenbank_auf) \
    X(QLabel, la_neuer_tick) \
    X(QToolButton, BevelButton1) \
    X(QLabel, la_fc_jump_anzeige) \
    X(QTimer, Timer_lade_statusdaten) \
    X(QLabel, la_cmdr_position) \
    X(tab_leiste, tp_main_tab) \
    X(QStackedWidget, tp_main_tab_pp) \
    X(QPushButton, pb_tick_loeschen) \
    X(QLabel, la_nxt_tick) \
    X(QLabel, Label9) \
    X(QPushButton, pb_interne_daten) \
    X(QCheckBox, cb_periodische_tickauswertung) \
    X(QPushButton, pb_neue_tick_zeit) \
    X(QPushButton, pb_neuer_tick) \
    X(QLabel, Label5) \
    X(QComboBox, co_alle_ticks) \
    X(QPushButton, auswertung_events) \
    X(QPushButton, pb_tick_auswerten) \
    X(QCheckBox, cb_sternensysteme) \
    X(QCheckBox, cb_fraktionen) \
    X(listen_feld, lb_bgs_ergebnisse) \
    X(listen_feld, lb_sternen_systeme_bgs) \
    X(listen_feld, lb_fraktionen_bgs) \
    X(QCheckBox, cb_bevorzugte_fraktionen_anzeigen) \
    X(QLabel, Label4) \
    X(QLabel, angezeigte_zeitzone) \
    X(haken_beschriftung, cb_periodische_tickauswertung_tx) \
    X(haken_beschriftung, cb_fraktionen_tx) \
    X(haken_beschriftung, cb_bevorzugte_fraktionen_anzeigen_tx) \
    X(haken_beschriftung, cb_sternensysteme_tx) \
    X(QPushButton, pb_discord_kopieren) \
    X(haken_beschriftung, cb_fraktion_abkuerzen_tx) \
    X(QCheckBox, cb_fraktion_abkuerzen) \
    X(listen_feld, LB_kgb_anz_etc) \
    X(QLabel, label_anzahl_akt_missionen) \
    X(QLabel, Label8) \
    X(QComboBox, PU_cmdr_auswahl_mission) \
    X(QLabel, Label7) \
    X(tab_leiste, tp_missionen) \
    X(segment_knopf, tp_missionen_sb) \
    X(QStackedWidget, tp_missionen_pp) \
    X(listen_feld, lb_aktive_missionen) \
    X(QPushButton, pb_beendete_mission_speichern) \
    X(listen_feld, lb_beendete_missionen) \
    X(listen_feld, LB_starsystem) \
    X(QLabel, la_akt_sys_ges_wert) \
    X(QLabel, la_text_Bonus1) \
    X(haken_beschriftung, cb_hval_window_anzeigen_tx) \
    X(QCheckBox, cb_hval_window_anzeigen) \
    X(QLabel, Label27) \
    X(QLabel, la_akt_system_gesamt_wert) \
    X(QLabel, la_text_Wert) \
    X(QLabel, la_text_akt_anz_hk) \
    X(QLabel, la_text_system) \
    X(QLabel, la_akt_system) \
    X(QLabel, la_akt_honk_bonus) \
    X(QLabel, la_text_Bonus) \
    X(QLabel, Label25) \
    X(QLabel, La_anzeige_ucc_gesamtwert) \
    X(QLabel, La_anzeige_bio_gesamtwert) \
    X(tab_leiste, tp_alle_sys_besond) \
    X(segment_knopf, tp_alle_sys_besond_sb) \
    X(QStackedWidget, tp_alle_sys_besond_pp) \
    X(rechteck, gb_wertv_planeten) \
    X(QLabel, gb_wertv_planeten_txt) \
    X(listen_feld, lb_hval_planeten) \
    X(rechteck, gb_bio_sign) \
    X(haken_beschriftung, gb_bio_sign_tx) \
    X(listen_feld, lb_bio_signale) \
    X(listen_feld, LB_nicht_abgegebene_systeme) \
    X(QLabel, Label20) \
    X(QComboBox, pu_cmdr_for_eplor_ausw) \
    X(listen_feld, lb_alle_bios_system) \
    X(QLabel, Label10) \
    X(QComboBox, pu_cmdr_for_data_ausw) \
    X(QLabel, Label11) \
    X(QComboBox, pu_cmdr_daten_ausw) \
    X(QLabel, tl_ueberschrift) \
    X(tab_leiste, tp_routen1) \
    X(segment_knopf, tp_routen_sb) \
    X(QStackedWidget, tp_routen_pp) \
    X(QComboBox, pu_fc_routen_auswahl) \
    X(QLabel, Label21) \
    X(QLabel, Label24) \
    X(QLineEdit, tf_fc_routen_name) \
    X(listen_feld, lb_fc_route) \
    X(QLabel, Label38) \
    X(QComboBox, pu_fc_auswahl) \
    X(QPushButton, pb_fc_route_loeschen) \
    X(QPushButton, pb_fc_nxt_ziel_kopieren) \
    X(QCheckBox, cb_fc_route_ist_aktiv) \
    X(QCheckBox, cb_fc_sprungfenster_darstellen) \
    X(haken_beschriftung, cb_fc_sprungfenster_darstellen_tx) \
    X(haken_beschriftung, cb_fc_route_ist_aktiv_tx) \
    X(rechteck, gb_fc_daten_eingabe) \
    X(QLineEdit, tf_fc_gesamt_gewicht) \
    X(QLineEdit, tf_eingabe_tritium_markt) \
    X(QLineEdit, tf_eingabe_tritium_tank) \
    X(QLabel, Label23) \
    X(QLabel, Label22) \
    X(QComboBox, pu_rs_routen_auswahl) \
    X(haken_beschriftung, cb_rs_route_ist_aktiv_tx) \
    X(QLineEdit, tf_rs_routen_name) \
    X(QCheckBox, cb_rs_route_ist_aktiv) \
    X(QCheckBox, cb_rs_akt_nav_route_darstellen) \
    X(haken_beschriftung, cb_rs_akt_nav_route_darstellen_tx) \
    X(QPushButton, pb_fc_route_berechnen) \
    X(QPushButton, pb_in_nav_route_umwandeln) \
    X(QPushButton, pb_rs_nxt_ziel_kopieren) \
    X(QPushButton, pb_rs_route_loeschen) \
    X(listen_feld, lb_rs_route) \
    X(QPushButton, pb_rs_route_exportieren) \
    X(QLabel, Label54) \
    X(QLabel, Label55) \
    X(QLabel, Label56) \
    X(QLabel, Label37) \
    X(QLabel, Label35) \
    X(QLabel, Label36) \
    X(QPushButton, pb_tritium_verbr_berechnen) \
    X(QLabel, Label39) \
    X(QPushButton, pb_fc_route_exportieren) \
    X(QLabel, Label57) \
    X(QLabel, Label58) \
    X(QLabel, Label59) \
    X(QToolButton, bb_hile_hf_utab_routen) \
    X(tab_leiste, tp_Daten_auswertungs_panel) \
    X(segment_knopf, tp_Daten_auswertungs_panel_sb) \
    X(QStackedWidget, tp_Daten_auswertungs_panel_pp) \
    X(QToolButton, bb_hile_hf_utab_daten) \
    X(QCheckBox, cb_extra_mission_fenster) \
    X(haken_beschriftung, cb_extra_mission_fenster_tx) \
    X(QPushButton, pb_inara_fenster_oeffnen) \
    X(QStackedWidget, pp_datum_uhrzeit_win_lin) \
    X(QDateTimeEdit, neues_tick_datum) \
    X(QLineEdit, tf_linux_datum) \
    X(QLineEdit, tf_linux_zeit) \
    X(segment_knopf, tp_main_tab_sb) \
    X(QToolButton, bb_zentraler_tab) \
    X(tab_leiste, tp_datenbearbeitung_grd) \
    X(segment_knopf, tp_datenbearbeitung_sb) \
    X(QToolButton, bb_hile_hf_utab_daten2) \
    X(QStackedWidget, tp_datenbearbeitung_pp) \
    X(rechteck, GroupBox1) \
    X(rechteck, GroupBox6) \
    X(QLabel, Label2) \
    X(QComboBox, pu_daten_einlese_zeitraum) \
    X(QLabel, Label40) \
    X(QPushButton, pb_daten_neu_einlesen) \
    X(rechteck, GroupBox7) \
    X(QStackedWidget, pp_bio_daten_2) \
    X(QLabel, Label31) \
    X(QPushButton, pb_fenster_zuruecksetzen) \
    X(listen_feld, lb_anz_bio_daten) \
    X(rechteck, GroupBox2) \
    X(QLineEdit, tf_min_tem) \
    X(QLineEdit, tf_max_tem) \
    X(QLineEdit, tf_min_g) \
    X(QLineEdit, tf_max_g) \
    X(QLineEdit, tf_min_p) \
    X(QLineEdit, tf_max_p) \
    X(QLineEdit, tf_min_dist) \
    X(QLineEdit, tf_interne_id) \
    X(QLineEdit, tf_lokaler_name) \
    X(QLineEdit, tf_fdev_name) \
    X(QLineEdit, tf_wert) \
    X(QComboBox, pu_auswahl_eingabe) \
    X(listen_feld, lb_auswahl_daten_fuer_bios) \
    X(QLabel, tl_anz_von_ausgew) \
    X(QPushButton, pb_ubernehme_bio_daten) \
    X(QPushButton, pb_verwerfe_bio_daten) \
    X(QPushButton, pb_neue_bio_daten) \
    X(QLineEdit, tf_genus) \
    X(QPushButton, pb_alle_temp_rs_routen_loeschen) \
    X(QStackedWidget, pp_eingabe_bio_daten) \
    X(QCheckBox, cb_cannon_daten_speichern) \
    X(haken_beschriftung, cb_cannon_daten_speichern_tx) \
    X(QPushButton, pb_bio_daten_aus_internet_aufdatieren) \
    X(QPushButton, pb_alle_temp_rs_routen_loeschen1) \
    X(QLabel, Label53) \
    X(QComboBox, pu_wp_routen_auswahl) \
    X(QLabel, Label29) \
    X(QLabel, Label28) \
    X(QLineEdit, tf_wp_routen_name) \
    X(haken_beschriftung, cb_zeige_kompassfenster_tx) \
    X(haken_beschriftung, cb_wp_peilung_statt_kurs_anz_tx) \
    X(haken_beschriftung, cb_wp_route_ist_aktiv_tx) \
    X(QCheckBox, cb_wp_route_ist_aktiv) \
    X(QCheckBox, cb_zeige_kompassfenster) \
    X(QCheckBox, cb_wp_peilung_statt_kurs_anz) \
    X(QPushButton, pb_wp_route_manuell) \
    X(QPushButton, pb_wp_route_loeschen) \
    X(QPushButton, pb_akt_position_uebernehmen) \
    X(QPushButton, pb_importiere_route) \
    X(QPushButton, pb_exportiere_route) \
    X(QComboBox, pu_export_format_wp) \
    X(QLabel, tl_wp_planet) \
    X(QLabel, tl_wp_zusatz_infos) \
    X(listen_feld, lb_wp_planeten) \
    X(haken_beschriftung, cb_positions_uebernahme_fenster_tx) \
    X(QCheckBox, cb_positions_uebernahme_fenster) \
    X(QCheckBox, cb_ohne_verzoegerung) \
    X(haken_beschriftung, cb_ohne_verzoegerung_tx) \
    X(tab_leiste, tp_planeten_man_pos) \
    X(segment_knopf, tp_planetn_man_pos_sb) \
    X(QStackedWidget, tp_planetn_man_pos_pp) \
    X(QLabel, Label33) \
    X(QLineEdit, tf_body_eingabe) \
    X(QLabel, Label34) \
    X(QLineEdit, tf_planeten_radius) \
    X(QPushButton, pb_zurueck1) \
    X(QLabel, Label30) \
    X(QLineEdit, tf_breite) \
    X(QLabel, Label32) \
    X(QLineEdit, tf_laenge) \
    X(QPushButton, pb_position_uebernehmen) \
    X(QPushButton, pb_deselekt_wp_route) \
    X(QLabel, tl_event_name) \
    X(QPushButton, pb_speicher_eventbeispiele) \
    X(QPushButton, Eventsuche) \
    X(QLineEdit, TextField2) \
    X(QPushButton, Lade_tag_files) \
    X(QLineEdit, TextField1) \
    X(QPushButton, Load_files) \
    X(listen_feld, Auflistung_ergebnisse) \
    X(QTextEdit, Text_darstellung) \
    X(QLabel, Label1) \
    X(QPushButton, pb_suche_ein_event) \
    X(QLabel, Label3) \
    X(QLineEdit, tf_unter_typ) \
    X(QPushButton, pb_suche_unter_typen) \
    X(QPushButton, event_untertypen_speichern) \
    X(QPushButton, pb_suche_bio_werte) \
    X(QPushButton, Speicher_sternensysteme) \
    X(QLabel, la_fortschritt_anz) \
    X(QPushButton, pb_planeten_mit_bios_suchen) \
    X(QCheckBox, CheckBox1) \
    X(QLabel, la_zeilenzahl) \
    X(QPushButton, pb_opendata_base) \
    X(listen_feld, LB_Database_tables) \
    X(QLabel, la_datenbank_anzeige) \
    X(listen_feld, lb_daten_zeilen) \
    X(QLabel, Label13) \
    X(listen_feld, LB_spalten_namen_gew_table) \
    X(QCheckBox, cb_table_spalten) \
    X(QPushButton, cb_gewaehlte_spalten_darstellen) \
    X(QPushButton, pb_ravazi_events_darstellen) \
    X(QLabel, tl_cmdr_pos) \
    X(QLabel, tl_cmdr_pos1) \
    X(QLabel, tl_fc_pos) \
    X(QLabel, tl_fc_pos1) \
    X(QLabel, tl_power) \
    X(QLabel, tl_squadron3) \
    X(QLabel, tl_squadron_txt) \
    X(QLabel, tl_squadron) \
    X(QStackedWidget, pp_umschaltung_fc_beladung) \
    X(listen_feld, lb_cmdr_daten) \

class Haupt_fenster : public haupt_fenster_basis {
    Q_OBJECT
public:
    explicit Haupt_fenster(QWidget* parent = nullptr);
    ~Haupt_fenster() override;

    void setze_tab_leiste_aktiv(bool aktiv) override;
    void starte_start_timer() override;

    // A control by its name; a member of a control set as "name[index]". nullptr when unknown.
    QObject* element(const QString& name) const;
    template <class T> T* element_als(const QString& name) const { return qobject_cast<T*>(element(name)); }
    // The content area that holds all controls; its coordinates are the tables' coordinates.
    QWidget* inhalt() const { return m_inhalt; }
    // The failure that stopped the building of the controls; empty when all were built.
    const QString& bau_fehler() const { return m_bau_fehler; }
    // The events of the tables that reach no slot yet ("control_event").
    QStringList offene_ereignisse() const;

    // Whether the main tab strip is enabled, that is the data are loaded and no long job runs.
    bool tab_leiste_aktiv() const;
    // The missions tab's lists (index 0 or above: add that mission's row; below 0: rebuild),
    // passed on to the missions window and the missions-due window while they are open.
    void stelle_akt_missionen_dar(qint64 index, bool sofort_zeichnen);
    void stelle_beendete_missionen_dar(qint64 index);
    void loesche_aktive_mission_aus_darstellung(qint64 id);
    missions_listen_steuerung* missionen() const { return m_missionen; }

    // The enabled states of the ship route page for the chosen route (nullptr: the first row).
    void setze_rs_routen_zustand(const ed_route* route);

#define HAUPT_FENSTER_MITGLIED(typ, name) typ* name = nullptr;
    HAUPT_FENSTER_ELEMENTE(HAUPT_FENSTER_MITGLIED)
#undef HAUPT_FENSTER_MITGLIED
    // Control sets: members in index order.
    QList<QPushButton*> pb_lade_spange_csv;
    QList<QPushButton*> pb_spansh_website;
    QList<QPushButton*> pb_lade_bio_daten;
    // Controls whose names hold an umlaut (no member name): found by name.
    QPushButton* knopf_daten_ergaenzen() const;
    QPushButton* knopf_bio_daten_ergaenzen() const;

    // The window's display state, read and written by the tabs' handlers.
    bool cb_fraktionen_aufdatierungs_flag = true;
    bool cb_sternensysteme_aufdatierungs_flag = true;
    qint64 lb_check_schalter = 0;
    qint64 lb_check_row = 0;
    QList<qint64> w_gewaehlte_daten_spalten;
    QStringList e_daten_spalten_name;
    double d_wp_gesamt_route = 0.0;
    bool flag_startanz_fael_mis_oeffnen = false;
    bool flag_pu_fc_routen_auswahl_mouse_down = false;
    bool flag_pu_rs_routen_auswahl_mouse_down = false;
    QString e_bio_ein_atmos;
    QString e_bio_ein_body_typen;
    QString e_bio_ein_local_stars;
    QString e_bio_ein_mats;
    QString e_bio_ein_regions;
    QString e_bio_ein_vulkanismus;
    qint64 w_gewaehlte_bio_eingabe = -1;
    qint64 w_akt_gew_fc_cmdr = -1;
    bool flag_button_test = false;
    QString e_ausgew_waren_kategorie = QStringLiteral("mtl");
    QString e_benutzte_fc_waren;

public slots:
    // Empties the error line once 30 seconds have passed since the last error text.
    void timer_loesche_fehleranzeige_Action();
    // Keeps the voucher summary between 245 and 395 pixels wide after the anchors have placed it.
    void resize_tp_alle_syst_bes();
    void PU_cmdr_auswahl_mission_SelectionChanged(int zeile);
    void lb_aktive_missionen_HeaderPressed(int spalte);
    void lb_beendete_missionen_HeaderPressed(int spalte);
    void pb_beendete_mission_speichern_Pressed();
    void cb_extra_mission_fenster_ValueChanged(bool an);

    // BGS evaluation page.
    void co_alle_ticks_SelectionChanged();
    void pb_tick_auswerten_Pressed();
    void pb_neuer_tick_Pressed();
    void pb_neue_tick_zeit_Pressed();
    void pb_tick_loeschen_Pressed();
    void pb_discord_kopieren_Pressed();
    void cb_fraktion_abkuerzen_ValueChanged();
    void cb_periodische_tickauswertung_ValueChanged();
    void cb_fraktionen_ValueChanged();
    void cb_sternensysteme_ValueChanged();
    void cb_bevorzugte_fraktionen_anzeigen_ValueChanged();
    void lb_fraktionen_bgs_CellPressed(const QModelIndex& zelle);
    void lb_sternen_systeme_bgs_CellPressed(const QModelIndex& zelle);
    void timer_tm_check_setzer_Action();

    // Data editing page: maintenance.
    void pb_daten_neu_einlesen_Pressed();
    void pb_fenster_zuruecksetzen_Pressed();
    void pb_alle_temp_rs_routen_loeschen_Pressed();
    void pb_alle_temp_rs_routen_loeschen1_Pressed();
    void pb_lade_bio_daten_Pressed();
    void pb_bio_daten_aus_internet_aufdatieren_Pressed();
    // Data editing page: the biological reference editor.
    void pu_auswahl_eingabe_SelectionChanged();
    void pb_ubernehme_bio_daten_Pressed();
    void pb_verwerfe_bio_daten_Pressed();
    void pb_neue_bio_daten_Pressed();
    void tf_interne_id_TextChanged();
    void tf_lokaler_name_TextChanged();
    void tf_fdev_name_TextChanged();
    // Planet route page.
    void pu_wp_routen_auswahl_SelectionChanged(int zeile);
    void tf_wp_routen_name_FocusLost();
    void pb_wp_route_manuell_Pressed();
    void pb_wp_route_loeschen_Pressed();
    void pb_akt_position_uebernehmen_Pressed();
    void cb_wp_route_ist_aktiv_ValueChanged(bool an);
    void cb_zeige_kompassfenster_ValueChanged(bool an);
    void cb_wp_peilung_statt_kurs_anz_ValueChanged(bool an);
    void cb_ohne_verzoegerung_ValueChanged(bool an);
    void tf_breite_TextChanged();
    void tf_laenge_TextChanged();
    void pb_position_uebernehmen_Pressed();
    void pb_deselekt_wp_route_Pressed();
    void tf_body_eingabe_FocusLost();
    void tf_planeten_radius_FocusLost();
    void pb_zurueck1_Pressed();
    // Data tab: the strip's help button, the journal evaluation page and the database viewer.
    void bb_hile_hf_utab_daten_Pressed();
    void Load_files_Pressed();
    void TextField1_TextChanged(const QString& text);
    void Lade_tag_files_Pressed();
    void Eventsuche_Pressed();
    void pb_speicher_eventbeispiele_Pressed();
    void Auflistung_ergebnisse_CellPressed(const QModelIndex& index);
    void pb_suche_ein_event_Pressed();
    void tf_unter_typ_TextChanged(const QString& text);
    void pb_suche_unter_typen_Pressed();
    void event_untertypen_speichern_Pressed();
    void Speicher_sternensysteme_Pressed();
    void pb_planeten_mit_bios_suchen_Pressed();
    void CheckBox1_ValueChanged(bool an);
    void pb_opendata_base_Pressed();
    void LB_Database_tables_CellPressed(const QModelIndex& index);
    void cb_table_spalten_ValueChanged(bool an);
    void cb_gewaehlte_spalten_darstellen_Pressed();
    void pb_ravazi_events_darstellen_Pressed();

    // Commander data tab: the commander and the category chosen.
    void pu_cmdr_for_data_ausw_SelectionChanged(int zeile);
    void pu_cmdr_daten_ausw_SelectionChanged(int zeile);


private:
    void Layout();
    void CreateControls();
    void zeige_fehler(const QString& text);
    void missionen_einrichten();
    // BGS evaluation page: the model of the result list and the tick notices.
    void bgs_seite_anbinden();
    // Chooses row `zeile` of the tick pop-up (-1: none) and runs the choice's steps.
    void waehle_tick_zeile(qint64 zeile);
    void bgs_ergebnisse_darstellen(qint64 tick_index, bool alle);
    bgs_ergebnis_modell* m_bgs_ergebnisse = nullptr;
    // Planet route page: the waypoint list's model and the page's wiring.
    void planeten_routen_seite_anbinden();
    // Rebuilds the route choice and runs the choice of the row it lands on.
    void datiere_wp_routen_auswahl_auf();
    // Shows the current planet route (or none) in the list, its labels and the planet fields.
    void stelle_wp_route_dar();
    // The waypoint list's selected row; -1 none.
    qint64 gewaehlter_wegpunkt() const;
    void wegpunkt_gewaehlt();
    wp_route_modell* m_wp_route = nullptr;

    // Data editing page.
    void datenbearbeitung_anbinden();
    // Disables the three rebuild buttons and starts the rebuild of the chosen period.
    void daten_neu_einlesen_starten();
    void setze_neuaufbau_knoepfe_aktiv(bool aktiv);
    // `stelle_bio_umweltdaten_dar`: the reference list anew, at its scroll position.
    void stelle_bio_umweltdaten_dar();
    // `belege_biodaten_eingabe`: the entry for a row tag (a species, -1 none; a genus: unchanged).
    void belege_biodaten_eingabe(qint64 tag);
    // `belege_bio_daten_gem_auswahl`: the check list for the pop-up's choice.
    void belege_bio_daten_gem_auswahl();
    // `bio_daten_aus_lb_auslesen`: the ticks into the entry's list of the current choice.
    void bio_daten_aus_lb_auslesen();
    void bio_liste_waehlen(int zeile);
    void neue_bio_daten_pruefen();
    bio_referenz_modell* m_bio_liste = nullptr;
    QStandardItemModel* m_bio_auswahl = nullptr;

    // Data tab (haupt_fenster_daten.cpp).
    void daten_seite_anbinden();
    void Datei_namen_in_listbox();
    // `zeilen`: "first TAB second" entries; `dritte_anhaengen` joins a third field with " - ".
    void ergebnisse_in_listbox(const QStringList& zeilen, const QString& breiten, bool dritte_anhaengen);
    void ergebnis_zeile_zeigen(int zeile, bool suche_freigeben);
    bool starte_event_suche(int was);
    void such_ergebnis(int was, const QStringList& ergebnis);
    std::unique_ptr<datenbank_betrachter> m_datenbank;
    journal_such_arbeiter* m_such_arbeiter = nullptr;
    text_zeilen_modell* m_auflistung = nullptr;
    // Commander data tab (haupt_fenster_daten.cpp).
    void cmdr_daten_seite_anbinden();
    fc_ladungs_editor_seite* m_fc_ladungs_editor = nullptr;
    // BGS evaluation page: the voucher summary with its "Item löschen" menu.
    void gutscheine_anbinden();
    gutschein_modell* m_gutscheine = nullptr;
    // BGS evaluation page: the faction and system filters and their two check lists.
    void filter_anbinden();
    void filter_zeigen();
    void filter_folge(bgs_filter::folge folge);
    bgs_filter m_bgs_filter;
    QStandardItemModel* m_fraktions_filter = nullptr;
    QStandardItemModel* m_system_filter = nullptr;

    QWidget* m_inhalt = nullptr;
    std::unique_ptr<fenster_bauer> m_bauer;
    QString m_bau_fehler;
    QDateTime m_letzter_fehler;
    // The nav-route box's value, remembered while the box is usable.
    bool m_nav_route_gemerkt = true;
    missions_listen_steuerung* m_missionen = nullptr;
    // The commander choice the missions tab's lists were last built for.
    QString m_letzte_missions_wahl = QStringLiteral("1111111");
};

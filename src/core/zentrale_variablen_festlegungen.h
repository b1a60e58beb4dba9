#pragma once
// The program's central variables: every setting kept between runs, the colours of the
// scheme, fixed texts and constants, the lists several parts fill and read, the paths of the
// reference files, and the run-time state that windows and evaluations share.
//
// All of them are plain module values, read and assigned directly; assigning one has no side
// effect. The lists below declare them together with their start values, so that
// `setze_zustand_zurueck` can give every value its start value again without writing it twice.

#include "core/fraktions_index.h"
#include "core/grund_funktionen_zustand.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <memory>
#include <optional>

class gel_item;
class ed_bio_daten;
class ed_kolonisierungs_grunddaten;
class QSqlDatabase;
class QSqlQuery;

// A colour as red, green and blue (0 to 255). The user interface turns it into its own colour
// type; `rgb()` has the layout of a QRgb.
struct farbe_rgb {
    int r = 0;
    int g = 0;
    int b = 0;

    constexpr farbe_rgb() = default;
    constexpr farbe_rgb(int rot, int gruen, int blau) : r(rot), g(gruen), b(blau) {}

    constexpr quint32 rgb() const
    {
        return 0xff000000u | (quint32(r & 0xff) << 16) | (quint32(g & 0xff) << 8) | quint32(b & 0xff);
    }
    static constexpr farbe_rgb aus_rgb(quint32 wert)
    {
        return farbe_rgb(int((wert >> 16) & 0xff), int((wert >> 8) & 0xff), int(wert & 0xff));
    }
    friend constexpr bool operator==(const farbe_rgb&, const farbe_rgb&) = default;
};

// A colour group: one colour for the light and one for the dark appearance.
struct farbgruppe {
    farbe_rgb hell;
    farbe_rgb dunkel;
    friend constexpr bool operator==(const farbgruppe&, const farbgruppe&) = default;
};

// ---- settings kept between runs ----
// X(type, name, default, record of "VYK_Daten.txt" that carries it). Within one record the
// order is the order of the record's fields. Fields of a record that belong to other modules
// are named in the comments.
#define KORVANE_EINSTELLUNGEN(X)                                                                   \
    /* "DOP:" folder in which the route import looks for downloaded route files first; the      */ \
    /*        start-up folder set-up puts the Documents folder here                              */ \
    X(QString, e_download_folder, {}, "DOP:")                                                      \
    /* "FLG:" live evaluation of the journal: on at 1 or more, off at 0                          */ \
    X(qint64, flag_periodische_tick_auswertung, 1, "FLG:")                                         \
    /* "FLG:" abbreviated faction names in the BGS results: ticked at 1 or more                  */ \
    X(qint64, flag_fraktion_abkuerzen, 1, "FLG:")                                                  \
    /* "FLG:" kept only so that the record keeps its field                                       */ \
    X(bool, flag_fehler_bty_nur_mio, true, "FLG:")                                                 \
    /* "FLG:" every visited star system goes into the star-systems file                          */ \
    X(bool, flag_alle_systeme_speichern, true, "FLG:")                                             \
    /* "FLG:" (two route flags of the route module follow here)                                  */ \
    /* "FLG:" speak when a carrier jump is requested                                             */ \
    X(bool, flag_einst_fc_ansage_sprung_eingeleitet, true, "FLG:")                                 \
    /* "FLG:" speak "System ist unentdeckt" for an undiscovered system                           */ \
    X(bool, flag_ansage_unentdecktes_system, false, "FLG:")                                        \
    /* "FLG:" speak when the carrier can jump again                                              */ \
    X(bool, flag_einst_fc_ansage_sprungbereit, true, "FLG:")                                       \
    /* "FLG:" planet-route page: bearing to the waypoint instead of the course                   */ \
    X(bool, flag_einst_zeige_wp_peilung_statt_kurs, false, "FLG:")                                 \
    /* "FLG:" automatic ticks on above 0; the amount is the interval in hours                    */ \
    X(qint64, w_tick_abstand, 32, "FLG:")                                                          \
    /* "FLG:" prospector window: older results first (one field with the next one)               */ \
    X(bool, flag_einst_alte_prospektordaten_an_stelle_1, false, "FLG:")                            \
    /* "FLG:" open the prospector window when a prospector limpet reports                        */ \
    X(bool, flag_einst_zeige_Prospektor_fenster, true, "FLG:")                                     \
    /* "FLG:" notification of a player message: 0 none, 1 sound, 2 speak sender, 3 and text      */ \
    X(qint64, w_flag_ton_auswahl, 0, "FLG:")                                                       \
    /* "FLG:" sound of notification 1: -1 beep, 0..4 built-in sounds, else FairydustSound         */ \
    X(qint64, w_index_tonauswahl, -1, "FLG:")                                                      \
    /* "MBC:" ground combat zone: medium above this highest single reward                        */ \
    X(qint64, w_max_wert_bcz_low, 15000, "MBC:")                                                   \
    /* "MBC:" kept in the record; follows w_max_wert_bcz_low                                     */ \
    X(qint64, w_min_wert_bcz_mid, 15000, "MBC:")                                                   \
    /* "MBC:" ground combat zone: high from this highest single reward                           */ \
    X(qint64, w_min_wert_bcz_high, 60000, "MBC:")                                                  \
    /* "MRC:" space combat zone: low from this many kills                                        */ \
    X(qint64, w_min_anz_rcz_low, 5, "MRC:")                                                        \
    /* "MRC:" space combat zone: medium above this many kills                                    */ \
    X(qint64, w_min_anz_rcz_mid, 9, "MRC:")                                                        \
    /* "MRC:" space combat zone: high above this many kills                                      */ \
    X(qint64, w_min_anz_rcz_high, 13, "MRC:")                                                      \
    /* "MAW:" a body is valuable from this estimated value in credits                            */ \
    X(qint64, m_planet_min_wert_zur_anz, 100000, "MAW:")                                           \
    /* "MAW:" a body is listed for its biological signals from this many                         */ \
    X(qint64, m_bio_anz_min_wert_zur_anz, 1, "MAW:")                                               \
    /* "MAW:" open the interesting-planets window automatically (twin below)                     */ \
    X(bool, flag_einst_zeige_hval, true, "MAW:")                                                   \
    /* "MAW:" keep the interesting-planets window open permanently                               */ \
    X(bool, flag_einst_zeige_hval_perm, false, "MAW:")                                             \
    /* "MAW:" (two bio-route settings of the route module follow here)                           */ \
    /* "MAW:" open the bio window for the whole system (twin below)                              */ \
    X(bool, flag_einst_zeige_bio_dat_im_system, true, "MAW:")                                      \
    /* "MAW:" open the bio window for the current planet (twin below)                            */ \
    X(bool, flag_einst_zeige_bio_dat_auf_planet, true, "MAW:")                                     \
    /* "MAW:" predict the biologicals of scanned bodies (twin below)                             */ \
    X(bool, flag_einst_bio_daten_ermitteln_erlaubt, true, "MAW:")                                  \
    /* "MAW:" colour body values by discovery state (twin below)                                 */ \
    X(bool, flag_einst_sys_daten_in_farbe, true, "MAW:")                                           \
    /* "CFI:" per commander: account id (FID), ";", internal id                                  */ \
    X(QStringList, e_fid_cid, {}, "CFI:")                                                          \
    /* "ROI:" (sub-fields "0:" to "2:" belong to the route module)                               */ \
    /* "ROI:" "3:" metres: waypoint reached in the surface vehicle below this distance           */ \
    X(qint64, w_min_abst_srv_nxt_wp, 100, "ROI:3:")                                                \
    /* "ROI:" "4:" metres: the same for the ship                                                 */ \
    X(qint64, w_min_abst_rs_nxt_wp, 2500, "ROI:4:")                                                \
    /* "MMP:" BGS weight of a sale above demand; stored as 100 times the value                   */ \
    X(double, m_bgs_verkaufsmultiplikator_zu_wenig, 0.5, "MMP:")                                   \
    /* "MMP:" weigh sales above the market's demand                                              */ \
    X(bool, flag_bgs_verkauf_faktor, false, "MMP:")                                                \
    /* "BVP:" book market purchases as trade (not at a fleet carrier); stored as "1" or "0"      */ \
    X(bool, flag_bgs_kaufpreis_anrechnen, false, "BVP:")                                           \
    /* "WRW:" seconds until the mission-goods-on-sale window closes itself                       */ \
    X(qint64, w_wdw_fehlende_waren_schliesszeit, 120, "WRW:")                                      \
    /* "WRW:" look for goods active missions need and open that window                           */ \
    X(bool, flag_einst_zeige_fehlende_waren, true, "WRW:")                                         \
    /* "FNT:" font size of labels, buttons and lists; 0 is the platform's size                   */ \
    X(qint64, k_font_size, 0, "FNT:")                                                              \
    /* "WFM:" minutes until the missions-due window closes itself                                */ \
    X(qint64, w_wdw_fael_missionen_schliesszeit, 2, "WFM:")                                        \
    /* "WFM:" open the missions-due window at start                                              */ \
    X(bool, flag_einst_zeige_start_anz_fael_mis, false, "WFM:")                                    \
    /* "WFM:" tab at start: below 10 that main tab; 10 and above main tab (value - 10)           */ \
    X(qint64, w_einst_tab_bei_programmstart, 0, "WFM:")                                            \
    /* "WFM:" the main window's check box for the separate missions window                       */ \
    X(bool, flag_zeige_missions_fenster, false, "WFM:")                                            \
    /* "GFN:" preferred factions joined by TAB; written only when not empty                      */ \
    X(QString, e_gewaehlte_fraktionen, {}, "GFN:")                                                 \
    /* "MPL:" remembered sale multipliers: time ";" item id ";" multiplier; joined by TAB        */ \
    X(QStringList, e_verk_multipl, {}, "MPL:")

// ---- everything else of the module ----
// X(type, name, start value).
#define KORVANE_ZENTRALE_WERTE(X)                                                                  \
    /* colour scheme, fixed once at start by lege_farbschema_fest                                */ \
    X(bool, flag_dunkle_darstellung, false)                                                        \
    X(farbe_rgb, my_fill_color, farbe_rgb(0, 0, 0))                                                \
    X(farbe_rgb, my_fill_header_color, farbe_rgb(0, 0, 0))                                         \
    X(farbe_rgb, my_text_color, farbe_rgb(0, 0, 0))                                                \
    X(farbe_rgb, my_txt_header_color, farbe_rgb(0, 0, 0))                                          \
    X(farbe_rgb, my_tab_fillcolor, farbe_rgb(0, 0, 0))                                             \
    /* the main window's own background, used only while the user's own colours are chosen      */ \
    X(bool, flag_eigene_farben, false)                                                             \
    X(farbe_rgb, my_backgroundcolor, farbe_rgb(0, 0, 0))                                           \
    /* discovery states: discovered, mapped, mapped by the commander                             */ \
    X(farbe_rgb, farbe_blau, farbe_rgb(0, 92, 230))                                                \
    X(farbe_rgb, farbe_gelb, farbe_rgb(230, 230, 0))                                               \
    X(farbe_rgb, farbe_gruen, farbe_rgb(46, 184, 46))                                              \
    /* highlights                                                                                */ \
    X(farbe_rgb, Hell_blau, farbe_rgb(23, 250, 255))                                               \
    X(farbe_rgb, farbe_orange, farbe_rgb(255, 102, 0))                                             \
    /* sources of the light-appearance state colours and of the colour groups                    */ \
    X(farbe_rgb, farbe_dunkel_blau, farbe_rgb(0, 77, 153))                                         \
    X(farbe_rgb, farbe_dunkel_gelb, farbe_rgb(172, 172, 83))                                       \
    X(farbe_rgb, farbe_dunkel_gruen, farbe_rgb(46, 184, 46))                                       \
    /* the waypoint-capture button: at rest, under the pointer, when it fires; made at start     */ \
    X(std::optional<farbgruppe>, cg_farbe_blau, std::nullopt)                                      \
    X(std::optional<farbgruppe>, cg_farbe_gelb, std::nullopt)                                      \
    X(std::optional<farbgruppe>, cg_farbe_gruen, std::nullopt)                                     \
    /* separators: TAB (every record and joined list) and code 7 (second level); set at start    */ \
    X(QString, k_txt_tab, {})                                                                      \
    X(QString, k_txt_trenner7, {})                                                                 \
    /* mask of whole numbers written without separators                                          */ \
    X(QString, k_txt_zahlen_format, QStringLiteral("-################0"))                          \
    X(QString, k_txt_Region, QStringLiteral("Region"))                                             \
    /* the result of every file or web read that found nothing                                   */ \
    X(QString, e_no_file, QStringLiteral("////NoFile////"))                                        \
    /* time constants                                                                            */ \
    X(qint64, m_sekunden_eines_tages, 86400)                                                       \
    X(datums_intervall, ein_tag_intervall, {})                                                     \
    X(qint64, acht_std_in_ms, 0)                                                                   \
    X(qint64, sechzehn_std_in_ms, 0)                                                               \
    X(qint64, zweiundzwanzig_std_in_sek, 0)                                                        \
    /* the local date seven days before the start as yyyymmdd000000: the BGS cut-off             */ \
    X(qint64, w_datumzeit_vor_sieben_tagen, 0)                                                     \
    /* the time of the journal line whose time was taken last, as its 14 digits               */ \
    X(QString, e_aktuelle_event_zeit_unf, {})                                                      \
    /* the abbreviation of the computer's time zone at start, and the display zone               */ \
    X(QString, e_aktuelle_zeitzone, {})                                                            \
    X(QTimeZone, zeit_zone, QTimeZone())                                                           \
    /* counters and versions                                                                     */ \
    X(qint64, w_next_frn_index, 1)                                                                 \
    X(qint64, w_next_interne_system_id, 1)                                                         \
    X(qint64, w_daten_version, 0)                                                                  \
    X(qint64, w_version_zusatzdaten, 100)                                                          \
    /* notices of the settings loader, shown once at start                                       */ \
    X(QStringList, e_start_msg, {})                                                                \
    /* reference lists, filled by their owners                                                   */ \
    /* the faction names, with their name index                                                 */ \
    X(fraktions_namen_liste, e_alle_fraktionen, {})                                                \
    X(QList<qint64>, w_alle_fraktionen_interne_nr, {})                                             \
    /* deleted or hand-finished items; stored in the "GLI:" records                              */ \
    X(QList<std::shared_ptr<gel_item>>, cl_gel_items, {})                                          \
    X(QList<std::shared_ptr<ed_bio_daten>>, cl_liste_aller_gef_bios, {})                           \
    X(QList<std::shared_ptr<ed_bio_daten>>, cl_bio_entf, {})                                       \
    X(QList<std::shared_ptr<ed_kolonisierungs_grunddaten>>, cl_kolonie_grund_daten, {})            \
    X(QStringList, e_k_planeten_daten, {})                                                         \
    X(QStringList, e_k_atmosphaeren_typen, {})                                                     \
    X(QStringList, e_k_vulkanismus_typen, {})                                                      \
    X(QStringList, e_sternen_klassen, {})                                                          \
    X(QStringList, e_cannon_sterne, {})                                                            \
    X(QStringList, e_galactic_regions, {})                                                         \
    X(QStringList, e_vyk_mats, {})                                                                 \
    X(QStringList, e_atmosphaeren_typen, {})                                                       \
    X(QStringList, e_prospector_ergebnisse, {})                                                    \
    /* the star systems whose traffic decides the BGS tick; set at start                         */ \
    X(QStringList, e_tick_systeme, {})                                                             \
    /* paths                                                                                     */ \
    X(QString, e_programm_pfad, {})                                                                \
    X(QString, e_sonderdaten_extra_pfad, {})                                                       \
    X(QString, e_sonderdaten_bak_pfad, {})                                                         \
    X(QString, e_pfad_kolonisierungs_grunddaten_prg_pfad, {})                                      \
    X(QString, e_pfad_kolonisierungs_grunddaten_user_pfd, {})                                      \
    X(QString, e_inara_fraktions_pfad, {})                                                         \
    X(QString, e_beta_Baum_pfad, {})                                                               \
    X(QString, e_status_datei_pfad, {})                                                            \
    X(QString, e_daten_folder, {})                                                                 \
    X(QString, e_datei_start_datum_alle_dateien, {})                                               \
    /* horizontal span of all displays: smallest left edge, largest right edge                   */ \
    X(qint64, w_min_left, 0)                                                                       \
    X(qint64, w_max_left, 0)                                                                       \
    /* start and evaluation phases                                                               */ \
    X(bool, flag_erster_start, false)                                                              \
    X(bool, f_start_flag, true)                                                                    \
    X(bool, bgs_aufdatieren_flag, false)                                                           \
    X(bool, flag_keine_tick_daten_auswerten, false)                                                \
    X(bool, flag_alle_daten_speichern, false)                                                      \
    X(bool, flag_spielstands_ordner_vorhanden, false)                                              \
    X(bool, flag_sonderdaten_gefunden, false)                                                      \
    X(bool, flag_datei_abgeschlossen, false)                                                       \
    X(QString, e_letztes_bearbeites_event, {})                                                     \
    X(bool, flag_keine_bio_daten_zum_ermitteln, false)                                             \
    /* working twins of settings: what evaluations read now                                      */ \
    X(bool, flag_zusatzfenster_expl_dat_zeigen, false)                                             \
    X(bool, flag_zeige_bio_dat_im_system, true)                                                    \
    X(bool, flag_zeige_bio_dat_auf_planet, true)                                                   \
    X(bool, flag_bio_daten_ermitteln_erlaubt, true)                                                \
    X(bool, flag_sys_daten_in_farbe, true)                                                         \
    /* current game state kept here                                                              */ \
    X(bool, flag_station_is_fc, false)                                                             \
    X(bool, f_odyssey_flag, false)                                                                 \
    X(QString, e_zusatzdaten, {})                                                                  \
    X(bool, flag_material_audatiert, false)                                                        \
    X(qint64, m_timer_materialien_aufdatieren, 0)                                                  \
    X(qint64, w_max_anz_akt_prospektoren, 0)                                                       \
    X(qint64, w_anz_launched_prosp_drohnen, 0)                                                     \
    X(qint64, w_min_bio_entf, 0)                                                                   \
    X(qint64, w_min_bio_entf_gen, 0)                                                               \
    /* user-interface selections                                                                 */ \
    X(QString, e_akt_gew_fraktionen, {})                                                           \
    X(QString, e_akt_gew_systeme, {})                                                              \
    X(bool, flag_einstellungen_geaendert, false)                                                   \
    X(QString, e_akt_gew_cmdr, {})                                                                 \
    X(qint64, w_akt_gew_cmdr_id, 0)                                                                \
    X(qint64, w_akt_missionen_liste_richtung, 1)                                                   \
    X(qint64, w_beend_missionen_liste_richtung, 1)                                                 \
    X(qint64, w_akt_rs_selection, -1)                                                              \
    X(qint64, w_akt_fc_selection, -1)                                                              \
    X(bool, flag_start_tab_wahl, false)                                                            \
    X(bool, flag_pos_uebernehme_ohne_verzug, false)                                                \
    /* database viewer of the data tab: the open database and the rows last read; none at start  */ \
    X(std::shared_ptr<QSqlDatabase>, RAVAZI_database, nullptr)                                     \
    X(bool, flag_data_base_open, false)                                                            \
    X(std::shared_ptr<QSqlQuery>, daten_zeilen, nullptr)                                           \
    /* window-open flags: set by the window's opening, cleared by its closing                    */ \
    X(bool, flag_hval_window_open, false)                                                          \
    X(bool, flag_missions_fenster_offen, false)                                                    \
    X(bool, flag_bio_daten_planet_open, false)                                                     \
    X(bool, flag_bios_im_system_open, false)                                                       \
    X(bool, flag_window_waren_vorh_open, false)                                                    \
    X(bool, flag_start_anz_fael_mis_open, false)                                                   \
    X(bool, flag_pos_wdw_uebern_open, false)                                                       \
    X(bool, flag_prospector_anzeige_open, false)                                                   \
    X(bool, flag_fraktionswindow_offen, false)                                                     \
    X(bool, flag_fenstereditor_offen, false)                                                       \
    /* the windows' scale factor of this run, as fenster_daten_an_faktor_anpassen was given it   */ \
    X(double, fenster_faktor, 1.0)                                                                 \
    /* control values the windows write when the user changes them; logic reads them here     */ \
    /* the data tab's text area                                                                  */ \
    X(QString, e_text_darstellung, {})                                                             \
    /* the factions window is open with "Liste als Route abfliegen" ticked                      */ \
    X(bool, flag_fraktions_route_ausfuehren, false)                                                \
    /* the commander-data page's category pop-up: selected row (0 the first) and its code      */ \
    X(qint64, w_cmdr_daten_auswahl_zeile, 0)                                                       \
    X(QString, e_cmdr_daten_auswahl_kennung, {})                                                   \
    /* the developer window's extra-data fields 0 and 1; empty while it is closed              */ \
    X(QStringList, e_interne_daten_zusatzdaten, {})                                                \
    /* developer mode; the developer account id has no built-in value: empty means never; the */ \
    /* set-up takes it from the environment (`k_entwickler_fid_variable`)                       */ \
    X(QString, e_entwickler_fid, {})                                                               \
    X(bool, flag_debug_build, false)                                                               \
    X(bool, flag_eigener_cmdr, false)                                                              \
    X(bool, flag_interne_daten_zeigen, false)                                                      \
    X(bool, flag_debug_timerzeit_anzeigen, false)                                                  \
    /* fixed switches: nothing changes them                                                      */ \
    X(bool, flag_gleiche_cmdr_wahl, true)                                                          \
    X(bool, flag_nutze_def_rep_inf, true)                                                          \
    X(bool, flag_keine_alte_daten_gefunden, true)                                                  \
    X(bool, flag_alle_daten_auswerten, false)                                                      \
    X(bool, f_erster_start_flag, false)                                                            \
    X(bool, flag_beta_version, false)                                                              \
    /* the help folder with its "vorwort.html" was found at start; every help button takes it  */ \
    /* as its visibility                                                                        */ \
    X(bool, flag_hilfe_ist_da, true)                                                               \
    /* the address (file URL) of the help folder, ending in "/", blanks written "%20"; empty   */ \
    /* when "vorwort.html" was not found                                                        */ \
    X(QString, e_grund_hilfe_pfad, {})                                                             \
    /* entry 0 the help folder's address, entry n the address of help page n (1 to 33); before */ \
    /* the help set-up it holds entry 0 alone, empty                                            */ \
    X(QStringList, e_hilfe_pfade, QStringList{QString()})

namespace zentrale_variablen_festlegungen {

#define KORVANE_EINSTELLUNG_DEKLARIEREN(typ, name, vorgabe, satz) inline typ name = vorgabe;
KORVANE_EINSTELLUNGEN(KORVANE_EINSTELLUNG_DEKLARIEREN)
#undef KORVANE_EINSTELLUNG_DEKLARIEREN
KORVANE_ZENTRALE_WERTE(KORVANE_MODULWERT_DEKLARIEREN)

// ---- start-up ----
// Fixes the colour scheme from the platform's appearance; the user interface calls it once at
// start, before the set-up, with the platform's fill (window) and text colours.
void lege_farbschema_fest(bool dunkel, farbe_rgb system_fuellfarbe, farbe_rgb system_textfarbe);
// The one-time set-up of the shared state: texts, window geometry, display span, dates and time
// zone, folders and paths, separators, colour groups, hour constants and tick systems.
void definiere_grundvariablen();
// The environment variable that names the developer account id (a commander's FID). The set-up
// takes its value, trimmed, into `e_entwickler_fid`; unset or empty, developer mode stays off.
inline constexpr char k_entwickler_fid_variable[] = "KORVANE_ENTWICKLER_FID";
QString entwickler_fid_aus_umgebung();
// Sets the start date keys (yymmdd) of today and of seven days ago, in local time.
void Datei_datum_festlegen();
// Fills the seven reference tables of body environments (planet classes, atmospheres,
// volcanism, star classes, Canonn star names, galactic regions, rare materials), rows of
// name TAB code (materials: name TAB symbol TAB code). The set-up and the reset call it.
void vyk_umwelt_daten();
// The region code (101 to 142) of the game's region number ("$Codex_RegionName_<n>"); empty for
// a number outside the game's regions, whose region stays unknown.
QString galaktische_region_code(qint64 nummer);

// ---- window geometry ----
// Makes the default record of window `window` (0 to 10) anew, or of all windows for -1, from
// fixed numbers and the size of the first display. The collection is cut or filled to the
// indexes 0 to 10 first, whatever the argument.
void default_fenster_daten(qint64 window);
// Resets the current record of window `window` (0 to 10), or of all for -1, to the geometry
// of its default record. The collection is cut or filled to the indexes 0 to 10 first.
void setze_default_fensterdaten(qint64 window);

// Returns every value of this file to its start value (tests start clean with it).
void setze_zustand_zurueck();

}

#pragma once
// The settings window's logic: what its controls show when it opens, how their contents become
// settings when the user takes them over, the favourite-faction list, and the options that
// enable or disable others. The window copies its controls into `einstellungs_eingaben` and back;
// nothing here reads a widget, and no setting changes before the take-over.

#include "core/plattform_dienste.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

namespace Einstellungen {

// A row of the favourite-faction list: the name and whether it is ticked.
struct fraktions_zeile {
    QString name;
    bool gewaehlt = false;
    bool operator==(const fraktions_zeile&) const = default;
};

// Everything the window's controls hold that a take-over reads, and the enabled state of the
// controls that other options govern. Texts are the fields' texts as typed.
struct einstellungs_eingaben {
    // personal page
    QList<fraktions_zeile> fraktionen;
    bool zeige_fael_mis_fens = false;
    QString zeit_fael_mis_zeigen;
    qint64 start_tab = 0;      // tag of the start-tab row
    bool zeige_prospector_fens = false;
    bool alte_prospektordaten_an_stelle_1 = false;
    qint64 ton_reaktion = 0;   // the radio button that is on, -1 none
    qint64 ton_tag = -1;       // tag of the sound row
    qint64 font_tag = 0;       // tag of the font-size row
    // BGS page
    bool kaufpreise_mit_berechnen = false;
    bool markt_ueber_demand_mlpl = false;
    QString faktor_ueber_demand;
    bool automatischer_tick = false;
    QString tick_stunden;
    bool zusatzfenster_fehlenden_waren_zeigen = false;
    QString waren_wdw_schliess_zeit;
    QString bkz_min_wert[2];
    QString rkz_min_wert[3];
    // exploration page
    QString min_wert_fuer_planeten_extra_anz;
    QString min_wert_fuer_biosign_extra_anz;
    bool zusatzfenster_expl_dat_zeigen = false;
    bool zusatzfenster_expl_dat_perm_zeigen = false;
    bool zusatzfenster_expl_dat_perm_zeigen_frei = true;
    bool sprachansage_unentdeckt = false;
    bool entdeckungszust_in_farbe_darstellen = false;
    bool bio_daten_ermitteln_erlauben = false;
    bool bio_daten_ermitteln_erlauben_frei = true;
    bool zusatzfenster_bio_dat_im_syst_zeigen = false;
    bool zusatzfenster_bio_dat_auf_planet_zeigen = false;
    bool bio_fenster_frei = true; // both bio-window boxes with their captions
    // routes page
    QString min_wert_fuer_sprunganz;
    bool kursfenster_anzeigen = false;
    bool nxt_wp_waehlen = false;
    QString min_abst_fuer_srv;
    QString min_abst_fuer_raumschiff;
    bool bio_scans_als_route_speichern = false;
    QString max_anz_bio_scan_routen;
    bool fc_srungfenster_autom_zeigen = false;
    bool fc_ansage_spung_eingeleitet = false;
    bool fc_ansage_spungbereit = false;
    QString pfad_download_ordner;
};

// What the main window is to show after a take-over (the logic reads and sets no widget).
struct haupt_fenster_folgen {
    bool kompass = false;         // `cb_zeige_kompassfenster`
    bool fc_sprungfenster = false; // `cb_fc_sprungfenster_darstellen`
    bool hval_haken = false;      // `cb_hval_window_anzeigen` is to be ticked
    QString bio_sign_text;        // `gb_bio_sign_tx`
    QString wertv_planeten_text;  // `gb_wertv_planeten_txt`
    // The thresholds of the interesting-planets window, for its labels while it is open.
    QString hval_planeten_text;   // `tl_wertv_planeten`
    QString hval_bio_text;        // `tl_bio_sign`
};

// A row of a pop-up: its text and its tag.
struct popup_zeile {
    QString text;
    qint64 tag = 0;
};

// The number a text begins with ("." the decimal point; leading blanks skipped); 0 when it
// begins with none. "12abc" gives 12, "1,5" gives 1, "15.000" gives 15.
double zahl_aus_text(QStringView text);
// The same cut toward zero to a whole number.
qint64 ganzzahl_aus_text(QStringView text);
// The factor as the field shows it: one decimal, the user's decimal separator.
QString faktor_text(double faktor);

// What the controls show when the window opens. Where bio reference data are missing, the two
// bio-window boxes open unticked and, like the permission box, disabled; the stored settings
// stay as they are until the user takes the inputs over.
einstellungs_eingaben eingaben_beim_oeffnen();

// Takes every input over into the settings and the working flags that follow them, has the BGS
// results redrawn, and says what the main window is to show.
haupt_fenster_folgen eingaben_uebernehmen(const einstellungs_eingaben& e);

// The option for exploration data changed: unticked, it unticks the permanent option first; the
// permanent option is enabled exactly while it is ticked.
void expl_dat_zeigen_geaendert(einstellungs_eingaben& e);
// The permission to predict biologicals changed: the two bio-window options are enabled exactly
// while it is ticked; their ticks stay.
void bio_erlaubt_geaendert(einstellungs_eingaben& e);

// Fills the favourite list for search text `such_text`: the ticked factions first (taken from
// `zeilen`, or from the working list `vorgewaehlt` while the list is empty), then the other known
// factions whose names begin with the search text (case ignored), each group in ascending
// order. Names are compared whole, case ignored. `vorgewaehlt` becomes the ticked names joined
// by tabs.
QList<fraktions_zeile> belege_fraktionen_auswahl(const QList<fraktions_zeile>& zeilen, QString& vorgewaehlt,
                                                 const QStringList& alle, const QString& such_text);
// The same rows, ticked ones first, each group in ascending order (after a press in the list).
QList<fraktions_zeile> gewaehlte_nach_oben(const QList<fraktions_zeile>& zeilen);

// The rows of the start-tab, sound and font-size pop-ups.
QList<popup_zeile> start_tab_zeilen();
QList<popup_zeile> ton_zeilen();
QList<popup_zeile> font_zeilen();
// The row of `zeilen` whose tag is `tag`; `ersatz` when none is.
int zeile_mit_tag(const QList<popup_zeile>& zeilen, qint64 tag, int ersatz);

// The caption of reaction `index` (0 to 3); empty outside.
QString ton_reaktion_text(qint64 index);
// Tries reaction `reaktion` with the sound of tag `ton_tag`: plays the sound, or speaks the test
// announcement (and the test message); reaction 0 or none does nothing. For speech, `bericht`
// hears at once that the test is being tried, and then, from the platform, whether it was
// spoken or why not (`k_test_laeuft`, `test_bericht_text`).
void teste_reaktion(qint64 reaktion, qint64 ton_tag, const std::function<void(const QString&)>& bericht = {});
inline constexpr auto k_test_laeuft = u"Der Testtext wird gesprochen \u2026";
// What the settings tell of a test text: spoken, or not and why.
QString test_bericht_text(const plattform_dienste::sprach_bericht& b);

// The window placed centred over the main window (cut toward zero).
QPoint mittig_ueber(const QRect& haupt, const QSize& groesse);
// A caption's width fitted to its measured text: at most `kappe`, the fraction dropped.
int angepasste_breite(double gemessen, int kappe);

// The help page of the whole window: the first-start page during a first start, otherwise the
// page of the shown settings page (0 personal, 1 BGS, 2 exploration, 3 routes).
qint64 hilfe_index_gesamt(int seite, bool erster_start);

// The user closed the window without taking anything over (cancel button, Escape or close box):
// during a first start this ends the program, through the platform's quit. Returns whether it
// does.
bool abgebrochen(bool erster_start);

}

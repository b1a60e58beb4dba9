/*
 * Builds the data tab's outer frame and places three separate pages into its stacked panel, then
 * starts on the second one. The button and the timer it receives are only passed on to the page
 * that works with them. The help button picks its topic from the page on show, so the order of the
 * help indices has to follow the order of the pages.
 */
#include "ui/hauptfenster/daten_seite.h"

#include "core/grund_funktionen_hilfe.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "ui/gemeinsam/haken_beschriftung.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/rechteck.h"
#include "ui/gemeinsam/segment_knopf.h"
#include "ui/gemeinsam/tab_leiste.h"
#include "ui/hauptfenster/datenbank_seite.h"
#include "ui/hauptfenster/datenbearbeitungs_seite.h"
#include "ui/hauptfenster/haupt_fenster_layout.h"
#include "ui/hauptfenster/journal_auswertungs_seite.h"

#include <QStackedWidget>
#include <QToolButton>

namespace zvf = zentrale_variablen_festlegungen;

namespace {

using namespace haupt_fenster_layout;
using enum element_art;

// clang-format off
constexpr element_zeile k_tabelle[] = {
    {"tp_Daten_auswertungs_panel", tab_rahmen, "", 0, 22, 95, 929, 447, "LTRB", 0, "", "rahmen=255,255,255;fuellung=155,155,155;schema_rahmen", "Opening"},
    {"tp_Daten_auswertungs_panel_sb", segment_knopf, "tp_Daten_auswertungs_panel", 0, 22, 95, 408, 22, "LT", 0, "Datenauswertung\nDatenbearbeitung\nRAVAZI-Bearbeitung", "segment=132;anpassen;kein_tab", "Pressed,Opening"},
    {"tp_Daten_auswertungs_panel_pp", seiten_feld, "tp_Daten_auswertungs_panel", 0, 23, 115, 927, 425, "LTRB", 1, "", "seiten=3;kein_tab;transparent", "PanelChanged,Opening"},
    {"bb_hile_hf_utab_daten", bevel_knopf, "tp_Daten_auswertungs_panel", 0, 928, 97, 22, 22, "TR", 2, "", "groesse=12;kein_fokus;bild=fragezeichen_gelb;schrift", "Pressed,Opening"},
};
// Checked at compile time: a page added to the panel but not to the strip's captions, or the other
// way round, stops the build.
static_assert(seiten_stimmen(k_tabelle, "tp_Daten_auswertungs_panel_pp", k_tabelle, "tp_Daten_auswertungs_panel_sb"),
              "tp_Daten_auswertungs_panel_pp: seiten= der Zeile, die Beschriftungen von tp_Daten_auswertungs_panel_sb und k_seiten_felder "
              "(ui/gemeinsam/tab_seite.h) nennen verschiedene Seitenzahlen");
// clang-format on

constexpr element_erwartung k_erwartet[] = {TAB_SEITE_ERWARTUNGEN(DATEN_SEITE_ELEMENTE)};

}

daten_seite::daten_seite(fenster_bauer& rahmen, QPushButton* auswertung_events, QTimer* neuaufbau)
    : tab_seite(rahmen, {"tp_main_tab_pp", 6})
{
    // The frame's own elements come first, because the three pages created below attach themselves
    // by name to the stacked panel built here.
    baue(k_tabelle, k_erwartet);
    TAB_SEITE_ZUWEISUNGEN(DATEN_SEITE_ELEMENTE)
    m_journal_auswertung = new journal_auswertungs_seite(bauer(), auswertung_events);
    m_datenbearbeitung = new datenbearbeitungs_seite(bauer(), neuaufbau);
    m_datenbank = new datenbank_seite(bauer());
    // The help flag is read once, while the page is built; a later change of it does not reach the
    // button from here.
    if (bb_hile_hf_utab_daten)
        bb_hile_hf_utab_daten->setVisible(zvf::flag_hilfe_ist_da);
    // The data tab opens on its second page.
    tp_Daten_auswertungs_panel_pp->setCurrentIndex(1);
}

void daten_seite::bb_hile_hf_utab_daten_Pressed()
{
    // In the order of the panel's pages, since the page index is used directly as the array index.
    static constexpr qint64 k_seiten[] = {zvf::k_w_hilfe_index_hf_tab_daten_ausw, zvf::k_w_hilfe_index_hf_tab_daten_bear,
                                          zvf::k_w_hilfe_index_hf_tab_daten_ravazi};
    const int seite = tp_Daten_auswertungs_panel_pp->currentIndex();
    // Page index 1 opens the help on data editing. A panel without a current page reports -1,
    // which is kept away from the array and passed on as -1.
    Grund_funktionen::zeige_hilfe(seite >= 0 && seite < 3 ? k_seiten[seite] : -1);
}

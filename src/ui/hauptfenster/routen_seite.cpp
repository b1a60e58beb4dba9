/*
 * Builds the routes tab from a small control table and hangs three sub-pages into its panel, each
 * of which is constructed with this page's builder. The order ship, carrier, planet is shared by
 * the construction of the pages, the captions of the strip and the list of help topics, so a
 * change to one has to be made in the others. Everything is set up once in the constructor; after
 * that the help button's handler reads the panel's current page and needs no state of its own.
 */
#include "ui/hauptfenster/routen_seite.h"

#include "core/grund_funktionen_hilfe.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "ui/gemeinsam/haken_beschriftung.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/rechteck.h"
#include "ui/gemeinsam/segment_knopf.h"
#include "ui/gemeinsam/tab_leiste.h"
#include "ui/hauptfenster/fc_routen_seite.h"
#include "ui/hauptfenster/haupt_fenster_layout.h"
#include "ui/hauptfenster/planeten_routen_seite.h"
#include "ui/hauptfenster/raumschiff_routen_seite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

namespace {

using namespace haupt_fenster_layout;
using enum element_art;

// clang-format off
constexpr element_zeile k_tabelle[] = {
    {"tp_routen1", tab_rahmen, "", 0, 21, 101, 930, 442, "LTRB", 1, "", "rahmen=255,255,255;fuellung=155,155,155;schema_rahmen", "Opening"},
    {"tp_routen_sb", segment_knopf, "tp_routen1", 0, 21, 101, 422, 22, "LT", 0, "Raumschiffroute\nFC-Route\nPlanetenroute", "segment=136;anpassen;kein_tab", "Pressed,Opening"},
    {"tp_routen_pp", seiten_feld, "tp_routen1", 0, 23, 123, 928, 420, "LTRB", 1, "", "seiten=3;kein_tab;transparent", "PanelChanged,Opening"},
    {"bb_hile_hf_utab_routen", bevel_knopf, "tp_routen1", 0, 929, 101, 22, 22, "TR", 2, "", "groesse=12;kein_fokus;bild=fragezeichen_gelb;schrift", "Pressed,Opening"},
};
static_assert(seiten_stimmen(k_tabelle, "tp_routen_pp", k_tabelle, "tp_routen_sb"),
              "tp_routen_pp: seiten= der Zeile, die Beschriftungen von tp_routen_sb und k_seiten_felder "
              "(ui/gemeinsam/tab_seite.h) nennen verschiedene Seitenzahlen");
// clang-format on

constexpr element_erwartung k_erwartet[] = {TAB_SEITE_ERWARTUNGEN(ROUTEN_SEITE_ELEMENTE)};

}

routen_seite::routen_seite(fenster_bauer& rahmen)
    : tab_seite(rahmen, {"tp_main_tab_pp", 5})
{
    // The controls have to exist first: the sub-pages go into the panel of this table, and the
    // captions and the help button are set below.
    baue(k_tabelle, k_erwartet);
    TAB_SEITE_ZUWEISUNGEN(ROUTEN_SEITE_ELEMENTE)
    m_raumschiff = new raumschiff_routen_seite(bauer());
    m_fc = new fc_routen_seite(bauer());
    m_planeten = new planeten_routen_seite(bauer());

    // Without loaded texts the strip keeps the captions of the table.
    if (!Textdaten::e_alle_texte.isEmpty()) {
        tp_routen_sb->setze_segment_text(0, Textdaten::wtxt_oder(Textdaten::k_wtxt_Raumschiffrouten, QStringLiteral("Raumschiffrouten")));
        tp_routen_sb->setze_segment_text(1, QStringLiteral("FC-Routen"));
        tp_routen_sb->setze_segment_text(2, Textdaten::wtxt_oder(Textdaten::k_wtxt_Planetenrouten, QStringLiteral("Planetenrouten")));
    }
    bb_hile_hf_utab_routen->setVisible(zentrale_variablen_festlegungen::flag_hilfe_ist_da);
}

void routen_seite::bb_hile_hf_utab_routen_Pressed()
{
    namespace zvf = zentrale_variablen_festlegungen;
    constexpr qint64 k_hilfe[] = {zvf::k_w_hilfe_index_hf_tab_routen_rs, zvf::k_w_hilfe_index_hf_tab_routen_fc,
                                  zvf::k_w_hilfe_index_hf_tab_routen_pl};
    // A panel without a page reports -1, so the range is tested before the index is used; index 1,
    // for example, opens the carrier topic.
    const int seite = tp_routen_pp->currentIndex();
    if (seite >= 0 && seite < 3)
        Grund_funktionen::zeige_hilfe(k_hilfe[seite]);
}

#include "ui/hauptfenster/exploration_seite.h"

#include "bgs/gutschein_modell.h"
#include "core/textdaten.h"
#include "ui/gemeinsam/haken_beschriftung.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/rechteck.h"
#include "ui/gemeinsam/segment_knopf.h"
#include "ui/gemeinsam/tab_leiste.h"
#include "ui/hauptfenster/haupt_fenster_layout.h"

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
    {"LB_starsystem", liste, "", 0, 20, 180, 632, 351, "LTRB", 17,
     "Planet\tTyp\tBesonderheit\tE.\tG.\tM.\tSignale\tDistanz\tmax. Wert\takt. Wert", "breiten=58,44,*,25,25,25,*,80,74,74;mehrfach;gitter",
     "Opening,RowComparison,PaintCellBackground,PaintCellText,PaintHeaderBackground,PaintHeaderContent"},
    {"la_akt_sys_ges_wert", label, "", 0, 543, 150, 90, 20, "LT", 16, "0000.000.000", k_schwarz, "Opening"},
    {"la_text_Bonus1", label, "", 0, 432, 150, 99, 20, "LT", 15, "Gesamtwert:", k_schwarz, "Opening"},
    {"cb_hval_window_anzeigen_tx", label, "", 0, 347, 131, 305, 20, "LT", 10, "Fenster mit besonderen Planeten anzeigen", k_schwarz, "Opening,MouseDown,MouseEnter,MouseExit"},
    {"cb_hval_window_anzeigen", haken, "", 0, 326, 131, 20, 20, "LT", 9, "", "", "ValueChanged,MouseEnter,MouseExit"},
    {"Label27", label, "", 0, 380, 99, 127, 20, "LT", 3, "k_txt_bio_gesamtwert", k_schwarz, "Opening"},
    {"la_akt_system_gesamt_wert", label, "", 0, 87, 150, 90, 20, "LT", 12, "000.000.000", k_schwarz, "Opening"},
    {"la_text_Wert", label, "", 0, 20, 150, 55, 20, "LT", 11, "Wert:", k_schwarz, "Opening"},
    {"la_text_akt_anz_hk", label, "", 0, 264, 129, 60, 20, "LT", 8, "1/?", k_schwarz, "Opening"},
    {"la_text_system", label, "", 0, 20, 129, 55, 20, "LT", 6, "System:", k_schwarz, "Opening"},
    {"la_akt_system", label, "", 0, 80, 129, 175, 20, "LT", 7, "Untitled", k_schwarz, "Opening"},
    {"la_akt_honk_bonus", label, "", 0, 301, 150, 105, 20, "LT", 14, "0000.000.000", k_schwarz, "Opening"},
    {"la_text_Bonus", label, "", 0, 182, 150, 107, 20, "LT", 13, "Honkbonus:", k_schwarz, "Opening"},
    {"Label25", label, "", 0, 20, 99, 112, 20, "LT", 1, "UCC-Gesamtwert", k_schwarz_transparent, "Opening"},
    {"La_anzeige_ucc_gesamtwert", label, "", 0, 144, 101, 224, 18, "LT", 2, "0000.000.000 cr / 000.000.000 cr", k_schwarz, "Opening"},
    {"La_anzeige_bio_gesamtwert", label, "", 0, 508, 99, 152, 20, "LT", 4, "0", k_schwarz, "Opening"},
    {"tp_alle_sys_besond", tab_rahmen, "", 0, 664, 112, 291, 429, "TRB", 5, "", "rahmen=255,255,255;fuellung=155,155,155", "Opening"},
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
// clang-format on

constexpr element_erwartung k_erwartet[] = {TAB_SEITE_ERWARTUNGEN(EXPLORATION_SEITE_ELEMENTE)};

}

exploration_seite::exploration_seite(fenster_bauer& rahmen, const gutschein_modell* gutscheine)
    : tab_seite(rahmen, "tp_main_tab_pp", 3)
{
    baue(k_tabelle, k_erwartet);
    TAB_SEITE_ZUWEISUNGEN(EXPLORATION_SEITE_ELEMENTE)
    // The layout names the text it takes; the caption is the text itself.
    const QString bio_gesamt = Textdaten::k_txt_bio_gesamtwert.isEmpty() ? QStringLiteral("BIO Gesamtwert")
                                                                         : Textdaten::k_txt_bio_gesamtwert;
    Label27->setText(bio_gesamt + u':');
    // No system is known before the first jump is read.
    la_akt_system->clear();
    if (!gutscheine)
        return;
    connect(gutscheine, &gutschein_modell::summen_geaendert, this, [this, gutscheine] {
        const auto& summen = gutscheine->summen();
        La_anzeige_ucc_gesamtwert->setText(summen.ucc_text());
        La_anzeige_bio_gesamtwert->setText(summen.bio_text());
    });
}

#include "ui/hauptfenster/fc_routen_seite.h"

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
    {"pu_fc_routen_auswahl", popup, "", 0, 107, 137, 199, 20, "LT", 1, "", "", "Opening,SelectionChanged,MouseDown"},
    {"Label21", label, "", 0, 30, 137, 72, 20, "LT", 0, "FC-Route:", k_schwarz, "Opening"},
    {"Label24", label, "", 0, 30, 163, 51, 20, "LT", 3, "Name:", k_schwarz, "Opening"},
    {"tf_fc_routen_name", textfeld, "", 0, 95, 163, 211, 20, "LT", 4, "", "", "Opening,FocusLost"},
    {"lb_fc_route", liste, "", 0, 314, 143, 631, 392, "LTB", 2, "System\tDistanz\tRestdistanz\tTank\tMarkt\tVerbrauch\tSprünge",
     "breiten=,10%,12%,8%,11%,12%,10%;gitter", "Opening,CellPressed,HeaderPressed,PaintCellBackground,PaintCellText,PaintHeaderBackground,PaintHeaderContent"},
    {"Label38", label, "", 0, 33, 315, 77, 20, "LT", 11, "Wähle FC:", k_schwarz, "Opening"},
    {"pu_fc_auswahl", popup, "", 0, 114, 315, 194, 20, "LT", 12, "", "aus", "SelectionChanged,Opening"},
    {"pb_fc_route_loeschen", knopf, "", 0, 69, 261, 183, 20, "LT", 10, "Lösche FC-Route", "aus", "Pressed,Opening"},
    {"pb_fc_nxt_ziel_kopieren", knopf, "", 0, 69, 236, 183, 20, "LT", 9, "Nächstes Ziel kopieren", "aus", "Pressed,Opening"},
    {"cb_fc_route_ist_aktiv", haken, "", 0, 30, 190, 20, 20, "LT", 5, "", "aus", "Opening,ValueChanged,MouseEnter,MouseExit,MouseDown"},
    {"cb_fc_sprungfenster_darstellen", haken, "", 0, 30, 211, 20, 20, "LT", 7, "", "", "ValueChanged,Opening,MouseEnter,MouseExit"},
    {"cb_fc_sprungfenster_darstellen_tx", label, "", 0, 51, 211, 257, 20, "LT", 8, "FC-Sprungfenster automatisch öffnen", k_schwarz_transparent, k_haken_beschriftung},
    {"cb_fc_route_ist_aktiv_tx", label, "", 0, 51, 190, 257, 20, "LT", 6, "FC Route wird ausgeführt", "aus;farbe=0,0,0;transparent", k_haken_beschriftung},
    {"gb_fc_daten_eingabe", rechteck, "", 0, 30, 343, 270, 138, "LT", 13, "", "rahmen=0,0,0;fuellung=192,192,192;ecke=16", "Opening"},
    {"tf_fc_gesamt_gewicht", textfeld, "gb_fc_daten_eingabe", 2, 203, 369, 75, 22, "LT", 2, "", "format=#####;rechts", "Opening"},
    {"tf_eingabe_tritium_markt", textfeld, "gb_fc_daten_eingabe", 2, 203, 394, 75, 22, "LT", 4, "", "format=#####;rechts", "TextChanged,Opening"},
    {"tf_eingabe_tritium_tank", textfeld, "gb_fc_daten_eingabe", 2, 203, 420, 75, 22, "LT", 6, "", "format=####;rechts", "Opening"},
    {"Label37", label, "gb_fc_daten_eingabe", 2, 40, 422, 155, 20, "", 5, "Tritium im Tank:", "farbe=255,255,255", "Opening"},
    {"Label35", label, "gb_fc_daten_eingabe", 2, 40, 396, 155, 20, "", 3, "Tritium im Markt :", "farbe=255,255,255", "Opening"},
    {"Label36", label, "gb_fc_daten_eingabe", 2, 40, 371, 155, 20, "", 1, "FC-Gesamtgewicht", "farbe=255,255,255", "Opening"},
    {"pb_tritium_verbr_berechnen", knopf, "gb_fc_daten_eingabe", 2, 42, 453, 224, 20, "", 7, "Verbrauch neu berechnen", "", "Pressed,Opening"},
    {"Label39", label, "gb_fc_daten_eingabe", 2, 42, 347, 251, 20, "", 0, "Eingaben für Verbrauchsberechnung", "farbe=255,255,255", "Opening"},
    {"pb_spansh_website", knopf, "", 0, 43, 488, 249, 20, "", 15, "Spansh FC-Plotter (Web) öffnen", "index=1", "Opening,Pressed"},
    {"pb_fc_route_exportieren", knopf, "", 0, 69, 284, 183, 22, "", 17, "Exportiere FC-Route", "aus", "Pressed,Opening"},
    {"Label57", label, "", 0, 28, 515, 71, 20, "", 18, "Importiere", k_schwarz, "Opening"},
    {"pb_lade_spange_csv", knopf, "", 0, 99, 515, 67, 20, "", 19, "Spansh", "index=0", "Pressed,Opening"},
    {"Label58", label, "", 0, 168, 515, 32, 20, "", 20, "oder", k_schwarz, "Opening"},
    {"Label59", label, "", 0, 272, 515, 40, 20, "", 21, "Route", k_schwarz, "Opening"},
    {"pb_lade_spange_csv", knopf, "", 0, 200, 515, 69, 20, "", 22, "Korvane", "index=3", "Pressed,Opening"},
};
// clang-format on

constexpr element_erwartung k_erwartet[] = {TAB_SEITE_ERWARTUNGEN(FC_ROUTEN_SEITE_ELEMENTE)};

}

fc_routen_seite::fc_routen_seite(fenster_bauer& eltern)
    : tab_seite(eltern, "tp_routen_pp", 2)
{
    baue(k_tabelle, k_erwartet);
    TAB_SEITE_ZUWEISUNGEN(FC_ROUTEN_SEITE_ELEMENTE)
}

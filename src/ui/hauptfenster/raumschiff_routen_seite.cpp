#include "ui/hauptfenster/raumschiff_routen_seite.h"

#include "routes/rs_routen_seite.h"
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
    {"Label23", label, "", 0, 35, 165, 42, 19, "", 3, "Name:", k_schwarz, "Opening"},
    {"Label22", label, "", 0, 35, 135, 55, 19, "", 0, "Route:", k_schwarz, "Opening"},
    {"pu_rs_routen_auswahl", popup, "", 0, 100, 135, 203, 19, "", 1, "", "", "Opening,SelectionChanged,MouseDown"},
    {"cb_rs_route_ist_aktiv_tx", label, "", 0, 52, 196, 266, 20, "", 6, "Route wird ausgeführt", "aus;farbe=0,0,0;transparent", k_haken_beschriftung},
    {"tf_rs_routen_name", textfeld, "", 0, 100, 166, 203, 22, "", 4, "", "", "Opening,FocusLost"},
    {"cb_rs_route_ist_aktiv", haken, "", 0, 31, 196, 20, 20, "", 5, "", "aus", "Opening,ValueChanged,MouseEnter,MouseExit,MouseDown"},
    {"cb_rs_akt_nav_route_darstellen", haken, "", 0, 31, 221, 20, 20, "", 7, "", "aus;haken", "Opening,ValueChanged,MouseEnter,MouseExit"},
    {"cb_rs_akt_nav_route_darstellen_tx", label, "", 0, 52, 221, 263, 20, "", 8, "akt. Nav-Route laden und darstellen", "aus;farbe=0,0,0;transparent", k_haken_beschriftung},
    {"pb_fc_route_berechnen", knopf, "", 0, 70, 246, 210, 20, "", 9, "FC Route berechnen", "aus", "Pressed,Opening"},
    {"pb_in_nav_route_umwandeln", knopf, "", 0, 70, 271, 210, 20, "", 10, "In Nav - Route umwandeln", "aus", "Pressed,Opening"},
    {"pb_rs_nxt_ziel_kopieren", knopf, "", 0, 70, 296, 210, 20, "", 11, "Nächstes Ziel kopieren", "aus", "Pressed,Opening"},
    {"pb_rs_route_loeschen", knopf, "", 0, 70, 321, 210, 20, "", 12, "Lösche Raumschiffroute", "aus", "Pressed,Opening"},
    {"pb_lade_spange_csv", knopf, "", 0, 99, 504, 65, 20, "", 13, "Spansh", "index=1", "Pressed,Opening"},
    {"lb_rs_route", liste, "", 0, 321, 135, 606, 387, "LTRB", 2, "System\tDistanz\tRestdistanz\tSonnenkl.\tSprünge",
     "breiten=,12%,15%,12%,12%;gitter", "Opening,CellPressed,HeaderPressed,PaintCellBackground,PaintCellText,PaintHeaderBackground,PaintHeaderContent"},
    {"pb_spansh_website", knopf, "", 0, 35, 471, 283, 20, "", 14, "Spansh Neutron-Plotter (Web) öffnen", "index=0", "Opening,Pressed"},
    {"pb_rs_route_exportieren", knopf, "", 0, 70, 346, 210, 22, "", 16, "Exportiere Route", "aus", "Pressed,Opening"},
    {"pb_lade_spange_csv", knopf, "", 0, 202, 504, 63, 20, "", 17, "Korvane", "index=2", "Pressed,Opening"},
    {"Label54", label, "", 0, 25, 504, 71, 20, "", 18, "Importiere", k_schwarz, "Opening"},
    {"Label55", label, "", 0, 166, 504, 32, 20, "", 19, "oder", k_schwarz, "Opening"},
    {"Label56", label, "", 0, 273, 504, 45, 20, "", 20, "Route", k_schwarz, "Opening"},
};
// clang-format on

constexpr element_erwartung k_erwartet[] = {TAB_SEITE_ERWARTUNGEN(RAUMSCHIFF_ROUTEN_SEITE_ELEMENTE)};

}

raumschiff_routen_seite::raumschiff_routen_seite(fenster_bauer& eltern)
    : tab_seite(eltern, "tp_routen_pp", 1)
{
    baue(k_tabelle, k_erwartet);
    TAB_SEITE_ZUWEISUNGEN(RAUMSCHIFF_ROUTEN_SEITE_ELEMENTE)
}

void raumschiff_routen_seite::setze_rs_routen_zustand(const ed_route* route)
{
    if (cb_rs_akt_nav_route_darstellen->isEnabled())
        m_nav_route_gemerkt = cb_rs_akt_nav_route_darstellen->isChecked();
    const Routenbearbeitung::rs_seiten_zustand z = Routenbearbeitung::rs_seiten_zustand_fuer(route, m_nav_route_gemerkt);
    cb_rs_route_ist_aktiv->setChecked(false);
    cb_rs_route_ist_aktiv->setEnabled(z.route_ist_aktiv);
    cb_rs_route_ist_aktiv_tx->setEnabled(z.route_ist_aktiv);
    cb_rs_akt_nav_route_darstellen->setChecked(z.nav_route_haken);
    cb_rs_akt_nav_route_darstellen->setEnabled(z.nav_route);
    cb_rs_akt_nav_route_darstellen_tx->setEnabled(z.nav_route);
    pb_fc_route_berechnen->setEnabled(z.fc_route_berechnen);
    pb_in_nav_route_umwandeln->setEnabled(z.in_nav_route_umwandeln);
    pb_rs_nxt_ziel_kopieren->setEnabled(z.naechstes_ziel_kopieren);
    pb_rs_route_loeschen->setEnabled(z.route_loeschen);
    pb_rs_route_exportieren->setEnabled(z.route_exportieren);
}


#pragma once
// The routes tab's ship route page: the route choice and name, its options, the carrier route and
// nav-route conversions, export, and the imports from Spansh or a file of this program.

#include "ui/gemeinsam/tab_seite.h"

class ed_route;

// clang-format off
#define RAUMSCHIFF_ROUTEN_SEITE_ELEMENTE(X, S) \
    X(QLabel, Label23, "") \
    X(QLabel, Label22, "") \
    X(QComboBox, pu_rs_routen_auswahl, "") \
    X(haken_beschriftung, cb_rs_route_ist_aktiv_tx, "") \
    X(QLineEdit, tf_rs_routen_name, "") \
    X(QCheckBox, cb_rs_route_ist_aktiv, "") \
    X(QCheckBox, cb_rs_akt_nav_route_darstellen, "") \
    X(haken_beschriftung, cb_rs_akt_nav_route_darstellen_tx, "") \
    X(QPushButton, pb_fc_route_berechnen, "") \
    X(QPushButton, pb_in_nav_route_umwandeln, "") \
    X(QPushButton, pb_rs_nxt_ziel_kopieren, "") \
    X(QPushButton, pb_rs_route_loeschen, "") \
    S(QPushButton, pb_lade_spange_csv, "") \
    X(listen_feld, lb_rs_route, "") \
    S(QPushButton, pb_spansh_website, "") \
    X(QPushButton, pb_rs_route_exportieren, "") \
    X(QLabel, Label54, "") \
    X(QLabel, Label55, "") \
    X(QLabel, Label56, "")
// clang-format on

class raumschiff_routen_seite : public tab_seite {
    Q_OBJECT
public:
    // Page 1 of the routes tab's panel.
    explicit raumschiff_routen_seite(fenster_bauer& eltern);

    TAB_SEITE_MITGLIEDER(RAUMSCHIFF_ROUTEN_SEITE_ELEMENTE)

    bool flag_pu_rs_routen_auswahl_mouse_down = false;

    // The enabled states of the page for the chosen route (nullptr: the first row).
    void setze_rs_routen_zustand(const ed_route* route);

private:
    // The nav-route box's value, remembered while the box is usable.
    bool m_nav_route_gemerkt = true;
};

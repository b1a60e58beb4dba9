#pragma once
// The routes tab's carrier route page: the route choice and name, the carrier, its options, the
// entries of the tritium calculation, export, and the imports from Spansh or a file of this
// program. Its handlers come with the carrier routes.

#include "ui/gemeinsam/tab_seite.h"

// clang-format off
#define FC_ROUTEN_SEITE_ELEMENTE(X, S) \
    X(QComboBox, pu_fc_routen_auswahl, "") \
    X(QLabel, Label21, "") \
    X(QLabel, Label24, "") \
    X(QLineEdit, tf_fc_routen_name, "") \
    X(listen_feld, lb_fc_route, "") \
    X(QLabel, Label38, "") \
    X(QComboBox, pu_fc_auswahl, "") \
    X(QPushButton, pb_fc_route_loeschen, "") \
    X(QPushButton, pb_fc_nxt_ziel_kopieren, "") \
    X(QCheckBox, cb_fc_route_ist_aktiv, "") \
    X(QCheckBox, cb_fc_sprungfenster_darstellen, "") \
    X(haken_beschriftung, cb_fc_sprungfenster_darstellen_tx, "") \
    X(haken_beschriftung, cb_fc_route_ist_aktiv_tx, "") \
    X(rechteck, gb_fc_daten_eingabe, "") \
    X(QLineEdit, tf_fc_gesamt_gewicht, "") \
    X(QLineEdit, tf_eingabe_tritium_markt, "") \
    X(QLineEdit, tf_eingabe_tritium_tank, "") \
    X(QLabel, Label37, "") \
    X(QLabel, Label35, "") \
    X(QLabel, Label36, "") \
    X(QPushButton, pb_tritium_verbr_berechnen, "") \
    X(QLabel, Label39, "") \
    S(QPushButton, pb_spansh_website, "") \
    X(QPushButton, pb_fc_route_exportieren, "") \
    X(QLabel, Label57, "") \
    S(QPushButton, pb_lade_spange_csv, "") \
    X(QLabel, Label58, "") \
    X(QLabel, Label59, "")
// clang-format on

class fc_routen_seite : public tab_seite {
    Q_OBJECT
public:
    // Page 2 of the routes tab's panel.
    explicit fc_routen_seite(fenster_bauer& eltern);

    TAB_SEITE_MITGLIEDER(FC_ROUTEN_SEITE_ELEMENTE)

    bool flag_pu_fc_routen_auswahl_mouse_down = false;
};

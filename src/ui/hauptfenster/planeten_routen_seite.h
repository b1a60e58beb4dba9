#pragma once
// The routes tab's planet route page: choosing, naming, creating and deleting planet routes, the
// waypoint list with its reached boxes, remarks, deleting and dragging, the ship's position as a
// waypoint, the options of route following, and the panel for positions typed by hand and the
// planet's data. What happens to the routes is in Routenbearbeitung; this page passes on what the
// user does and shows the result.

#include "ui/gemeinsam/tab_seite.h"

class wp_route_modell;

// clang-format off
#define PLANETEN_ROUTEN_SEITE_ELEMENTE(X, S) \
    X(QComboBox, pu_wp_routen_auswahl, "SelectionChanged") \
    X(QLabel, Label29, "") \
    X(QLabel, Label28, "") \
    X(QLineEdit, tf_wp_routen_name, "FocusLost") \
    X(haken_beschriftung, cb_zeige_kompassfenster_tx, "") \
    X(haken_beschriftung, cb_wp_peilung_statt_kurs_anz_tx, "") \
    X(haken_beschriftung, cb_wp_route_ist_aktiv_tx, "") \
    X(QCheckBox, cb_wp_route_ist_aktiv, "ValueChanged") \
    X(QCheckBox, cb_zeige_kompassfenster, "ValueChanged") \
    X(QCheckBox, cb_wp_peilung_statt_kurs_anz, "ValueChanged") \
    X(QPushButton, pb_wp_route_manuell, "Pressed") \
    X(QPushButton, pb_wp_route_loeschen, "Pressed") \
    X(QPushButton, pb_akt_position_uebernehmen, "Pressed") \
    X(QPushButton, pb_importiere_route, "Pressed") \
    X(QPushButton, pb_exportiere_route, "Pressed") \
    X(QComboBox, pu_export_format_wp, "") \
    X(QLabel, tl_wp_planet, "") \
    X(QLabel, tl_wp_zusatz_infos, "") \
    X(listen_feld, lb_wp_planeten, "") \
    X(haken_beschriftung, cb_positions_uebernahme_fenster_tx, "") \
    X(QCheckBox, cb_positions_uebernahme_fenster, "ValueChanged") \
    X(QCheckBox, cb_ohne_verzoegerung, "ValueChanged") \
    X(haken_beschriftung, cb_ohne_verzoegerung_tx, "") \
    X(tab_leiste, tp_planeten_man_pos, "") \
    X(segment_knopf, tp_planetn_man_pos_sb, "") \
    X(QStackedWidget, tp_planetn_man_pos_pp, "") \
    X(QLabel, Label33, "") \
    X(QLineEdit, tf_body_eingabe, "FocusLost") \
    X(QLabel, Label34, "") \
    X(QLineEdit, tf_planeten_radius, "FocusLost") \
    X(QPushButton, pb_zurueck1, "Pressed") \
    X(QLabel, Label30, "") \
    X(QLineEdit, tf_breite, "TextChanged") \
    X(QLabel, Label32, "") \
    X(QLineEdit, tf_laenge, "TextChanged") \
    X(QPushButton, pb_position_uebernehmen, "Pressed") \
    X(QPushButton, pb_deselekt_wp_route, "Pressed")
// clang-format on

class planeten_routen_seite : public tab_seite {
    Q_OBJECT
public:
    // Page 3 of the routes tab's panel.
    explicit planeten_routen_seite(fenster_bauer& eltern);

    TAB_SEITE_MITGLIEDER(PLANETEN_ROUTEN_SEITE_ELEMENTE)

    double d_wp_gesamt_route = 0.0;

public slots:
    void pu_wp_routen_auswahl_SelectionChanged(int zeile);
    void tf_wp_routen_name_FocusLost();
    void pb_wp_route_manuell_Pressed();
    void pb_wp_route_loeschen_Pressed();
    void pb_akt_position_uebernehmen_Pressed();
    void cb_wp_route_ist_aktiv_ValueChanged(bool an);
    void cb_zeige_kompassfenster_ValueChanged(bool an);
    void cb_wp_peilung_statt_kurs_anz_ValueChanged(bool an);
    void cb_positions_uebernahme_fenster_ValueChanged(bool an);
    void cb_ohne_verzoegerung_ValueChanged(bool an);
    void tf_breite_TextChanged();
    void tf_laenge_TextChanged();
    void pb_position_uebernehmen_Pressed();
    void pb_deselekt_wp_route_Pressed();
    void tf_body_eingabe_FocusLost();
    void tf_planeten_radius_FocusLost();
    void pb_zurueck1_Pressed();
    void pb_importiere_route_Pressed();
    void pb_exportiere_route_Pressed();

private:
    void anbinden();
    // Rebuilds the route choice and runs the choice of the row it lands on.
    void datiere_wp_routen_auswahl_auf();
    // Shows the current planet route (or none) in the list, its labels and the planet fields.
    void stelle_wp_route_dar();
    // The waypoint list's selected row; -1 none.
    qint64 gewaehlter_wegpunkt() const;
    void wegpunkt_gewaehlt();

    wp_route_modell* m_wp_route = nullptr;
    // The id of the route whose name the name field holds; -1 none. Other code can make another
    // route current without a choice here, and that route must not get this name.
    qint64 m_name_route_id = -1;
};

#pragma once
// The routes tab's carrier route page: the route choice and name, the carrier, its options, the
// entries of the tritium calculation, export, and the imports from Spansh or a file of this
// program. Its handlers come with the carrier routes.

#include "routes/tritium_planung.h"
#include "ui/gemeinsam/tab_seite.h"

class sprung_liste_modell;

// clang-format off
#define FC_ROUTEN_SEITE_ELEMENTE(X, S) \
    X(QComboBox, pu_fc_routen_auswahl, "SelectionChanged") \
    X(QLabel, Label21, "") \
    X(QLabel, Label24, "") \
    X(QLineEdit, tf_fc_routen_name, "FocusLost") \
    X(listen_feld, lb_fc_route, "") \
    X(QLabel, Label38, "") \
    X(QComboBox, pu_fc_auswahl, "SelectionChanged") \
    X(QPushButton, pb_fc_route_loeschen, "Pressed") \
    X(QPushButton, pb_fc_nxt_ziel_kopieren, "Pressed") \
    X(QCheckBox, cb_fc_route_ist_aktiv, "ValueChanged") \
    X(QCheckBox, cb_fc_sprungfenster_darstellen, "ValueChanged") \
    X(haken_beschriftung, cb_fc_sprungfenster_darstellen_tx, "") \
    X(haken_beschriftung, cb_fc_route_ist_aktiv_tx, "") \
    X(rechteck, gb_fc_daten_eingabe, "") \
    X(QLineEdit, tf_fc_gesamt_gewicht, "") \
    X(QLineEdit, tf_eingabe_tritium_markt, "TextChanged") \
    X(QLineEdit, tf_eingabe_tritium_tank, "") \
    X(QLabel, Label37, "") \
    X(QLabel, Label35, "") \
    X(QLabel, Label36, "") \
    X(QPushButton, pb_tritium_verbr_berechnen, "Pressed") \
    X(QLabel, Label39, "") \
    S(QPushButton, pb_spansh_website, "Pressed") \
    X(QPushButton, pb_fc_route_exportieren, "Pressed") \
    X(QLabel, Label57, "") \
    S(QPushButton, pb_lade_spange_csv, "Pressed") \
    X(QLabel, Label58, "") \
    X(QLabel, Label59, "")
// clang-format on

class fc_routen_seite : public tab_seite {
    Q_OBJECT
public:
    // Page 2 of the routes tab's panel.
    explicit fc_routen_seite(fenster_bauer& eltern);

    TAB_SEITE_MITGLIEDER(FC_ROUTEN_SEITE_ELEMENTE)

    // Index in the commanders of the one whose carrier the carrier choice names; -1 none.
    qint64 w_akt_gew_fc_cmdr = -1;
    // The carrier choice's entry chosen last by the user or the route choice ("" for none): a
    // refill while its commander is gone (a rebuild empties the commanders and reads them
    // again) keeps it for when the commander comes back.
    QString m_gewaehlter_fc;
    bool m_im_auffuellen = false;

    // Rebuilds the route choice: `route` 0 or more appends the newest route's row only.
    void datiere_routen_auswahl_auf(qint64 route);
    // Shows the chosen carrier route in the list and its name in the name field.
    void stelle_route_dar();
    // The carrier choice: "Kein FC ausgewählt" and every commander with a reported carrier.
    void fc_pop_up_aufdatieren();
    // Prefills the fuel-planning entries (see `Routenbearbeitung::belege_tritium_werte`).
    void belege_tritium_werte(qint64 route_vorgabe, qint64 cmdr_vorgabe);
    sprung_liste_modell* sprung_liste() const { return m_sprung_liste; }

public slots:
    void pu_fc_routen_auswahl_SelectionChanged(int zeile);
    void tf_fc_routen_name_FocusLost();
    void pu_fc_auswahl_SelectionChanged(int zeile);
    void pb_fc_route_loeschen_Pressed();
    void pb_fc_nxt_ziel_kopieren_Pressed();
    void cb_fc_route_ist_aktiv_ValueChanged(bool an);
    void cb_fc_sprungfenster_darstellen_ValueChanged(bool an);
    void tf_eingabe_tritium_markt_TextChanged();
    void pb_tritium_verbr_berechnen_Pressed();
    void pb_spansh_website_Pressed();
    void pb_fc_route_exportieren_Pressed();
    void pb_lade_spange_csv_Pressed();

private:
    void anbinden();
    void name_uebernehmen();

    sprung_liste_modell* m_sprung_liste = nullptr;
    Routenbearbeitung::tritium_gedaechtnis m_tritium;
    // The route left by the last change of the choice, until the user's choice has been told.
    qint64 m_verlassen = -1;
};

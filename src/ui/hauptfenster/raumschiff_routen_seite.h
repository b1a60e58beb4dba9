#pragma once
// The routes tab's ship route page: the route choice and name, its options, the carrier route and
// nav-route conversions, export, and the imports from Spansh or a file of this program.

#include "routes/routen_auswahl_zeilen.h"
#include "ui/gemeinsam/tab_seite.h"

#include <optional>

class QComboBox;
class ed_route;
class sprung_liste_modell;

// clang-format off
#define RAUMSCHIFF_ROUTEN_SEITE_ELEMENTE(X, S) \
    X(QLabel, Label23, "") \
    X(QLabel, Label22, "") \
    X(QComboBox, pu_rs_routen_auswahl, "SelectionChanged") \
    X(haken_beschriftung, cb_rs_route_ist_aktiv_tx, "") \
    X(QLineEdit, tf_rs_routen_name, "FocusLost") \
    X(QCheckBox, cb_rs_route_ist_aktiv, "ValueChanged") \
    X(QCheckBox, cb_rs_akt_nav_route_darstellen, "ValueChanged") \
    X(haken_beschriftung, cb_rs_akt_nav_route_darstellen_tx, "") \
    X(QPushButton, pb_fc_route_berechnen, "Pressed") \
    X(QPushButton, pb_in_nav_route_umwandeln, "Pressed") \
    X(QPushButton, pb_rs_nxt_ziel_kopieren, "Pressed") \
    X(QPushButton, pb_rs_route_loeschen, "Pressed") \
    S(QPushButton, pb_lade_spange_csv, "Pressed") \
    X(listen_feld, lb_rs_route, "") \
    S(QPushButton, pb_spansh_website, "Pressed") \
    X(QPushButton, pb_rs_route_exportieren, "Pressed") \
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

    // The enabled states of the page for the chosen route (nullptr: the first row).
    void setze_rs_routen_zustand(const ed_route* route);
    // Rebuilds the route choice: `route` 0 or more appends the newest route's row only.
    void datiere_routen_auswahl_auf(qint64 route);
    // Shows the chosen ship route in the list and its name in the name field.
    void stelle_route_dar();
    sprung_liste_modell* sprung_liste() const { return m_sprung_liste; }

public slots:
    void pu_rs_routen_auswahl_SelectionChanged(int zeile);
    void tf_rs_routen_name_FocusLost();
    void cb_rs_route_ist_aktiv_ValueChanged(bool an);
    void cb_rs_akt_nav_route_darstellen_ValueChanged(bool an);
    void pb_fc_route_berechnen_Pressed();
    void pb_in_nav_route_umwandeln_Pressed();
    void pb_rs_nxt_ziel_kopieren_Pressed();
    void pb_rs_route_loeschen_Pressed();
    void pb_lade_spange_csv_Pressed();
    void pb_spansh_website_Pressed();
    void pb_rs_route_exportieren_Pressed();

private:
    void anbinden();
    // A name typed for the route shown goes into that route.
    void name_uebernehmen();

    sprung_liste_modell* m_sprung_liste = nullptr;
    // The route left by the last change of the choice, until the user's choice has been told
    // (then it no longer runs for anybody); -1 none.
    qint64 m_verlassen = -1;
    // The nav-route box's value, remembered while the box is usable.
    bool m_nav_route_gemerkt = true;
};

// Brings the route choice `wahl` of the routes of `art` up to date: with `route` 0 or more, and
// the choice holding every route but the newest, only the newest route's row is appended
// (nullopt); otherwise the choice is built anew, the route chosen before staying chosen wherever
// it moved, and the rows it now shows are returned.
std::optional<Routenbearbeitung::routen_auswahl_liste> routen_auswahl_fuellen(QComboBox* wahl, Routenbearbeitung::routen_art art,
                                                                              qint64 route);

// The routes tab's import buttons: the user picks a route file (starting in the download folder)
// and it is imported as a route of kind `art` (0 and 1 a Spansh CSV, 2 and 3 a route table of
// this program).
void routen_datei_importieren(qint64 art);

#pragma once
// The main window's commander data page: the chosen commander's position, carrier, squadron and
// power, the commander's stored raw data by category (`cmdr_rohdaten`, shown through
// `cmdr_rohdaten_modell`) and, for a commander with a carrier, the carrier cargo editor.

#include "ui/gemeinsam/tab_seite.h"

class cmdr_rohdaten_modell;
class fc_ladungs_editor_seite;
class QPoint;

// clang-format off
#define CMDR_DATEN_SEITE_ELEMENTE(X, S) \
    X(QLabel, Label10, "") \
    X(QComboBox, pu_cmdr_for_data_ausw, "SelectionChanged") \
    X(QLabel, Label11, "") \
    X(QComboBox, pu_cmdr_daten_ausw, "SelectionChanged") \
    X(QLabel, tl_ueberschrift, "") \
    X(QLabel, tl_cmdr_pos, "") \
    X(QLabel, tl_cmdr_pos1, "") \
    X(QLabel, tl_fc_pos, "") \
    X(QLabel, tl_fc_pos1, "") \
    X(QLabel, tl_power, "") \
    X(QLabel, tl_squadron3, "") \
    X(QLabel, tl_squadron_txt, "") \
    X(QLabel, tl_squadron, "") \
    X(QStackedWidget, pp_umschaltung_fc_beladung, "") \
    X(listen_feld, lb_cmdr_daten, "")
// clang-format on

class cmdr_daten_seite : public tab_seite {
    Q_OBJECT
public:
    // Page 4 of the frame's panel.
    explicit cmdr_daten_seite(fenster_bauer& rahmen);

    TAB_SEITE_MITGLIEDER(CMDR_DATEN_SEITE_ELEMENTE)

    // The carrier cargo editor's display state.
    qint64 w_akt_gew_fc_cmdr = -1;
    QString e_ausgew_waren_kategorie = QStringLiteral("mtl");
    QString e_benutzte_fc_waren;

    // Refills the category pop-up and the four labels for the commander chosen.
    void belege_cmdr_daten_auswahl();
    // Rebuilds the list (or shows the carrier cargo editor) for the commander and category chosen.
    void cmdr_raw_data_darstellen();
    // "Item löschen" on the selected rows of a voucher view; false when nothing was deleted for
    // want of a selected row or a commander, or on an error (shown on the error line).
    bool item_loeschen();
    cmdr_rohdaten_modell* rohdaten_modell() const { return m_modell; }

public slots:
    void pu_cmdr_for_data_ausw_SelectionChanged(int zeile);
    void pu_cmdr_daten_ausw_SelectionChanged(int zeile);

private:
    void liste_leeren();
    QString gewaehlte_fid() const;
    void kontext_menue(const QPoint& punkt);
    void materialien_auffrischen();

    fc_ladungs_editor_seite* m_fc_ladungs_editor = nullptr;
    cmdr_rohdaten_modell* m_modell = nullptr;
    // The commander row whose data the page last showed; -1 none.
    int w_index = -1;
    // The list's width as the last display set it; the anchors keep the design width otherwise.
    int m_listen_breite = 0;
    bool m_neu_zeichnen_geplant = false;
};

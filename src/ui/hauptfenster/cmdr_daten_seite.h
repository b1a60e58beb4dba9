#pragma once
// The main window's commander data page: the chosen commander's position, carrier, squadron and
// power, the raw-data choice and, for a commander with a carrier, the carrier cargo editor.

#include "ui/gemeinsam/tab_seite.h"

class fc_ladungs_editor_seite;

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

public slots:
    void pu_cmdr_for_data_ausw_SelectionChanged(int zeile);
    void pu_cmdr_daten_ausw_SelectionChanged(int zeile);

private:
    fc_ladungs_editor_seite* m_fc_ladungs_editor = nullptr;
};

#pragma once
// The carrier-cargo editor page of the commander-data page: the carrier's cargo with editable
// amounts, the commodity categories and the commodities to add, and the buttons to add, remove,
// accept and discard. The logic is `fc_ladungs_editor`; the page shows it and passes on what
// the user does.

#include "trade/fc_ladungs_editor.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTableView;
class QToolButton;

class fc_ladungs_editor_seite : public QWidget {
    Q_OBJECT
public:
    explicit fc_ladungs_editor_seite(QWidget* eltern = nullptr);

    // The commander whose carrier the page edits (the commander pop-up of the data page); -1 none.
    void setze_cmdr_index(qint64 cmdr_index);
    // Refills the editor for the chosen commander, dropping changes not yet accepted.
    void belege_mit_fc_beladung();

    fc_ladungs_editor& editor() { return m_editor; }
    QTableView* lb_fc_ladungs_daten = nullptr;
    QTableView* lb_auswahl_mat_kat = nullptr;
    QTableView* lb_auswahl_material_fuer_fc = nullptr;
    QPushButton* pb_fc_aenderung_uebernehmen = nullptr;
    QPushButton* pb_fc_aenderung_verwerfen = nullptr;
    QPushButton* pb_ausgew_fc_mat_loeschen = nullptr;
    QPushButton* pb_fc_mat_uebernehmen = nullptr;
    QToolButton* bb_zentraler_tab1 = nullptr;
    QLabel* Label60 = nullptr;

private:
    void knoepfe_auffrischen();
    // The game changed the carrier's cargo: refilled with the user's changes kept, an open
    // amount cell with them.
    void vom_spiel_auffrischen();

    fc_ladungs_editor m_editor;
    qint64 m_cmdr_index = -1;
};

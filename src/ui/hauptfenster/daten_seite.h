#pragma once
// The main window's data tab: its strip with the journal evaluation (page 1), the data editing
// (page 2) and the database viewer (page 3), each a page of its own, and its help button.

#include "ui/gemeinsam/tab_seite.h"

class datenbank_seite;
class datenbearbeitungs_seite;
class journal_auswertungs_seite;

// clang-format off
#define DATEN_SEITE_ELEMENTE(X, S) \
    X(tab_leiste, tp_Daten_auswertungs_panel, "") \
    X(segment_knopf, tp_Daten_auswertungs_panel_sb, "") \
    X(QStackedWidget, tp_Daten_auswertungs_panel_pp, "") \
    X(QToolButton, bb_hile_hf_utab_daten, "Pressed")
// clang-format on

class daten_seite : public tab_seite {
    Q_OBJECT
public:
    // Page 6 of the frame's panel. `auswertung_events` (a button of the BGS page) goes to the
    // journal evaluation page, `neuaufbau` (the frame's rebuild timer) to the data editing page.
    daten_seite(fenster_bauer& rahmen, QPushButton* auswertung_events, QTimer* neuaufbau);

    TAB_SEITE_MITGLIEDER(DATEN_SEITE_ELEMENTE)

    journal_auswertungs_seite* journal_auswertung() const { return m_journal_auswertung; }
    datenbearbeitungs_seite* datenbearbeitung() const { return m_datenbearbeitung; }
    datenbank_seite* datenbank() const { return m_datenbank; }

public slots:
    void bb_hile_hf_utab_daten_Pressed();

private:
    journal_auswertungs_seite* m_journal_auswertung = nullptr;
    datenbearbeitungs_seite* m_datenbearbeitung = nullptr;
    datenbank_seite* m_datenbank = nullptr;
};

#pragma once
// The main window's missions page: the lists of active and finished missions, the commander
// pop-up, the save button and the box that opens the missions window.

#include "ui/gemeinsam/tab_seite.h"

class missions_listen_steuerung;

// clang-format off
#define MISSIONEN_SEITE_ELEMENTE(X, S) \
    X(QLabel, label_anzahl_akt_missionen, "") \
    X(QLabel, Label8, "") \
    X(QComboBox, PU_cmdr_auswahl_mission, "SelectionChanged") \
    X(QLabel, Label7, "") \
    X(tab_leiste, tp_missionen, "") \
    X(segment_knopf, tp_missionen_sb, "") \
    X(QStackedWidget, tp_missionen_pp, "") \
    X(listen_feld, lb_aktive_missionen, "HeaderPressed") \
    X(QPushButton, pb_beendete_mission_speichern, "Pressed") \
    X(listen_feld, lb_beendete_missionen, "HeaderPressed") \
    X(QCheckBox, cb_extra_mission_fenster, "ValueChanged") \
    X(haken_beschriftung, cb_extra_mission_fenster_tx, "")
// clang-format on

class missionen_seite : public tab_seite {
    Q_OBJECT
public:
    // Page 2 of the frame's panel. The lists are drawn only while `haupt_tab` (the main tab
    // frame) is enabled, that is while the data are loaded and no long job runs.
    missionen_seite(fenster_bauer& rahmen, const QWidget* haupt_tab);

    // The page's table; the missions window lays out the same controls.
    static std::span<const element_zeile> tabelle();

    TAB_SEITE_MITGLIEDER(MISSIONEN_SEITE_ELEMENTE)

    bool flag_startanz_fael_mis_oeffnen = false;

    // The lists (index 0 or above: add that mission's row; below 0: rebuild), passed on to the
    // missions window and the missions-due window while they are open.
    void stelle_akt_missionen_dar(qint64 index, bool sofort_zeichnen);
    void stelle_beendete_missionen_dar(qint64 index);
    void loesche_aktive_mission_aus_darstellung(qint64 id);
    missions_listen_steuerung* missionen() const { return m_missionen; }

public slots:
    void PU_cmdr_auswahl_mission_SelectionChanged(int zeile);
    void lb_aktive_missionen_HeaderPressed(int spalte);
    void lb_beendete_missionen_HeaderPressed(int spalte);
    void pb_beendete_mission_speichern_Pressed();
    void cb_extra_mission_fenster_ValueChanged(bool an);

private:
    bool tab_leiste_aktiv() const;

    const QWidget* m_haupt_tab;
    missions_listen_steuerung* m_missionen = nullptr;
    // The commander choice the lists were last built for.
    QString m_letzte_missions_wahl = QStringLiteral("1111111");
};

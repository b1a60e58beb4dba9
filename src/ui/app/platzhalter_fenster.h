#pragma once
// Stand-ins for windows whose own parts are not in the program yet. The main window stand-in
// carries the named controls and timers that the main window's behaviour
// (`haupt_fenster_ablauf`) attaches to: its start-up timer loads the data, closes the splash and
// is the only place that arms saving at exit.

#include "ui/app/fenster_zugang.h"

class QLabel;
class QTabWidget;
class QTimer;

class platzhalter_haupt_fenster : public haupt_fenster_basis {
    Q_OBJECT
public:
    explicit platzhalter_haupt_fenster(QWidget* parent = nullptr);
    ~platzhalter_haupt_fenster() override;

    void setze_tab_leiste_aktiv(bool aktiv) override;
    void starte_start_timer() override;

    QTabWidget* tp_main_tab = nullptr;
    QTimer* timer_Starte_programm = nullptr;
    QLabel* la_fehleranzeige = nullptr;
    QLabel* la_anzeige_status = nullptr;
};

// The stand-in of the first-start window: tells the user that the first-start set-up is not
// available yet and lets them end the program.
class platzhalter_erster_start : public QWidget {
    Q_OBJECT
public:
    explicit platzhalter_erster_start(QWidget* parent = nullptr);
};

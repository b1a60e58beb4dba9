#pragma once
// How the application shell reaches the windows and routines that other parts of the program
// own: the main window, the first-start window, the settings window, the window positions editor,
// the colonisation and factions windows, the tick times, the journal watch and the orderly end.
//
// Each owner puts its routine into `eintraege()` when its window exists in the program; until
// then a stand-in keeps the shell usable (a plain main window that still runs the start-up timer,
// a notice for the other windows). Tests replace entries to watch the shell use them.

#include <QMainWindow>
#include <QStringList>

#include <functional>

// What the start-up and the about window need of the main window.
class haupt_fenster_basis : public QMainWindow {
    Q_OBJECT
public:
    using QMainWindow::QMainWindow;
    // The tab strip `tp_main_tab`; disabled while the start-up runs.
    virtual void setze_tab_leiste_aktiv(bool aktiv) = 0;
    // Arms the start-up timer `timer_Starte_programm` to fire once.
    virtual void starte_start_timer() = 0;
};

namespace fenster_zugang {

struct zugaenge {
    // Creates the main window (not shown yet).
    std::function<haupt_fenster_basis*()> erzeuge_haupt_fenster;
    // Shows the first-start window `vyk_erster_start`, not modal.
    std::function<void()> zeige_erster_start;
    // Shows the settings window `vyk_einstellungen`, not modal, without parent.
    std::function<void()> zeige_einstellungen;
    // Shows the window positions editor `vyk_fensterdaten`, modal to the rest of the program
    // until it is closed (without waiting in a loop of its own).
    std::function<void()> zeige_fensterdaten_modal;
    // Shows the colonisation window `kolonisations_fenster`, not modal, without parent.
    std::function<void()> zeige_kolonisation;
    // Shows the factions window `Fraktionswindow`, not modal, without parent.
    std::function<void()> zeige_fraktionen;
    // The orderly program end (`Grund_funktionen::beende_programm`).
    std::function<void()> beende_programm;
    // Loads the BGS tick times (`Event_auswertung::lade_ticks`) and calls its argument once
    // they are loaded.
    std::function<void(const std::function<void()>&)> lade_ticks;
    // The journal read-in and watch, started by the start-up timer
    // (`Grund_funktionen::Starte_datei_ueberwachung`).
    std::function<void()> starte_datei_ueberwachung;
    // What the side-window controller `Seitenfenster::steuerung` asks beyond showing and closing
    // (those go through `seitenfenster_register`): run the planet bio window's close timer, fill
    // the mission-goods window.
    std::function<void()> starte_bio_schliess_timer;
    std::function<void(const QStringList&)> zeige_missions_waren;
};

// The routines in use; the stand-ins until an owner replaces them.
zugaenge& eintraege();
// Puts the stand-ins back (tests).
void setze_platzhalter();
// Registers every side window in `seitenfenster_register` and connects the side-window
// controller of the logic to it and to the entries above, and the start-up's request for the
// first-start window (once at start; a second call replaces the entries and the connections).
void seitenfenster_verbinden();

// The one main window, created when none is open.
haupt_fenster_basis* haupt_fenster();
// The main window when one is open, else nullptr; never creates it.
haupt_fenster_basis* haupt_fenster_wenn_offen();
// The main window (created when none is open) shown at its stored place with its tab strip
// disabled, as a start leaves it until the data are in.
haupt_fenster_basis* haupt_fenster_an_gespeicherter_stelle_zeigen();

}

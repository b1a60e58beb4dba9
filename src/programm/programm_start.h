#pragma once
// The start-up sequence, the action of the main window's one-shot timer `timer_Starte_programm`:
// loads all data files, starts the journal watch, finishes a first start and arms saving.
//
// Loading has three outcomes. Only a data folder without data is a first start. A data file
// that exists but cannot be read is told to the user with the file's name by the loader, which
// keeps a copy; this run then shows the journals but saving stays off, so the intact or
// damaged file is never overwritten by a half-loaded state.

#include "store/lade_ergebnis.h"

#include <QString>

#include <functional>

namespace Programm_start {

// The loader's result: ok, a first start, or a file that could not be read.
using lade_ergebnis = Datei_ein_und_ausgabe::lade_ergebnis;

// What the window does with its controls after the sequence (the logic reads no widget).
struct start_anzeige {
    bool erster_start_lauf = false;     // this run finished a first start
    bool bevorzugte_fraktionen = false; // `cb_bevorzugte_fraktionen_anzeigen` := true
    int start_tab = 0;                  // page of the main tab strip
    bool missionen_alle_cmdrs = false;  // `PU_cmdr_auswahl_mission` to its first row
    bool kompass = false;               // `cb_zeige_kompassfenster`
    bool hval_fenster = false;          // `cb_hval_window_anzeigen` := true
    bool missions_fenster = false;      // `cb_extra_mission_fenster`
    bool einstellungen_zeigen = false;  // the settings window after a first start
    lade_ergebnis laden;
};

// Loads all data files and tells which of the three outcomes it was.
lade_ergebnis alle_daten_laden();

// The tab index of the start-tab setting: below 10 the value itself, else value − 10.
int start_tab_index(qint64 einstellung);

// The sequence. `datei_ueberwachung` starts the journal watch (the program's
// `Starte_datei_ueberwachung`; the shell passes its entry). Returns what the window is to show.
start_anzeige timer_Starte_programm_Action(const std::function<void()>& datei_ueberwachung);

// The notices of the settings loader about values it changed, in one note with "Weiter" after a
// beep, when there is something to tell. The window shows them last in the start, once the
// about window is closed, so the note is not hidden behind it.
void start_meldungen_zeigen();

}

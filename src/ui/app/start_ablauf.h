#pragma once
// The start-up's steps that reach beyond the application shell, and the data-folder search.
//
// The application's opening runs a fixed order: version, start ticks, colour scheme, the
// semaphore, the base set-up, the second-instance test, the data-folder search, then either the
// first-start window or the main window with the splash and the start-up timer. The steps that
// belong to other parts of the program come in through `start_schritte`, so the order and the
// search can be driven with temporary folders and recorded steps.

#include "programm/erster_start.h"

#include <QString>

#include <functional>

namespace start_ablauf {

enum class start_weg {
    beendet,      // the program ends at once (second instance refused, or a check ended it)
    erster_start, // no data in any candidate folder: the first-start window is open
    normaler_start // data found: the main window, the splash and the start-up timer
};

struct start_schritte {
    // The base set-up of the shared state (texts, folders, paths, window geometry).
    std::function<void()> definiere_grundvariablen;
    // Whether another instance of the program runs.
    std::function<bool()> laeuft_schon;
    // The data-file check of the folder the data paths point into; true means "first start so far".
    std::function<bool()> checke_dateien;
    // Whether a step asked the program to end (the data-file check may do so).
    std::function<bool()> ende_angefordert;
    // Shows the first-start window.
    std::function<void()> erster_start;
    // Opens the main window with the splash, loads the tick times and arms the start-up timer.
    std::function<void()> normaler_start;
};

// The version text: "<major>.<minor> b<build> vom <dd.MM.yyyy>" of this build.
QString version_text();

// The data-file paths are set by the same routine as the first start's.
using Erster_start::setze_datenpfade;

// The folder of the log: the data folder once the data-folder search found data there (or a
// check in it asked the program to end), otherwise the configuration folder.
QString protokoll_ordner();

// The data-folder search: the folder "Data" beside the program (paths as the base set-up left
// them), then the folder in Documents, then the one in the preferences folder, each checked by
// `checke_dateien` until one holds data. Sets `flag_erster_start` to each result. Returns false
// when a check asked the program to end.
bool suche_datenordner(const start_schritte& schritte);

}

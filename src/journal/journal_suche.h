#pragma once
// The data tab's searches over listed journal files: every event name with one example line,
// every line of one event, the distinct values of one key of an event, and the landable planets
// with biological signals. Each search works only on what it is given and returns its result,
// so it can run on a worker thread while the window goes on; the window stores the result.

#include <QString>
#include <QStringList>

#include <functional>

namespace Auswertung_von_files {

// Receives a progress text "read/listed".
using fortschritt_meldung = std::function<void(const QString&)>;

struct such_auftrag {
    QStringList dateien;
    // Set: every line of this event. Else, with `event_fuer_untertyp` set: the distinct values of
    // `untertyp_bezeichner` (a key with ":") in that event's lines. Else: every event name.
    QString event_fuer_suche;
    QString event_fuer_untertyp;
    QString untertyp_bezeichner;
};

// By the order's mode: "name TAB longest example line" per event name, sorted; the lines of one
// event in file order; or "value TAB first line with it" per distinct value, sorted. Progress
// "0/n" at the start and after every 25 files.
QStringList suche_alle_events(const such_auftrag& auftrag, const fortschritt_meldung& fortschritt = {});

// Landable planets with an atmosphere and biological signals: a heading line, then one
// tab-separated row per body and logged species (body name, planet class, atmosphere, …, signal
// count, genera, species). A body with genera but no logged species gets `unbekannt` as its
// species unless `nur_mit_scans`, which leaves it out. Progress "read/listed" after every
// min(10, n/10) files (every file below 10).
QStringList suche_planeten_mit_bios(const QStringList& dateien, bool nur_mit_scans, const QString& unbekannt,
                                    const fortschritt_meldung& fortschritt = {});

}

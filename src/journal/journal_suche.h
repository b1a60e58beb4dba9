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
// Receives the path of a listed journal file.
using datei_meldung = std::function<void(const QString& pfad)>;

// What the event search tells while it runs; each may be left empty.
struct such_meldungen {
    fortschritt_meldung fortschritt{};
    datei_meldung datei_beginnt{}; // the file about to be read
    datei_meldung datei_fehlt{};   // a listed file that is missing or cannot be read
};

struct such_auftrag {
    QStringList dateien;
    // Set: every line of this event. Else, with `event_fuer_untertyp` set: the distinct values of
    // `untertyp_bezeichner` (a key with ":") in that event's lines. Else: every event name.
    QString event_fuer_suche;
    QString event_fuer_untertyp;
    QString untertyp_bezeichner;
};

// By the order's mode: "name TAB longest example line" per event name, sorted; the lines of one
// event (without double quotes) in file order; or "value TAB first line with it" per distinct
// value, sorted. An example line stands exactly as the file holds it, double quotes included.
// Event names and values are compared without regard to letter case. Progress "0/n" at the
// start and after every 25 files; a file that cannot be read counts as read.
QStringList suche_alle_events(const such_auftrag& auftrag, const such_meldungen& meldungen = {});

// Landable planets with an atmosphere and biological signals: a heading line, then one
// tab-separated row per body and logged species (body name, planet class, atmosphere, …, signal
// count, genera, species). A body with genera but no logged species gets `unbekannt` as its
// species unless `nur_mit_scans`, which leaves it out. With `mit_event_spalte` (developer mode)
// the heading ends in the column "Event" and the first row of each body in its whole scan line.
// Progress "read/listed" after every min(10, n/10) files (every file below 10).
// `nur_mit_scans` is asked once, when all files are read and the rows are built, so a switch
// the user changes while the files are read still applies to this search; it may be asked on
// the search's thread.
QStringList suche_planeten_mit_bios(const QStringList& dateien, const std::function<bool()>& nur_mit_scans,
                                    const QString& unbekannt, const fortschritt_meldung& fortschritt = {},
                                    bool mit_event_spalte = false);
inline QStringList suche_planeten_mit_bios(const QStringList& dateien, bool nur_mit_scans, const QString& unbekannt,
                                           const fortschritt_meldung& fortschritt = {}, bool mit_event_spalte = false)
{
    return suche_planeten_mit_bios(dateien, std::function<bool()>([nur_mit_scans] { return nur_mit_scans; }), unbekannt,
                                   fortschritt, mit_event_spalte);
}

}

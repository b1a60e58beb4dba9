#pragma once
// The live journal reader: while the game runs it appends one JSON line per event to its newest
// journal file, and this check hands each new line to the event dispatcher about once a second.
//
// A check reads only the bytes appended since the length the file's record holds, and takes
// only complete lines from them (a half-written last line waits for the next check), so the
// lines dispatched are exactly those that reading the whole file would give, in the same order.
// A file that shrank or was replaced by another of the same name gives nothing. The files are
// listed up to today, not up to the start day, so a journal the game begins after midnight is
// followed too: once the followed file's appended lines are done, a newer file gets its record
// and is read from its first line.

#include "core/cl_datei.h"

#include <QString>
#include <QtGlobal>

#include <functional>

namespace Live_leser {

// Receives one event line with its index in the file's record and the file's name.
using verteiler = std::function<void(const QString& zeile, qint64 index, const QString& datei)>;

struct pruef_ergebnis {
    qint64 verteilt = 0;       // event lines handed on
    qint64 gelesene_bytes = 0; // bytes read from the files (not counting the header check)
    qint64 neue_dateien = 0;   // newer journal files taken up
};

// One check (`Haupt_fenster.letzte_datei_auf_veraenderung_pruefen`): reads what was appended to
// the followed journal file, takes up newer journal files, dispatches the new lines through
// `verteile` (empty: the event dispatcher) and redraws the mission lists when missions changed.
// With no journal file loaded it takes up the folder's newest journal and reads it from its
// first line; it asks the user for a first start or the program's end only when the journal
// folder is missing or cannot be read. A folder without any journal is waited on quietly.
pruef_ergebnis letzte_datei_auf_veraenderung_pruefen(const verteiler& verteile = {});

// The new complete lines of `datei` (read from `pfad`) handed to `verteile`; the record gets
// them appended and its length moved past them. Nothing happens to a file that shrank or whose
// first line is no longer the record's.
pruef_ergebnis datei_nachlesen(cl_datei& datei, const QString& pfad, const verteiler& verteile);

}

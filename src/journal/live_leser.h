#pragma once
// The live journal reader: while the game runs it appends one JSON line per event to its newest
// journal file, and this check hands each new line to the event dispatcher about once a second.
//
// A check reads only the bytes appended since the length the file's record holds, and takes
// only complete lines from them (a half-written last line waits for the next check), so the
// lines dispatched are exactly those that reading the whole file would give, in the same order.
// A file that shrank or was replaced by another of the same name gives nothing.
//
// Once the followed file's appended lines are done, a journal the game began after it gets its
// record and is read from its first line, and it is followed from then on. Which journal is newer
// is decided by what happened in the folder, not by the names alone: a journal that appears while
// the program runs is newer, whatever its name sorts (after the change from summer time its
// stamp can lie before the followed one's); one whose name sorts after the followed one's is
// newer too (a journal begun after midnight). The folder is listed only when it changed (see
// `ordner_beobachter`), so an idle check costs the same however many journals it holds. A
// journal the seven-day recompute met first keeps that record: one record per file.
//
// A journal folder that is gone (a drive that dropped, a folder renamed away) is said on the
// error line for as long as it is away; nothing is read and nothing changes, and reading goes
// on by itself when it is back.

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
    bool gelistet = false;     // the folder was listed for newer journals (it had changed)
};

// One check (`Haupt_fenster.letzte_datei_auf_veraenderung_pruefen`): reads what was appended to
// the followed journal file, takes up newer journal files, dispatches the new lines through
// `verteile` (empty: the event dispatcher) and redraws the mission lists when missions changed.
// With no journal file loaded it takes up the folder's newest journal and reads it from its
// first line; it asks the user for a first start or the program's end only when the journal
// folder is missing or cannot be read, and after the question was closed without an answer not
// again until the folder was back. A folder without any journal is waited on quietly.
pruef_ergebnis letzte_datei_auf_veraenderung_pruefen(const verteiler& verteile = {});

// True for the record of the journal the reader follows: like the last loaded record it may
// still grow, so the evaluation keeps its lines.
bool wird_verfolgt(const cl_datei& datei);

// True when the journal folder is there; when it is not, the error line says so (as the check
// above says it) and the caller waits with its reading.
bool journal_ordner_abwarten();

// The new complete lines of `datei` (read from `pfad`) handed to `verteile`; the record gets
// them appended and its length moved past them. Nothing happens to a file that shrank or whose
// first line is no longer the record's.
pruef_ergebnis datei_nachlesen(cl_datei& datei, const QString& pfad, const verteiler& verteile);

}

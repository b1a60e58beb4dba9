#pragma once
// One journal event as the dispatcher hands it to a handler: the line in its read form (double
// quotes and line end removed, compact lines brought into the game's layout), the event name as
// it stands in the line, its time, whether it was written just now, where it was read and
// whether it was read before.
//
// Handlers read their values from here rather than from the dispatcher's state, so a handler can
// be fed one line in a test and can run away from the GUI thread. The texts are shared, not
// copied: building one costs a few reference counts.

#include "core/vorab_stellen.h"

#include <QString>
#include <QtGlobal>

struct ereignis {
    // The line in read form.
    QString zeile;
    // The event name as the line writes it ("MissionAccepted").
    QString name;
    // The event time as yyyymmddhhmmss (UTC); 0 when the line holds none.
    qint64 zeit = 0;
    // Written less than 20 seconds ago and read for the first time: the game is being played
    // right now. A line read again is not live, however young it is.
    bool live = false;
    // The journal file's name (empty: not read from a file) and the line's index in it (-1 unknown).
    QString datei;
    qint64 zeilen_index = -1;
    // The line comes to the dispatcher for the first time (in this run or the run that saved the
    // data files): what it tells the player, such as a message on the error line, is told now
    // and not again when the line is read again.
    bool erstmals = true;
    // The places of the values the handler of this event reads, found in `zeile` ahead by the
    // reader it named (see core/vorab_stellen.h); `vorab_anzahl` 0 when nothing was found ahead.
    // They stay while the handler runs, not beyond.
    const vorab_stelle* vorab = nullptr;
    qsizetype vorab_anzahl = 0;
};

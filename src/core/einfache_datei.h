#pragma once
// Opening the files of a folder that others write to, above all the game's journal folder. Only
// a plain file is opened, a link only when it leads to one: opening a pipe waits until someone
// writes into it, and a device may wait or do something of its own when it is opened; either
// would hold the reader for good. The open itself never waits either, so an entry that becomes a
// pipe between the look at it and the open cannot hold the reader.

#include <QFile>
#include <QIODevice>
#include <QString>

class QFileInfo;

namespace Datei_ein_und_ausgabe {

enum class oeffnen_ergebnis {
    offen,        // the file is open
    fehlt,        // nothing of that name (any more), or a link to nothing
    keine_datei,  // a pipe, a device, a folder, a socket, or a link to one of them
    nicht_lesbar, // a plain file that cannot be opened
};

// What an entry of a folder is, by a look at it and, for a link, at its target.
enum class eintrag_art {
    datei,       // a plain file or a link to one
    fehlt,       // nothing of that name, or a link to nothing
    keine_datei, // a pipe, a device, a folder, a socket, or a link to one of them
};
// The kind of the entry `info` names; `grund` takes the reason when it is no plain file.
eintrag_art eintrag_pruefen(const QFileInfo& info, QString* grund = nullptr);

// Opens `datei` on `pfad` with `modus` (reading) as the rule above says; `grund` takes the reason
// when it is not opened.
oeffnen_ergebnis einfache_datei_oeffnen(QFile& datei, const QString& pfad,
                                        QIODevice::OpenMode modus = QIODevice::ReadOnly, QString* grund = nullptr);

// Opens `datei` on `pfad` for reading as `einfache_datei_oeffnen` does; an entry that is no plain
// file is told in the log as passed over.
oeffnen_ergebnis einfache_datei_lesend_oeffnen(QFile& datei, const QString& pfad);

// A line in the log that the entry `pfad` was passed over, with the reason. On the window thread
// each entry is told once in a run: the live reading looks at the folder every second.
void uebergangen_melden(const QString& pfad, const QString& grund);

}

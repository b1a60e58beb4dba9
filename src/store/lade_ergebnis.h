#pragma once
// What the check and the load of a data folder came to. A start decides by it alone: go on with
// the data, open the first-start window, or run with saving switched off because a file could
// not be read.

#include <QString>

namespace Datei_ein_und_ausgabe {

struct lade_ergebnis {
    enum class art {
        ok,          // every data file present was read whole
        erster_start, // no data file in the folder: a first start may build them
        unlesbar     // a file is present but damaged, cut off or from another save
    };
    art ergebnis = art::ok;
    // For `unlesbar`: the file that failed (full path) and why, in German.
    QString datei;
    QString grund;
    // For `unlesbar`: the whole message the user was shown.
    QString meldung;
};

}

#pragma once
// The marks the settings of a control table's row may carry ("a;b=1;c=x,y"), per kind of
// control, each with the form of its value. What each mark does is told in fenster_bauer.h; this
// is the one list of which kind takes which mark. The builder refuses a row whose settings hold a
// mark its kind does not take, or a mark with a value of the wrong form, as it refuses an unknown
// event word: a typing error in a table ("gitter=beid", "auswahl_pflich") would otherwise be
// ignored and the control silently drawn another way.

#include "ui/gemeinsam/fenster_bauer.h"

#include <QStringList>

#include <span>

namespace fenster_marken {

// The form of a mark's value.
enum class wert_form {
    ohne,          // a bare mark: "fett"
    zahl,          // a whole number: "spalten=3"
    ohne_oder_zahl, // bare or a whole number: "schrift", "schrift=14"
    zahlen,        // whole numbers joined by ",": "rechts=1,2"
    farbe,         // three numbers 0 to 255: "farbe=255,0,0"
    text,          // any text that is not empty: "bild=…", "breiten=…", "maske=###"
    wahl,          // one of the words of `marke::wahl`
};

struct marke {
    const char* name;
    wert_form form;
    // For `wahl`: the admitted values joined by "|"; an empty entry admits the bare mark
    // ("|beide|keins": "gitter", "gitter=beide", "gitter=keins").
    const char* wahl = "";
};

// One part of a row's settings: its key, whether a value follows after "=", that value (key and
// value trimmed), and the part as it is written.
struct einstellung {
    QString schluessel;
    bool hat_wert = false;
    QString wert;
    QString teil;
};

// The settings text of a row, split at ";" into its parts in their order; empty parts are left
// out. The builder reads the settings so, and the check reads them as the builder does.
QList<einstellung> einstellungen_lesen(const char* text);

// The marks a control of kind `art` takes: those of its own kind and those every control takes.
QList<marke> marken_von(element_art art);

// The failures of the settings of row `z`, one a mark, each naming the control and the mark as it
// is written; empty when every mark is right.
QStringList pruefe(const element_zeile& z);

} // namespace fenster_marken

#pragma once
// The program's own route tables ("rs-route.txt", "fc-route.txt"): the route list's captions and
// cells separated by TAB, the type marker "TYP:<word>" closing the first line.

#include "core/ed_route.h"

#include <QString>

namespace Datei_ein_und_ausgabe {

// A route table as a new route (no id, no owner, in no list); its type from the marker ("RS" and
// "NAV" 3, "NEU" 1, "FC" 2), else from the captions ("Sonnenkl." 3, "Markt" 2), else -1 for the
// caller to settle. Numbers are read with "." and "," in either role. A carrier table with the
// column "WP Distanz" comes back as a route with waypoints, that column giving each target's
// remaining distance. nullptr after telling the user when the table has no "System" column.
ed_route_ptr import_route_vom_korvane(const QString& text);

// A number of the table: with "." and "," both present the later one is the decimal sign, a lone
// "," is one; the whole-number form drops both first.
double tabellen_dezimal(const QString& text);
qint64 tabellen_ganzzahl(const QString& text);

}

#pragma once
// The routes file "VYK_Routen.txt": every ship, carrier and planet route from one run to the
// next. One "RTE:" line per route followed by one "RTI:" line per jump target, the ship routes
// first, then the carrier routes, then the planet routes as "WPE:"/"WPI:" lines. Every field is a
// one-character key, ":" and the value, separated by TAB.

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace Datei_ein_und_ausgabe {

// The whole text of the routes file. Routes without jump targets and planet routes without
// waypoints are left out; the surplus scan-position lists are pruned first (see below).
QString export_routen();
// Reads the text of a routes file into the three route lists (it only adds). A line that cannot
// be read is skipped and named on the error line; the other routes are kept. Afterwards every
// route in the lists is tidied (reached start, merged repeats, jumps to go, destination) and
// every planet route steers to its first unreached waypoint.
void import_routen(const QString& text);

// What reading planet routes alone gave: how many routes were appended, whether the text held
// any "WPE:" line, and the lines that could not be read ("Zeile n: reason").
struct wegpunkt_routen_ergebnis {
    qint64 neu = 0;
    bool listen_gefunden = false;
    QStringList fehler;
};
// Reads only the "WPE:"/"WPI:" lines of `text` (a planet route exported in the internal form)
// and appends their routes to `cl_planet_routen`, each with a new id. Every other line is passed
// over, no other route list is touched, and nothing is redrawn: the caller does that.
wegpunkt_routen_ergebnis import_wegpunkt_routen(const QString& text);

// Appends the "WPE:"/"WPI:" lines of planet route `index`, or of all (-1), to `zeilen`. With -1
// only the newest `w_max_bio_scans_als_route` scan-position lists (type 5) are kept, the older
// ones are removed from `cl_planet_routen`.
void export_wegpunkt_route(QStringList& zeilen, qint64 index);

// Registers the file's reading and writing in the store's registry.
void routen_datei_anbinden();

}

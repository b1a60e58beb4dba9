#pragma once
// A planet route as a text file, and back. Two forms: a table of tab-separated fields (a header
// of tagged lines "TYP:KVN", "WTP:", "NME:", ... "RAD:", the line "DTA:WP" with the column
// titles, then one line per row of the waypoint list as it is shown), and the internal form,
// the "WPE:"/"WPI:" lines the routes file keeps for a planet route. An import tells the two
// apart by their lines and appends what it read to `cl_planet_routen`.

#include "core/ed_route.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace Routenbearbeitung {

enum class wp_datei_form { tab_getrennt, intern };

// The tab-separated form of `route`, whose waypoint list shows `listen_zeilen` (per row: the
// number, latitude, longitude, bearing and distance, remark). The row numbers are padded with
// zeros to the length of the last row index: 1 to 10 for ten rows, 01 to 11 for eleven. The
// radius has four decimals and the decimal sign of `sprache`, as the list's coordinates have.
QStringList wp_route_tab_zeilen(const ed_wegpunkte& route, const QList<QStringList>& listen_zeilen,
                                const QLocale& sprache = QLocale());

// Saves route `index` of `cl_planet_routen` in `form` through the save dialog
// ("planetenwegpunktroute.txt" in the Documents folder). Nothing for an index that names no
// route. The route itself is not changed.
void wp_route_exportieren(qint64 index, wp_datei_form form, const QList<QStringList>& listen_zeilen);

// True when `text` is in the internal form: one of its lines begins with "WPE:". A remark that
// merely holds those letters does not make a table one.
bool ist_internes_wp_format(const QString& text);

// Reads `text` as a planet route file and appends what it holds to `cl_planet_routen`; every
// route read gets a new id. A text of neither form, or internal-form lines that could not be
// read, are told to the user. Returns the number of routes appended.
qint64 wp_routen_aus_text(const QString& text);

// The import as the user starts it: a file chosen in the open dialog (Documents folder), read
// and handed to `wp_routen_aus_text`. Returns the number of routes appended; 0 when the dialog
// was cancelled or the file is gone.
qint64 wp_route_importieren();

}

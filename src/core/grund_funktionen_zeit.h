#pragma once
// Time and date routines.
//
// Stored and compared times are UTC numbers yyyymmddhhmmss (99999999999999: a mission without
// end, 0: no time). Only what the user sees or types is in the display zone
// `zentrale_variablen_festlegungen::zeit_zone` (the computer's zone when it is not set):
// a stored time is shown through zeitzone_umrechnen(text, 1) and Integerzeit_zu_text, a typed
// time is stored through zeitzone_umrechnen(text, -1). "Now" comes from the program's clock.

#include "core/o_datum.h"

#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <QtGlobal>

namespace Grund_funktionen {

// The day key yymmdd of a date d.m.yyyy ("15.1.2024" gives "240115", "05.03.25" "250305");
// the empty text for a text with fewer than three "."-separated parts.
QString wandele_datum_in_jjmmtt(const QString& datum);

// dd.mm.yyyy, with time dd.mm.yyyy hh:mm, cut from the digits of `zeit` by position (no zone,
// no seconds, nothing checked: 0 gives "..0").
QString Integerzeit_zu_text(qint64 zeit, bool mit_zeit);

// A new date object (GMT, values filled) for a journal timestamp yyyy-mm-ddThh:mm:ssZ.
// A text that is no date-time gives an object that is not valid (`isValid()` false, values
// 0 and empty), never a crash.
o_datum_ptr erstelle_zeit_objekt(const QString& text);

// The time `zeit` (any form `neues_zeit_objekt` reads, e.g. 14 digits) shifted between UTC and
// the display zone: `richtung` 1 from UTC to the display zone, -1 back; 14 digits
// yyyymmddhhmmss. The shift is the zone's offset at that very instant, so daylight saving is
// right all year. Empty for a text that is no time.
QString zeitzone_umrechnen(const QString& zeit, qint64 richtung);

// Now in UTC moved by `verschiebung` seconds, as kind 0: Int64 yyyymmddhhmmss, 1: Double seconds
// since 1970, 3: text yyyy-mm-dd hh:mm:ss; any other kind: no value (invalid QVariant).
QVariant aktuelle_zulu_zeit(qint64 verschiebung, qint64 art);

// Now as a date-time in UTC.
QDateTime akt_gmt_zeit();

// The game's date and time now (1286 years ahead of UTC): d.m.yyyy hh:mm ("14.3.3311 18:22").
QString aktuelle_spielzeit();

// The date-time `text` names in the zone `zone` ("GMT", a zone id, or empty for the computer's
// zone). Read forms: d.m.yyyy, then a blank or "T", then hh:mm[:ss] (missing parts 0); or,
// with neither separator, the digits yyyymmddhhmmss (missing digits 0). Invalid for a date
// with fewer than three "."-separated parts or parts out of range.
QDateTime neues_zeit_objekt(const QString& text, const QString& zone);

// A time text as a number: "2025-03-14 18:22:05" (or with "T", or 14 digits) gives
// 20250314182205, or with `als_sekunden` the seconds since 1970 (1741976525). 0 when a text
// to be read as seconds is no date-time.
qint64 sql_date_time_in_integer(const QString& text, bool als_sekunden);

}

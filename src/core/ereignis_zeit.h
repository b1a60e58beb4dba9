#pragma once
// The time of an event in the two forms some handlers keep beside its number: the timestamp
// text as the line writes it, and a date object. Both are made from the event itself, so a
// handler given one line needs nothing the dispatcher holds.
//
// A date object is made anew on each call: only handlers that keep one (missions, hand-ins,
// pseudo-missions) ask, a few times per journal, never once per line.

#include "core/ereignis.h"
#include "core/o_datum.h"

#include <QString>

// The timestamp text of the event's line, trimmed ("2025-03-14T18:22:05Z"); empty when the
// line holds none.
QString ereignis_zeitstempel(const ereignis& e);

// A date object of the event's timestamp, as `Grund_funktionen::erstelle_zeit_objekt` makes it
// (not valid for a line without one).
o_datum_ptr ereignis_zeit_objekt(const ereignis& e);

#include "core/pseudo_mission_id.h"

#include <limits>

namespace {
constexpr qint64 k_zeilen_stellen = 1000;
constexpr qint64 k_faktor_zeit = k_zeilen_stellen * k_pseudo_mission_schritte; // 100000
// The largest time whose id still fits into 64 bits (the year 9223 and before).
constexpr qint64 k_max_zeit = (std::numeric_limits<qint64>::max() - k_faktor_zeit) / k_faktor_zeit;

qint64 positiver_rest(qint64 wert, qint64 teiler)
{
    const qint64 rest = wert % teiler;
    return rest < 0 ? rest + teiler : rest;
}
}

qint64 pseudo_mission_id(qint64 event_zeit, qint64 event_zeile, int schritt)
{
    // Real event times are 14-digit numbers of this era; anything else (0 for a line
    // without time, a negative or absurdly large value) must still give a valid,
    // reproducible negative id rather than overflow.
    qint64 zeit = event_zeit < 0 ? 0 : event_zeit;
    if (zeit > k_max_zeit)
        zeit %= 10000000000000LL; // keeps the last 13 digits: month to second and three year digits
    const qint64 zeile = positiver_rest(event_zeile, k_zeilen_stellen);
    const qint64 stufe = positiver_rest(schritt, k_pseudo_mission_schritte);
    const qint64 betrag = zeit * k_faktor_zeit + zeile * k_pseudo_mission_schritte + stufe;
    // Only time 0, line 0, step 0 gives 0; an id must be negative to be a pseudo-mission.
    return betrag == 0 ? -1 : -betrag;
}

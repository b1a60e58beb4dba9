/*
 * Fits a stored window placement to the present screens: the screen holding its top-left corner is
 * chosen, the size limited to it, then the position moved in.
 */
#include "programm/haupt_fenster_geometrie.h"

#include <algorithm>

namespace Haupt_fenster_geometrie {

void beim_oeffnen(fenster_positionen& satz) { satz.top = std::max(k_min_oben, satz.top); }

namespace {

bool enthaelt(const plattform_dienste::bildschirm& b, qint64 x, qint64 y)
{
    // Right and bottom edges are exclusive: x = 1920 lies outside a screen spanning 0 to 1919.
    return x >= b.links && x < qint64(b.links) + b.breite && y >= b.oben && y < qint64(b.oben) + b.hoehe;
}

// The start of a span of `laenge` within [anfang, anfang + platz): moved in, never before `anfang`.
qint64 einpassen(qint64 wert, qint64 laenge, qint64 anfang, qint64 platz)
{
    // With 400 long at 1800 in 0 to 1920, the start becomes 1520.
    return std::max(anfang, std::min(wert, anfang + platz - laenge));
}

}

rechteck auf_bildschirm(const fenster_positionen& satz, const QList<plattform_dienste::bildschirm>& bildschirme,
                        qint64 min_breite, qint64 min_hoehe)
{
    plattform_dienste::bildschirm ziel;
    // The first screen serves when none holds the corner.
    if (!bildschirme.isEmpty())
        ziel = bildschirme.front();
    for (const auto& b : bildschirme) {
        if (enthaelt(b, satz.left, satz.top)) {
            ziel = b;
            break;
        }
    }
    rechteck r;
    // The screen limit is applied last, so it beats the minimum; the positions below need the
    // final size.
    r.breite = std::min<qint64>(std::max(satz.width, min_breite), ziel.breite);
    r.hoehe = std::min<qint64>(std::max(satz.height, min_hoehe), ziel.hoehe);
    r.links = einpassen(satz.left, r.breite, ziel.links, ziel.breite);
    r.oben = einpassen(satz.top, r.hoehe, ziel.oben, ziel.hoehe);
    return r;
}

}

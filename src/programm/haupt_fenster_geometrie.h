#pragma once
// Where the main window opens: its window record 0 at opening (centred on a first start, its
// top never above 40) and the rectangle that is applied, kept on the display it was saved on
// and within the displays present (a display unplugged since, or a resolution lowered, must not
// leave the window out of reach).

#include "core/fenster_positionen.h"
#include "core/plattform_dienste.h"

#include <QList>

namespace Haupt_fenster_geometrie {

inline constexpr qint64 k_min_oben = 40;

struct rechteck {
    qint64 links = 0;
    qint64 oben = 0;
    qint64 breite = 0;
    qint64 hoehe = 0;
    bool operator==(const rechteck&) const = default;
};

// Record 0 at opening: on a first start centred on the first display with the window's
// current size; in every case its top raised to at least 40.
void beim_oeffnen(fenster_positionen& satz, bool erster_start, qint64 breite, qint64 hoehe,
                  const plattform_dienste::bildschirm& erster);

// The record's rectangle on the display holding its top-left corner (else the first display),
// moved and if need be shrunk so that it lies wholly on that display. Sizes below
// `min_breite`/`min_hoehe` are first raised to them.
rechteck auf_bildschirm(const fenster_positionen& satz, const QList<plattform_dienste::bildschirm>& bildschirme,
                        qint64 min_breite, qint64 min_hoehe);

}

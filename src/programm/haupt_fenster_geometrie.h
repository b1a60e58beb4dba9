#pragma once
// Where the main window opens: its window record 0 at opening (its top never above 40; a first
// start's session too stands at the record's place, the one every later start gives it) and the
// rectangle that is applied, kept on the display it was saved on and within the displays present
// (a display unplugged since, or a resolution lowered, must not leave the window out of reach).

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

// Record 0 at opening: its top raised to at least 40.
void beim_oeffnen(fenster_positionen& satz);

// The record's rectangle on the display holding its top-left corner (else the first display),
// moved and if need be shrunk so that it lies wholly on that display. Sizes below
// `min_breite`/`min_hoehe` are first raised to them.
rechteck auf_bildschirm(const fenster_positionen& satz, const QList<plattform_dienste::bildschirm>& bildschirme,
                        qint64 min_breite, qint64 min_hoehe);

}

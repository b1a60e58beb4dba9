#pragma once
// A planet waypoint route file exported by the planet route page or written by another tool: a
// header of tagged lines ("NME:", "TYP:", "SNE:", ... ), the marker line "DTA" and one line per
// waypoint. The point layout is named by "TYP": "REZ" (also written "KVN") or "SNP".

#include "core/ed_route.h"

#include <QString>

namespace Datei_ein_und_ausgabe {

// The route in `text`, or nullptr after telling the user "Datenformat nicht erkannt. Abbruch".
// Adds it to no list.
ed_wegpunkte_ptr import_planetenroute(const QString& text);

}

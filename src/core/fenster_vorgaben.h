#pragma once
// The windows' built-in places and sizes when their texts are larger than the 9-point font the
// windows are drawn for: the sizes, and the distances from the display's edges, grow by the
// run's factor.

#include "core/fenster_positionen.h"

#include <QList>
#include <QtGlobal>

#include <memory>

namespace zentrale_variablen_festlegungen {

// The default record of window `window` (-1: of every window) back to its built-in geometry,
// at `faktor` (1: as drawn), as `default_fenster_daten(window)` does at the design font.
void default_fenster_daten(qint64 window, double faktor);

// Once the run's factor `faktor` is known (above 1): each default record and each current window
// record that still holds its window's built-in geometry at the design font takes the built-in
// geometry at `faktor`. A record the player set keeps its place and size; the main window's is
// never smaller than its design size at `faktor`. At the factor 1 nothing changes.
void fenster_daten_an_faktor_anpassen(double faktor);

// The window records `liste` as the data file keeps them (an empty record where none is held).
// A record that still holds its window's built-in geometry at this run's factor is kept with the
// design values: the next run, at its own factor, then finds the built-in geometry again, where a
// run at a large font would otherwise leave every window the player never placed (and every
// default) large for good. Any other record stays as it is.
QList<fenster_positionen> fenster_saetze_fuer_datei(const QList<std::shared_ptr<fenster_positionen>>& liste);

}

#pragma once
// The windows' built-in places and sizes when their texts are larger than the 9-point font the
// windows are drawn for: the sizes, and the distances from the display's edges, grow by the
// run's factor.

#include "core/fenster_positionen.h"

#include <QList>
#include <QtGlobal>

#include <memory>

namespace zentrale_variablen_festlegungen {

// The design sizes the three windows at the top of the display draw themselves at (their
// built-in records hold other widths, which they do not take).
inline constexpr qint64 k_kompass_breite = 410;
inline constexpr qint64 k_kompass_hoehe = 48;
inline constexpr qint64 k_fc_routen_breite = 324;
inline constexpr qint64 k_fc_routen_hoehe = 48;
inline constexpr qint64 k_weg_punkt_breite = 218;
inline constexpr qint64 k_weg_punkt_hoehe = 38;

// The default record of window `window` (-1: of every window) back to its built-in geometry,
// at `faktor` (1: as drawn), as `default_fenster_daten(window)` does at the design font.
void default_fenster_daten(qint64 window, double faktor);

// Once the run's factor `faktor` is known: what the player did not give of each default record
// and each current window record (its place, its size) takes the built-in geometry at `faktor`;
// what he gave stays. The main window's record is never smaller than its design size at
// `faktor`. At the factor 1 only the three windows of the top row and the missions due change (the
// records are read at the design values, which the data file keeps for these as an older version
// placed them).
void fenster_daten_an_faktor_anpassen(double faktor);

// Window `nummer`'s built-in record at the design font on the first display, as nobody placed,
// as the data file keeps it: the windows of the top row and the missions due at the places an
// older version gave them.
fenster_positionen eingebauter_satz(int nummer);
// Which parts of `f` (`k_platz_vom_spieler`, `k_groesse_vom_spieler`) differ from `eingebaut`:
// for a record of a data file that does not tell what the player set.
qint64 vom_spieler_nach_werten(const fenster_positionen& f, const fenster_positionen& eingebaut);
// What the player did not give of `satz` set from `eingebaut`'s geometry.
void eingebautes_einsetzen(fenster_positionen& satz, const fenster_positionen& eingebaut);

// The window records `liste` as the data file keeps them (an empty record where none is held):
// what the player did not give of a record with the design values, so that the next run, at its
// own factor, takes the built-in geometry again (and a run of an older version finds the design
// geometry); what he gave as it stands.
QList<fenster_positionen> fenster_saetze_fuer_datei(const QList<std::shared_ptr<fenster_positionen>>& liste);

}

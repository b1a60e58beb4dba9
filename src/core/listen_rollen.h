#pragma once
// Roles a logic list model answers beyond Qt's own, read by the shared cell painter in the user
// interface. Colours travel as `farbe_rgb::rgb()` values, so the logic needs no colour type.

#include <Qt>

namespace listen_rollen {

// The cell's text colour; absent: the scheme's text colour.
inline constexpr int k_textfarbe = Qt::UserRole + 200;
// The cell's fill colour; absent: the scheme's fill colour.
inline constexpr int k_fuellfarbe = Qt::UserRole + 201;
// The value a column is sorted by (a number where the column holds numbers).
inline constexpr int k_sortierwert = Qt::UserRole + 202;

}

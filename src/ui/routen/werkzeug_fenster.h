#pragma once
// What the small route windows over the game share: a fixed-size black tool window that stays
// above other windows without taking the focus from the game, and its place from its window
// record.
//
// Staying on top and not taking the focus are requests to the window system: X11 (the xcb
// platform, also under XWayland) grants them; a Wayland session does not let a program place its
// windows or keep them above others, and no window stays above a game in exclusive full screen.

#include <QRect>
#include <QSize>

class QWidget;
class fenster_positionen;

namespace werkzeug_fenster {

// Makes `w` such a window of the fixed size `groesse` (design pixels, at the run's scale) with
// the title `titel`.
void einrichten(QWidget* w, QSize groesse, const QString& titel);
// A stored place above or left of the usable area `verfuegbar` of the first display is moved
// onto its top or left edge; the record keeps the corrected values.
void an_nutzflaeche_korrigieren(fenster_positionen& satz, const QRect& verfuegbar);
// Puts `w` at the place of window record `nr` (its size stays), kept on the screens present;
// with `korrigieren` the record is first corrected against the first display's usable area.
void lage_einnehmen(QWidget* w, int nr, bool korrigieren);

}

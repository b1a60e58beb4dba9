#pragma once
// A cell as a list's own painter shows it, for the program's cell painter (`zellen_delegat` and
// those derived from it): the view's delegate is handed the cell as the view hands it over when
// it paints (its font, elide mode, rectangle, check state).

#include <QStringList>

class QAbstractItemView;
class QColor;
class QImage;
class QModelIndex;
class QRect;
class QString;

namespace korvane_test {

// The text drawn in the cell, after its shortening; empty for another delegate.
QString gezeigter_zellen_text(const QAbstractItemView* liste, const QModelIndex& index);
// The tool tip the list shows for the cell when the pointer rests on it; empty for none.
QString zellen_tipp(QAbstractItemView* liste, const QModelIndex& index);
// The cells in view of `liste` (top rows) that a player cannot read whole, one fault a line: a
// text drawn whole but wider than its cell's room (cut by the cell's edge), an amount drawn
// neither whole nor ending in "..", a text drawn shortened without the whole text as its tool tip.
QStringList unlesbare_zellen(QAbstractItemView* liste);
// Where the cell's check box is drawn, in the view's viewport; empty for another delegate.
QRect haken_rechteck(const QAbstractItemView* liste, const QModelIndex& index);
// The first pixel of `r` in `bild` that is neither `grund` nor `text` nor a blend of the two (a
// text's smoothed edge), as "(x,y): r,g,b"; empty when there is none. A highlight, a focus frame
// or a tint over a cell shows as such a pixel.
QString fremder_punkt(const QImage& bild, const QRect& r, const QColor& grund, const QColor& text);
// The same over the cell `index` of `liste` as drawn in `bild` (a picture of its viewport): the
// cell around its check box where it has one, less its right and bottom edge where the list
// draws grid lines (`ohne_gitter`).
QString fremder_punkt_in_zelle(const QAbstractItemView* liste, const QModelIndex& index, const QImage& bild,
                               const QColor& grund, const QColor& text, bool ohne_gitter);

}

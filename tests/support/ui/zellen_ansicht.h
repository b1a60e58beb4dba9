#pragma once
// A cell as a list's own painter shows it, for the program's cell painter (`zellen_delegat` and
// those derived from it): the view's delegate is handed the cell as the view hands it over when
// it paints (its font, elide mode, rectangle, check state).

class QAbstractItemView;
class QModelIndex;
class QRect;
class QString;

namespace korvane_test {

// The text drawn in the cell, after its shortening; empty for another delegate.
QString gezeigter_zellen_text(const QAbstractItemView* liste, const QModelIndex& index);
// Where the cell's check box is drawn, in the view's viewport; empty for another delegate.
QRect haken_rechteck(const QAbstractItemView* liste, const QModelIndex& index);

}

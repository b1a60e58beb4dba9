#pragma once
// The text a list's own painter draws in a cell, after its shortening: the view's delegate is
// handed the cell as the view hands it over when it paints (its font, elide mode, rectangle).
// Only for the program's cell painter (`zellen_delegat` and those derived from it); any other
// delegate gives an empty text.

class QAbstractItemView;
class QModelIndex;
class QString;

namespace korvane_test {

QString gezeigter_zellen_text(const QAbstractItemView* liste, const QModelIndex& index);

}

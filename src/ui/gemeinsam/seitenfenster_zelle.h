#pragma once
// How the small black side windows draw a cell's text: from x 1 in the cell, in a right-aligned
// column ending 3 pixels before the cell's right edge (from x 1 where that leaves no room), with
// the baseline 4 pixels above the cell's bottom. A text is cut (ending in "..") only where it is
// wider than the whole cell: a number that fits its cell is drawn whole.

class QFontMetrics;
class QPainter;
class QRect;
class QString;

// Draws `text` in `zelle` with the painter's font and pen.
void seitenfenster_zellen_text(QPainter* maler, const QRect& zelle, const QString& text, bool rechts);
// The text as drawn in a cell `breite` pixels wide: whole, or a beginning and "..".
QString seitenfenster_gezeigter_text(const QString& text, const QFontMetrics& mass, int breite);

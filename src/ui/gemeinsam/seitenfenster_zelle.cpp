/*
 * Draws a single line of text into a cell, shortening it first where needed and clipping it to the
 * cell.
 */
#include "ui/gemeinsam/seitenfenster_zelle.h"

#include "ui/gemeinsam/listen_feld.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

QString seitenfenster_gezeigter_text(const QString& text, const QFontMetrics& mass, int breite)
{
    if (mass.horizontalAdvance(text) > breite)
        return listen_feld::mit_punkten(text, mass, breite);
    return text;
}

void seitenfenster_zellen_text(QPainter* maler, const QRect& zelle, const QString& text, bool rechts)
{
    if (text.isEmpty() || zelle.width() <= 0)
        return;
    const QFontMetrics mass(maler->font());
    const QString zeige = seitenfenster_gezeigter_text(text, mass, zelle.width());
    // In a cell 60 wide, a right-aligned text of 40 starts at 17; one of 58 would start at -1 and
    // is held at 1.
    const int x = rechts ? std::max(1, zelle.width() - mass.horizontalAdvance(zeige) - 3) : 1;
    maler->save();
    maler->setClipRect(zelle);
    maler->drawText(zelle.left() + x, zelle.top() + zelle.height() - 4, zeige);
    maler->restore();
}

#include "ui/gemeinsam/seitenfenster_zelle.h"

#include "ui/gemeinsam/listen_feld.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

void seitenfenster_zellen_text(QPainter* maler, const QRect& zelle, const QString& text, bool rechts)
{
    if (text.isEmpty() || zelle.width() <= 0)
        return;
    const QFontMetrics mass(maler->font());
    QString zeige = text;
    if (mass.horizontalAdvance(zeige) > zelle.width())
        zeige = listen_feld::mit_punkten(zeige, mass, zelle.width());
    const int x = rechts ? std::max(1, zelle.width() - mass.horizontalAdvance(zeige) - 3) : 1;
    maler->save();
    maler->setClipRect(zelle);
    maler->drawText(zelle.left() + x, zelle.top() + zelle.height() - 4, zeige);
    maler->restore();
}

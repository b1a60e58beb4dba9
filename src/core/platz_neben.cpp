#include "core/platz_neben.h"

#include <algorithm>
#include <array>

namespace {

// `wert` moved into [anfang, ende]; a window longer than the room keeps its start at `anfang`.
int eingegrenzt(int wert, int anfang, int ende) { return std::max(anfang, std::min(wert, ende)); }

qint64 ueberdeckt(const QRect& a, const QRect& b)
{
    const QRect s = a.intersected(b);
    return s.isEmpty() ? 0 : qint64(s.width()) * s.height();
}

}

QPoint platz_neben(const QRect& frager, QSize groesse, const QRect& frei)
{
    const int w = groesse.width(), h = groesse.height();
    const int x_max = frei.left() + frei.width() - w, y_max = frei.top() + frei.height() - h;
    const auto x_in = [&](int x) { return eingegrenzt(x, frei.left(), x_max); };
    const auto y_in = [&](int y) { return eingegrenzt(y, frei.top(), y_max); };
    const int rechts = frager.left() + frager.width(), links = frager.left() - w;
    const int unten = frager.top() + frager.height(), oben = frager.top() - h;

    // Beside it, in the order of preference; each moved into the room.
    const std::array<QPoint, 4> daneben = {QPoint(x_in(rechts), y_in(frager.top())), QPoint(x_in(links), y_in(frager.top())),
                                           QPoint(x_in(frager.left()), y_in(unten)), QPoint(x_in(frager.left()), y_in(oben))};
    // What it covers shrinks towards the room's edges and towards the asking window's sides: the
    // least lies at one of these places in each direction.
    const std::array<int, 5> xs = {x_in(rechts), x_in(links), frei.left(), x_max, x_in(frager.left())};
    const std::array<int, 5> ys = {y_in(frager.top()), y_in(unten), y_in(oben), frei.top(), y_max};

    QPoint bester = daneben.front();
    qint64 wenigst = ueberdeckt(QRect(bester, groesse), frager);
    const auto pruefe = [&](QPoint p) {
        const qint64 u = ueberdeckt(QRect(p, groesse), frager);
        if (u < wenigst) {
            wenigst = u;
            bester = p;
        }
    };
    for (const QPoint& p : daneben)
        pruefe(p);
    for (const int y : ys)
        for (const int x : xs)
            pruefe(QPoint(x, y));
    return bester;
}

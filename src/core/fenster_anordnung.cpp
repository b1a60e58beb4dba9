#include "core/fenster_anordnung.h"

#include <algorithm>
#include <cmath>

namespace fenster_anordnung {

namespace {

qint64 ueberdeckt(const QRect& a, const QRect& b)
{
    const QRect s = a.intersected(b);
    return s.isEmpty() ? 0 : qint64(s.width()) * s.height();
}

// `wert` moved into [anfang, ende]; a window longer than the room keeps its start at `anfang`.
int eingegrenzt(int wert, int anfang, int ende) { return std::max(anfang, std::min(wert, ende)); }

}

bedeckung bedeckt(const QRect& r, const QList<hindernis>& hindernisse)
{
    bedeckung b;
    for (const hindernis& h : hindernisse)
        b.flaeche[int(h.was)] += ueberdeckt(r, h.rahmen);
    return b;
}

QPoint platz_fuer(QSize groesse, QPoint gewuenscht, const QRect& frei, const QList<hindernis>& hindernisse, vorzug wahl)
{
    const int w = groesse.width(), h = groesse.height();
    const int x_max = frei.left() + frei.width() - w, y_max = frei.top() + frei.height() - h;
    const auto x_in = [&](int x) { return eingegrenzt(x, frei.left(), x_max); };
    const auto y_in = [&](int y) { return eingegrenzt(y, frei.top(), y_max); };

    // The least of what a frame covers lies with one of its edges on an edge of the room or of
    // a rectangle, or at the wanted place in that direction.
    QList<int> xs{x_in(gewuenscht.x()), frei.left(), x_in(x_max)};
    QList<int> ys{y_in(gewuenscht.y()), frei.top(), y_in(y_max)};
    for (const hindernis& o : hindernisse) {
        const QRect& r = o.rahmen;
        xs << x_in(r.left() + r.width()) << x_in(r.left() - w) << x_in(r.left());
        ys << y_in(r.top() + r.height()) << y_in(r.top() - h) << y_in(r.top());
    }
    for (QList<int>* l : {&xs, &ys}) {
        std::sort(l->begin(), l->end());
        l->erase(std::unique(l->begin(), l->end()), l->end());
    }
    // Only the rectangles a frame anywhere on the room can meet count.
    QList<hindernis> im_raum;
    for (const hindernis& o : hindernisse)
        if (o.rahmen.intersects(frei.adjusted(-w, -h, w, h)))
            im_raum << o;

    const QPoint start(x_in(gewuenscht.x()), y_in(gewuenscht.y()));
    QPoint bester = start;
    bedeckung wenigst = bedeckt(QRect(bester, groesse), im_raum);
    // How far a place is from the one preferred among equals: smaller is better.
    const auto abstand = [&](QPoint p) {
        if (wahl == vorzug::oben_rechts)
            return double(p.y() - frei.top()) * 1e6 + double(frei.right() - p.x());
        return std::hypot(double(p.x() - gewuenscht.x()), double(p.y() - gewuenscht.y()));
    };
    double naechst = abstand(start);
    for (const int y : std::as_const(ys))
        for (const int x : std::as_const(xs)) {
            const QPoint p(x, y);
            const bedeckung b = bedeckt(QRect(p, groesse), im_raum);
            if (wenigst < b)
                continue;
            const double weg = abstand(p);
            if (b < wenigst || weg < naechst) {
                wenigst = b;
                bester = p;
                naechst = weg;
            }
        }
    return bester;
}

}

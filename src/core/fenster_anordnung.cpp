#include "core/fenster_anordnung.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace fenster_anordnung {

namespace {

// `wert` moved into [anfang, ende]; a window longer than the room keeps its start at `anfang`.
int eingegrenzt(int wert, int anfang, int ende) { return std::max(anfang, std::min(wert, ende)); }

double weg(QPoint a, QPoint b) { return std::hypot(double(a.x() - b.x()), double(a.y() - b.y())); }

// A rectangle as the search weighs it: its edges (right and bottom outside it) and its kind.
struct feld {
    int l, o, r, u;
    int art;
};

// The places of a frame of `groesse` on `frei` where what it covers may be least: what a frame
// covers of one rectangle is the product of its overlaps across and down, each changing its slope
// only where one of the frame's edges meets one of the rectangle's; so a least lies where its
// top stands at such a place of some rectangle (or of the room, or the wanted place) and, in that
// line, its left at such a place of a rectangle the line meets (or of the room, or the wanted
// place). The lines come nearest the wanted place first: `zeile` gets each line's top and answers
// whether it is still to be looked at (and the ones further away); `probe` gets each place of the
// line, left to right, with what the frame covers there of each kind.
struct suche {
    int w, h, x_min, x_max, y_min, y_max;
    QPoint gewuenscht;
    // Further places wanted as much (the first is `gewuenscht`): their lines and columns are
    // looked at too, and the lines come nearest the nearest of them first.
    QList<QPoint> auch;
    std::vector<feld> felder;

    suche(QSize groesse, QPoint g, const QRect& frei, const QList<hindernis>& hindernisse, const QList<QPoint>& weitere = {})
        : w(groesse.width()), h(groesse.height()), x_min(frei.left()), x_max(frei.left() + frei.width() - groesse.width()),
          y_min(frei.top()), y_max(frei.top() + frei.height() - groesse.height()), gewuenscht(g), auch(weitere)
    {
        // Only the rectangles a frame anywhere on the room can meet count.
        const QRect um = frei.adjusted(-w, -h, w, h);
        for (const hindernis& o : hindernisse)
            if (!o.rahmen.isEmpty() && o.rahmen.intersects(um))
                felder.push_back({o.rahmen.left(), o.rahmen.top(), o.rahmen.left() + o.rahmen.width(), o.rahmen.top() + o.rahmen.height(),
                                  int(o.was)});
        // A room narrower than the frame: the frame at its left edge.
        x_max = std::max(x_max, x_min);
        y_max = std::max(y_max, y_min);
    }
    int x_in(int x) const { return eingegrenzt(x, x_min, x_max); }
    int y_in(int y) const { return eingegrenzt(y, y_min, y_max); }
    QPoint start() const { return {x_in(gewuenscht.x()), y_in(gewuenscht.y())}; }

    // Where the slope of what the frame covers of a rectangle changes along a line: the frame's
    // right edge reaching it (`teil` 0), holding it or held by it (1 and 2), its left edge leaving
    // it (3); or a place to look at in any line (`feld` -1).
    struct knick {
        int x;
        int feld;
        int teil;
    };

    template <class Z, class P>
    void laufen(Z zeile, P probe) const
    {
        const int n = int(felder.size());
        std::vector<int> ys{y_in(gewuenscht.y()), y_min, y_max};
        for (const QPoint p : auch)
            ys.push_back(y_in(p.y()));
        for (const feld& f : felder)
            for (const int y : {f.o - h, f.o, f.u - h, f.u})
                ys.push_back(y_in(y));
        std::sort(ys.begin(), ys.end());
        ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
        std::vector<int> gys{start().y()};
        for (const QPoint p : auch)
            gys.push_back(y_in(p.y()));
        const auto zum_naechsten = [&gys](int y) {
            int d = std::abs(y - gys.front());
            for (const int g : gys)
                d = std::min(d, std::abs(y - g));
            return d;
        };
        std::stable_sort(ys.begin(), ys.end(), [&](int a, int b) { return zum_naechsten(a) < zum_naechsten(b); });
        // Across a line, what the frame covers of a rectangle rises by its overlap down per pixel
        // from where the frame's right edge reaches it, is flat while one holds the other, and
        // falls to nothing where the frame's left edge leaves it: the places where that changes,
        // in order along every line.
        std::vector<knick> knicke{{x_min, -1, 0}, {x_in(gewuenscht.x()), -1, 0}, {x_max, -1, 0}};
        for (const QPoint p : auch)
            knicke.push_back({x_in(p.x()), -1, 0});
        for (int i = 0; i < n; ++i) {
            const feld& f = felder[std::size_t(i)];
            knicke.push_back({f.l - w, i, 0});
            knicke.push_back({std::min(f.l, f.r - w), i, 1});
            knicke.push_back({std::max(f.l, f.r - w), i, 2});
            knicke.push_back({f.r, i, 3});
        }
        std::sort(knicke.begin(), knicke.end(), [](const knick& p, const knick& q) { return p.x < q.x; });
        constexpr int k_vorzeichen[] = {1, -1, -1, 1};
        std::vector<qint64> unten(static_cast<std::size_t>(n));
        const knick* k_anfang = knicke.data();
        const knick* k_ende = k_anfang + knicke.size();
        const feld* f_anfang = felder.data();
        qint64* u = unten.data();
        for (const int y : ys) {
            if (!zeile(y))
                return;
            for (int i = 0; i < n; ++i)
                u[i] = std::max(0, std::min(y + h, f_anfang[i].u) - std::max(y, f_anfang[i].o));
            bedeckung b;
            qint64 steigung[k_arten] = {};
            int bei = k_anfang->x;
            int zuletzt = x_min - 1;
            for (const knick* k = k_anfang; k != k_ende; ++k) {
                const bool trifft = k->feld < 0 || u[k->feld] > 0;
                if (!trifft)
                    continue;
                if (k->x != bei) {
                    for (int a = 0; a < k_arten; ++a)
                        b.flaeche[a] += steigung[a] * (k->x - bei);
                    bei = k->x;
                }
                // What the frame covers changes without a jump: the same before and after the
                // slopes that change here.
                if (k->x > zuletzt && k->x >= x_min && k->x <= x_max) {
                    zuletzt = k->x;
                    probe(k->x, y, b);
                }
                if (k->feld >= 0)
                    steigung[f_anfang[k->feld].art] += k_vorzeichen[k->teil] * u[k->feld];
            }
        }
    }
};

bool nichts(const bedeckung& b)
{
    return std::all_of(std::begin(b.flaeche), std::end(b.flaeche), [](qint64 a) { return a == 0; });
}

}

bedeckung bedeckt(const QRect& r, const QList<hindernis>& hindernisse)
{
    bedeckung b;
    for (const hindernis& h : hindernisse) {
        const QRect s = r.intersected(h.rahmen);
        if (!s.isEmpty())
            b.flaeche[int(h.was)] += qint64(s.width()) * s.height();
    }
    return b;
}

art schwerste(const bedeckung& b)
{
    for (int a = 0; a < int(art::flaeche); ++a)
        if (b.flaeche[a] > 0)
            return art(a);
    return art::flaeche;
}

QPoint platz_fuer(QSize groesse, QPoint gewuenscht, const QRect& frei, const QList<hindernis>& hindernisse, vorzug wahl)
{
    const suche s(groesse, gewuenscht, frei, hindernisse);
    QPoint bester = s.start();
    bedeckung wenigst = bedeckt(QRect(bester, groesse), hindernisse);
    // How far a place is from the one preferred among equals: smaller is better. From the top
    // right, a column further left comes only after the right one is full.
    const auto abstand = [&](int x, int y) {
        if (wahl == vorzug::oben_rechts)
            return double(frei.right() - (x + groesse.width() - 1)) * 1e6 + double(y - frei.top());
        return weg(QPoint(x, y), gewuenscht);
    };
    double naechst = abstand(bester.x(), bester.y());
    s.laufen(
        // Where the best so far covers nothing, a line further than it from the wanted place has
        // no better place.
        [&](int y) { return wahl != vorzug::naechst || !nichts(wenigst) || std::abs(y - gewuenscht.y()) < naechst; },
        [&](int x, int y, const bedeckung& b) {
            if (wenigst < b)
                return;
            const double d = abstand(x, y);
            if (b < wenigst || d < naechst) {
                wenigst = b;
                bester = QPoint(x, y);
                naechst = d;
            }
        });
    return bester;
}

std::optional<QPoint> naechster_platz(QSize groesse, QPoint von, const QRect& frei, const QList<hindernis>& hindernisse,
                                      art hoechstens)
{
    return naechster_platz(groesse, QList<QPoint>{von}, frei, hindernisse, hoechstens);
}

std::optional<QPoint> naechster_platz(QSize groesse, const QList<QPoint>& von, const QRect& frei, const QList<hindernis>& hindernisse,
                                      art hoechstens)
{
    if (von.isEmpty())
        return std::nullopt;
    // The nearest point of a free region to one of `von` has each coordinate either that point's
    // own or on an edge of that region, which are among the places looked at.
    const suche s(groesse, von.constFirst(), frei, hindernisse, von.mid(1));
    const auto abstand = [&](QPoint p) {
        double d = weg(p, von.constFirst());
        for (const QPoint v : von)
            d = std::min(d, weg(p, v));
        return d;
    };
    const auto zeilen_abstand = [&](int y) {
        int d = std::abs(y - von.constFirst().y());
        for (const QPoint v : von)
            d = std::min(d, std::abs(y - v.y()));
        return d;
    };
    std::optional<QPoint> bester;
    double naechst = 0;
    s.laufen([&](int y) { return !bester || zeilen_abstand(y) < naechst; },
             [&](int x, int y, const bedeckung& b) {
                 const double d = abstand(QPoint(x, y));
                 if (bester && d >= naechst)
                     return;
                 for (int a = 0; a < int(hoechstens); ++a)
                     if (b.flaeche[a] > 0)
                         return;
                 bester = QPoint(x, y);
                 naechst = d;
             });
    return bester;
}

namespace {

// `r` moved into `raum`, at its top left edge on a side where it is larger.
QRect im_raum(QRect r, const QRect& raum)
{
    r.moveLeft(std::max(raum.left(), std::min(r.left(), raum.right() + 1 - r.width())));
    r.moveTop(std::max(raum.top(), std::min(r.top(), raum.bottom() + 1 - r.height())));
    return r;
}

}

std::optional<wachs_platz> beim_wachsen(const QRect& alt, const QRect& eigen, const QRect& raum, const QList<hindernis>& hindernisse,
                                        const QList<QRect>& schonen, const QList<QRect>& zu_sehen, bool stand_dort)
{
    const QSize g = eigen.size();
    const auto schwer_bei = [](const QRect& r, const QList<hindernis>& h) { return int(schwerste(bedeckt(r, h))); };
    const QPoint bester = platz_fuer(g, alt.topLeft(), raum, hindernisse);
    if (schwer_bei(QRect(bester, g), hindernisse) <= int(art::fenster))
        return std::nullopt;
    // What it may cover where it stays: no more than where it stood, and never what must stay
    // free or another window (where it stood so for want of room, it gets out now). One that
    // shrinks where it stood over a page's tab strip or "?" button for want of room, and over
    // nothing heavier, covers no more of them at a corner it keeps than before: it keeps one
    // there, rather than leap onto the controls the page that shows has beside it.
    const bool schrumpft = g != alt.size() && g.width() <= alt.width() && g.height() <= alt.height();
    const bool ueber_reiter = schrumpft && schwer_bei(alt, hindernisse) == int(art::reiter);
    const int grenze = ueber_reiter ? int(art::reiter) : std::max(schwer_bei(alt, hindernisse), int(art::bedienelement));
    // The places of the frame at its new size that keep one of its corners where it was.
    const QList<QPoint> anker{alt.topLeft(), QPoint(alt.right() + 1 - g.width(), alt.top()), QPoint(alt.left(), alt.bottom() + 1 - g.height()),
                              QPoint(alt.right() + 1 - g.width(), alt.bottom() + 1 - g.height())};
    QList<QRect> ecken;
    for (const QPoint a : anker)
        ecken << im_raum(QRect(a, g), raum);
    // The corner the window's own growing kept first.
    if (const auto e = std::find(ecken.begin(), ecken.end(), im_raum(eigen, raum)); e != ecken.end())
        std::rotate(ecken.begin(), e, e + 1);
    QList<QPoint> von;
    for (const QRect& e : std::as_const(ecken))
        von << e.topLeft();
    // Where the screen has no place clear of the pages' tab strips and "?" buttons, over one of
    // them near where it stood rather than far away.
    const int tiefste = schwer_bei(QRect(bester, g), hindernisse) <= int(art::reiter) ? int(art::reiter) : int(art::bedienelement);
    // Each step with what to spare besides: the controls of an open window of the menu first, on
    // all its pages, then those that show (a place that spares those of a page the player is not
    // on is no reason to cover those he works with).
    QList<hindernis> mit_schonen = hindernisse, mit_zu_sehen = hindernisse;
    for (const QRect& r : schonen)
        mit_schonen.append({r, art::fenster});
    for (const QRect& r : zu_sehen)
        mit_zu_sehen.append({r, art::fenster});
    QList<const QList<hindernis>*> stufen;
    if (!schonen.isEmpty())
        stufen << &mit_schonen;
    if (!zu_sehen.isEmpty())
        stufen << &mit_zu_sehen;
    stufen << &hindernisse;
    if (ueber_reiter) {
        // Of the corners, the one that covers least; it stands there while it does not change.
        for (const QList<hindernis>* h : stufen) {
            std::optional<QRect> leichteste;
            for (const QRect& e : std::as_const(ecken))
                if (schwer_bei(e, *h) >= grenze && (!leichteste || bedeckt(e, hindernisse) < bedeckt(*leichteste, hindernisse)))
                    leichteste = e;
            if (leichteste)
                return wachs_platz{leichteste->topLeft(), true};
        }
    }
    // One that shrinks keeps a corner where it stands: there it covers no more than before, of
    // the controls of a window of the menu too (moved to spare them, it would leave its place
    // for what it already stood over).
    if (schrumpft && stand_dort)
        for (const QRect& e : std::as_const(ecken))
            if (schwer_bei(e, hindernisse) >= grenze)
                return wachs_platz{e.topLeft()};
    for (const QList<hindernis>* h : stufen) {
        for (const QRect& e : std::as_const(ecken))
            if (schwer_bei(e, *h) >= grenze)
                return wachs_platz{e.topLeft()};
        for (int so = grenze; so >= tiefste; --so)
            if (const std::optional<QPoint> p = naechster_platz(g, von, raum, *h, art(so)); p && in_reichweite(alt, g, *p))
                return wachs_platz{*p};
    }
    for (int so = int(art::bedienelement); so >= tiefste; --so)
        if (const std::optional<QPoint> p = naechster_platz(g, von, raum, hindernisse, art(so)))
            return wachs_platz{*p};
    return wachs_platz{bester};
}

QList<qsizetype> zusammen_heim(const QList<beiseite>& weg)
{
    QList<qsizetype> gehen;
    for (qsizetype i = 0; i < weg.size(); ++i)
        gehen << i;
    // Those whose places are not clear with the others of them back at theirs stay, and the rest
    // is looked at again with those where they stand, until all that are left may go.
    for (bool weniger = true; weniger && gehen.size() >= 2;) {
        const QList<qsizetype> vorher = gehen;
        gehen.removeIf([&](qsizetype i) {
            QList<hindernis> h = weg.at(i).hindernisse;
            for (qsizetype j = 0; j < weg.size(); ++j)
                if (j != i)
                    h.append({vorher.contains(j) ? weg.at(j).heim : weg.at(j).jetzt, art::fenster});
            return int(schwerste(bedeckt(weg.at(i).heim, h))) <= int(art::reiter);
        });
        weniger = gehen.size() < vorher.size();
    }
    return gehen.size() >= 2 ? gehen : QList<qsizetype>{};
}

bool in_reichweite(const QRect& alt, QSize groesse, QPoint platz)
{
    const int weite = std::max(groesse.width(), groesse.height());
    const int rechts = alt.right() + 1 - groesse.width(), unten = alt.bottom() + 1 - groesse.height();
    const QPoint anker[] = {alt.topLeft(), QPoint(rechts, alt.top()), QPoint(alt.left(), unten), QPoint(rechts, unten)};
    return std::any_of(std::begin(anker), std::end(anker), [&](QPoint a) { return weg(platz, a) <= weite; });
}

std::optional<QPoint> titel_frei(const QRect& rahmen, int titel, const QRect& raum, const QList<QRect>& davor)
{
    // The title bar alone is looked for, on the room its frame leaves it: from the room's top down
    // to where the rest of the frame still fits above the room's foot.
    const int leiste = std::max(1, std::min(titel, rahmen.height()));
    const QRect streifen_raum(raum.left(), raum.top(), raum.width(), std::max(leiste, raum.height() - (rahmen.height() - leiste)));
    QList<hindernis> hindernisse;
    for (const QRect& d : davor)
        hindernisse.append({d, art::fenster});
    return naechster_platz(QSize(rahmen.width(), leiste), rahmen.topLeft(), streifen_raum, hindernisse, art::reiter);
}

QList<std::optional<QPoint>> in_der_zeile(const QList<QRect>& gewuenscht, const QList<QRect>& jetzt, const QRect& frei, const QList<QRect>& sperren,
                                          const QList<QRect>& schonen)
{
    const qsizetype n = gewuenscht.size();
    QList<std::optional<QPoint>> plaetze(n);
    QList<QRect> belegt = sperren;
    const auto frei_fuer = [&](const QRect& r) {
        return frei.contains(r) && std::none_of(belegt.begin(), belegt.end(), [&](const QRect& b) { return b.intersects(r); });
    };
    // Those whose places are clear stay there.
    for (qsizetype i = 0; i < n; ++i)
        if (frei_fuer(gewuenscht.at(i)))
            plaetze[i] = gewuenscht.at(i).topLeft();
    for (qsizetype i = 0; i < n; ++i)
        if (plaetze.at(i))
            belegt << gewuenscht.at(i);
    // The others that stand in the line where that is clear stay there.
    for (qsizetype i = 0; i < n; ++i) {
        const QRect j = jetzt.value(i);
        if (plaetze.at(i) || j.isEmpty() || j.top() != gewuenscht.at(i).top() || j.size() != gewuenscht.at(i).size() || !frei_fuer(j))
            continue;
        plaetze[i] = j.topLeft();
        belegt << j;
    }
    // The others, in their order, each to the nearest clear place along its line: beside one of
    // the rectangles it meets there, or at an edge of the room.
    for (qsizetype i = 0; i < n; ++i) {
        if (plaetze.at(i))
            continue;
        const QRect& g = gewuenscht.at(i);
        std::vector<int> xs{frei.left(), frei.left() + frei.width() - g.width()};
        for (const QList<QRect>* l : {static_cast<const QList<QRect>*>(&belegt), &schonen})
            for (const QRect& b : *l)
                if (b.top() <= g.bottom() && b.bottom() >= g.top()) {
                    xs.push_back(b.left() - g.width());
                    xs.push_back(b.left() + b.width());
                }
        std::optional<int> bester;
        bool bester_schont = false;
        for (const int x : xs) {
            const QRect r(QPoint(x, g.top()), g.size());
            if (!frei_fuer(r))
                continue;
            const bool schont = std::none_of(schonen.begin(), schonen.end(), [&](const QRect& b) { return b.intersects(r); });
            if (!bester || (schont && !bester_schont) || (schont == bester_schont && std::abs(x - g.left()) < std::abs(*bester - g.left()))) {
                bester = x;
                bester_schont = schont;
            }
        }
        if (bester) {
            plaetze[i] = QPoint(*bester, g.top());
            belegt << QRect(plaetze.at(i)->x(), g.top(), g.width(), g.height());
        }
    }
    return plaetze;
}
}

#include "support/ui/abend_pruefung.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

namespace korvane_test::abend {

QString text(const QRect& r) { return QStringLiteral("%1,%2 %3x%4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height()); }

int ecken_weg(const QRect& alt, const QRect& neu)
{
    const auto weg = [](QPoint a, QPoint b) { return std::hypot(double(a.x() - b.x()), double(a.y() - b.y())); };
    const double w = std::min({weg(alt.topLeft(), neu.topLeft()), weg(alt.topRight(), neu.topRight()), weg(alt.bottomLeft(), neu.bottomLeft()),
                               weg(alt.bottomRight(), neu.bottomRight())});
    return int(std::ceil(w));
}

namespace {

// The top left corners of a frame of `g` within `schirm` that cover none of `meiden`, looked for
// where they may lie nearest to what `naeher` measures: a region of free corners is made of boxes
// whose edges lie where the screen's or a rectangle's do, so its point nearest any point has each
// coordinate that point's own or such an edge. `gut` is asked of each free corner looked at until
// it answers true.
std::optional<QPoint> suche_freie_ecke(QSize g, const QList<QPoint>& bei, const QRect& bereich, const QRect& schirm, const QList<QRect>& meiden,
                                       const std::function<bool(QPoint)>& gut)
{
    const int x_min = std::max(schirm.left(), bereich.left()), x_max = std::min(schirm.right() + 1 - g.width(), bereich.right());
    const int y_min = std::max(schirm.top(), bereich.top()), y_max = std::min(schirm.bottom() + 1 - g.height(), bereich.bottom());
    if (x_min > x_max || y_min > y_max)
        return std::nullopt;
    std::vector<int> xs{x_min, x_max}, ys{y_min, y_max};
    for (const QPoint p : bei) {
        xs.push_back(p.x());
        ys.push_back(p.y());
    }
    for (const QRect& m : meiden) {
        // A corner left of `m.left() - g.width() + 1` or right of `m.right()` keeps clear of it.
        xs.push_back(m.left() - g.width());
        xs.push_back(m.right() + 1);
        ys.push_back(m.top() - g.height());
        ys.push_back(m.bottom() + 1);
    }
    const auto rein = [](std::vector<int>& v, int a, int b) {
        for (int& x : v)
            x = std::max(a, std::min(x, b));
        std::sort(v.begin(), v.end());
        v.erase(std::unique(v.begin(), v.end()), v.end());
    };
    rein(xs, x_min, x_max);
    rein(ys, y_min, y_max);
    for (const int y : ys)
        for (const int x : xs) {
            const QRect r(QPoint(x, y), g);
            if (std::none_of(meiden.begin(), meiden.end(), [&](const QRect& m) { return m.intersects(r); }) && gut(QPoint(x, y)))
                return QPoint(x, y);
        }
    return std::nullopt;
}

}

namespace {

// The top left corners of the frame of `groesse` that keep one of the corners of `alt`.
QList<QPoint> ecken_von(QSize groesse, const QRect& alt)
{
    return {alt.topLeft(), QPoint(alt.right() + 1 - groesse.width(), alt.top()), QPoint(alt.left(), alt.bottom() + 1 - groesse.height()),
            QPoint(alt.right() + 1 - groesse.width(), alt.bottom() + 1 - groesse.height())};
}

}

std::optional<QPoint> platz_in_reichweite(QSize groesse, const QRect& alt, int weite, const QRect& schirm, const QList<QRect>& meiden)
{
    const QList<QPoint> anker = ecken_von(groesse, alt);
    const QRect bereich(QPoint(INT_MIN / 4, INT_MIN / 4), QPoint(INT_MAX / 4, INT_MAX / 4));
    return suche_freie_ecke(groesse, anker, bereich, schirm, meiden, [&](QPoint p) {
        return std::any_of(anker.begin(), anker.end(),
                           [&](QPoint a) { return std::hypot(double(p.x() - a.x()), double(p.y() - a.y())) <= weite; });
    });
}

std::optional<QPoint> platz_im_bereich(QSize groesse, const QRect& ecken, const QRect& schirm, const QList<QRect>& meiden)
{
    return suche_freie_ecke(groesse, {ecken.topLeft(), ecken.bottomRight()}, ecken, schirm, meiden, [](QPoint) { return true; });
}

int luecke(const QRect& r, const QRect& z)
{
    const int dx = std::max({0, z.left() - r.right() - 1, r.left() - z.right() - 1});
    const int dy = std::max({0, z.top() - r.bottom() - 1, r.top() - z.bottom() - 1});
    return int(std::ceil(std::hypot(double(dx), double(dy))));
}

std::optional<std::pair<QPoint, int>> naechster_platz_zu(QSize groesse, const QRect& z, const QRect& schirm, const QList<QRect>& meiden)
{
    // The corners whose frame touches `z` make a box; the clear corner nearest it has each
    // coordinate one of that box's edges or one the search looks at anyway.
    const QList<QPoint> box{QPoint(z.left() - groesse.width(), z.top() - groesse.height()), QPoint(z.right() + 1, z.bottom() + 1)};
    std::optional<std::pair<QPoint, int>> bester;
    suche_freie_ecke(groesse, box, schirm, schirm, meiden, [&](QPoint p) {
        if (const int l = luecke(QRect(p, groesse), z); !bester || l < bester->second)
            bester = std::pair{p, l};
        return false;
    });
    return bester;
}

std::optional<QRect> naeher_in_der_zeile(const QRect& rahmen, const QRect& eigen, const QRect& schirm, const QList<QRect>& meiden)
{
    const auto frei = [&](const QRect& r) {
        return schirm.contains(r) && std::none_of(meiden.begin(), meiden.end(), [&](const QRect& m) { return m.intersects(r); });
    };
    const int weg = std::abs(rahmen.left() - eigen.left());
    const bool steht_frei = frei(rahmen);
    // Outward from its own place, a pixel at a time: the first clear place is the nearest.
    const int weiteste = std::max(eigen.left() - schirm.left(), schirm.right() - eigen.right());
    for (int d = 0; d <= weiteste && (d < weg || !steht_frei); ++d)
        for (const int x : {eigen.left() - d, eigen.left() + d})
            if (const QRect r = eigen.translated(x - eigen.left(), 0); frei(r))
                return r;
    return std::nullopt;
}

namespace {

bool offen(const stand& st) { return !st.rahmen.isEmpty(); }

// The window `j` the player dragged in the step.
bool ist_vom_spieler_verschoben(const schritt_lage& s, qsizetype j)
{
    const stand &v = s.vorher.at(j), &a = s.nachher.at(j);
    return offen(v) && offen(a) && a.vom_spieler && v.rahmen != a.rahmen;
}

}

QStringList befunde(const schritt_lage& s) { return lage_befunde(s) + wege_befunde(s); }

QStringList lage_befunde(const schritt_lage& s)
{
    QStringList fehler;
    const auto melde = [&](const QString& t) { fehler << QStringLiteral("%1: Schritt „%2“: %3").arg(s.zelle, s.schritt, t); };
    const qsizetype n = s.nachher.size();
    for (qsizetype i = 0; i < n; ++i) {
        const stand& a = s.nachher.at(i);
        if (!offen(a))
            continue;
        if (!s.schirm.contains(a.rahmen))
            melde(QStringLiteral("%1 (%2) nicht ganz auf dem Bildschirm (%3)").arg(a.name, text(a.rahmen), text(s.schirm)));
        if (!a.vom_spieler)
            for (const teil& t : s.frei_halten)
                if (a.rahmen.intersects(t.rahmen))
                    melde(QStringLiteral("%1 (%2) über %3 des Hauptfensters (%4)").arg(a.name, text(a.rahmen), t.name, text(t.rahmen)));
        // What a place for it spares: `teile`, what must stay free, the tab strips and the others.
        const auto zu_meiden = [&](const QList<teil>& teile) {
            QList<QRect> meiden;
            for (const teil& m : s.frei_halten + s.reiter + s.verborgen_frei + teile + (a.reihen_oben ? QList<teil>() : s.reihen_raum))
                meiden << m.rahmen;
            for (qsizetype j = 0; j < n; ++j)
                if (j != i && offen(s.nachher.at(j)))
                    meiden << s.nachher.at(j).rahmen;
            return meiden;
        };
        if (!a.vom_spieler)
            for (const teil& t : s.reiter)
                if (a.rahmen.intersects(t.rahmen)) {
                    if (const std::optional<QPoint> p = platz_im_bereich(a.rahmen.size(), s.schirm, s.schirm, zu_meiden({})))
                        melde(QStringLiteral("%1 (%2) über %3 des Hauptfensters (%4), wo ein Platz frei ist (%5)")
                                  .arg(a.name, text(a.rahmen), t.name, text(t.rahmen), text(QRect(*p, a.rahmen.size()))));
                    break;
                }
        // Of the windows that opened, moved or changed size in the step, but those that go with
        // the pointer: the others stand where they stood, as they must.
        const bool geaendert = i >= s.vorher.size() || s.vorher.at(i).rahmen != a.rahmen;
        const bool in_der_reihe = a.reihen_oben && a.rahmen == a.heim;
        // One that shrank within where it stood covers nothing it did not cover before, and must
        // keep a corner there.
        const bool nur_geschrumpft = geaendert && i < s.vorher.size() && offen(s.vorher.at(i)) && s.vorher.at(i).rahmen.contains(a.rahmen);
        // A window of the row on its line stands in the row: a place sparing them is looked for
        // along that line, over the main window's controls where the line is laid into it.
        const bool auf_der_zeile = a.reihen_oben && a.rahmen.top() == *a.reihen_oben;
        if (!a.vom_spieler && !a.folgt_dem_zeiger && geaendert && !in_der_reihe && !nur_geschrumpft) {
            QStringList darunter;
            for (const teil& t : s.menue_bedienelemente)
                if (a.rahmen.intersects(t.rahmen))
                    darunter << QStringLiteral("%1 (%2)").arg(t.name, text(t.rahmen));
            // It stays by where it stood (or opened): a place within its own larger side.
            const int weite = std::max(a.rahmen.width(), a.rahmen.height());
            const QRect alt = i < s.vorher.size() && offen(s.vorher.at(i)) ? s.vorher.at(i).rahmen : a.rahmen;
            // A window that closed in the step may have closed after this one changed: the room
            // it leaves was none for it then.
            QList<teil> geschlossen;
            for (qsizetype j = 0; j < n && j < s.vorher.size(); ++j)
                if (j != i && offen(s.vorher.at(j)) && !offen(s.nachher.at(j)))
                    geschlossen.append({s.vorher.at(j).name, s.vorher.at(j).rahmen});
            const auto platz = [&]() -> std::optional<QPoint> {
                if (auf_der_zeile)
                    return platz_im_bereich(a.rahmen.size(), QRect(s.schirm.left(), *a.reihen_oben, s.schirm.width(), 1), s.schirm,
                                            zu_meiden(s.menue_bedienelemente + s.menue_titel + geschlossen));
                return platz_in_reichweite(a.rahmen.size(), alt, weite, s.schirm,
                                           zu_meiden(s.menue_bedienelemente + s.menue_titel + s.haupt_bedienelemente + geschlossen));
            };
            if (!darunter.isEmpty())
                if (const std::optional<QPoint> p = platz())
                    melde(QStringLiteral("%1 (%2) über %3, wo in %4 px ein Platz frei ist (%5)")
                              .arg(a.name, text(a.rahmen), darunter.join(QStringLiteral(", ")))
                              .arg(weite)
                              .arg(text(QRect(*p, a.rahmen.size()))));
        }
        for (qsizetype j = i + 1; j < n; ++j) {
            const stand& b = s.nachher.at(j);
            if (!offen(b) || (a.vom_spieler && b.vom_spieler) || !a.rahmen.intersects(b.rahmen))
                continue;
            // Over a window the player put there: where the screen has no place for the other
            // one clear of what must stay free, of the tab strips and of all other windows, one
            // of the two rules must give, and what must stay free weighs more. Where such a
            // place exists, the overlap is a finding as any other.
            if (a.vom_spieler != b.vom_spieler) {
                const qsizetype k = a.vom_spieler ? j : i;
                QList<QRect> meiden;
                for (const teil& m : s.frei_halten + s.reiter + s.verborgen_frei)
                    meiden << m.rahmen;
                for (qsizetype l = 0; l < n; ++l)
                    if (l != k && offen(s.nachher.at(l)))
                        meiden << s.nachher.at(l).rahmen;
                if (!platz_im_bereich(s.nachher.at(k).rahmen.size(), s.schirm, s.schirm, meiden))
                    continue;
            }
            melde(QStringLiteral("%1 (%2) über %3 (%4)").arg(a.name, text(a.rahmen), b.name, text(b.rahmen)));
        }
    }
    return fehler;
}

QStringList wege_befunde(const schritt_lage& s)
{
    QStringList fehler;
    const auto melde = [&](const QString& t) { fehler << QStringLiteral("%1: Schritt „%2“: %3").arg(s.zelle, s.schritt, t); };
    const qsizetype n = s.nachher.size();
    // Which moved for a reason: those that changed size or opened, those the player placed, those
    // that stood over another, over what must stay free or in the row's room (for want of room),
    // and those that stood where one of these (or one that moved for a reason) stands now.
    QList<bool> mit_grund(n, false);
    for (qsizetype i = 0; i < n; ++i) {
        const stand &v = s.vorher.at(i), &a = s.nachher.at(i);
        mit_grund[i] = offen(a) && (!offen(v) || v.rahmen.size() != a.rahmen.size() || a.vom_spieler);
        for (qsizetype j = 0; j < n && offen(v) && !mit_grund[i]; ++j)
            mit_grund[i] = j != i && offen(s.vorher.at(j)) && v.rahmen.intersects(s.vorher.at(j).rahmen);
        // Of the row's room too, for one not of the row: the room grows where a window of the row
        // opens larger than it was kept for while closed.
        for (const teil& t : s.frei_halten + s.reiter + s.verborgen_frei + (a.reihen_oben ? QList<teil>() : s.reihen_raum))
            mit_grund[i] = mit_grund[i] || (offen(v) && v.rahmen.intersects(t.rahmen));
        // Into the place of one that closed in the step: the room that window took is free again
        // (one that made room for it as it opened, in the same step as it opened itself, goes
        // back there, where no earlier step saw it stand).
        for (qsizetype j = 0; j < n && offen(v) && offen(a) && !mit_grund[i]; ++j)
            mit_grund[i] = j != i && offen(s.vorher.at(j)) && !offen(s.nachher.at(j)) && a.rahmen.intersects(s.vorher.at(j).rahmen);
        // Into the place the player's window left as he dragged it away: one that made room for it
        // (as both opened at a start, where no earlier step saw it stand) goes back there.
        for (qsizetype j = 0; j < n && offen(v) && offen(a) && !mit_grund[i]; ++j)
            mit_grund[i] = j != i && ist_vom_spieler_verschoben(s, j) && a.rahmen.intersects(s.vorher.at(j).rahmen)
                           && !a.rahmen.intersects(s.nachher.at(j).rahmen);
        // Beside the row the pointer went onto.
        mit_grund[i] = mit_grund[i] || (a.folgt_dem_zeiger && s.zeiger_auf_neuer_zeile);
        // Back at its own place, or into the row it belongs to.
        mit_grund[i] = mit_grund[i] || (offen(a) && !a.heim.isEmpty() && a.rahmen == a.heim)
                       || (offen(v) && offen(a) && a.reihen_oben && a.rahmen.top() == *a.reihen_oben && v.rahmen.top() != *a.reihen_oben);
    }
    // Until no more is found: one that stood where one that moved for a reason stands now; one
    // that stands beside a row of another the pointer is on goes along where that moved for a
    // reason (also where that made room for one that made room) or opened again elsewhere.
    for (bool weiter = true; weiter;) {
        weiter = false;
        for (qsizetype i = 0; i < n; ++i) {
            const stand &v = s.vorher.at(i), &a = s.nachher.at(i);
            if (mit_grund[i] || !offen(v) || !offen(a) || v.rahmen == a.rahmen)
                continue;
            for (qsizetype j = 0; j < n; ++j)
                if (j != i && mit_grund[j]
                    && (v.rahmen.intersects(s.nachher.at(j).rahmen)
                        || (a.folgt_dem_zeiger && offen(s.nachher.at(j)) && s.vorher.at(j).rahmen != s.nachher.at(j).rahmen))) {
                    mit_grund[i] = weiter = true;
                    break;
                }
        }
    }
    for (qsizetype i = 0; i < n; ++i) {
        const stand &v = s.vorher.at(i), &a = s.nachher.at(i);
        if (!offen(v) || !offen(a) || v.rahmen == a.rahmen || a.vom_spieler)
            continue;
        if (v.rahmen.size() == a.rahmen.size()) {
            if (!mit_grund[i] && !s.haupt_geaendert)
                melde(QStringLiteral("%1 von %2 nach %3 verschoben, ohne sich zu ändern oder Platz zu machen").arg(a.name, text(v.rahmen), text(a.rahmen)));
            continue;
        }
        if (s.haupt_geaendert || a.folgt_dem_zeiger)
            continue;
        // Changed its size: it stays by where it stood.
        const int weg = ecken_weg(v.rahmen, a.rahmen);
        const bool kleiner = a.rahmen.width() <= v.rahmen.width() && a.rahmen.height() <= v.rahmen.height();
        // One that stood over what must stay free or over a tab strip, for want of room, leaves
        // its corner for a place clear of them once the step has left one (another went): that is
        // the way off them, not a leap.
        const auto ueber_teilen = [&](const QRect& r) {
            const QList<teil> teile = s.frei_halten + s.reiter + s.verborgen_frei;
            return std::any_of(teile.begin(), teile.end(), [&](const teil& t) { return r.intersects(t.rahmen); });
        };
        const bool befreit = ueber_teilen(v.rahmen) && !ueber_teilen(a.rahmen);
        if (kleiner && weg > 0 && !befreit) {
            melde(QStringLiteral("%1 von %2 auf %3 geschrumpft, ohne eine Ecke zu behalten").arg(a.name, text(v.rahmen), text(a.rahmen)));
            continue;
        }
        // One that shrank where it stood over a page's tab strip or "?" button (shown or not),
        // for want of room, keeps of the corners of where it stood one that covers least of them,
        // of those whose frame is clear of what must stay free, of the others, of the row's room
        // (for one not of the row) and of an open window of the menu: a page the player turns to
        // then shows as much of its tab strip as the room lets it.
        if (kleiner && weg == 0) {
            const QList<teil> reiter = s.reiter + s.verborgen_frei;
            const auto unter_reitern = [&](const QRect& r) {
                qint64 f = 0;
                for (const teil& t : reiter)
                    if (const QRect x = r.intersected(t.rahmen); !x.isEmpty())
                        f += qint64(x.width()) * x.height();
                return f;
            };
            if (const qint64 jetzt = unter_reitern(a.rahmen); jetzt > 0 && unter_reitern(v.rahmen) > 0) {
                QList<QRect> meiden;
                for (const teil& t : s.frei_halten + s.menue_bedienelemente + s.menue_titel + (a.reihen_oben ? QList<teil>() : s.reihen_raum))
                    meiden << t.rahmen;
                for (qsizetype j = 0; j < n; ++j)
                    if (j != i && offen(s.nachher.at(j)))
                        meiden << s.nachher.at(j).rahmen;
                for (const QPoint e : ecken_von(a.rahmen.size(), v.rahmen)) {
                    const QRect r(e, a.rahmen.size());
                    if (!s.schirm.contains(r) || std::any_of(meiden.begin(), meiden.end(), [&](const QRect& m) { return m.intersects(r); }))
                        continue;
                    if (const qint64 dort = unter_reitern(r); dort < jetzt) {
                        melde(QStringLiteral("%1 von %2 auf %3 geschrumpft, über %4 px² der Reiter, wo es an der Ecke %5 nur %6 px² wären")
                                  .arg(a.name, text(v.rahmen), text(a.rahmen))
                                  .arg(jetzt)
                                  .arg(text(r))
                                  .arg(dort));
                        break;
                    }
                }
                continue;
            }
        }
        const int weite = std::max(a.rahmen.width(), a.rahmen.height());
        if (weg <= weite)
            continue;
        QList<QRect> meiden;
        for (const teil& t : s.frei_halten + s.reiter + s.verborgen_frei + (a.reihen_oben ? QList<teil>() : s.reihen_raum))
            meiden << t.rahmen;
        // The others where they stand, and where those that closed or moved in the step stood
        // before: they may have gone after this one grew, and the room they left was none for it
        // then.
        for (qsizetype j = 0; j < n; ++j) {
            if (j != i && offen(s.nachher.at(j)))
                meiden << s.nachher.at(j).rahmen;
            if (j != i && j < s.vorher.size() && offen(s.vorher.at(j)) && s.vorher.at(j).rahmen != s.nachher.at(j).rahmen)
                meiden << s.vorher.at(j).rahmen;
        }
        if (const std::optional<QPoint> p = platz_in_reichweite(a.rahmen.size(), v.rahmen, weite, s.schirm, meiden))
            melde(QStringLiteral("%1 von %2 nach %3 gewachsen: %4 px weit, wo in %5 px ein Platz frei ist (%6)")
                      .arg(a.name, text(v.rahmen), text(a.rahmen))
                      .arg(weg)
                      .arg(weite)
                      .arg(text(QRect(*p, a.rahmen.size()))));
    }
    return fehler;
}

namespace {

QString befund(const abend_blick& b, const QString& was) { return QStringLiteral("%1: Schritt „%2“: %3").arg(b.zelle, b.schritt, was); }

// What a place for the window `i` spares: the others where they stand, what must stay free and,
// where `teile` is given, those parts too.
QList<QRect> zu_meiden(const abend_blick& b, qsizetype i, const QList<teil>& teile)
{
    QList<QRect> meiden;
    for (qsizetype j = 0; j < b.jetzt.size(); ++j)
        if (j != i && offen(b.jetzt.at(j)))
            meiden << b.jetzt.at(j).rahmen;
    for (const teil& t : b.frei_halten + teile + (b.jetzt.at(i).reihen_oben ? QList<teil>() : b.reihen_raum))
        meiden << t.rahmen;
    return meiden;
}

bool frei_fuer(const QRect& r, const QRect& schirm, const QList<QRect>& meiden)
{
    return schirm.contains(r) && std::none_of(meiden.begin(), meiden.end(), [&](const QRect& m) { return m.intersects(r); });
}

}

QStringList heim_befunde(const abend_blick& b)
{
    QStringList fehler;
    for (qsizetype i = 0; i < b.jetzt.size(); ++i) {
        const stand& a = b.jetzt.at(i);
        if (!offen(a) || a.vom_spieler || a.folgt_dem_zeiger || a.reihen_oben || a.heim.isEmpty() || a.heim == a.rahmen
            || a.heim.size() != a.rahmen.size())
            continue;
        if (frei_fuer(a.heim, b.schirm, zu_meiden(b, i, b.menue_bedienelemente)))
            fehler << befund(b, QStringLiteral("%1 (%2) nicht an seinem Platz (%3), wo der frei ist").arg(a.name, text(a.rahmen), text(a.heim)));
    }
    return fehler;
}

QStringList reihen_befunde(const abend_blick& b)
{
    QStringList fehler;
    for (qsizetype i = 0; i < b.jetzt.size(); ++i) {
        const stand& a = b.jetzt.at(i);
        if (!offen(a) || a.vom_spieler || !a.reihen_oben || a.heim.isEmpty())
            continue;
        const QList<QRect> meiden = zu_meiden(b, i, {});
        if (a.rahmen != a.heim && frei_fuer(a.heim, b.schirm, meiden)) {
            fehler << befund(b, QStringLiteral("%1 (%2) nicht an seinem Platz in der Reihe (%3), wo der frei ist").arg(a.name, text(a.rahmen), text(a.heim)));
            continue;
        }
        if (a.rahmen.top() == *a.reihen_oben)
            continue;
        const QRect zeile(b.schirm.left(), *a.reihen_oben, b.schirm.width(), 1);
        if (const std::optional<QPoint> p = platz_im_bereich(a.rahmen.size(), zeile, b.schirm, meiden))
            fehler << befund(b, QStringLiteral("%1 (%2) nicht in der Reihe oben, wo sie Platz hat (%3)").arg(a.name, text(a.rahmen), text(QRect(*p, a.rahmen.size()))));
    }
    return fehler;
}

QStringList titel_befunde(const abend_blick& b)
{
    QStringList fehler;
    for (const teil& t : b.titel)
        if (!t.rahmen.isEmpty() && !b.schirm.contains(t.rahmen))
            fehler << befund(b, QStringLiteral("Titelleiste von %1 (%2) nicht ganz auf dem Bildschirm (%3)").arg(t.name, text(t.rahmen), text(b.schirm)));
    return fehler;
}

}

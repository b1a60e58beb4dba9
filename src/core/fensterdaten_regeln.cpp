/*
 * Turns the texts of the four position fields into numbers and a rectangle, and brings rectangles
 * that cannot be reached back onto a display. Text goes through `feld_wert` for the number and
 * `abgeschnitten` for the whole value; change marks and rectangles are both built on that pair, so
 * they read a text alike. Nothing here holds state: each result depends on the arguments alone.
 */
#include "core/fensterdaten_regeln.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace fensterdaten_regeln {

namespace {

qint64 abgeschnitten(double wert)
{
    // NaN compares false with both limits below and would reach the cast, which is undefined for
    // it.
    if (std::isnan(wert))
        return 0;
    // Beyond the 64-bit range the nearest end, not an undefined conversion.
    constexpr double grenze = 9.2e18;
    if (wert >= grenze)
        return std::numeric_limits<qint64>::max();
    if (wert <= -grenze)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(std::trunc(wert));
}

qint64 satz_wert(const fenster_positionen& satz, int feld_index)
{
    switch (feld_index) {
    case 0: return satz.top;
    case 1: return satz.left;
    case 2: return satz.width;
    default: return satz.height;
    }
}

// Squared distance from point `p` to display `s`; 0 when the display holds it.
qint64 abstand(QPoint p, const QRect& s)
{
    // `right()` is the last column inside the display: with left 0 and width 1920 it is 1919, so x
    // = 2000 gives 81.
    const qint64 dx = p.x() < s.left() ? s.left() - p.x() : (p.x() > s.right() ? p.x() - s.right() : 0);
    const qint64 dy = p.y() < s.top() ? s.top() - p.y() : (p.y() > s.bottom() ? p.y() - s.bottom() : 0);
    return dx * dx + dy * dy;
}

bool erreichbar(const QRect& lage, const QRect& s)
{
    // On a display from 0 with height 1080, a top of 1040 still passes and 1041 does not.
    if (lage.top() < s.top() || lage.top() + k_sichtbarer_streifen > s.top() + s.height())
        return false;
    const int links = std::max(lage.left(), s.left());
    const int rechts = std::min(lage.left() + lage.width(), s.left() + s.width());
    // Negative when the two lie side by side without touching, which fails as the width is at
    // least `k_kleinste_seite` by then.
    return rechts - links >= std::min(k_sichtbarer_streifen, lage.width());
}

}

fenster_grenzen grenzen(qint64 nummer)
{
    switch (nummer) {
    case fenster_nummer::fc_routen_window: return {true, true, 314, 48};
    case fenster_nummer::high_val_explorer: return {false, true, 240, 326};
    case fenster_nummer::kompass_window: return {true, true, 410, 48};
    case fenster_nummer::missions_waren_im_markt: return {false, false, 300, 600};
    case fenster_nummer::weg_punkt_aufnehmen: return {true, true, 218, 38};
    case fenster_nummer::startanzeige_faellige_missionen: return {false, false, 800, 700};
    default: return {};
    }
}

double feld_wert(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    const qsizetype anfang = i;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+'))
        ++i;
    const qsizetype ziffern_anfang = i;
    while (i < text.size() && text.at(i).isDigit())
        ++i;
    // One digit on either side of the point is enough: "5." and ".5" are numbers, "-" and "." give
    // 0. Reading stops at the first other character, so "12abc" gives 12 and "1,5" gives 1.
    bool ziffern = i > ziffern_anfang;
    if (i < text.size() && text.at(i) == u'.') {
        const qsizetype nach_punkt = ++i;
        while (i < text.size() && text.at(i).isDigit())
            ++i;
        ziffern = ziffern || i > nach_punkt;
    }
    if (!ziffern)
        return 0.0;
    bool ok = false;
    const double wert = text.mid(anfang, i - anfang).toString().toDouble(&ok);
    return ok ? wert : 0.0;
}

qint64 feld_zahl(QStringView text) { return abgeschnitten(feld_wert(text)); }

qint64 feld_zahl_begrenzt(QStringView text, qint64 maximum)
{
    // Only the upper end is held here; a negative size passes through, and `sichtbar_begrenzt`
    // raises it.
    return abgeschnitten(std::min(feld_wert(text), double(maximum)));
}

int maske_nach_aenderung(int maske, int feld_index, QStringView text, const fenster_positionen& satz)
{
    if (feld_index < 0 || feld_index > 3)
        return maske;
    const int bit = 1 << feld_index;
    // With mask 1 and a stored width of 300, "400" in field 2 gives 1 | 4 = 5; "300.9" truncates
    // to 300 and clears the bit again.
    return feld_zahl(text) != satz_wert(satz, feld_index) ? (maske | bit) : (maske & ~bit);
}

QRect uebernommene_lage(const std::array<QString, 4>& texte, qint64 max_breite, qint64 max_hoehe)
{
    // Window coordinates fit an int; a number beyond is held at its end.
    const auto in_int = [](qint64 v) {
        // Half the range, so that adding a left edge and a width later cannot overflow an int.
        return int(std::clamp<qint64>(v, std::numeric_limits<int>::min() / 2, std::numeric_limits<int>::max() / 2));
    };
    // The fields come top first, while QRect takes left first.
    return {in_int(feld_zahl(texte[1])), in_int(feld_zahl(texte[0])), in_int(feld_zahl_begrenzt(texte[2], max_breite)),
            in_int(feld_zahl_begrenzt(texte[3], max_hoehe))};
}

QRect sichtbar_begrenzt(const QRect& lage, QSize mindest, const QList<plattform_dienste::bildschirm>& schirme)
{
    const QSize kleinste = mindest.expandedTo(QSize(k_kleinste_seite, k_kleinste_seite));
    // The size is raised before the reach test, which depends on the width.
    QRect r(lage.topLeft(), QSize(std::max(lage.width(), kleinste.width()), std::max(lage.height(), kleinste.height())));
    if (schirme.isEmpty())
        return r;
    QList<QRect> flaechen;
    for (const auto& s : schirme)
        flaechen.append(QRect(s.links, s.oben, s.breite, s.hoehe));
    if (std::any_of(flaechen.cbegin(), flaechen.cend(), [&r](const QRect& s) { return erreichbar(r, s); }))
        return r;
    const QRect* naechste = &flaechen.first();
    // Strictly nearer, so of two equally distant displays the earlier in the list wins.
    for (const QRect& s : flaechen)
        if (abstand(r.topLeft(), s) < abstand(r.topLeft(), *naechste))
            naechste = &s;
    const QRect& s = *naechste;
    // The inner `max` keeps the upper bound from falling below the lower one, which `clamp`
    // requires; a window wider than the display lands at its left edge. On a display 0 to 1920, a
    // 400 wide window at 2500 moves to 1520.
    r.moveLeft(std::clamp(r.left(), s.left(), std::max(s.left(), s.left() + s.width() - r.width())));
    r.moveTop(std::clamp(r.top(), s.top(), std::max(s.top(), s.top() + s.height() - r.height())));
    return r;
}

QPoint zentriert(QSize schirm, QSize fenster)
{
    // Dividing by 2.0 keeps the halves: 1921 and 400 give 760.5, so 760. A window larger than the
    // display gets a negative corner.
    return {int(std::trunc(schirm.width() / 2.0 - fenster.width() / 2.0)),
            int(std::trunc(schirm.height() / 2.0 - fenster.height() / 2.0))};
}

QString plattform_hinweis(const QString& plattform_name)
{
    // A prefix test, so variants such as "wayland-egl" count too.
    if (!plattform_name.startsWith(QStringLiteral("wayland"), Qt::CaseInsensitive))
        return {};
    return QStringLiteral("Wayland: Positionen werden nur gespeichert, nicht angewandt");
}

}

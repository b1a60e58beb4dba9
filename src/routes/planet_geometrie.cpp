/*
 * Does the sphere and star-distance arithmetic without keeping any state. Surface functions take
 * degrees and convert to radians inside, while the unit of a distance is that of the radius passed
 * in. The star distance first reads both position texts and then applies the straight-line
 * formula.
 */
#include "routes/planet_geometrie.h"

#include "core/basiczusatzfunktionen.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Routenbearbeitung {

double f_grad_in_rad(double grad) { return (grad * std::numbers::pi) / 180.0; }

double f_rad_in_grad(double rad) { return (rad * 180.0) / std::numbers::pi; }

double CalcDistanz(double lat1, double lng1, double lat2, double lng2, double radius)
{
    const double d_phi = f_grad_in_rad(lat2 - lat1);
    const double d_lambda = f_grad_in_rad(lng2 - lng1);
    // Haversine term: 0 for the same point, 1 for opposite points. It stays accurate for points
    // lying close together, as waypoints often do.
    const double a = std::pow(std::sin(d_phi / 2), 2)
                     + std::cos(f_grad_in_rad(lat1)) * std::cos(f_grad_in_rad(lat2)) * std::pow(std::sin(d_lambda / 2), 2);
    return radius * 2 * std::atan2(std::sqrt(a), std::sqrt(1 - a));
}

double CalcPeilung(double lat1, double lng1, double lat2, double lng2)
{
    const double phi1 = f_grad_in_rad(lat1);
    const double phi2 = f_grad_in_rad(lat2);
    const double d_lambda = f_grad_in_rad(lng2) - f_grad_in_rad(lng1);
    const double y = std::sin(d_lambda) * std::cos(phi2);
    const double x = std::cos(phi1) * std::sin(phi2) - std::sin(phi1) * std::cos(phi2) * std::cos(d_lambda);
    // atan2 gives -180 to 180, so negative angles are shifted by 360. From 0/0 to 0/-90 it yields
    // -90, which becomes 270, due west.
    double theta = f_rad_in_grad(std::atan2(y, x));
    if (theta < 0)
        theta += 360;
    // atan2 of a tiny negative y can give a value that rounds to 360.
    return theta >= 360 ? 0 : theta;
}

QString format_abstand(double meter)
{
    if (meter >= 1000000)
        return QString::number(meter / 1000000, 'f', 2) + QStringLiteral(" tkm");
    if (meter >= 1000)
        return QString::number(meter / 1000, 'f', 2) + QStringLiteral(" km");
    // 999.6 m comes out as "1000 m", since the unit was already picked before rounding.
    return QString::number(std::llround(meter)) + QStringLiteral(" m");
}

double Distanz_berechnen(double x1, double y1, double z1, double x2, double y2, double z2)
{
    return std::sqrt(std::pow(x1 - x2, 2) + std::pow(y1 - y2, 2) + std::pow(z1 - z2, 2));
}

namespace {

// The first three comma-separated numbers of a position; false for fewer than three fields.
bool position_lesen(QStringView text, std::array<double, 3>& p)
{
    qsizetype anfang = 0;
    for (int i = 0; i < 3; ++i) {
        const qsizetype komma = text.indexOf(u',', anfang);
        // Only the third field may end without a comma. On false, `p` may be partly filled and
        // must not be used.
        if (komma < 0 && i < 2)
            return false;
        const QStringView feld = komma < 0 ? text.mid(anfang) : text.mid(anfang, komma - anfang);
        p[i] = Basiczusatzfunktionen::myval(feld.trimmed());
        anfang = komma + 1;
    }
    return true;
}

}

double e_distanz_berechnen(QStringView pos1, QStringView pos2)
{
    std::array<double, 3> a{};
    std::array<double, 3> b{};
    if (!position_lesen(pos1, a) || !position_lesen(pos2, b))
        return 0;
    const double d = Distanz_berechnen(a[0], a[1], a[2], b[0], b[1], b[2]);
    // Callers add the result to running totals, which one infinite or NaN value would spoil.
    return std::isfinite(d) ? d : 0;
}

qint64 plg_diff_berechnen(qint64 kurs, qint64 peilung)
{
    const qint64 a = kurs;
    const qint64 b = peilung;
    const qint64 d = a - 180;
    // Each branch handles one side of the wrap at north. Heading 270 and bearing 10 give 270 - 10
    // - 360 = -100, a right turn. Heading 10 and bearing 350 give 10 - 350 + 360 = 20, a left
    // turn. Exactly opposite directions give 180.
    if (d >= 0 && b >= d)
        return (b <= a || b < 360) ? a - b : 0;
    if (d > 0)
        return a - b - 360;
    if (d < 0) {
        if (b <= a)
            return a - b;
        if (b >= a + 180)
            return a - b + 360;
        return a - b;
    }
    return 0;
}

}

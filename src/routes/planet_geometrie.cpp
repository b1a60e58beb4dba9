#include "routes/planet_geometrie.h"

#include <cmath>
#include <numbers>

namespace Routenbearbeitung {

namespace {

double rad(double grad) { return grad * std::numbers::pi / 180.0; }

}

double CalcDistanz(double lat1, double lng1, double lat2, double lng2, double radius)
{
    const double d_phi = rad(lat2 - lat1);
    const double d_lambda = rad(lng2 - lng1);
    const double a = std::pow(std::sin(d_phi / 2), 2)
                     + std::cos(rad(lat1)) * std::cos(rad(lat2)) * std::pow(std::sin(d_lambda / 2), 2);
    return radius * 2 * std::atan2(std::sqrt(a), std::sqrt(1 - a));
}

double CalcPeilung(double lat1, double lng1, double lat2, double lng2)
{
    const double phi1 = rad(lat1);
    const double phi2 = rad(lat2);
    const double d_lambda = rad(lng2) - rad(lng1);
    const double y = std::sin(d_lambda) * std::cos(phi2);
    const double x = std::cos(phi1) * std::sin(phi2) - std::sin(phi1) * std::cos(phi2) * std::cos(d_lambda);
    double theta = std::atan2(y, x) * 180.0 / std::numbers::pi;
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
    return QString::number(std::llround(meter)) + QStringLiteral(" m");
}

}

#include "ui/gemeinsam/massstab.h"

#include <QFontMetricsF>
#include <QtMath>

#include <algorithm>

namespace massstab {
namespace {
double g_faktor = 1.0;

// The point size the windows are drawn for.
constexpr double k_entwurf_punkte = 9.0;
}

double faktor() { return g_faktor; }

void setze_faktor(double f) { g_faktor = std::max(1.0, f); }

int px(int entwurf) { return g_faktor == 1.0 ? entwurf : qRound(entwurf * g_faktor); }

QPoint px(QPoint entwurf) { return {px(entwurf.x()), px(entwurf.y())}; }

QSize px(QSize entwurf) { return {px(entwurf.width()), px(entwurf.height())}; }

QRect px(const QRect& entwurf)
{
    // Edges are scaled, not the size, so that controls that meet at the design font still meet.
    if (g_faktor == 1.0)
        return entwurf;
    const int l = px(entwurf.left()), o = px(entwurf.top());
    return QRect(l, o, px(entwurf.left() + entwurf.width()) - l, px(entwurf.top() + entwurf.height()) - o);
}

QFont fenster_schrift(const QFont& grund, qint64 punkte)
{
    QFont f = grund;
    if (punkte > 0)
        f.setPointSize(int(punkte));
    return f;
}

double faktor_fuer(const QFont& schrift, QSize verfuegbar, QSize entwurf)
{
    QFont basis = schrift;
    basis.setPointSizeF(k_entwurf_punkte);
    const QFontMetricsF gross(schrift);
    const QFontMetricsF klein(basis);
    double f = 1.0;
    if (klein.height() > 0)
        f = std::max(f, gross.height() / klein.height());
    if (klein.averageCharWidth() > 0)
        f = std::max(f, gross.averageCharWidth() / klein.averageCharWidth());
    if (verfuegbar.isValid() && !entwurf.isEmpty()) {
        const double passt = std::min(double(verfuegbar.width()) / entwurf.width(),
                                      double(verfuegbar.height()) / entwurf.height());
        f = std::min(f, passt);
    }
    // Nearly 1 is 1: a rounding of the metrics must not move every control by a pixel.
    if (f < 1.0 + 1e-9)
        return 1.0;
    return f;
}

double faktor_fuer_einstellung(const QFont& desktop, qint64 punkte, QSize verfuegbar, QSize entwurf)
{
    return std::max(faktor_fuer(desktop, verfuegbar, entwurf),
                    faktor_fuer(fenster_schrift(desktop, punkte), verfuegbar, entwurf));
}

} // namespace massstab

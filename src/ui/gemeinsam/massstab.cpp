#include "ui/gemeinsam/massstab.h"

#include <QtMath>

#include <algorithm>

namespace massstab {
namespace {
double g_faktor = 1.0;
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

} // namespace massstab

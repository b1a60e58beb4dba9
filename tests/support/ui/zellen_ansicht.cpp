#include "support/ui/zellen_ansicht.h"

#include "ui/gemeinsam/seitenfenster_zelle.h"
#include "ui/gemeinsam/zellen_delegat.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColor>
#include <QHelpEvent>
#include <QImage>
#include <QList>
#include <QRect>
#include <QRegularExpression>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace korvane_test {

namespace {

// Both steps are protected: a pointer to the member, formed through a derived class, reaches
// them on the real view and the real delegate without a copy that could behave otherwise.
struct ansicht_zugang : QAbstractItemView {
    static void option(const QAbstractItemView* v, QStyleOptionViewItem* o) { (v->*(&ansicht_zugang::initViewItemOption))(o); }
};

struct maler_zugang : zellen_delegat {
    static void option(const zellen_delegat* d, QStyleOptionViewItem* o, const QModelIndex& i)
    {
        (d->*(&maler_zugang::initStyleOption))(o, i);
    }
};

// The cell's option as the painter has it; false for another delegate.
bool zellen_option(const QAbstractItemView* liste, const QModelIndex& index, QStyleOptionViewItem& opt)
{
    const auto* maler = qobject_cast<const zellen_delegat*>(liste->itemDelegateForIndex(index));
    if (!maler)
        return false;
    ansicht_zugang::option(liste, &opt);
    opt.rect = liste->visualRect(index);
    maler_zugang::option(maler, &opt, index);
    return true;
}

// Whether the cell is painted as the side windows paint theirs: shortened by the painter itself,
// to the whole cell's width.
bool seitenfenster_zelle(const QAbstractItemView* liste, const QModelIndex& index)
{
    const auto* maler = qobject_cast<const zellen_delegat*>(liste->itemDelegateForIndex(index));
    return maler && maler->seitenfenster_art();
}

}

QString gezeigter_zellen_text(const QAbstractItemView* liste, const QModelIndex& index)
{
    QStyleOptionViewItem opt;
    if (!zellen_option(liste, index, opt))
        return {};
    if (seitenfenster_zelle(liste, index))
        return seitenfenster_gezeigter_text(opt.text, opt.fontMetrics, opt.rect.width());
    return opt.text;
}

QString zellen_tipp(QAbstractItemView* liste, const QModelIndex& index)
{
    QToolTip::hideText();
    // The part of the cell in view: of a list that scrolls sideways a cell may reach beyond it.
    const QPoint ort = liste->visualRect(index).intersected(liste->viewport()->rect()).center();
    QHelpEvent frage(QEvent::ToolTip, ort, liste->viewport()->mapToGlobal(ort));
    QApplication::sendEvent(liste->viewport(), &frage);
    const QString tipp = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return tipp;
}

QStringList unlesbare_zellen(QAbstractItemView* liste)
{
    static const QRegularExpression betrag(QStringLiteral("^-?[0-9][0-9.,]*$"));
    QStringList fehler;
    const QAbstractItemModel* m = liste->model();
    const int rand = zellen_delegat::text_rand(liste);
    for (int z = 0; z < m->rowCount(); ++z) {
        for (int s = 0; s < m->columnCount(); ++s) {
            const QModelIndex zelle = m->index(z, s);
            const QRect r = liste->visualRect(zelle);
            const QString ganz = zelle.data().toString();
            if (ganz.isEmpty() || !r.intersects(liste->viewport()->rect()))
                continue;
            const QString gezeigt = gezeigter_zellen_text(liste, zelle);
            const QString wo = QStringLiteral("Zeile %1, Spalte %2 (%3 px): „%4“").arg(z).arg(s).arg(r.width()).arg(ganz);
            // A cell the list cannot scroll to shows only what lies inside the list's view: its end,
            // with the "..", would be cut off at the view's edge.
            if (r.right() > liste->viewport()->rect().right() && !liste->horizontalScrollBar()->isVisible()) {
                fehler << wo + QStringLiteral(" endet %1 px hinter dem Rand der Liste").arg(r.right() - liste->viewport()->rect().right());
                continue;
            }
            if (gezeigt == ganz) {
                const int breite = liste->fontMetrics().horizontalAdvance(ganz);
                const int raum = seitenfenster_zelle(liste, zelle) ? r.width() : r.width() - 2 * rand;
                if (breite > raum)
                    fehler << wo + QStringLiteral(" ganz gezeichnet, braucht %1 px").arg(breite);
                continue;
            }
            if (betrag.match(ganz).hasMatch() && !gezeigt.endsWith(QStringLiteral("..")))
                fehler << wo + QStringLiteral(" als „%1“").arg(gezeigt);
            if (const QString tipp = zellen_tipp(liste, zelle); tipp != ganz)
                fehler << wo + QStringLiteral(" als „%1“ mit dem Tool-Tip „%2“").arg(gezeigt, tipp);
        }
    }
    return fehler;
}

QRect haken_rechteck(const QAbstractItemView* liste, const QModelIndex& index)
{
    QStyleOptionViewItem opt;
    if (!zellen_option(liste, index, opt))
        return {};
    return liste->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, liste);
}

QString fremder_punkt(const QImage& bild, const QRect& r, const QColor& grund, const QColor& text)
{
    const double a[3] = {double(grund.red()), double(grund.green()), double(grund.blue())};
    const double d[3] = {text.red() - a[0], text.green() - a[1], text.blue() - a[2]};
    const double laenge = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    const QRect innen = r.intersected(bild.rect());
    for (int y = innen.top(); y <= innen.bottom(); ++y)
        for (int x = innen.left(); x <= innen.right(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            const double p[3] = {c.red() - a[0], c.green() - a[1], c.blue() - a[2]};
            // The nearest point of the line from the fill to the text colour.
            const double t = laenge > 0 ? std::clamp((p[0] * d[0] + p[1] * d[1] + p[2] * d[2]) / laenge, 0.0, 1.0) : 0.0;
            double abstand = 0;
            for (int k = 0; k < 3; ++k)
                abstand += (p[k] - t * d[k]) * (p[k] - t * d[k]);
            if (std::sqrt(abstand) > 6)
                return QStringLiteral("(%1,%2): %3,%4,%5").arg(x).arg(y).arg(c.red()).arg(c.green()).arg(c.blue());
        }
    return {};
}

QString fremder_punkt_in_zelle(const QAbstractItemView* liste, const QModelIndex& index, const QImage& bild,
                               const QColor& grund, const QColor& text, bool ohne_gitter)
{
    QRect r = liste->visualRect(index);
    if (ohne_gitter)
        r.adjust(0, 0, -1, -1);
    const QRect haken = haken_rechteck(liste, index).intersected(r);
    QList<QRect> teile;
    if (haken.isEmpty() || index.data(Qt::CheckStateRole).isNull()) {
        teile = {r};
    } else {
        // Left of the box, above and below it, and right of it.
        teile = {QRect(r.left(), r.top(), haken.left() - r.left(), r.height()),
                 QRect(haken.left(), r.top(), haken.width(), haken.top() - r.top()),
                 QRect(haken.left(), haken.bottom() + 1, haken.width(), r.bottom() - haken.bottom()),
                 QRect(haken.right() + 1, r.top(), r.right() - haken.right(), r.height())};
    }
    for (const QRect& teil : std::as_const(teile))
        if (const QString fremd = fremder_punkt(bild, teil, grund, text); !fremd.isEmpty())
            return fremd;
    return {};
}

}

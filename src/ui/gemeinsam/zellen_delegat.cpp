#include "ui/gemeinsam/zellen_delegat.h"

#include "core/listen_rollen.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "ui/gemeinsam/listen_feld.h"

#include <QApplication>
#include <QPainter>

#include <limits>

namespace zvf = zentrale_variablen_festlegungen;

zellen_delegat::zellen_delegat(QObject* parent) : QStyledItemDelegate(parent) {}

void zellen_delegat::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const auto* liste = qobject_cast<const listen_feld*>(parent());
    if (liste && !index.data(Qt::TextAlignmentRole).isValid())
        option->displayAlignment = liste->spalten_ausrichtung(index.column()) | Qt::AlignVCenter;
    if (const QVariant farbe = index.data(listen_rollen::k_textfarbe); farbe.isValid()) {
        // A logic model's colour code; it holds for a selected row as well.
        option->palette.setColor(QPalette::Text, QColor::fromRgb(farbe.toUInt()));
        option->palette.setColor(QPalette::HighlightedText, QColor::fromRgb(farbe.toUInt()));
    } else if (!index.data(Qt::ForegroundRole).isValid() && !(option->state & QStyle::State_Selected)) {
        option->palette.setColor(QPalette::Text, QColor::fromRgb(zvf::my_text_color.rgb()));
    }
}

QSize zellen_delegat::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize groesse = QStyledItemDelegate::sizeHint(option, index);
    if (const auto* liste = qobject_cast<const listen_feld*>(parent()); liste && liste->wachsende_zeilen())
        groesse.setHeight(std::max(groesse.height(), liste->zeilen_hoehe()));
    return groesse;
}

int zellen_delegat::benoetigte_hoehe(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    if (opt.text.isEmpty() || opt.rect.width() <= 0)
        return 0;
    const QWidget* w = opt.widget;
    const QStyle* stil = w ? w->style() : QApplication::style();
    // The width the style wraps the text at: the text's rectangle less its margins.
    const int rand = stil->pixelMetric(QStyle::PM_FocusFrameHMargin, &opt, w) + 1;
    const int breite = stil->subElementRect(QStyle::SE_ItemViewItemText, &opt, w).width() - 2 * rand;
    if (breite <= 0)
        return 0;
    const QRect umriss = opt.fontMetrics.boundingRect(QRect(0, 0, breite, std::numeric_limits<int>::max() / 2),
                                                      Qt::TextWordWrap, opt.text);
    return umriss.height() + listen_feld::k_zeilen_rand;
}

void zellen_delegat::paint(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    auto* liste = qobject_cast<listen_feld*>(parent());
    QStyleOptionViewItem opt(option);
    if (liste && !liste->auswahl_sichtbar())
        opt.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    if (const QVariant fuellung = index.data(listen_rollen::k_fuellfarbe); fuellung.isValid())
        maler->fillRect(opt.rect, QColor::fromRgb(fuellung.toUInt()));
    else if (!index.data(Qt::BackgroundRole).isValid() && !(opt.state & QStyle::State_Selected))
        maler->fillRect(opt.rect, QColor::fromRgb(zvf::my_fill_color.rgb()));
    QStyledItemDelegate::paint(maler, opt, index);
    if (liste && liste->senkrechte_linien()) {
        maler->save();
        maler->setPen(opt.palette.color(QPalette::Mid));
        maler->drawLine(opt.rect.topRight(), opt.rect.bottomRight());
        maler->restore();
    }
    if (liste && liste->wachsende_zeilen())
        liste->braucht_zeilen_hoehe(benoetigte_hoehe(opt, index));
}

#include "ui/gemeinsam/zellen_delegat.h"

#include "core/zentrale_variablen_festlegungen.h"
#include "ui/gemeinsam/listen_feld.h"

#include <QPainter>

namespace zvf = zentrale_variablen_festlegungen;

zellen_delegat::zellen_delegat(QObject* parent) : QStyledItemDelegate(parent) {}

void zellen_delegat::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const auto* liste = qobject_cast<const listen_feld*>(parent());
    if (liste && !index.data(Qt::TextAlignmentRole).isValid())
        option->displayAlignment = liste->spalten_ausrichtung(index.column()) | Qt::AlignVCenter;
    if (!index.data(Qt::ForegroundRole).isValid() && !(option->state & QStyle::State_Selected))
        option->palette.setColor(QPalette::Text, QColor::fromRgb(zvf::my_text_color.rgb()));
}

void zellen_delegat::paint(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!index.data(Qt::BackgroundRole).isValid() && !(option.state & QStyle::State_Selected))
        maler->fillRect(option.rect, QColor::fromRgb(zvf::my_fill_color.rgb()));
    QStyledItemDelegate::paint(maler, option, index);
    const auto* liste = qobject_cast<const listen_feld*>(parent());
    if (liste && liste->senkrechte_linien()) {
        maler->save();
        maler->setPen(option.palette.color(QPalette::Mid));
        maler->drawLine(option.rect.topRight(), option.rect.bottomRight());
        maler->restore();
    }
}

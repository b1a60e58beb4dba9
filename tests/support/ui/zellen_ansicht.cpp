#include "support/ui/zellen_ansicht.h"

#include "ui/gemeinsam/zellen_delegat.h"

#include <QAbstractItemView>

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

}

QString gezeigter_zellen_text(const QAbstractItemView* liste, const QModelIndex& index)
{
    QStyleOptionViewItem opt;
    return zellen_option(liste, index, opt) ? opt.text : QString();
}

QRect haken_rechteck(const QAbstractItemView* liste, const QModelIndex& index)
{
    QStyleOptionViewItem opt;
    if (!zellen_option(liste, index, opt))
        return {};
    return liste->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, liste);
}

}

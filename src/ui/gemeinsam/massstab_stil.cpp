#include "ui/gemeinsam/massstab_stil.h"

#include "ui/gemeinsam/massstab.h"

#include <QApplication>

massstab_stil::massstab_stil(QStyle* grund) : QProxyStyle(grund) {}

int massstab_stil::pixelMetric(PixelMetric metrik, const QStyleOption* option, const QWidget* widget) const
{
    const int wert = QProxyStyle::pixelMetric(metrik, option, widget);
    switch (metrik) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
        return massstab::px(wert);
    default:
        return wert;
    }
}

void massstab_stil::einsetzen()
{
    if (qobject_cast<massstab_stil*>(QApplication::style()))
        return;
    // The style in use becomes the proxy's own (its parent), so the application does not delete
    // it when it takes the new one.
    QApplication::setStyle(new massstab_stil(QApplication::style()));
}

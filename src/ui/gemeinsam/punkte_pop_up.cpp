#include "ui/gemeinsam/punkte_pop_up.h"

#include "ui/gemeinsam/punkte_label.h"

#include <QHelpEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QToolTip>

punkte_pop_up::punkte_pop_up(QWidget* parent) : QComboBox(parent) {}

QString punkte_pop_up::gezeigter_text(const QStyleOptionComboBox& opt) const
{
    const QString t = opt.currentText;
    if (t.isEmpty() || isEditable())
        return t;
    // The room the style draws the chosen row in: the field beside the arrow, less the icon and
    // the pixel the style keeps at each side.
    QRect feld = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    int platz = feld.width() - 2;
    if (!opt.currentIcon.isNull())
        platz -= opt.iconSize.width() + 4;
    return mit_punkten_wo_zu_breit(t, fontMetrics(), platz);
}

QString punkte_pop_up::gezeigter_text() const
{
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    return gezeigter_text(opt);
}

void punkte_pop_up::paintEvent(QPaintEvent*)
{
    // As the pop-up paints itself, with the chosen row shortened where it does not fit.
    QStylePainter maler(this);
    maler.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    maler.drawComplexControl(QStyle::CC_ComboBox, opt);
    if (currentIndex() < 0 && !placeholderText().isEmpty()) {
        opt.palette.setBrush(QPalette::ButtonText, opt.palette.placeholderText());
        opt.currentText = placeholderText();
    }
    opt.currentText = gezeigter_text(opt);
    maler.drawControl(QStyle::CE_ComboBoxLabel, opt);
}

bool punkte_pop_up::event(QEvent* ereignis)
{
    if (ereignis->type() == QEvent::ToolTip && toolTip().isEmpty() && gekuerzt()) {
        QToolTip::showText(static_cast<QHelpEvent*>(ereignis)->globalPos(), currentText(), this);
        return true;
    }
    return QComboBox::event(ereignis);
}

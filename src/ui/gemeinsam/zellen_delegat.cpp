#include "ui/gemeinsam/zellen_delegat.h"

#include "core/listen_rollen.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "ui/gemeinsam/listen_feld.h"

#include <QApplication>
#include <QPainter>

#include <limits>

namespace zvf = zentrale_variablen_festlegungen;

namespace {

// The width the style draws a cell's text in: the text's rectangle less its margins.
int text_platz(const QStyleOptionViewItem& opt)
{
    const QWidget* w = opt.widget;
    const QStyle* stil = w ? w->style() : QApplication::style();
    const int rand = stil->pixelMetric(QStyle::PM_FocusFrameHMargin, &opt, w) + 1;
    return stil->subElementRect(QStyle::SE_ItemViewItemText, &opt, w).width() - 2 * rand;
}

}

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
    if (!liste || option->text.isEmpty() || option->rect.width() <= 0)
        return;
    const listen_feld::kuerzung* regel = liste->kuerzung_fuer(index.column());
    if (!regel && option->textElideMode != Qt::ElideNone)
        return;
    const int platz = text_platz(*option);
    int breite = option->fontMetrics.horizontalAdvance(option->text);
    if (regel) {
        // The owner's rule replaces the ellipsis in this column.
        option->textElideMode = Qt::ElideNone;
        if (breite > platz) {
            option->text = (*regel)(option->text, breite, std::max(0, platz));
            breite = option->fontMetrics.horizontalAdvance(option->text);
        }
    }
    // Without an ellipsis a right-aligned text that does not fit shows its beginning.
    if (breite > platz && (option->displayAlignment & Qt::AlignRight))
        option->displayAlignment = (option->displayAlignment & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft;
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
    // The width the style wraps the text at.
    const int breite = text_platz(opt);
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
    // A selected cell shows the list's highlight colour as it stands: the style's focus frame
    // would shade it (a fixed blue only nearly blue), and the selection already shows where the
    // user is.
    if (opt.state & QStyle::State_Selected)
        opt.state &= ~QStyle::State_HasFocus;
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

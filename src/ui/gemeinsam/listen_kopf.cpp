#include "ui/gemeinsam/listen_kopf.h"

#include "core/zentrale_variablen_festlegungen.h"
#include "ui/gemeinsam/listen_feld.h"

#include <QPainter>
#include <QStyleOptionHeader>

namespace zvf = zentrale_variablen_festlegungen;

listen_kopf::listen_kopf(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void listen_kopf::setze_sortierpfeil(bool an)
{
    m_pfeil = an;
    viewport()->update();
}

void listen_kopf::setze_farben(const QColor& fuellung, const QColor& text)
{
    m_fuellung = fuellung;
    m_text = text;
    viewport()->update();
}

int listen_kopf::text_bedarf(int spalte) const
{
    const QString text = model() ? model()->headerData(spalte, orientation(), Qt::DisplayRole).toString() : QString();
    return QFontMetrics(font()).horizontalAdvance(text) + k_links + k_rechts_frei;
}

void listen_kopf::paintSection(QPainter* maler, const QRect& rechteck, int spalte) const
{
    if (!rechteck.isValid())
        return;
    const QColor fuellung = m_fuellung.isValid() ? m_fuellung : QColor::fromRgb(zvf::my_fill_header_color.rgb());
    const QColor schrift = m_text.isValid() ? m_text : QColor::fromRgb(zvf::my_txt_header_color.rgb());
    // The pixel left around the heading's fill separates the headings in either scheme.
    const auto mische = [](int a, int b) { return (7 * a + 3 * b) / 10; };
    const QColor linie(mische(fuellung.red(), schrift.red()), mische(fuellung.green(), schrift.green()),
                       mische(fuellung.blue(), schrift.blue()));
    maler->save();
    maler->fillRect(rechteck, linie);
    maler->fillRect(rechteck.adjusted(1, 1, -1, -1), fuellung);

    int rechts_frei = k_rechts_frei;
    if (m_pfeil && isSortIndicatorShown() && sortIndicatorSection() == spalte) {
        QStyleOptionHeader opt;
        initStyleOption(&opt);
        opt.sortIndicator = sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown
                                                                       : QStyleOptionHeader::SortUp;
        const int pfeil = std::min(rechteck.height() / 2, 10);
        opt.rect = QRect(rechteck.right() - pfeil - 4, rechteck.top() + (rechteck.height() - pfeil) / 2, pfeil, pfeil);
        opt.palette.setColor(QPalette::ButtonText, schrift);
        opt.palette.setColor(QPalette::WindowText, schrift);
        style()->drawPrimitive(QStyle::PE_IndicatorHeaderArrow, &opt, maler, this);
        rechts_frei += pfeil + 4;
    }

    QString text = model() ? model()->headerData(spalte, orientation(), Qt::DisplayRole).toString() : QString();
    const QRect platz = rechteck.adjusted(k_links, 0, -rechts_frei, 0);
    // A heading wider than its room ends in "..", as a cell's text does, instead of being cut
    // through a letter.
    const QFontMetrics mass(font());
    if (listen_feld::mindestens_so_breit(text, mass, platz.width() + 1))
        text = listen_feld::mit_punkten(text, mass, platz.width() + 1);
    maler->setPen(schrift);
    maler->setFont(font());
    maler->setClipRect(rechteck.adjusted(1, 1, -1, -1));
    maler->drawText(platz, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    maler->restore();
}

/*
 * Paints the headings of a horizontal header itself, fitting each text to its column by shortening
 * with ".." or, when asked, by wrapping at words. One calculation of the text's room, less margins
 * and sort mark, feeds the shortening, the row height and the painting, so a change to a margin or
 * the mark's size must go through it. The shortened text in turn serves the height hint, the
 * drawing and the tool tip, which compares it with the model's heading. Nothing is cached: texts,
 * widths and the scheme's fallback colours are read again each time they are needed.
 */
#include "ui/gemeinsam/listen_kopf.h"

#include "core/zentrale_variablen_festlegungen.h"
#include "ui/gemeinsam/listen_feld.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QToolTip>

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

void listen_kopf::setze_umbruch(bool an)
{
    // The flag feeds `sizeHint`, so the changed hint is announced too; a repaint alone would not
    // ask for a new row height.
    m_umbruch = an;
    updateGeometry();
    viewport()->update();
}

QString listen_kopf::ueberschrift(int spalte) const
{
    return model() ? model()->headerData(spalte, orientation(), Qt::DisplayRole).toString() : QString();
}

int listen_kopf::pfeil_breite(int spalte) const
{
    if (!m_pfeil || !isSortIndicatorShown() || sortIndicatorSection() != spalte)
        return 0;
    // The mark is half the row's height, at most 10 pixels, plus a gap of 4: a row of 24 gives 14,
    // a row of 16 gives 12. `paintSection` takes the 4 off again to get the mark's size.
    return std::min(height() / 2, 10) + 4;
}

int listen_kopf::text_platz(int spalte, int breite) const
{
    // Can be zero or negative in a very narrow column. Unwrapped, a section of 100 leaves 90 for
    // the text, or 76 beside a mark taking 14.
    return breite - k_links - (m_umbruch ? k_umbruch_rechts : k_rechts_frei) - pfeil_breite(spalte);
}

int listen_kopf::text_bedarf(int spalte) const
{
    const QString text = ueberschrift(spalte);
    const QFontMetrics mass(font());
    if (!m_umbruch)
        return mass.horizontalAdvance(text) + k_links + k_rechts_frei;
    int breiteste = 0;
    for (const QStringView wort : QStringView(text).split(u' ', Qt::SkipEmptyParts))
        breiteste = std::max(breiteste, mass.horizontalAdvance(wort.toString()));
    return breiteste + k_links + k_umbruch_rechts;
}

QString listen_kopf::gezeigter_text(int spalte) const
{
    const QString text = ueberschrift(spalte);
    const QFontMetrics mass(font());
    // A text as wide as its room or wider ends in "..", as a cell's text does, instead of being
    // cut through a letter.
    const int platz = text_platz(spalte, sectionSize(spalte)) + 1;
    if (!m_umbruch)
        return listen_feld::mindestens_so_breit(text, mass, platz) ? listen_feld::mit_punkten(text, mass, platz) : text;
    // Wrapped, only a word that has no line of its own wide enough is shortened.
    QStringList woerter = text.split(u' ');
    for (QString& wort : woerter)
        if (listen_feld::mindestens_so_breit(wort, mass, platz))
            wort = listen_feld::mit_punkten(wort, mass, platz);
    return woerter.join(u' ');
}

QSize listen_kopf::sizeHint() const
{
    QSize groesse = QHeaderView::sizeHint();
    if (!m_umbruch || !model())
        return groesse;
    // The lines the tallest wrapped heading needs, with the room a heading of one line has
    // above and below its text.
    const QFontMetrics mass(font());
    int hoehe = mass.height();
    for (int i = 0; i < count(); ++i) {
        const int platz = text_platz(i, sectionSize(i));
        if (isSectionHidden(i) || platz <= 0)
            continue;
        // The rectangle's huge height leaves only the width to limit the wrapping.
        hoehe = std::max(hoehe, mass.boundingRect(QRect(0, 0, platz, 1 << 20), Qt::TextWordWrap, gezeigter_text(i)).height());
    }
    // The base hint already holds one line, so only the extra is added: a hint of 24 with lines of
    // 16 and three lines needed gives 24 + 48 - 16 = 56.
    groesse.setHeight(groesse.height() + hoehe - mass.height());
    return groesse;
}

bool listen_kopf::viewportEvent(QEvent* ereignis)
{
    // A shortened heading shows its whole text, as a shortened cell does; a heading's own tool
    // tip is the header's.
    if (ereignis->type() == QEvent::ToolTip && model()) {
        const auto* frage = static_cast<QHelpEvent*>(ereignis);
        const int spalte = logicalIndexAt(frage->pos());
        if (spalte >= 0 && !model()->headerData(spalte, orientation(), Qt::ToolTipRole).isValid()) {
            const QString ganz = ueberschrift(spalte);
            if (!ganz.isEmpty() && gezeigter_text(spalte) != ganz) {
                const QRect bereich(sectionViewportPosition(spalte), 0, sectionSize(spalte), viewport()->height());
                QToolTip::showText(frage->globalPos(), ganz, viewport(), bereich);
                return true;
            }
        }
    }
    return QHeaderView::viewportEvent(ereignis);
}

void listen_kopf::paintSection(QPainter* maler, const QRect& rechteck, int spalte) const
{
    if (!rechteck.isValid())
        return;
    const QColor fuellung = m_fuellung.isValid() ? m_fuellung : QColor::fromRgb(zvf::my_fill_header_color.rgb());
    const QColor schrift = m_text.isValid() ? m_text : QColor::fromRgb(zvf::my_txt_header_color.rgb());
    // The pixel left around the heading's fill separates the headings in either scheme.
    const auto mische = [](int a, int b) { return (7 * a + 3 * b) / 10; };
    // Seven parts fill to three parts text, per channel: a fill of 0 with text of 255 gives 76.
    const QColor linie(mische(fuellung.red(), schrift.red()), mische(fuellung.green(), schrift.green()),
                       mische(fuellung.blue(), schrift.blue()));
    maler->save();
    maler->fillRect(rechteck, linie);
    maler->fillRect(rechteck.adjusted(1, 1, -1, -1), fuellung);

    if (const int pfeil_platz = pfeil_breite(spalte); pfeil_platz > 0) {
        QStyleOptionHeader opt;
        initStyleOption(&opt);
        opt.sortIndicator = sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown
                                                                       : QStyleOptionHeader::SortUp;
        const int pfeil = pfeil_platz - 4;
        opt.rect = QRect(rechteck.right() - pfeil - 4, rechteck.top() + (rechteck.height() - pfeil) / 2, pfeil, pfeil);
        opt.palette.setColor(QPalette::ButtonText, schrift);
        opt.palette.setColor(QPalette::WindowText, schrift);
        style()->drawPrimitive(QStyle::PE_IndicatorHeaderArrow, &opt, maler, this);
    }

    const QRect platz(rechteck.left() + k_links, rechteck.top(), text_platz(spalte, rechteck.width()), rechteck.height());
    maler->setPen(schrift);
    maler->setFont(font());
    // Keeps glyphs off the separating line and out of neighbouring headings; `restore` below lifts
    // the clip again.
    maler->setClipRect(rechteck.adjusted(1, 1, -1, -1));
    maler->drawText(platz, Qt::AlignLeft | Qt::AlignVCenter | (m_umbruch ? Qt::TextWordWrap : Qt::TextSingleLine),
                    gezeigter_text(spalte));
    maler->restore();
}

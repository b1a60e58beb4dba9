#include "ui/gemeinsam/zellen_delegat.h"

#include "core/listen_rollen.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/punkte_label.h"
#include "ui/gemeinsam/seitenfenster_zelle.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QToolTip>

#include <limits>

namespace zvf = zentrale_variablen_festlegungen;

namespace {

// The width the style draws a cell's text in: the text's rectangle less its margins. The style
// makes that rectangle no wider than the text, so it is asked with a text wider than the cell;
// `eine_zeile`: the width of one line also where the list wraps its texts.
int text_platz(const QStyleOptionViewItem& opt, bool eine_zeile = false)
{
    const QWidget* w = opt.widget;
    const QStyle* stil = w ? w->style() : QApplication::style();
    const int rand = zellen_delegat::text_rand(w, &opt);
    QStyleOptionViewItem breit(opt);
    if (eine_zeile)
        breit.features &= ~QStyleOptionViewItem::WrapText;
    if (!(breit.features & QStyleOptionViewItem::WrapText))
        breit.text = QString(opt.rect.width() / std::max(1, opt.fontMetrics.averageCharWidth()) + 2, u'W');
    return stil->subElementRect(QStyle::SE_ItemViewItemText, &breit, w).width() - 2 * rand;
}

// Of a text wider than `breite`, drawn from the left and cut at `breite`, the beginning that
// shows: twice as long as the first beginning that reaches that edge, so that the letters at the
// edge are drawn as in the whole text.
QString sichtbarer_anfang(const QString& text, const QFontMetrics& mass, int breite)
{
    // A text of several lines shows each of them.
    if (text.contains(u'\n') || text.contains(QChar::LineSeparator))
        return text;
    for (qsizetype n = 64; n < text.size(); n *= 2) {
        if (mass.horizontalAdvance(text.left(n)) > breite) {
            qsizetype ende = std::min(text.size(), 2 * n);
            if (ende < text.size() && text.at(ende - 1).isHighSurrogate())
                --ende;
            return text.left(ende);
        }
    }
    return text;
}

// The characters of a line whose width a size hint measures at most.
constexpr qsizetype k_gemessene_zeichen = 1000;

// `text` with each of its lines cut to its first `hoechstens` characters.
QString zeilen_anfaenge(const QString& text, qsizetype hoechstens)
{
    if (text.size() <= hoechstens)
        return text;
    QString kurz;
    bool erste = true;
    for (const QStringView zeile : QStringView(text).tokenize(u'\n')) {
        if (!erste)
            kurz += u'\n';
        erste = false;
        qsizetype n = std::min(zeile.size(), hoechstens);
        if (n < zeile.size() && zeile.at(n - 1).isHighSurrogate())
            --n;
        kurz += zeile.left(n);
    }
    return kurz;
}

// An amount or count: digits with group and decimal separators, perhaps a sign. The style would
// break it after a separator ("1." over "129.921") or clip its last digits.
bool ist_zahl(const QString& text)
{
    static const QRegularExpression muster(QStringLiteral("^[+\\-\u2212]?[0-9][0-9.,']*$"));
    return muster.match(text).hasMatch();
}

}

zellen_delegat::zellen_delegat(QObject* parent) : QStyledItemDelegate(parent) {}

int zellen_delegat::text_rand(const QWidget* liste, const QStyleOption* option)
{
    const QStyle* stil = liste ? liste->style() : QApplication::style();
    return stil->pixelMetric(QStyle::PM_FocusFrameHMargin, option, liste) + 1;
}

void zellen_delegat::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const auto* liste = qobject_cast<const listen_feld*>(parent());
    if (liste && !index.data(Qt::TextAlignmentRole).isValid())
        option->displayAlignment = liste->spalten_ausrichtung(index.column()) | Qt::AlignVCenter;
    if (m_seitenfenster) {
        // White on black where the model gives no colour; the painter shortens the text itself.
        if (const QVariant farbe = index.data(listen_rollen::k_textfarbe); farbe.isValid())
            option->palette.setColor(QPalette::Text, QColor::fromRgb(farbe.toUInt()));
        else if (!index.data(Qt::ForegroundRole).isValid())
            option->palette.setColor(QPalette::Text, Qt::white);
        return;
    }
    if (const QVariant farbe = index.data(listen_rollen::k_textfarbe); farbe.isValid()) {
        // A logic model's colour code; it holds for a selected row as well.
        option->palette.setColor(QPalette::Text, QColor::fromRgb(farbe.toUInt()));
        option->palette.setColor(QPalette::HighlightedText, QColor::fromRgb(farbe.toUInt()));
    } else if (!index.data(Qt::ForegroundRole).isValid() && !(option->state & QStyle::State_Selected)) {
        option->palette.setColor(QPalette::Text, QColor::fromRgb(zvf::my_text_color.rgb()));
    }
    if (auswahl_blau()) {
        // Pure blue with white text in every colour group: the list need not have the focus.
        option->palette.setColor(QPalette::Highlight, QColor(0, 0, 255));
        option->palette.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    }
    if (option->text.isEmpty() || option->rect.width() <= 0)
        return;
    const listen_feld::kuerzung* regel = liste ? liste->kuerzung_fuer(index.column()) : nullptr;
    const bool umbruch = option->features & QStyleOptionViewItem::WrapText;
    const int platz = text_platz(*option);
    const QFontMetrics& mass = option->fontMetrics;
    // A cell may hold a whole journal line of tens of thousands of characters: its texts are
    // measured only as far as the cell decides, and no more of them is drawn than it shows.
    if (regel) {
        // The owner's rule replaces the ".." in this column.
        option->textElideMode = Qt::ElideNone;
        // A text that fits stays as it is; what the rule leaves is measured once more.
        if (!listen_feld::mindestens_so_breit(option->text, mass, platz + 1))
            return;
        option->text = (*regel)(option->text, mass.horizontalAdvance(option->text), std::max(0, platz));
        if (!listen_feld::mindestens_so_breit(option->text, mass, platz + 1))
            return;
        // Still too wide: cut at the cell's edge, a number would read as another ("2.3-1" for
        // "2.3-16"); it ends in ".." as every other shortened text.
        option->text = listen_feld::mit_punkten(option->text, mass, platz);
        return;
    } else if (!umbruch && option->textElideMode == Qt::ElideRight) {
        // Not the toolkit's "…": the lists cut a text that reaches the cell's edge to a beginning
        // and "..". (A list that keeps a text's end or middle asks for it with its elide mode.)
        option->textElideMode = Qt::ElideNone;
        if (!listen_feld::mindestens_so_breit(option->text, mass, platz))
            return;
        // Blanks around a text only pad it (a flag " D " centred in its narrow column): where the
        // text fits without them, it shows so.
        const QString kern = option->text.trimmed();
        if (kern.size() < option->text.size() && !listen_feld::mindestens_so_breit(kern, mass, platz))
            option->text = kern;
        else
            option->text = listen_feld::mit_punkten(option->text, mass, platz);
        return;
    } else if (!umbruch && option->textElideMode == Qt::ElideMiddle) {
        // A list that keeps a text's beginning and end (a folder's paths) loses its middle to
        // "..", as every other shortened text does, not to the toolkit's "…".
        option->textElideMode = Qt::ElideNone;
        if (listen_feld::mindestens_so_breit(option->text, mass, platz))
            option->text = mitte_mit_punkten_wo_zu_breit(option->text, mass, platz);
        return;
    } else if (option->textElideMode == Qt::ElideRight && ist_zahl(option->text)) {
        // In a list that wraps, so is a number too wide for one line: never wrapped or clipped.
        const int zeile = text_platz(*option, true);
        const int breite = mass.horizontalAdvance(option->text);
        if (breite >= zeile) {
            option->textElideMode = Qt::ElideNone;
            option->text = listen_feld::mit_punkten(option->text, mass, zeile);
            return;
        }
        if (breite <= platz)
            return;
    } else if (!listen_feld::mindestens_so_breit(option->text, mass, platz + 1)) {
        return;
    }
    // Here the text is wider than its cell. Without shortening a right-aligned text that does not
    // fit shows its beginning.
    if (option->displayAlignment & Qt::AlignRight)
        option->displayAlignment = (option->displayAlignment & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft;
    // A line drawn from the cell's left edge and cut by its right edge: the rest is never seen.
    const bool von_links = !(option->displayAlignment & (Qt::AlignRight | Qt::AlignHCenter | Qt::AlignJustify));
    if (!umbruch && option->textElideMode == Qt::ElideNone && von_links)
        option->text = sichtbarer_anfang(option->text, mass, platz);
}

listen_feld::gitter_art zellen_delegat::zeilen_gitter() const
{
    if (const auto* liste = qobject_cast<const listen_feld*>(parent()))
        return liste->gitter();
    return m_linien ? listen_feld::gitter_art::beide : listen_feld::gitter_art::keins;
}

bool zellen_delegat::auswahl_blau() const
{
    if (const auto* liste = qobject_cast<const listen_feld*>(parent()))
        return liste->auswahl_farbe() == listen_feld::auswahl_art::blau;
    return m_blau;
}

QWidget* zellen_delegat::createEditor(QWidget* eltern, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* liste = qobject_cast<const listen_feld*>(parent());
    if (!liste || !liste->mehrzeilig_bearbeitbar())
        return QStyledItemDelegate::createEditor(eltern, option, index);
    auto* feld = new QPlainTextEdit(eltern);
    feld->setFrameShape(QFrame::NoFrame);
    feld->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    feld->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    feld->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return feld;
}

QSize zellen_delegat::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (const QVariant fest = index.data(Qt::SizeHintRole); fest.isValid())
        return fest.toSize();
    // The side windows' rows: the text's own height, the grid line in the text's room.
    if (m_seitenfenster)
        return QStyledItemDelegate::sizeHint(option, index);
    QStyleOptionViewItem opt(option);
    const auto* liste = qobject_cast<const listen_feld*>(parent());
    const bool umbruch = opt.features & QStyleOptionViewItem::WrapText;
    // The size a text needs is that of the whole text: without a cell to fit, nothing is cut.
    if (!umbruch)
        opt.rect = QRect();
    else if (liste && liste->zeilen_nach_text())
        // The view asks without the cell's width; the text wraps at its column's.
        opt.rect = QRect(0, 0, std::max(1, liste->zellen_breite(index)), 1);
    initStyleOption(&opt, index);
    // On one line a text is as high however long it is: of a journal line of 50,000 characters
    // only a beginning wider than any screen is measured.
    if (!umbruch)
        opt.text = zeilen_anfaenge(opt.text, k_gemessene_zeichen);
    const QWidget* w = opt.widget;
    QSize groesse = (w ? w->style() : QApplication::style())->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), w);
    if (zeilen_gitter() == listen_feld::gitter_art::beide)
        groesse.rheight() += 1;
    if (liste && liste->wachsende_zeilen())
        groesse.setHeight(std::max(groesse.height(), liste->zeilen_hoehe()));
    return groesse;
}

bool zellen_delegat::helpEvent(QHelpEvent* ereignis, QAbstractItemView* ansicht, const QStyleOptionViewItem& option,
                               const QModelIndex& index)
{
    if (ereignis && ansicht && ereignis->type() == QEvent::ToolTip && index.isValid()
        && !index.data(Qt::ToolTipRole).isValid() && m_seitenfenster) {
        const QString ganz = index.data(Qt::DisplayRole).toString();
        if (!ganz.isEmpty() && ganz.size() <= k_gemessene_zeichen && seitenfenster_text(option, index) != ganz) {
            QToolTip::showText(ereignis->globalPos(), ganz, ansicht->viewport(), option.rect);
            return true;
        }
    } else if (ereignis && ansicht && ereignis->type() == QEvent::ToolTip && index.isValid()
        && !index.data(Qt::ToolTipRole).isValid()) {
        const QString ganz = index.data(Qt::DisplayRole).toString();
        // An amount always; a text as long as a tool tip can show it on one line.
        if (!ganz.isEmpty() && (ist_zahl(ganz) || ganz.size() <= k_gemessene_zeichen)) {
            // What the cell draws at its width now, as the painter shortens it; a text the list
            // does not shorten is cut by the cell's edge where it is wider than its room.
            QStyleOptionViewItem opt(option);
            initStyleOption(&opt, index);
            const bool umbruch = opt.features & QStyleOptionViewItem::WrapText;
            const bool gekuerzt = opt.text != ganz
                || (!umbruch && listen_feld::mindestens_so_breit(ganz, opt.fontMetrics, text_platz(opt) + 1));
            if (gekuerzt) {
                QToolTip::showText(ereignis->globalPos(), ganz, ansicht->viewport(), option.rect);
                return true;
            }
        }
    }
    return QStyledItemDelegate::helpEvent(ereignis, ansicht, option, index);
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

QString zellen_delegat::seitenfenster_text(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    return seitenfenster_gezeigter_text(opt.text, opt.fontMetrics, opt.rect.width());
}

void zellen_delegat::seitenfenster_malen(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    maler->save();
    const QVariant fuellung = index.data(listen_rollen::k_fuellfarbe);
    maler->fillRect(opt.rect, fuellung.isValid() ? QColor::fromRgb(fuellung.toUInt())
                              : opt.backgroundBrush.style() != Qt::NoBrush ? opt.backgroundBrush
                                                                          : QBrush(Qt::black));
    maler->setPen(opt.palette.color(QPalette::Text));
    maler->setFont(opt.font);
    seitenfenster_zellen_text(maler, opt.rect, opt.text, opt.displayAlignment & Qt::AlignRight);
    const listen_feld::gitter_art gitter = zeilen_gitter();
    if (gitter != listen_feld::gitter_art::keins) {
        maler->setPen(opt.palette.color(QPalette::Mid));
        maler->drawLine(opt.rect.topRight(), opt.rect.bottomRight());
        if (gitter == listen_feld::gitter_art::beide)
            maler->drawLine(opt.rect.bottomLeft(), opt.rect.bottomRight());
    }
    maler->restore();
}

void zellen_delegat::paint(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (m_seitenfenster) {
        seitenfenster_malen(maler, option, index);
        return;
    }
    auto* liste = qobject_cast<listen_feld*>(parent());
    QStyleOptionViewItem opt(option);
    if (liste && !liste->auswahl_sichtbar())
        opt.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    if ((opt.state & QStyle::State_Selected) && auswahl_blau())
        maler->fillRect(opt.rect, QColor(0, 0, 255));
    else if (const QVariant fuellung = index.data(listen_rollen::k_fuellfarbe); fuellung.isValid())
        maler->fillRect(opt.rect, QColor::fromRgb(fuellung.toUInt()));
    else if (!index.data(Qt::BackgroundRole).isValid() && !(opt.state & QStyle::State_Selected))
        maler->fillRect(opt.rect, QColor::fromRgb(zvf::my_fill_color.rgb()));
    // A selected cell shows the list's highlight colour as it stands: the style's focus frame
    // would shade it (a fixed blue only nearly blue), and the selection already shows where the
    // user is.
    // A table in the scheme (outside the program's lists) fills each cell wholly, chosen or not:
    // its current cell shows no focus frame or tint either.
    if ((opt.state & QStyle::State_Selected) || (!liste && m_blau))
        opt.state &= ~QStyle::State_HasFocus;
    const listen_feld::gitter_art gitter = zeilen_gitter();
    {
        // The grid line has a pixel row of its own below the text (the row is one higher for
        // it): drawn over the text's last row, it would hide an underscore ("$Codex_Ent_").
        QStyleOptionViewItem text_opt(opt);
        if (gitter == listen_feld::gitter_art::beide)
            text_opt.rect.setBottom(text_opt.rect.bottom() - 1);
        QStyledItemDelegate::paint(maler, text_opt, index);
    }
    if (gitter != listen_feld::gitter_art::keins) {
        maler->save();
        maler->setPen(opt.palette.color(QPalette::Mid));
        maler->drawLine(opt.rect.topRight(), opt.rect.bottomRight());
        if (gitter == listen_feld::gitter_art::beide)
            maler->drawLine(opt.rect.bottomLeft(), opt.rect.bottomRight());
        maler->restore();
    }
    if (liste && liste->wachsende_zeilen())
        liste->braucht_zeilen_hoehe(benoetigte_hoehe(opt, index));
}

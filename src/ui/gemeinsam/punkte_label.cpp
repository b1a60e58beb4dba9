#include "ui/gemeinsam/punkte_label.h"

#include "ui/gemeinsam/listen_feld.h"

#include <QHelpEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

// Whether `text` shows whole in `platz` pixels: its last letter's ink ends within the room.
bool passt_ganz(const QString& text, const QFontMetrics& mass, int platz)
{
    return text.isEmpty() || mass.horizontalAdvance(text) - mass.rightBearing(text.back()) <= platz;
}

}

QString mit_punkten_wo_zu_breit(const QString& text, const QFontMetrics& mass, int platz)
{
    return passt_ganz(text, mass, platz) ? text : listen_feld::mit_punkten(text, mass, platz);
}

QString mitte_mit_punkten_wo_zu_breit(const QString& text, const QFontMetrics& mass, int platz)
{
    if (passt_ganz(text, mass, platz))
        return text;
    const QString punkte = QStringLiteral("..");
    // `n` letters kept in all, one more at the beginning than at the end where `n` is odd; no
    // half of a surrogate pair on either side of the dots.
    const auto gekuerzt = [&](qsizetype n) {
        qsizetype vorn = n - n / 2;
        qsizetype hinten = n / 2;
        if (vorn > 0 && text.at(vorn - 1).isHighSurrogate())
            --vorn;
        if (hinten > 0 && text.at(text.size() - hinten).isLowSurrogate())
            --hinten;
        return text.left(vorn) + punkte + text.right(hinten);
    };
    // As at the end: ".." alone where nothing else fits, and at least two letters fewer than the
    // text. Each letter more is a letter wider, so the longest that fits is found by halving.
    qsizetype passend = 0;
    qsizetype zu_breit = std::max<qsizetype>(text.size() - 1, 1);
    while (zu_breit - passend > 1) {
        const qsizetype mitte = passend + (zu_breit - passend) / 2;
        (mass.horizontalAdvance(gekuerzt(mitte)) < platz ? passend : zu_breit) = mitte;
    }
    return gekuerzt(passend);
}

QString mit_gekuerztem_pfad(const QString& text, const QFontMetrics& mass, int platz)
{
    if (passt_ganz(text, mass, platz))
        return text;
    // A path begins with a drive, a share or a slash at the start of a word (or after a quote or
    // bracket) and runs over blanks as far as words with a separator follow ("Saved Games/Frontier
    // Developments/…", "Program Files (x86)\\Steam\\…"), at most two words without one between.
    static const QRegularExpression pfad_muster(QStringLiteral(
        "(?:^|(?<=[\\s\"'(\\x{201e}\\x{201c}]))(?:[A-Za-z]:[\\\\/]|\\\\\\\\|~?/)[^\\s\"]*"
        "(?:(?:\\s+[^\\s\"/\\\\]+){0,2}\\s+[^\\s\"/\\\\]*[/\\\\][^\\s\"]*)*"));
    const QRegularExpressionMatch treffer = pfad_muster.match(text);
    if (!treffer.hasMatch())
        return mit_punkten_wo_zu_breit(text, mass, platz);
    const QString vorn = text.left(treffer.capturedStart());
    const QString pfad = treffer.captured();
    const QString hinten = text.mid(treffer.capturedEnd());
    // The path's last part with the separator before it, kept whole.
    const qsizetype trenner = std::max(pfad.lastIndexOf(u'/', pfad.size() - 2), pfad.lastIndexOf(u'\\', pfad.size() - 2));
    const QString ende = trenner > 0 ? pfad.mid(trenner) : pfad;
    const QString punkte = QStringLiteral("..");
    // The path gives way first, down to half the room beside the message; a longer text after it
    // gives way then, at its end, so that neither is left as only "..".
    const int neben_vorn = platz - mass.horizontalAdvance(vorn);
    const int rest = std::max(neben_vorn - mass.horizontalAdvance(hinten),
                              std::min(mass.horizontalAdvance(pfad), neben_vorn / 2));
    QString kurz = mitte_mit_punkten_wo_zu_breit(pfad, mass, rest);
    if (!kurz.endsWith(ende)) {
        // The middle of the path alone gives way: as much of its beginning as fits before the
        // file's name, at least ".." before it.
        const QString anfang = pfad.left(pfad.size() - ende.size());
        const int vor_ende = rest - mass.horizontalAdvance(ende);
        kurz = (vor_ende > mass.horizontalAdvance(punkte) ? listen_feld::mit_punkten(anfang, mass, vor_ende) : punkte) + ende;
    }
    // What does not fit even so (the words after the path, then the path's end) gives way at the end.
    return mit_punkten_wo_zu_breit(vorn + kurz + hinten, mass, platz);
}

QString mit_ganzem_betrag(const QString& text, const QFontMetrics& mass, int platz)
{
    const auto passt = [&](const QString& t) { return passt_ganz(t, mass, platz); };
    if (passt(text))
        return text;
    // The amount is the longest number, with its separators (a value range's dash among them) and
    // the unit where one follows; the count before it ("46 Syst.") is shorter.
    static const QRegularExpression betrag_muster(
        QStringLiteral("(-?\\d(?:[\\d.,'\\x{00a0}\\x{202f}-]*\\d)?)(?:\\s?M?cr\\b)?"));
    QRegularExpressionMatch treffer;
    for (auto alle = betrag_muster.globalMatch(text); alle.hasNext();) {
        const QRegularExpressionMatch m = alle.next();
        if (!treffer.hasMatch() || m.capturedLength(1) > treffer.capturedLength(1))
            treffer = m;
    }
    if (!treffer.hasMatch())
        return mit_punkten_wo_zu_breit(text, mass, platz);
    const QString betrag = treffer.captured();
    const QString vorn = text.left(treffer.capturedStart());
    // What follows gives way: the beginning and the amount whole, then as much as fits of the rest.
    const QString am_ende = mit_punkten_wo_zu_breit(text, mass, platz);
    if (am_ende.size() >= treffer.capturedEnd() + 2 && am_ende.startsWith(vorn + betrag))
        return am_ende;
    if (passt(vorn + betrag))
        return vorn + betrag;
    // Then what stands before: its beginning as far as it fits beside the amount.
    const QString luecke = QStringLiteral(" ");
    const QString wort = vorn.trimmed();
    if (!wort.isEmpty()) {
        const int rest = platz - mass.horizontalAdvance(luecke + betrag);
        if (rest > mass.horizontalAdvance(QStringLiteral(".."))) {
            const QString kurz = listen_feld::mit_punkten(wort, mass, rest);
            // Only a beginning that keeps its first word whole (a count) is worth the room: a count
            // cut short would read as another number.
            const qsizetype erstes_wort = wort.indexOf(u' ') < 0 ? wort.size() : wort.indexOf(u' ');
            if (kurz.size() - 2 >= erstes_wort && passt(kurz + luecke + betrag))
                return kurz + luecke + betrag;
        }
    }
    if (passt(betrag))
        return betrag;
    return am_ende;
}

void betrag_ganz_halten(QLabel* label)
{
    if (auto* l = qobject_cast<punkte_label*>(label))
        l->setze_betrag_ganz(true);
}

punkte_label::punkte_label(QWidget* parent) : QLabel(parent) {}

int punkte_label::einzug() const
{
    // A framed label without an indent of its own keeps half an "x" from the side it is aligned to.
    const int e = indent();
    return e >= 0 ? e : (frameWidth() > 0 ? fontMetrics().horizontalAdvance(u'x') / 2 : 0);
}

int punkte_label::text_platz() const
{
    const QString t = text();
    if (t.isEmpty() || wordWrap() || t.contains(u'\n') || !pixmap().isNull() || textFormat() == Qt::RichText
        || (textFormat() == Qt::AutoText && Qt::mightBeRichText(t)))
        return -1;
    // The room the label draws its text in: its contents less the margin, and less the indent
    // where the text stands at one side.
    const Qt::Alignment a = QStyle::visualAlignment(layoutDirection(), alignment());
    return contentsRect().width() - 2 * margin() - ((a & Qt::AlignHCenter) ? 0 : einzug());
}

int punkte_label::ganze_breite() const
{
    const int platz = text_platz();
    if (platz < 0)
        return width();
    const QString t = text();
    const QFontMetrics fm = fontMetrics();
    return width() - platz + fm.horizontalAdvance(t) - fm.rightBearing(t.back());
}

QFont punkte_label::gezeigte_schrift() const
{
    const int platz = text_platz();
    const QString t = text();
    if (!m_ganz_verkleinert || platz < 0 || passt_ganz(t, fontMetrics(), platz))
        return font();
    // The largest size in quarter points, from the share the room gives down, that holds it.
    QFont f = font();
    const qreal groesse = f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize();
    const bool in_punkten = f.pointSizeF() > 0;
    const int breite = std::max(fontMetrics().horizontalAdvance(t), 1);
    for (qreal g = std::floor(groesse * platz / breite * 4) / 4; g >= groesse / 2; g -= 0.25) {
        if (in_punkten)
            f.setPointSizeF(g);
        else
            f.setPixelSize(std::max(1, int(g)));
        if (passt_ganz(t, QFontMetrics(f), platz))
            return f;
    }
    return font();
}

QString punkte_label::gezeigter_text() const
{
    const int platz = text_platz();
    const QString t = text();
    if (platz < 0)
        return t;
    if (m_ganz_verkleinert)
        return mit_punkten_wo_zu_breit(t, QFontMetrics(gezeigte_schrift()), platz);
    if (m_mitte_kuerzen)
        return mitte_mit_punkten_wo_zu_breit(t, fontMetrics(), platz);
    if (m_betrag_ganz)
        return mit_ganzem_betrag(t, fontMetrics(), platz);
    if (m_pfad_kuerzen)
        return mit_gekuerztem_pfad(t, fontMetrics(), platz);
    return mit_punkten_wo_zu_breit(t, fontMetrics(), platz);
}

void punkte_label::setze_mitte_kuerzen(bool mitte)
{
    m_mitte_kuerzen = mitte;
    update();
}

void punkte_label::setze_pfad_kuerzen(bool pfad)
{
    m_pfad_kuerzen = pfad;
    update();
}

void punkte_label::setze_betrag_ganz(bool ganz)
{
    m_betrag_ganz = ganz;
    update();
}

void punkte_label::setze_ganz_verkleinert(bool ganz)
{
    m_ganz_verkleinert = ganz;
    update();
}

void punkte_label::paintEvent(QPaintEvent* ereignis)
{
    const QString gezeigt = gezeigter_text();
    const QFont schrift = gezeigte_schrift();
    if (gezeigt == text() && schrift == font()) {
        QLabel::paintEvent(ereignis);
        return;
    }
    // Drawn as the label draws a plain text, with the shortened one or the smaller font, which
    // fits its room.
    QPainter maler(this);
    maler.setFont(schrift);
    drawFrame(&maler);
    const int m = margin();
    QRect raum = contentsRect().adjusted(m, m, -m, -m);
    const Qt::Alignment a = QStyle::visualAlignment(layoutDirection(), alignment());
    if (a & Qt::AlignRight)
        raum.setRight(raum.right() - einzug());
    else if (!(a & Qt::AlignHCenter))
        raum.setLeft(raum.left() + einzug());
    style()->drawItemText(&maler, raum, int(a), palette(), isEnabled(), gezeigt, foregroundRole());
}

bool punkte_label::event(QEvent* ereignis)
{
    if (ereignis->type() == QEvent::ToolTip && toolTip().isEmpty() && gekuerzt()) {
        QToolTip::showText(static_cast<QHelpEvent*>(ereignis)->globalPos(), text(), this);
        return true;
    }
    return QLabel::event(ereignis);
}

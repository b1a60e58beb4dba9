/*
 * Keeps a row of checkable buttons whose group ids, widths and whole captions share one index.
 * Adding a segment, setting or sharing widths, resizing and a new font all end in `ordne_an`,
 * which places the buttons side by side and has each caption fitted to its button. A press travels
 * from the group's `idClicked` to the signal `gedrueckt`, while `toggled` recolours a button
 * however its state changed. A resize leaves the widths themselves as they are; spreading them
 * over a new control width takes a call of `passe_an`.
 */
#include "ui/gemeinsam/segment_knopf.h"

#include "ui/gemeinsam/punkte_label.h"

#include <QButtonGroup>
#include <QEvent>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace {

// The room a push button's style leaves its caption: its margins and frame on both sides.
int rand(const QPushButton* k)
{
    return 2 * (k->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, k)
                + k->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, k));
}

}

QList<int> breiten_nach_bedarf(QList<int> breiten, const QList<int>& bedarf)
{
    if (bedarf.size() != breiten.size())
        return breiten;
    for (qsizetype i = 0; i < breiten.size(); ++i) {
        while (breiten[i] < bedarf[i]) {
            // The segment with the most room beyond its own caption gives first.
            qsizetype geber = -1;
            for (qsizetype j = 0; j < breiten.size(); ++j)
                if (j != i && breiten[j] > bedarf[j] && (geber < 0 || breiten[j] - bedarf[j] > breiten[geber] - bedarf[geber]))
                    geber = j;
            if (geber < 0)
                break;
            // Each pass either meets the need or brings the giver down to its own, so the loop
            // ends. Widths 50, 100, 80 with needs 95, 60, 75: the second gives its 40 to spare,
            // then the third its 5, which leaves 95, 60, 75.
            const int gabe = std::min(bedarf[i] - breiten[i], breiten[geber] - bedarf[geber]);
            breiten[i] += gabe;
            breiten[geber] -= gabe;
        }
    }
    return breiten;
}

segment_knopf::segment_knopf(QWidget* parent) : QWidget(parent), m_gruppe(new QButtonGroup(this))
{
    m_gruppe->setExclusive(true);
    connect(m_gruppe, &QButtonGroup::idClicked, this, &segment_knopf::gedrueckt);
}

void segment_knopf::fuege_segment_hinzu(const QString& text, int breite)
{
    auto* knopf = new QPushButton(text, this);
    knopf->setCheckable(true);
    knopf->setFocusPolicy(Qt::NoFocus);
    // Takes the control's name as it is now, so that name has to be set before segments are added.
    knopf->setObjectName(objectName() + QStringLiteral("_segment_") + QString::number(m_breiten.size()));
    // The id is the count before the append below, so ids start at 0 and match the indices of both
    // lists.
    m_gruppe->addButton(knopf, int(m_breiten.size()));
    connect(knopf, &QAbstractButton::toggled, this, [this, knopf] { faerbe(knopf); });
    m_breiten.append(breite);
    m_texte.append(text);
    // The first segment starts out selected; `toggled` is already connected, so it is coloured
    // too.
    if (m_breiten.size() == 1)
        knopf->setChecked(true);
    // A child added to a parent that is already visible stays hidden until it is shown.
    knopf->show();
    ordne_an();
}

void segment_knopf::passe_an()
{
    if (m_breiten.isEmpty())
        return;
    const int n = int(m_breiten.size());
    // The last segment takes the remainder: a width of 100 over three segments gives 33, 33, 34.
    for (int i = 0; i < n; ++i)
        m_breiten[i] = width() / n + (i == n - 1 ? width() % n : 0);
    ordne_an();
}

int segment_knopf::anzahl() const { return int(m_breiten.size()); }

QString segment_knopf::segment_text(int index) const
{
    return m_texte.value(index);
}

void segment_knopf::setze_segment_text(int index, const QString& text)
{
    if (index < 0 || index >= m_texte.size())
        return;
    m_texte[index] = text;
    beschrifte(index);
}

int segment_knopf::segment_breite(int index) const { return m_breiten.value(index, 0); }

void segment_knopf::setze_segment_breite(int index, int breite)
{
    if (index < 0 || index >= m_breiten.size())
        return;
    m_breiten[index] = breite;
    ordne_an();
}

int segment_knopf::ganze_breite(int index) const
{
    const QPushButton* k = segment(index);
    if (!k)
        return 0;
    // Measured on the stored caption, since the button's own text may already be shortened.
    const QString& ganz = m_texte.at(index);
    const QFontMetrics fm = k->fontMetrics();
    // A last letter leaning beyond its advance has a negative right bearing, which makes the ink
    // wider than the advance. An empty caption has no last letter to ask.
    const int tinte = ganz.isEmpty() ? 0 : fm.horizontalAdvance(ganz) - fm.rightBearing(ganz.back());
    return tinte + rand(k);
}

void segment_knopf::teile_nach_bedarf()
{
    QList<int> bedarf;
    for (int i = 0; i < m_breiten.size(); ++i)
        bedarf << ganze_breite(i);
    m_breiten = breiten_nach_bedarf(m_breiten, bedarf);
    ordne_an();
}

int segment_knopf::gewaehlt() const { return m_gruppe->checkedId(); }

void segment_knopf::setze_gewaehlt(int index)
{
    if (QPushButton* k = segment(index)) {
        // Checking by program emits `toggled` but not `idClicked`, so no `gedrueckt` goes out.
        k->setChecked(true);
        return;
    }
    // Any other index without a segment leaves the selection alone.
    if (index != -1)
        return;
    // An exclusive group never lets its last checked button go.
    if (QAbstractButton* k = m_gruppe->checkedButton()) {
        m_gruppe->setExclusive(false);
        k->setChecked(false);
        m_gruppe->setExclusive(true);
    }
}

QPushButton* segment_knopf::segment(int index) const
{
    return qobject_cast<QPushButton*>(m_gruppe->button(index));
}

void segment_knopf::resizeEvent(QResizeEvent*) { ordne_an(); }

void segment_knopf::changeEvent(QEvent* ereignis)
{
    QWidget::changeEvent(ereignis);
    // A scheme changed while the program runs: the chosen segment takes the new colours.
    if (ereignis->type() == QEvent::PaletteChange)
        for (QAbstractButton* k : m_gruppe->buttons())
            faerbe(k);
    // Another font: the captions are fitted to their buttons again.
    if (ereignis->type() == QEvent::FontChange)
        ordne_an();
}

void segment_knopf::faerbe(QAbstractButton* knopf)
{
    if (!knopf)
        return;
    if (!knopf->isChecked()) {
        // An empty palette: the segment draws in the colours of the control again.
        knopf->setPalette(QPalette());
        return;
    }
    // The style draws a pressed button only a shade darker than the others, which a dark scheme
    // hardly tells apart: the chosen segment stands in the scheme's selection colours.
    const QPalette eigene = palette();
    QPalette p;
    // The disabled group is not set here, so a disabled segment does not take the selection
    // colours.
    for (const auto gruppe : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(gruppe, QPalette::Button, eigene.color(gruppe, QPalette::Highlight));
        p.setColor(gruppe, QPalette::ButtonText, eigene.color(gruppe, QPalette::HighlightedText));
    }
    knopf->setPalette(p);
}

void segment_knopf::ordne_an()
{
    int x = 0;
    for (int i = 0; i < m_breiten.size(); ++i) {
        if (QPushButton* k = segment(i))
            k->setGeometry(x, 0, m_breiten[i], height());
        // Comes after the geometry, because the caption is fitted to the button's current width.
        beschrifte(i);
        x += m_breiten[i];
    }
}

void segment_knopf::beschrifte(int index)
{
    QPushButton* k = segment(index);
    if (!k)
        return;
    const QString& ganz = m_texte.at(index);
    const QString gezeigt = mit_punkten_wo_zu_breit(ganz, k->fontMetrics(), k->width() - rand(k));
    if (k->text() != gezeigt)
        k->setText(gezeigt);
    k->setToolTip(gezeigt == ganz ? QString() : ganz);
}

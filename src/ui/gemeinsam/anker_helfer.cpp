/*
 * Keeps the controls of a window with their scaled design rectangles and, when the root widget is
 * resized, moves or stretches each by the difference between its parent's present size and design
 * size. The list is worked through in the order of adding, so a parent must be added before its
 * children.
 */
#include "ui/gemeinsam/anker_helfer.h"

#include "ui/gemeinsam/massstab.h"

#include <QEvent>

anker_helfer::anker_helfer(QWidget* wurzel) : QObject(wurzel), m_wurzel(wurzel)
{
    wurzel->installEventFilter(this);
}

void anker_helfer::fuege_hinzu(QWidget* element, const QRect& relativ, const QSize& eltern_entwurf, QStringView anker,
                              QPoint eltern_ursprung)
{
    // Scaled in window coordinates: the parent's edges and the control's edges are then the same
    // scaled values wherever they coincide at the design font.
    const QRect eltern = massstab::px(QRect(eltern_ursprung, eltern_entwurf));
    const QRect im_fenster = massstab::px(relativ.translated(eltern_ursprung));
    eintrag e{element, im_fenster.translated(-eltern.topLeft()), eltern.size()};
    const auto hat = [&](char16_t c) { return anker.contains(QChar(c), Qt::CaseInsensitive); };
    // Naming any edge drops the default: "R" alone clears left and top, so the control moves with
    // the right edge. A text without these letters keeps left and top.
    if (hat(u'L') || hat(u'T') || hat(u'R') || hat(u'B')) {
        e.links = hat(u'L');
        e.oben = hat(u'T');
        e.rechts = hat(u'R');
        e.unten = hat(u'B');
    }
    m_eintraege.append(e);
    element->setGeometry(e.relativ);
}

void anker_helfer::ersetze(QWidget* alt, QWidget* neu)
{
    for (eintrag& e : m_eintraege) {
        if (e.element == alt) {
            e.element = neu;
            neu->setGeometry(e.relativ);
        }
    }
}

void anker_helfer::wende_an()
{
    for (const eintrag& e : std::as_const(m_eintraege)) {
        QWidget* w = e.element;
        if (!w || !w->parentWidget())
            continue;
        const QSize eltern = w->parentWidget()->size();
        // With a parent grown from 400 to 460 wide, dx is 60: "LR" widens the control by 60, "R"
        // alone shifts it by 60, "L" alone leaves it.
        const int dx = eltern.width() - e.eltern_entwurf.width();
        const int dy = eltern.height() - e.eltern_entwurf.height();
        QRect r = e.relativ;
        if (e.rechts && e.links)
            r.setWidth(r.width() + dx);
        else if (e.rechts)
            r.translate(dx, 0);
        if (e.unten && e.oben)
            r.setHeight(r.height() + dy);
        else if (e.unten)
            r.translate(0, dy);
        if (w->geometry() != r)
            w->setGeometry(r);
    }
    emit angewendet();
}

bool anker_helfer::eventFilter(QObject* ziel, QEvent* ereignis)
{
    if (ziel == m_wurzel && ereignis->type() == QEvent::Resize)
        wende_an();
    return QObject::eventFilter(ziel, ereignis);
}

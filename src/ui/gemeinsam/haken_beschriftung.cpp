#include "ui/gemeinsam/haken_beschriftung.h"

#include <QCheckBox>
#include <QEnterEvent>
#include <QMouseEvent>

haken_beschriftung::haken_beschriftung(QWidget* parent) : QLabel(parent) {}

void haken_beschriftung::verbinde(QAbstractButton* box)
{
    if (m_box)
        m_box->removeEventFilter(this);
    m_box = box;
    m_box_objekt = box;
    if (m_box)
        m_box->installEventFilter(this);
}

void haken_beschriftung::mousePressEvent(QMouseEvent* ereignis)
{
    if (ereignis->button() == Qt::LeftButton && isEnabled() && m_box && m_box->isEnabled()) {
        // A radio button that is on stays on: pressing its caption chooses it. A press on the
        // caption is the user's press on the box, reported as the box's click.
        if (!m_box->autoExclusive() || !m_box->isChecked())
            m_box->click();
        ereignis->accept();
        return;
    }
    QLabel::mousePressEvent(ereignis);
}

void haken_beschriftung::enterEvent(QEnterEvent* ereignis)
{
    hervorheben(true);
    QLabel::enterEvent(ereignis);
}

void haken_beschriftung::leaveEvent(QEvent* ereignis)
{
    hervorheben(false);
    QLabel::leaveEvent(ereignis);
}

bool haken_beschriftung::eventFilter(QObject* ziel, QEvent* ereignis)
{
    if (ziel == m_box_objekt) {
        if (ereignis->type() == QEvent::Enter)
            hervorheben(true);
        else if (ereignis->type() == QEvent::Leave)
            hervorheben(false);
    }
    return QLabel::eventFilter(ziel, ereignis);
}

void haken_beschriftung::hervorheben(bool an)
{
    if (an == m_hervorgehoben || (an && !isEnabled()))
        return;
    QPalette p = palette();
    if (an) {
        // The colour before the hover comes back on leaving: the scheme may have changed it.
        m_vorher = p.color(QPalette::WindowText);
        p.setColor(QPalette::WindowText, hover_farbe());
    } else {
        p.setColor(QPalette::WindowText, m_vorher);
    }
    setPalette(p);
    m_hervorgehoben = an;
}

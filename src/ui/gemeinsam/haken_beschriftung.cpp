#include "ui/gemeinsam/haken_beschriftung.h"

#include <QCheckBox>
#include <QEnterEvent>
#include <QMouseEvent>

haken_beschriftung::haken_beschriftung(QWidget* parent) : punkte_label(parent) {}

void haken_beschriftung::verbinde(QAbstractButton* box, bool hover_von_box)
{
    if (m_box)
        m_box->removeEventFilter(this);
    m_box = box;
    m_box_objekt = box;
    if (m_box && hover_von_box)
        m_box->installEventFilter(this);
}

void haken_beschriftung::setze_hover_auch_deaktiviert(bool ueber_sich, bool ueber_box)
{
    m_deaktiviert_ueber_sich = ueber_sich;
    m_deaktiviert_ueber_box = ueber_box;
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
    if (ereignis->button() == Qt::LeftButton && isEnabled() && m_box && m_schaltet_auch_aus && m_box->isCheckable()) {
        // A disabled box ignores clicks; its value changes all the same, and so does its change
        // handling run.
        m_box->setChecked(!m_box->isChecked());
        ereignis->accept();
        return;
    }
    punkte_label::mousePressEvent(ereignis);
}

void haken_beschriftung::enterEvent(QEnterEvent* ereignis)
{
    if (m_eigener_hover)
        hervorheben(true, false);
    punkte_label::enterEvent(ereignis);
}

void haken_beschriftung::leaveEvent(QEvent* ereignis)
{
    hervorheben(false, false);
    punkte_label::leaveEvent(ereignis);
}

bool haken_beschriftung::eventFilter(QObject* ziel, QEvent* ereignis)
{
    if (ziel == m_box_objekt) {
        if (ereignis->type() == QEvent::Enter)
            hervorheben(true, true);
        else if (ereignis->type() == QEvent::Leave)
            hervorheben(false, true);
    }
    return punkte_label::eventFilter(ziel, ereignis);
}

void haken_beschriftung::hervorheben(bool an, bool von_box)
{
    const bool erlaubt = isEnabled() || (von_box ? m_deaktiviert_ueber_box : m_deaktiviert_ueber_sich);
    if (an == m_hervorgehoben || (an && !erlaubt))
        return;
    QPalette p = palette();
    for (int g = 0; g < QPalette::NColorGroups; ++g) {
        const auto gruppe = QPalette::ColorGroup(g);
        if (an) {
            // The colours before the hover come back on leaving: the scheme may have changed them.
            m_vorher[g] = p.color(gruppe, QPalette::WindowText);
            p.setColor(gruppe, QPalette::WindowText, hover_farbe());
        } else {
            p.setColor(gruppe, QPalette::WindowText, m_vorher[g]);
        }
    }
    setPalette(p);
    m_hervorgehoben = an;
}

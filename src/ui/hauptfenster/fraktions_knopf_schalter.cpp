#include "ui/hauptfenster/fraktions_knopf_schalter.h"

#include <QAbstractButton>
#include <QMouseEvent>

fraktions_knopf_schalter::fraktions_knopf_schalter(QAbstractButton* knopf, bool& flag_button_test)
    : QObject(knopf)
    , m_knopf(knopf)
    , m_flag(flag_button_test)
{
    knopf->installEventFilter(this);
    if (QWidget* eltern = knopf->parentWidget())
        eltern->installEventFilter(this);
}

bool fraktions_knopf_schalter::eventFilter(QObject* ziel, QEvent* ereignis)
{
    if (!m_knopf)
        return false;
    const QEvent::Type art = ereignis->type();
    if (ziel == m_knopf && (art == QEvent::Enter || art == QEvent::Leave)) {
        m_flag = art == QEvent::Enter;
        return false;
    }
    if (art != QEvent::MouseButtonPress && art != QEvent::MouseButtonDblClick)
        return false;
    const auto* maus = static_cast<QMouseEvent*>(ereignis);
    // The parent sees the clicks the disabled button does not take: only those on the button.
    const bool auf_knopf = ziel == m_knopf
                           || (ziel == m_knopf->parentWidget() && m_knopf->geometry().contains(maus->position().toPoint()));
    if (!auf_knopf || !(maus->modifiers() & (Qt::ShiftModifier | Qt::AltModifier)))
        return false;
    m_flag = true;
    // The second click of a double click must not switch back, nor press the button.
    if (art == QEvent::MouseButtonPress)
        m_knopf->setEnabled(!m_knopf->isEnabled());
    return true;
}

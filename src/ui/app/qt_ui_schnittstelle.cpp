#include "ui/app/qt_ui_schnittstelle.h"

#include <QLabel>
#include <QTimer>

qt_ui_schnittstelle::qt_ui_schnittstelle()
{
    // The error line clears itself 30 seconds after its last text.
    m_loesche_fehleranzeige = new QTimer();
    m_loesche_fehleranzeige->setSingleShot(true);
    m_loesche_fehleranzeige->setInterval(30000);
    QObject::connect(m_loesche_fehleranzeige, &QTimer::timeout, [this] {
        if (m_fehlerzeile)
            m_fehlerzeile->clear();
    });
}

qt_ui_schnittstelle::~qt_ui_schnittstelle()
{
    delete m_loesche_fehleranzeige;
}

void qt_ui_schnittstelle::setze_fehlerzeile(QLabel* label) { m_fehlerzeile = label; }

void qt_ui_schnittstelle::setze_statuszeile(QLabel* label) { m_statuszeile = label; }

void qt_ui_schnittstelle::fehler_anzeige(const QString& text)
{
    if (!m_fehlerzeile)
        return;
    m_fehlerzeile->setText(text);
    m_loesche_fehleranzeige->start();
}

void qt_ui_schnittstelle::zeige_status(const QString& text)
{
    if (!m_statuszeile)
        return;
    m_statuszeile->setText(text);
    m_statuszeile->repaint();
}


/*
 * Paints the widget's area from its stored colours, corner and border width.
 */
#include "ui/gemeinsam/rechteck.h"

#include <QPainter>

rechteck::rechteck(QWidget* parent) : QWidget(parent) {}

void rechteck::setze_farben(const QColor& rand, const QColor& fuellung)
{
    m_rand = rand;
    m_fuellung = fuellung;
    update();
}

void rechteck::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    maler.setRenderHint(QPainter::Antialiasing, m_ecke > 0);
    const qreal halb = m_rand_breite / 2.0;
    // A pen is centred on its path, so the path moves in by half the border (0.5 at width 1),
    // keeping the stroke inside the widget.
    const QRectF flaeche = QRectF(rect()).adjusted(halb, halb, -halb, -halb);
    maler.setPen(m_rand_breite > 0 ? QPen(m_rand, m_rand_breite) : QPen(Qt::NoPen));
    maler.setBrush(m_fuellung);
    if (m_ecke > 0)
        maler.drawRoundedRect(flaeche, m_ecke / 2.0, m_ecke / 2.0);
    else
        maler.drawRect(flaeche);
}

/*
 * Couples a segment row and a page stack in both directions.
 */
#include "ui/gemeinsam/tab_leiste.h"

#include "ui/gemeinsam/segment_knopf.h"

#include <QStackedWidget>

tab_leiste::tab_leiste(QWidget* parent) : rechteck(parent) {}

void tab_leiste::verbinde(segment_knopf* knopf, QStackedWidget* seiten)
{
    m_knopf = knopf;
    m_seiten = seiten;
    connect(knopf, &segment_knopf::gedrueckt, seiten, &QStackedWidget::setCurrentIndex);
    // `setze_gewaehlt` emits no `gedrueckt`, so the two connections do not set each other off in a
    // circle.
    connect(seiten, &QStackedWidget::currentChanged, knopf, &segment_knopf::setze_gewaehlt);
    knopf->setze_gewaehlt(seiten->currentIndex());
}

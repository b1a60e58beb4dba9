#pragma once
// A home-made tab strip: the frame (this rectangle) holds a segmented button along its top edge
// and a page panel below it. Pressing a segment shows its page; whatever changes the page, the
// segment of the shown page becomes the selected one, so strip and pages always agree.

#include "ui/gemeinsam/rechteck.h"

class QStackedWidget;
class segment_knopf;

class tab_leiste : public rechteck {
    Q_OBJECT
public:
    explicit tab_leiste(QWidget* parent = nullptr);

    // Keeps `knopf` and `seiten` in step, both ways; the segment of the shown page is selected.
    void verbinde(segment_knopf* knopf, QStackedWidget* seiten);
    segment_knopf* knopf() const { return m_knopf; }
    QStackedWidget* seiten() const { return m_seiten; }

private:
    segment_knopf* m_knopf = nullptr;
    QStackedWidget* m_seiten = nullptr;
};

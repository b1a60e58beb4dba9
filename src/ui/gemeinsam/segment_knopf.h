#pragma once
// A row of segments of which one is selected at a time, as the top edge of a home-made tab strip.
// Each segment has a caption and a width; `passe_an` spreads the control's width over them. The
// chosen segment is drawn in the selection colours of the scheme, plain in light and dark alike.

#include <QStringList>
#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QPushButton;

// Widths `breiten` shared by the needs `bedarf` (one each, as many): a width below its need
// takes what it lacks from the widths above their own needs, the one with the most to spare
// first, never taking one below its need; the others keep their widths, and the sum stays. Where
// the room to spare does not cover what is lacking, it is all given and the rest stays short.
QList<int> breiten_nach_bedarf(QList<int> breiten, const QList<int>& bedarf);

class segment_knopf : public QWidget {
    Q_OBJECT
public:
    explicit segment_knopf(QWidget* parent = nullptr);

    void fuege_segment_hinzu(const QString& text, int breite);
    // Gives every segment the same share of the control's width.
    void passe_an();
    int anzahl() const;
    QString segment_text(int index) const;
    void setze_segment_text(int index, const QString& text);
    int segment_breite(int index) const;
    void setze_segment_breite(int index, int breite);
    // The width segment `index` needs to show its caption whole: the caption's ink and the room
    // its button's style keeps around it.
    int ganze_breite(int index) const;
    // Shares the segments' widths as they stand by what their captions need
    // (`breiten_nach_bedarf`): a caption that would end in ".." takes its room from the segments
    // that have more than their own captions need; where every caption fits, nothing changes.
    void teile_nach_bedarf();
    // The selected segment, -1 none.
    int gewaehlt() const;
    // Selects a segment without reporting a press; -1 selects none.
    void setze_gewaehlt(int index);
    QPushButton* segment(int index) const;

signals:
    // The user pressed segment `index` (counted from 0).
    void gedrueckt(int index);

protected:
    void resizeEvent(QResizeEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;

private:
    void ordne_an();
    // Segment `index`'s caption as it fits its button, the whole one in its tool tip where not.
    void beschrifte(int index);
    // The chosen segment in the scheme's selection colours, the others in the control's.
    void faerbe(QAbstractButton* knopf);

    QButtonGroup* m_gruppe;
    QList<int> m_breiten;
    // Each segment's whole caption; the button shows it shortened with ".." where it does not fit.
    QStringList m_texte;
};

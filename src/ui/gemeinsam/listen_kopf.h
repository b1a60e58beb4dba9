#pragma once
// The heading row of the program's lists, painted in the colour scheme as the lists' own heading
// painting does: each heading filled with `my_fill_header_color` one pixel in from its edges (the
// pixel around it a line between the headings), its text in `my_txt_header_color` four pixels
// from the left, ending in ".." where it is wider than its room; where the list asks for it, the
// headings wrap at their words instead and the row grows to the lines of the tallest. A heading
// shown shortened has its whole text as its tool tip. The style's heading (a gradient in some
// schemes) is not drawn. The sort mark shows only where the list asks for it.

#include <QHeaderView>

class listen_kopf : public QHeaderView {
    Q_OBJECT
public:
    explicit listen_kopf(QWidget* parent = nullptr);

    bool sortierpfeil() const { return m_pfeil; }
    void setze_sortierpfeil(bool an);
    // Colours of the list's own (a side window's black heading); invalid colours: the scheme's.
    void setze_farben(const QColor& fuellung, const QColor& text);
    // The width heading `spalte` needs to show whole (its margins included, no sort mark); for
    // headings that wrap, the width of its widest word.
    int text_bedarf(int spalte) const;
    // True: a heading wider than its room wraps at its words, 4 pixels from the left and 2 from
    // the right; only a word wider than the room ends in "..". The row is as high as the most
    // lines a heading needs at the widths the columns have.
    bool umbruch() const { return m_umbruch; }
    void setze_umbruch(bool an);
    // The heading as it is drawn at its column's width now.
    QString gezeigter_text(int spalte) const;

    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* maler, const QRect& rechteck, int spalte) const override;
    bool viewportEvent(QEvent* ereignis) override;

private:
    QString ueberschrift(int spalte) const;
    // The room beside the text that the sort mark takes, where it is drawn.
    int pfeil_breite(int spalte) const;
    // The room for the heading's text in a section `breite` pixels wide.
    int text_platz(int spalte, int breite) const;
    // The room left of and right of a heading's text.
    static constexpr int k_links = 4;
    static constexpr int k_rechts_frei = 6;
    static constexpr int k_umbruch_rechts = 2;
    bool m_pfeil = true;
    bool m_umbruch = false;
    QColor m_fuellung;
    QColor m_text;
};

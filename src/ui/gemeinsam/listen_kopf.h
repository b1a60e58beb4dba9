#pragma once
// The heading row of the program's lists, painted in the colour scheme as the lists' own heading
// painting does: each heading filled with `my_fill_header_color` one pixel in from its edges (the
// pixel around it a line between the headings), its text in `my_txt_header_color` four pixels
// from the left, ending in ".." where it is wider than its room. The style's heading (a gradient
// in some schemes) is not drawn. The sort mark shows only where the list asks for it.

#include <QHeaderView>

class listen_kopf : public QHeaderView {
    Q_OBJECT
public:
    explicit listen_kopf(QWidget* parent = nullptr);

    bool sortierpfeil() const { return m_pfeil; }
    void setze_sortierpfeil(bool an);
    // Colours of the list's own (a side window's black heading); invalid colours: the scheme's.
    void setze_farben(const QColor& fuellung, const QColor& text);
    // The width heading `spalte` needs to show whole (its margins included, no sort mark).
    int text_bedarf(int spalte) const;

protected:
    void paintSection(QPainter* maler, const QRect& rechteck, int spalte) const override;

private:
    // The room left of and right of a heading's text.
    static constexpr int k_links = 4;
    static constexpr int k_rechts_frei = 6;
    bool m_pfeil = true;
    QColor m_fuellung;
    QColor m_text;
};

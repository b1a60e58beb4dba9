#pragma once
// A label of one line whose text may be wider than the label, whatever the font: it is drawn
// ending in ".." after the letters that fit, as the lists shorten their cells' texts, instead of
// being cut through a letter at the label's edge. `text()` keeps the whole text, and a label
// without a tool tip of its own shows it as the tool tip while it is shortened. Labels that wrap,
// rich texts and pictures are drawn as any label.

#include <QLabel>

// `text` as a control of one line draws it in `platz` pixels: whole while its last letter's ink
// ends within the room, as far as the letter is drawn; otherwise a beginning and ".." that fits.
QString mit_punkten_wo_zu_breit(const QString& text, const QFontMetrics& mass, int platz);
// The same with the middle given way: a beginning, ".." and an end of about as many letters that
// fit, for a text whose end names what it is (a path).
QString mitte_mit_punkten_wo_zu_breit(const QString& text, const QFontMetrics& mass, int platz);

// The same for a message that names a file or folder ("Datei nicht gefunden: /home/…/Status.json
// (und 2 weitere, siehe Tooltip)"): the path gives way in its middle, its last part (the file's
// name) kept whole, while the words before and after it stay; where they do not fit even so,
// the text is shortened at its end. A text without a path is shortened at its end as any other.
QString mit_gekuerztem_pfad(const QString& text, const QFontMetrics& mass, int platz);

// The same for a text holding an amount of credits ("46 Syst. ca.: 1.129.920.000 (847.440.000 cr)"):
// the amount, its longest number with its unit where one follows, stays whole. What follows it
// gives way first, then what stands before it (its beginning kept, ".." before the amount); where
// the amount alone does not fit, the text is shortened at its end as any other.
QString mit_ganzem_betrag(const QString& text, const QFontMetrics& mass, int platz);

class punkte_label : public QLabel {
    Q_OBJECT
public:
    explicit punkte_label(QWidget* parent = nullptr);

    // The text as drawn now: the whole text, or a beginning and ".." (with its end after them where
    // the middle gives way).
    QString gezeigter_text() const;
    // Whether the text is drawn shortened now.
    bool gekuerzt() const { return gezeigter_text() != text(); }
    // The least width at which the text is drawn whole in the label's font, its margins and
    // indent included: its last letter's ink within the room. The label's own width where it
    // shortens nothing (a text that wraps, a picture).
    int ganze_breite() const;
    // A text too long gives way in its middle (a beginning, ".." and an end) instead of at its
    // end: for a path, whose end names what it is.
    void setze_mitte_kuerzen(bool mitte);
    // A text too long keeps its amount of credits whole, the words around it giving way.
    void setze_betrag_ganz(bool ganz);
    // A text too long is drawn whole in a font made just small enough, down to half its size,
    // instead of shortened: for live values read at a glance whose every letter counts (steering
    // marks, a bearing with its distance and unit). Only past half the size is it shortened.
    void setze_ganz_verkleinert(bool ganz);
    // The font the text is drawn in now: the label's own, or the smaller one that holds it whole.
    QFont gezeigte_schrift() const;
    // A text too long that names a path loses the path's middle (`mit_gekuerztem_pfad`).
    void setze_pfad_kuerzen(bool pfad);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    bool event(QEvent* ereignis) override;

private:
    // The width the text has to be drawn in; below 0 for a label this does not shorten.
    int text_platz() const;
    int einzug() const;

    bool m_mitte_kuerzen = false;
    bool m_betrag_ganz = false;
    bool m_ganz_verkleinert = false;
    bool m_pfad_kuerzen = false;
};

// Turns `setze_betrag_ganz` on for a label of the program's own kind; other labels stay as they are.
void betrag_ganz_halten(QLabel* label);

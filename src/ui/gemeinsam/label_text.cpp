/*
 * Measures the text with the label's own font before setting it.
 */
#include "ui/gemeinsam/label_text.h"

#include "ui/gemeinsam/listen_feld.h"

#include <QFontMetrics>
#include <QLabel>

void setze_text_mit_punkten(QLabel* l, const QString& text)
{
    if (!l)
        return;
    const int m = l->margin();
    const int platz = l->contentsRect().width() - 2 * m;
    const QFontMetrics mass = l->fontMetrics();
    // A text exactly `platz` wide stays whole; only a wider one is shortened.
    l->setText(mass.horizontalAdvance(text) > platz ? listen_feld::mit_punkten(text, mass, platz) : text);
}

#pragma once
// A label's text that may be wider than the label: it ends in ".." after the letters that fit,
// as the lists shorten their cells' texts, instead of being cut through a letter at the label's
// edge.

class QLabel;
class QString;

// `text` in `l`, shortened for the label's room and font as they are now.
void setze_text_mit_punkten(QLabel* l, const QString& text);

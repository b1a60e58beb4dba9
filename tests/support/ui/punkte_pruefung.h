#pragma once
// A check of a single-line label or pop-up that may hold a text too long for it: the text is
// drawn whole where its ink fits the control's room, otherwise as a beginning of it and ".."
// that fits; the control's text stays whole; a shortened one without a tool tip of its own shows
// the whole text as its tool tip; and nothing is drawn in the last two pixel columns of the room,
// where a text cut through a letter would stand.

#include <QString>

class QWidget;

namespace korvane_test {

// What is wrong, one fault a line; empty when all holds. `muss_kuerzen`: the text is known not to
// fit, so it must be shortened. The control must be shown.
QString punkte_fehler(QWidget* element, const QString& ganz, bool muss_kuerzen);

}

#pragma once
// The texts a widget draws when it paints, as its painter hands them to the paint engine: what
// the user sees, after any shortening, whatever the widget reports of its own text.

#include <QStringList>

class QWidget;

namespace korvane_test {

// The texts `w` draws, children included, in the order they are drawn.
QStringList gezeichnete_texte(QWidget* w);

}

#pragma once
// The import of a route that the Spansh route planner handed over as CSV text.

#include <QString>

namespace Routenbearbeitung {

// Takes `text` as a downloaded route of kind `art` (0: a Spansh route CSV) into the program's
// routes. The route import fills this in; until then the text is not taken over.
void spansh_route_bearbeiten(const QString& text, qint64 art);

}

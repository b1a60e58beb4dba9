#pragma once
// The error line as the logic reaches it: a text goes to whoever shows it (the main window), and
// what is raised before the main window exists (the data-file check at start, say) waits for it,
// so the player still sees it.

#include <QString>
#include <QStringList>

namespace Grund_funktionen {

// Sends `text` to the error line; a text that is not empty is also held until the main window
// takes the held texts.
void zeige_fehlerzeile(const QString& text);
// The texts held so far, oldest first, for the main window that now shows the error line; none
// are held from then on.
QStringList gehaltene_fehlerzeilen_nehmen();

}

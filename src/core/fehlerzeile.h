#pragma once
// The error line as the logic reaches it: a text goes to whoever shows it (the main window), and
// what is raised before the main window exists (the data-file check at start, say) waits for it,
// so the player still sees it.

#include <QString>
#include <QStringList>

namespace Grund_funktionen {

// Sends `text` to the error line and writes it to the log, whose lines carry their time; a text
// that is not empty is also held until the main window takes the held texts.
void zeige_fehlerzeile(const QString& text);
// The same for a text its caller has written to the log already (once, where it is told again
// and again): it goes to the error line only.
void zeige_protokollierte_fehlerzeile(const QString& text);
// The texts held so far, oldest first, for the main window that now shows the error line; none
// are held from then on.
QStringList gehaltene_fehlerzeilen_nehmen();
// Takes `text` back once what it told is over (a file read well again): the error line clears
// while it still shows exactly that text, and a held copy is dropped. A later text on the line
// stays.
void nimm_fehlerzeile_zurueck(const QString& text);

}

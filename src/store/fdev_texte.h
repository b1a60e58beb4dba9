#pragma once
// The game's display-texts file "VYK_Mat_Texte.txt": for each internal name of the game its
// display texts per language and further value columns, read into the table of the game-name
// look-up. The program reads the file and never writes it.

#include <QString>

namespace Datei_ein_und_ausgabe {

// Replaces the display-text table with the lines of `text` (one whole copy of the file): one
// entry per line of at least two TAB-separated cells, cells kept exactly as they stand, the first
// stored line (the captions) as entry 0. Lines may end in CR LF, LF or a lone CR.
void import_fdev_texte(const QString& text);

// Registers the reader for the display-texts file with the store.
void fdev_texte_anbinden();

}

#pragma once
// The star-systems file "VYK_Sternensysteme.txt": every star system the BGS evaluation knows
// (`Grund_funktionen::Systeme`) with address, position, controlling faction and the factions
// present, and in its first line the table of all factions with their numbers. Also the old
// layout of the same data (beginning "FNI:"), read once when old data are converted and still
// written by the data tab's export.

#include <QString>
#include <QStringList>

namespace Datei_ein_und_ausgabe {

// The whole file: "AFN:" line, then the systems with a controlling faction, then (with
// `alle_systeme`) the others. Faction names met for the first time get their numbers before
// the faction line is composed, so that the file holds every number it uses.
QString export_fraktionen_sternensysteme(bool alle_systeme);
// Reads the file's text into the faction table and appends its systems. A line that cannot be
// read is reported on the error line with its number; the other lines are read.
void importiert_fraktionen_sternensysteme(const QString& text);

// The old layout: one line per system with a controlling faction (and with `alle_systeme` one
// last line with the others), the "FNI:" header in front.
void ausgabe_Sternen_systeme_mit_fraktionen(QStringList& zeilen, bool alle_systeme);
// Reads star systems and factions of the old layout.
void sternensysteme_erstellen(const QString& text);

// Registers the readers and the writer of the file in the store's registry.
void sternsysteme_anbinden();

}

#pragma once
// The journal lines that told the player something, kept in the main data file over runs: one
// "FLM:" record per journal, its name and then the indexes of those lines. A later run reads
// them back, so that no way of reading tells such a line again, however far back it reaches.

#include <QString>

namespace Datei_ein_und_ausgabe {

// The records of the lines the dispatcher's memory of read lines holds; empty without any.
QString gemeldete_zeilen_ausgeben();
// One record, the text after "FLM:". Throws `std::invalid_argument` for an index that is no
// number: the record is then kept as it stands.
void gemeldete_zeilen_laden(const QString& rest);
// Registers the record's reader and the writer of its block (called once by the wiring).
void gemeldete_zeilen_anbinden();

}

#pragma once
// The faction lists between runs, in "VYK_inara_fraktionen.txt": a header line, then one line
// "INA:" + entry per list, in order. The store reads the file once at start and writes it with
// the other data at the end (see store/laden_speichern.cpp); this module gives the text.

#include <QString>

namespace Datei_ein_und_ausgabe {

// Appends the entry of every line whose tag (the text before its first ":", letter case
// ignored) is "INA"; other lines, the header among them, are passed over. Lines may end in
// CR LF, LF or CR.
void import_inara_fraktionsdaten(const QString& text);
// The file's text: the header and one "INA:" line per list, joined by CR LF.
QString export_inara_fraktionsdaten();

}

// Registers the file's reading and writing with the store.
void fraktionen_anbinden();

#pragma once
// The colonisation catalogue "kolonisation_materialien.txt": one build type per line, cells
// separated by TAB, the columns named by the header line. Read only.

#include <QString>

namespace Datei_ein_und_ausgabe {

// Reads one copy of the catalogue (its whole text) into `cl_kolonie_grund_daten`, the list of
// all goods and the filter value lists. Lines may end in CR LF, LF or CR.
void import_externe_basis_kolonisationsdaten(const QString& text);

}

#pragma once
// The biological rows of a star system, as the exploration tab's all-bios list and the system
// bio window show them.

#include <QStringList>
#include <QtGlobal>

class ed_systeme;

namespace Grund_funktionen {

// Appends to `zeilen` one block per body of `system` with species entries, the body of the
// highest expected value first. A block is lines joined by CR LF, each of four TAB-separated
// fields: the head row "0#w|#y|#b|#g" (progress of the analyses), "Planet: <name>", empty, the
// value range in MCr; then one row per species found in the reference table, sorted as text:
// its state, local name, minimum colony distance (m) and value (MCr, four decimals).
void erstelle_liste_bio_eines_system(const ed_systeme& system, QStringList& zeilen);

}

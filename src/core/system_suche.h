#pragma once
// The look-up in the star-system register (`Grund_funktionen::Systeme`), beside the register it
// reads: the journal side finds arrival systems with it, the parts above find the systems of
// missions and factions.

#include <QString>
#include <QtGlobal>

namespace Suchen {

// Position in Grund_funktionen::Systeme of the first system whose address equals `adresse`
// (tested when it is 0 or more) or whose name equals `name` (tested when not empty; letter case
// ignored); -1 none.
qint64 Suche_System(const QString& name, qint64 adresse);

}

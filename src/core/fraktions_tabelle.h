#pragma once
// The faction table (`zentrale_variablen_festlegungen::e_alle_fraktionen` with the internal
// numbers beside it): look-ups by name and by number, for every layer that names factions.

#include <QString>
#include <QtGlobal>

namespace Suchen {

// The internal number of a faction name: -1 for a name that is blank; otherwise the number of
// the last table entry equal to the name (letter case ignored); a name not in the table is
// appended, untrimmed, with the next free number.
qint64 Fraktions_nr_ermitteln(const QString& fraktion);
// The name that carries `nr` in the table; empty when none does.
QString fraktion_aus_nr_ermitteln(qint64 nr);

}

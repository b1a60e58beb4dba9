#pragma once
// The faction table (`zentrale_variablen_festlegungen::e_alle_fraktionen` with the internal
// numbers beside it): look-ups by name and by number, for every layer that names factions.

#include <QString>
#include <QtGlobal>

namespace Suchen {

// The name a faction is known by, whichever way the journal spells it: the game writes its own
// factions by their key in some events ("PilotsFederation" where a combat bond is handed in,
// "$faction_PilotsFederation;" where the line has no shown name) and by the name it shows in
// others ("Pilots' Federation" where the bond is earned). Those keys give the shown name; every
// other name comes back as it is, so no two factions of the background simulation are merged.
QString fraktions_name_einheitlich(const QString& fraktion);

// The internal number of a faction name: -1 for a name that is blank; otherwise the number of
// the last table entry equal to the name (letter case ignored; the game's key of one of its own
// factions as its shown name); a name not in the table is appended, untrimmed, with the next
// free number.
qint64 Fraktions_nr_ermitteln(const QString& fraktion);
// The name that carries `nr` in the table; empty when none does.
QString fraktion_aus_nr_ermitteln(qint64 nr);

}

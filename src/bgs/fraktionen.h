#pragma once
// The faction table as one text, name abbreviations, and the faction effects of a
// completed mission.

#include "core/fraktions_tabelle.h"

#include <QString>
#include <QtGlobal>

class ed_mission;

namespace Grund_funktionen {

// The table as one text: "number Chr(7) name" per entry, entries joined by TAB.
QString merge_alle_fraktionen();
// The initials of the words of a name (split at single blanks; empty words add nothing).
QString fraktion_abkuerzen(const QString& name);
// The initials, or the first three characters of the name when the initials are fewer than two.
QString fraktions_name_abkuerzen(const QString& name);

}

namespace Event_auswertung {

// Writes the signed influence and reputation of the mission's source and target faction, their
// systems and, where missing, the target faction, from the "FactionEffects:" list of `zeile`.
void Auswertung_fraktionen_effekt(ed_mission& mission, const QString& zeile);

}

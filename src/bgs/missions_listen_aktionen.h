#pragma once
// What the mission lists' commands do to the data: the context menu of the active lists and
// the export of the finished missions as a text file.

#include <QString>
#include <QStringList>
#include <QtGlobal>

class ed_mission;

namespace Grund_funktionen {

// The entries of the active lists' context menu, in menu order (the separator between the
// second and the third is not an entry).
QStringList missions_kontextmenue_eintraege();
// The chosen entry `eintrag` for mission `mission_id`: finish it by hand as a success or a
// failure, or discard it (recorded so that a replay of the journals does not bring it back).
// Any other text does nothing.
void missions_kontextmenue_gewaehlt(qint64 mission_id, const QString& eintrag);

// One line per finished mission of all commanders, in the collection's order.
QStringList beendete_missionen_export_zeilen();
// Asks for a file (proposed "Beendete_Missionen.txt") and writes the lines there, joined by
// CR LF; a cancelled dialog writes nothing, a failure is told to the user.
void beendete_missionen_speichern();

}

#pragma once
// What the player sees of the game being played and what only lines of the game being played
// build: the open compass and "Bio-Daten auf Planet", the body they are about, the planet route
// the compass steers by, the position the status file gave, and the samples of the species being
// taken with their count.
//
// A way of reading run during play (the week's recompute, "Bestehende Daten ergänzen", "Alle
// Daten löschen und neu einlesen") replays the journals' lines over what is held. Its evaluation
// needs the state of each file from the file's start (a header empties the place, the commander
// and the body, and closes those windows as far as the evaluation is concerned), and the lines it
// replays change the body, the position and the samples as they did when they were new. None of
// that is true of the evening any longer: the values above are put aside when the way begins and
// put back when it ends, and while they are aside the windows stay as they stood (a close that a
// replayed line asks for is one for the evaluation only) and the status file waits. A line the
// way reads that is newer than what was held (written while it ran) is one of the game being
// played: the values come back before it is evaluated, so it goes on from them.

#include "journal/seitenfenster.h"

#include <QtGlobal>

namespace Live_stand {

// The ways of reading that put the values aside while they run.
enum class weg { neuberechnung, neuaufbau };

// Way `w` begins: unless another one holds them already, the values are put aside.
void weg_beginnt(weg w);

// Way `w` has ended (or failed): once no way runs, the values put aside come back.
void weg_endet(weg w);

// Whether the values are put aside now.
bool beiseite();

// The dispatcher's line of time `zeit` (yyyymmddhhmmss), handed to it for the first time or not:
// while a way runs, a line newer than the held values brings them back before it is evaluated,
// and a line read again puts them aside again.
void zeile_kommt(bool erstmals, qint64 zeit);

// Runs `f` on the values put aside, as the game being played has them (the status file's
// position goes there); without them put aside, on the values as they are.
void mit_dem_beiseite_gelegten(void (*f)());

// A close of window `f` asked for while the values are put aside: true where it is one for the
// evaluation only (the compass and "Bio-Daten auf Planet"), which then goes on as after the
// window's closing while the window stays; false where the window is to be closed.
bool nur_fuer_die_auswertung_schliessen(Seitenfenster::fenster f);

// The player opened or closed window `f` himself (its own show or close): while the values are
// put aside, they are told, so they come back as the window is.
void fenster_offen(Seitenfenster::fenster f, bool offen);

// Every value of the module back to its start value.
void setze_zustand_zurueck();

}

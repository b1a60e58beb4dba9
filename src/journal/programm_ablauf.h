#pragma once
// The frame of a run on the journal side: the start of the start-up window, the test for a second
// running instance and the orderly end. The start-up read-in and the reset before a recompute
// reach into the evaluating parts and are the program's (programm/journal_ablauf.h).

#include <QString>
#include <QtGlobal>

namespace Grund_funktionen {

// The first day (yymmdd) of the start-up window: the newest file date with stored progress when
// it lies before the day seven days before start, that day otherwise; and never after the day
// of the folder's newest journal, so the window always holds it. A player back after weeks
// away starts with the commander and place of the last session, and the live reader follows
// that journal and takes up the new ones.
QString start_fenster_beginn();
// `beginn` (yymmdd), moved back to the day of the journal folder's newest journal when that
// lies before it.
QString mit_neuestem_journal(const QString& beginn);

// True when another process of this user than this one runs under the program's name.
bool isApplicationRunningWAD();
// The same for a given program file name (the first 15 characters are compared, as the process
// list keeps them); false for an empty name, a missing query tool or a query that times out.
// Other users' processes never count.
bool laeuft_anderer_prozess(const QString& programm_name, int wartezeit_ms = 30000);

// The orderly end: remembers the missions-window choice, writes all data when saving is armed,
// and ends the application. When the save fails and the user does not want to try again, the
// program ends only if the user confirms it.
void beende_programm();
// The end the user chose in a dialog that other work opened (a check of the journals, a step of
// a recompute): it comes once that work has returned, so the save finds the data whole, and it
// goes the way of a quit from the main window (`programm_ende_angefordert`) when the window
// takes that notice; `beende_programm` otherwise. Without an event loop it ends at once.
void programm_ende_anfordern();

}

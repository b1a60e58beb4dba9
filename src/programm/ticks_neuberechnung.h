#pragma once
// The seven-day recompute of missions and tick results from the journals
// (`ticks_neu_berechnen`).
//
// The full mode empties everything the journals gave (missions, loaded files, booked results;
// the tick times stay) and replays the journal files from seven days before the start day up to
// the start day. Files are chosen by the day in their names, but the seven days begin at a
// midnight by event time, so the files named on the evening before whose events reach past it
// (a session begun then) are replayed first; a file named earlier is not, whatever its events.
// When the newest journal is older than the seven days, its day is replayed in the same pass,
// as the start-up read-in does, so there is still a journal to follow. Each file is replayed
// once, in the order the game wrote them (a journal begun after the clock went back has a name
// that sorts before older ones). Missions the replay cannot bring back are kept: the active
// ones, and those accepted before the week or finished by hand and ended inside it, which are
// booked again at its start. A week of heavy play is many megabytes, so the replay runs one
// calendar day of files per step and returns to the event loop between steps: the window stays
// usable and shows the progress, while the main tabs and the tick buttons are disabled. A new
// full request while one runs starts it afresh. A save while it runs first runs the remaining
// steps, so the data files never hold half a week. The end redraws the results, both mission lists
// and the voucher summary.
//
// The periodic mode is the scheduler's catch-up every 10 seconds: it loads only new or grown
// files from the day before the newest listed tick on, evaluates only lines past each file's
// processed line and redraws only when a mission count changed. It does nothing while a full
// recompute runs.

#include <QDate>
#include <QString>
#include <QtGlobal>

namespace Ticks_neuberechnung {

// Pause between two steps of a full recompute, in ms.
inline constexpr int k_pause_ms = 1;

// The recompute; `alle` selects the full mode.
void ticks_neu_berechnen(bool alle);

// True while a full recompute has steps left.
bool laeuft();
// One step of a running full recompute; true when steps remain. Takes the busy flag: a step
// that finds it held does nothing and is tried again.
bool schritt();
// Runs the remaining steps of a full recompute at once.
void zu_ende_fuehren();
// Before a save: runs the remaining steps of a full recompute, so the save writes its end and
// not the half-filled lists. False when a recompute runs and could not be finished, because the
// save was asked for from inside other work that holds the busy flag.
bool vor_dem_speichern();
// Registers `vor_dem_speichern` with the store.
void anbinden();

// The first day (yymmdd) the periodic mode reads: the day before the newest listed tick in the
// display zone. With no tick listed, the day seven days before the start day.
QString periodischer_start_tag();

// The day of a yymmdd key ("251004" gives 4 October 2025); invalid for any other text.
QDate tag_aus_schluessel(const QString& schluessel);

}

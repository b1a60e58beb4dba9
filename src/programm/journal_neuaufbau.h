#pragma once
// The journal rebuild (`timer_datiere_datenbank_auf`): replays every journal file of a period,
// from `e_datei_start_datum_alle_dateien` up to today, through the event dispatcher. The job is
// cut into runs of at most 25 files; between runs the GUI thread returns to its event loop, so
// the window stays responsive and the status strip shows the progress. A file that cannot be
// read is told on the error line and counted as done. A run that fails stops the job where it
// was and disarms saving, so a half-built state is never written over the data files.
//
// While a job runs the data are half replayed (a clearing rebuild has emptied them, a replay over
// the stored data has gone back in game time to the period's start) and the live evaluation is
// paused. A save in that time would write that state, so every save first runs the rest of the
// job, and the seven-day recompute its end starts, as the recompute alone does; a save that
// cannot (asked from inside other work) writes nothing, and the next one writes the whole state.
// A quit is not made to wait in a frozen window: the quit waits for the job's end, which goes on
// run by run with its progress on the status line, and the program ends then.

#include <QDateTime>
#include <QString>
#include <QtGlobal>

namespace Journal_neuaufbau {

inline constexpr int k_dateien_pro_lauf = 25;
inline constexpr int k_pause_ms = 5;

// One run of the timer. True when the timer is to fire once more (files remain, or another
// long job holds the busy flag); false when the job ended or failed.
bool timer_datiere_datenbank_auf_Action();

// A caller has set the start date and is about to start the timer: from now on a save runs the
// job to its end first, its set-up included.
void job_anmelden();
// True while a job was asked for or runs and has not ended or failed.
bool laeuft();
// Before a save: runs the rest of a running job and then the rest of the seven-day recompute its
// end starts. False when a job runs and could not be finished, because the save was asked for
// from inside other work that holds the busy flag: the save then writes nothing.
bool vor_dem_speichern();
// A quit asked for while saving is armed and a job runs: the quit is put off until the job has
// ended (`neuaufbau_zu_ende` with `beenden`), and the status line says so. False when no job
// runs; the caller quits at once then.
bool beenden_aufschieben();
// Registers `vor_dem_speichern` with the store.
void anbinden();

// The tag of the Horizon start, a date rather than a number of seconds.
inline constexpr qint64 k_tag_start_horizon = 20151215;

// The first day of a read-in period as yyyymmdd. `tag` is a read-in period's row tag: the date
// 20151215 itself, or a number of seconds counted back from `jetzt` in the computer's zone.
// Returns an empty text for a tag that is not a number.
QString start_datum_aus_zeitraum(const QString& tag, const QDateTime& jetzt);

}

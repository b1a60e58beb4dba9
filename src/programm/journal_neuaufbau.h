#pragma once
// The journal rebuild (`timer_datiere_datenbank_auf`): replays every journal file of a period,
// from `e_datei_start_datum_alle_dateien` up to today, through the event dispatcher. The job is
// cut into runs of at most 25 files; between runs the GUI thread returns to its event loop, so
// the window stays responsive and the status strip shows the progress. A file that cannot be
// read is told on the error line and counted as done. A run that fails stops the job where it
// was and disarms saving, so a half-built state is never written over the data files.

#include <QDateTime>
#include <QString>
#include <QtGlobal>

namespace Journal_neuaufbau {

inline constexpr int k_dateien_pro_lauf = 25;
inline constexpr int k_pause_ms = 5;

// One run of the timer. True when the timer is to fire once more (files remain, or another
// long job holds the busy flag); false when the job ended or failed.
bool timer_datiere_datenbank_auf_Action();

// The tag of the Horizon start, a date rather than a number of seconds.
inline constexpr qint64 k_tag_start_horizon = 20151215;

// The first day of a read-in period as yyyymmdd. `tag` is a read-in period's row tag: the date
// 20151215 itself, or a number of seconds counted back from `jetzt` in the computer's zone.
// Returns an empty text for a tag that is not a number.
QString start_datum_aus_zeitraum(const QString& tag, const QDateTime& jetzt);

}

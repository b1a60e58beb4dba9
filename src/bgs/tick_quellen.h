#pragma once
// The BGS tick times from the web: loading them at start and watching for a new tick while the
// program runs. Two sources deliver them, the program's own tick list (one stamp
// yyyymmddhhmmss per line, newest first) and the community galaxy tick (a JSON document whose
// key "lastGalaxyTick" names the last tick); the Inara estimate backs them up in the watch.
// A tick counts as new only when it lies more than 18 hours after the newest known tick, and
// when none has come for more than 32 hours a tick is generated a day after the newest.

#include "bgs/tick_zeiten_zustand.h"

#include <QtGlobal>

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace Event_auswertung {

// The instant of a tick-list line: a 14-digit stamp yyyymmddhhmmss in UTC; none for a line that
// is no stamp.
std::optional<QDateTime> zeile_als_zeitpunkt(QStringView zeile);
// The lines of a tick-list body (CR LF or LF), each as its instant when it is a stamp.
QList<std::optional<QDateTime>> listen_zeitpunkte(const QString& text);
// Whether a source's tick time can be a real tick: not before the game's first year and not
// more than one tick period (a day) after now.
bool tick_zeit_plausibel(const QDateTime& zeit);

// Fills the tick list from the tick sources at start (and when the first-start window's inputs
// are accepted): a tick 22 hours back when no source answers, generated ticks when the newest
// is more than 32 hours old and the automatic tick is on; then refills the tick pop-up and
// reports problems on the error line. Does nothing when entered while a web read waits.
void lade_ticks();

// The tick watch, called by its timer: takes over a new tick from the galaxy tick, the tick
// list, the Inara estimate (every third call without a new tick) or, with the automatic tick
// on, generates one when the newest is more than 32 hours old; announces a new tick and
// recomputes the last seven days. Returns the milliseconds from now until 22 hours after the
// newest tick (negative once that has passed; -1 when the list is empty).
qint64 checke_akt_ticks();

// The BGS tab's tick pop-up: its rows anew from the tick list (`e_tick_pop_up_zeilen`, one per
// tick of the last seven days, newest first, as the tick time in the display zone); the
// selection is left to the caller.
void tick_pop_up_belegen();
// The logic chooses row `zeile` of the tick pop-up (-1: none).
void waehle_tick_pop_up_zeile(qint64 zeile);



}

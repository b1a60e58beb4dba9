#pragma once
// The program's one clock. Logic asks here for "now" so that tests can set it;
// the live flag, the seven-day windows and mission expiry all depend on it.

#include <QDateTime>

namespace Uhr {
// Now, in UTC (the set test time when one is set).
QDateTime jetzt_utc();
// The same as seconds since 1970, without building a date object: asked once per journal line.
qint64 jetzt_utc_sekunden();
// Fixes "now" to `zeit` (taken as UTC) until `echte_zeit` is called.
void setze_jetzt(const QDateTime& zeit);
// Moves a set test time on by `sekunden`; no effect on the real clock.
void weiter(qint64 sekunden);
// Back to the real clock.
void echte_zeit();
bool ist_gesetzt();
// Which clock "now" comes from: a number that changes whenever a test sets its time, moves it on
// or goes back to the real clock. Between two changes the clock does not go back.
quint64 stand();
}

#pragma once
// The carrier jump countdown: from the request through cancellation window, lockdown, jump
// initiation, hyperspace and cooldown until the carrier can jump again. The lines go out as the
// routes notice `fc_sprung_anzeige`; the jump window opens and closes through notices as well.

#include <QString>

#include <optional>

namespace Routenbearbeitung {

// From this many seconds before its departure a carrier's jump can no longer be cancelled.
inline constexpr qint64 k_letzter_abbruch_vor_abflug = 600;
// A request without departure time departs this many seconds after it.
inline constexpr qint64 k_abflug_ohne_zeit = 910;

// A departure time as the journal writes it ("DepartureTime", UTC where it names no zone), in
// seconds since 1970; none for a text that is no time.
std::optional<qint64> abflug_zeit(const QString& text);
// A departure time (seconds since 1970) written as the journal writes it, in UTC: what
// `abflug_zeit` reads back.
QString abflug_text(qint64 sekunden);

// One step of the countdown. `marke`: empty moves it on (the scheduler, about once a second);
// one or two characters ("nn") start a jump without departure time (910 s ahead); three ("END")
// switch to a cancelled jump; longer is the departure time as the journal writes it. The time
// comes from the program's clock. A departure text that is no time throws
// `std::invalid_argument` for the caller to report.
void fc_jump_bearbeiten(const QString& marke);

// A live jump request of the carrier `callsign` is about to start its countdown: a countdown of
// another carrier that runs is kept aside and goes on by itself (two game accounts, each with a
// carrier); a kept countdown of this carrier gives way to the new one. An unknown carrier ("FC"
// or empty) counts as the one shown.
void fc_sprung_beiseite_legen(const QString& callsign);
// A live cancel of the carrier `callsign`: true when its countdown is the one shown (or either
// carrier is unknown), which then switches to the cancelled jump; false when another carrier's
// countdown is shown, which goes on, and this carrier's kept countdown ends.
bool fc_abbruch_des_gezeigten(const QString& callsign);

}

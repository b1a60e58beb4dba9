#pragma once
// Ids of pseudo-missions: the BGS actions (trade, vouchers, data sales, combat zones)
// that are booked like missions.
//
// The id is negative, so it never meets a game MissionID, and it is made of
//   the full event time yyyymmddhhmmss, three digits of the event's line index in its
//   journal file, and two digits of a step within the event:
//
//       id = -(zeit * 100000 + (zeile mod 1000) * 100 + schritt)
//
// e.g. the event of 5 March 2025 07:04:09 in line 1234, step 0, gets
// -2025030507040923400. Two bookings in the same second stand on different lines and
// so get different ids; the same line read again (start-up replay, recompute, rebuild)
// gets the same id again, which is what keeps an already finished pseudo-mission from
// being booked twice. Only the line's last three digits count: two events of one second
// in one file lie closer together than that.
//
// A voucher redemption books one record per faction: step 0 for the first, 1 for the
// next, and so on, so the ids of one event count down by one and stay clear of the
// ids of every other line. A combat zone passes the time and line at which the zone
// was entered.
//
// Every handler that makes a pseudo-mission takes its id from here.

#include <QtGlobal>

// Number of distinct steps one event can have (0 .. k_pseudo_mission_schritte - 1).
inline constexpr int k_pseudo_mission_schritte = 100;

// event_zeit: yyyymmddhhmmss (UTC) of the event; event_zeile: index of the event in its
// journal file's event list; schritt: 0 for the event's first record, 1 for its second...
// Steps outside 0..99 are folded into that range (a redemption never names a hundred
// factions). The result is always below 0.
qint64 pseudo_mission_id(qint64 event_zeit, qint64 event_zeile, int schritt = 0);

// True when `id` has the form made above (or the older, shorter form of negative ids).
inline bool ist_pseudo_mission_id(qint64 id) { return id < 0; }

#pragma once
// Keeping the tick list `Event_auswertung::c_ticks` in order: newest tick first, every time
// once, each tick's `w_next_tick` the time of the tick before it in the list, and the user's
// deleted ticks kept out.

#include "core/ed_tick_ergebnis.h"

#include <QDateTime>
#include <QtGlobal>

namespace Grund_funktionen {

// The instant a tick time yyyymmddhhmmss names in UTC; not valid when it names none (other
// than 14 digits, or a date or time out of range).
QDateTime tick_zeit_als_utc(qint64 zeit);
// A new tick at `zeitpunkt`, cut to whole seconds: `w_last_tick` its digits in UTC,
// `m_tick_datum_in_sek` its seconds since 1970; every other field at its start value.
ed_tick_ergebnis_ptr tick_zum_zeitpunkt(const QDateTime& zeitpunkt);

// The one way into the tick list: puts `tick` at `position` (0 front, size() end) and moves every
// held index into the list (the tick chosen on the BGS tab) with the entries it pointed at.
void tick_einfuegen(qsizetype position, const ed_tick_ergebnis_ptr& tick);

// Result of `sortiere_tick_ein` when the list was empty.
inline constexpr qint64 k_tick_in_leere_liste = -1000001;

// The index in `zentrale_variablen_festlegungen::cl_gel_items` of the record that marks the tick
// at `zeit` (yyyymmddhhmmss) as deleted by the user (kind 0, id the time); -1 when there is none.
qint64 geloeschter_tick_index(qint64 zeit);

// Places `tick` (its `w_last_tick` set) into the tick list at its place by time and links the
// next-tick times of its neighbours. Returns the index at which it now stands;
// `k_tick_in_leere_liste` when the list was empty (its `w_next_tick` then stays as given);
// -(i + 1) when a tick with the same time stands at index i (nothing placed); -1 when the
// user once deleted a tick at that time and, with `fragen`, chose in a dialog to leave it
// deleted, or without `fragen` in any case. Taking it back removes the deletion record.
// A missing tick places nothing and gives -1.
qint64 sortiere_tick_ein(const ed_tick_ergebnis_ptr& tick, bool fragen);

// Empties the booked results (factions, faction names, systems) of the tick at `index`, or of
// every tick for a negative index; times, links and flags stay. Throws std::out_of_range for an
// index beyond the list, clearing nothing.
void loesche_tick_ergebnisse(qint64 index);

// A stored tick (time yyyymmddhhmmss, marked deleted) placed through `sortiere_tick_ein` without
// asking; an entry that names no instant is left out.
void gespeicherten_tick_einfuegen(qint64 zeit, bool geloescht);
// The stored form of the list's times, newest first, negative for a tick marked deleted.
QList<qint64> gespeicherte_tick_eintraege();

// Registers the tick list's "TKS:" record in the data store: the stored tick times are placed
// through `gespeicherten_tick_einfuegen`, and the store writes `gespeicherte_tick_eintraege`.
// Called once at start, before the data folder is checked.
void tick_liste_anbinden();

}

#pragma once
// The estimate of the newest BGS tick from the traffic charts of the Inara star-system pages of
// the tick systems, for when the tick sources have nothing newer.

#include "core/ed_tick_ergebnis.h"

#include <QString>
#include "bgs/tick_zeiten_zustand.h"

#include <QtGlobal>

namespace Auswertung_von_files {


// Reads the page of every tick system (`zentrale_variablen_festlegungen::e_tick_systeme`) and
// derives one tick from the newest change of each page's traffic chart. Returns the tick found
// (`w_last_tick` and `m_tick_datum_in_sek` set, all else default); a tick with all defaults when
// pages gave candidates but none was accepted; none when no page gave a candidate.
// While the developer window is open it writes its trace there, offers the table of change
// times for saving as "Tickdaten.txt" when extra-data field 1 begins with "s", and, when
// extra-data field 0 holds a system name (or fewer than two tick systems are known), only
// reads that one page, shows its change times and returns none.
ed_tick_ergebnis_ptr Tick_mittels_inara_bestimmen();

// The traffic chart of one Inara star-system page as three TAB-separated fields: the time of
// the chart's newest change (milliseconds since 1970, at most one), its weight (how many of the
// two values changed; "0" when the chart rests on 20 commanders or fewer) and the number of
// commanders the chart rests on. The empty text for an empty page.
QString Inara_sytem_tick_auswertung(const QString& seite);

}

#pragma once
// Journal events for tests that call a handler directly, without the dispatcher.

#include "core/ereignis.h"

#include <QString>
#include <QtGlobal>

namespace korvane_test {

// The event of a journal line in read form (double quotes removed) as the dispatcher hands it
// over: name and time read from the line, the live flag and the line's index as given. The
// dispatcher's record of the event it evaluates is neither read nor changed.
ereignis ereignis_aus_zeile(const QString& zeile, qint64 zeilen_index = -1, bool live = false);

// Puts another event into the dispatcher's record of the event it evaluates: its line, time,
// timestamp text, date object, live flag (set) and line index. A handler that still read that
// record instead of the event it is given shows it in its results.
void anderes_ereignis_im_dispatcher();

}

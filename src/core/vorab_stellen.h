#pragma once
// Values of a line found ahead, on a thread that prepares the journal files, for the handler
// that will read them. Finding a value's key is what a handler spends most of its time on, and
// it depends on the line alone. A handler whose event comes often with long lines names a
// reader that finds its values' places the way it would look them up itself; the line's
// evaluation then takes the places from there and makes the values as before, in its own order
// and with everything that depends on what was read before. A line nothing was found ahead for
// (the live reader's, a test's) is looked up by the same reader when the handler runs.

#include <QStringView>
#include <QtGlobal>

#include <limits>
#include <vector>

// A place found in a line: its part [ab, ab + laenge) (`laenge` -1 for a null view: nothing
// found), the character a key's value begins with where the reader took it, and whether what
// was looked for was there.
struct vorab_stelle {
    qint32 ab = 0;
    qint32 laenge = -1;
    char16_t vorne = 0;
    bool da = false;
};

// Appends the places of one line's values in the order its handler takes them; false when it
// cannot give them (nothing it appended is then taken).
using vorab_leser = bool (*)(QStringView zeile, std::vector<vorab_stelle>& aus);

// The place of `teil`, a view into `zeile` or a null view; false when it lies outside `zeile`.
inline bool vorab_stelle_von(QStringView zeile, QStringView teil, vorab_stelle& s)
{
    if (teil.isNull()) {
        s.ab = 0;
        s.laenge = -1;
        return true;
    }
    const char16_t* anfang = zeile.utf16();
    const char16_t* t = teil.utf16();
    if (t < anfang || t + teil.size() > anfang + zeile.size() || zeile.size() > std::numeric_limits<qint32>::max())
        return false;
    s.ab = qint32(t - anfang);
    s.laenge = qint32(teil.size());
    return true;
}

// The view of place `s` in `zeile` (the line it was found in).
inline QStringView vorab_ansicht(QStringView zeile, const vorab_stelle& s)
{
    return s.laenge < 0 ? QStringView() : zeile.sliced(s.ab, s.laenge);
}

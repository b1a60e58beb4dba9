#pragma once
// Column widths of a list from a width text such as "*,*,60,80,15%" or "82,80*,78": a number is
// pixels, a number with "%" that share of the list's width, "*" an equal share of the width the
// other columns leave and "N*" a share of that rest weighted N. An empty entry, a missing entry
// and an entry that cannot be read count as "*".
//
// These widths are the base. A column of pixels (not one of 0, which is hidden) grows towards
// what it needs only out of room the list has to spare, so that no column is pushed to nothing
// and, unless the list scrolls sideways, all together stay within `gesamt`:
//   - `vorrang`: per column the room its texts must have before anything else (an amount, the
//     point of its list, whose digits must all show): the shared columns give way for it down to
//     half their share, at least `k_kleinste_spalte`. Where that is short, the smallest needs are
//     met whole first.
//   - `zeilen_bedarf`: per column the room its rows must have (a date indented below its
//     group, an amount). It comes first: the shared columns give room down to two thirds of their
//     share, at least `k_kleinste_spalte` (or their share where that is smaller). Where that is
//     short, the smallest needs are met whole first.
//   - `mindestens`: per column the width its heading needs. The shared columns give room down to
//     two thirds of their share, or their own heading's need where that is more (but never
//     more than their width): a heading wider than its fixed column at a large font is cut
//     rather than taking the texts' room.
// Room left free by the columns (a list without shared columns) is given first. Where the room
// does not cover all that the headings ask for, each gets room in proportion to what it asks.
// The shared columns share what is left by their weights, none under its floor. Shares keep
// their share; shares that add up to more than the list end at its edge, the last giving way. With `rollt` (a list with a horizontal scroll bar) the pixel columns take all
// they need and the rest lies beyond the list's edge.
// 0 or missing entries in the need lists: no need.

#include <QList>
#include <QString>
#include <QStringView>

inline constexpr int k_kleinste_spalte = 20;

QList<int> spalten_breiten(QStringView angabe, int spalten, int gesamt, const QList<int>& mindestens = {},
                           const QList<int>& zeilen_bedarf = {}, bool rollt = false, const QList<int>& vorrang = {});

// Column widths in pixels by shares of `gesamt` ("27%,17%,27%,*": a share in per cent, "*" what
// the shares leave; the last column takes what rounding leaves, so that they fill `gesamt`).
// A column whose share is narrower than its `bedarf` takes the difference from the columns of
// `gebend`, in that order, as far as each has room above its own `bedarf`; a column of `gebend`
// takes nothing. A need that cannot be met leaves its column narrower.
QList<int> anteils_breiten(QStringView anteile, int spalten, int gesamt, const QList<int>& bedarf, const QList<int>& gebend);
// Pixel widths as a width text ("40,24,39,41").
QString als_breiten_angabe(const QList<int>& breiten);

// A width text as the windows write it, whose pixel numbers are design pixels, at the run's
// scale (`massstab`): each pixel entry scaled, shares, "*" and entries that cannot be read as
// they stand. At the factor 1 the text itself.
QString skalierte_breiten_angabe(QStringView angabe);

#pragma once
// Column widths of a list from a width text such as "*,*,60,80,15%" or "82,80*,78": a number is
// pixels, a number with "%" that share of the list's width, "*" an equal share of the width the
// other columns leave and "N*" a share of that rest weighted N. An empty entry, a missing entry
// and an entry that cannot be read count as "*".
//
// `mindestens` holds per column the width its heading needs (0 or missing: none): a column of
// pixels (not one of 0, which is hidden) is widened to it, taken from the rest the "*" columns
// share, so that no fixed heading is cut where the list has room. A "*" column marked "*!" keeps
// room for its own heading first: the fixed columns grow only as far as that leaves. Shares keep
// their share.

#include <QList>
#include <QStringView>

QList<int> spalten_breiten(QStringView angabe, int spalten, int gesamt, const QList<int>& mindestens = {});

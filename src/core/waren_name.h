#pragma once
// One rule for matching commodities by name, shared by the cargo bookkeeping and the
// colonisation lists: whole normalised names compared, never substrings, so "water" does not
// match "waterpurifiers".

#include <QString>

namespace Grund_funktionen {

// The commodity name as the lists keep it: a name holding "_" is cut before its first "_",
// trimmed and freed of every "$" ("$gold_name;" gives "gold"); any other name stays as passed.
QString normalisierter_warenname(const QString& name);

}

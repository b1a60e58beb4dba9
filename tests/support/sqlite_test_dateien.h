#pragma once
// SQLite files the viewer's tests open: a small table of measurements, and files that look like a
// database only at first sight.

#include "support/test_umgebung.h"

#include <QList>
#include <QString>

namespace korvane_test {

// `name` in `ordner` with the table "messwerte" (nr INTEGER, name TEXT, wert REAL): one row per
// value, numbered from 0, named `name` and its number. Empty when the file could not be made.
QString baue_messwerte(const TestOrdner& ordner, const QString& name, const QList<double>& werte);

// `name` in `ordner`: a database whose first pages hold the schema and the table "messwerte"
// (one row, wert 1.5) whole, while the table "gross" behind them is overwritten with other bytes:
// it lists both tables, reads "messwerte", and reports the file as malformed for "gross".
QString baue_beschaedigte_datenbank(const TestOrdner& ordner, const QString& name);

}

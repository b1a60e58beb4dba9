#pragma once
// Values inside the records of the data files: user text made safe for a TAB-separated line,
// and numbers written and read the same way under every locale. Not for use outside the store.

#include <QString>
#include <QStringView>
#include <QtGlobal>

namespace Datei_ein_und_ausgabe {

// A text value of a record: a TAB becomes a blank and a line break (CR LF, CR or LF) a blank,
// so the value can never split its field or its line.
QString feld_text(const QString& text);

// A decimal number with "." as decimal sign and a "-" for negatives, at most `stellen` decimals
// (rounded), trailing zeros dropped; with `eine_stelle` at least one decimal ("-3.0").
QString dezimal_text(double wert, int stellen, bool eine_stelle);

// The whole number of a record field: an optional sign and digits, optionally followed by "."
// or "," and further digits (old files under a German locale), blanks around ignored. The part
// after the decimal sign is cut off. Throws `std::invalid_argument` naming `was` for anything
// else (an empty text included) and for a number beyond the 64-bit range.
qint64 satz_ganzzahl(QStringView text, const QString& was);
// The same as a double, "." or "," as decimal sign.
double satz_dezimal(QStringView text, const QString& was);

}

/*
 * Turns record field text into values and values into text that fits a record line. Both number
 * readers first cut the text with the same parser and then convert the pieces, so they accept the
 * same notation and fail with the same exception. The functions at the end are called by the table
 * reader in the header: the rule's kind picks the conversion, and record name and key are passed
 * along for the error message. Nothing here keeps state between calls.
 */
#include "store/satz_felder.h"

#include "core/basiczusatzfunktionen.h"
#include "store/speicher_intern.h"

#include <QLocale>

#include <cmath>
#include <stdexcept>

namespace Datei_ein_und_ausgabe {

QString feld_text(const QString& text)
{
    if (!text.contains(QLatin1Char('\t')) && !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')))
        return text;
    QString ergebnis = text;
    // The pair goes first so that it yields one blank; the loop alone would turn "a\r\nb" into
    // "a", two blanks and "b".
    ergebnis.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar& c : ergebnis) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    }
    return ergebnis;
}

QString dezimal_text(double wert, int stellen, bool eine_stelle)
{
    QString text = Basiczusatzfunktionen::mystr(wert, stellen);
    if (eine_stelle && !text.contains(QLatin1Char('.')))
        text += QStringLiteral(".0");
    return text;
}

namespace {

[[noreturn]] void keine_zahl(QStringView text, const QString& was)
{
    // Quotes at most 40 characters, so a damaged long field cannot swell the message.
    throw std::invalid_argument(
        QStringLiteral("\"%1\" ist keine gültige Zahl (%2)").arg(text.left(40).toString(), was).toStdString());
}

// A number text cut into sign, whole digits and decimal digits.
struct zahl_teile {
    bool negativ = false;
    // Both views point into the text given to `zerlege`, which must outlive them.
    QStringView ganz;
    QStringView bruch;
};

// Throws for a text that is no number.
zahl_teile zerlege(QStringView original, const QString& was)
{
    zahl_teile t;
    QStringView text = original.trimmed();
    if (!text.isEmpty() && (text.front() == QLatin1Char('-') || text.front() == QLatin1Char('+'))) {
        t.negativ = text.front() == QLatin1Char('-');
        text = text.mid(1);
    }
    const auto ziffern_ab = [&](qsizetype i) {
        while (i < text.size() && text.at(i).unicode() >= '0' && text.at(i).unicode() <= '9')
            ++i;
        return i;
    };
    qsizetype i = ziffern_ab(0);
    t.ganz = text.left(i);
    if (i < text.size() && (text.at(i) == QLatin1Char('.') || text.at(i) == QLatin1Char(','))) {
        // "12,5" gives "12" and "5"; "5." leaves the decimal part empty, ",5" the whole part.
        const qsizetype j = ziffern_ab(i + 1);
        t.bruch = text.mid(i + 1, j - i - 1);
        i = j;
    }
    // A second separator ends the scan early, so "1.234,5" throws, as do a lone sign and a lone
    // point.
    if (i != text.size() || (t.ganz.isEmpty() && t.bruch.isEmpty()))
        keine_zahl(original, was);
    return t;
}

}

qint64 satz_ganzzahl(QStringView text, const QString& was)
{
    const zahl_teile t = zerlege(text, was);
    if (t.ganz.isEmpty())
        return 0;
    // The sign is joined on before converting, so the lowest 64-bit value, whose positive
    // counterpart does not fit, can still be read.
    bool ok = false;
    // Read digit by digit, not through a double: a SystemAddress above 2^53 stays exact.
    const qint64 wert = ((t.negativ ? QStringLiteral("-") : QString()) + t.ganz.toString()).toLongLong(&ok);
    if (!ok)
        keine_zahl(text, was);
    return wert;
}

double satz_dezimal(QStringView text, const QString& was)
{
    const zahl_teile t = zerlege(text, was);
    // Missing parts are filled with "0" and the sign becomes ".", so "-,5" is converted as "-0.5".
    const QString c_text = (t.negativ ? QStringLiteral("-") : QString()) +
                           (t.ganz.isEmpty() ? QStringLiteral("0") : t.ganz.toString()) + QLatin1Char('.') +
                           (t.bruch.isEmpty() ? QStringLiteral("0") : t.bruch.toString());
    bool ok = false;
    const double wert = QLocale::c().toDouble(c_text, &ok);
    if (!ok || !std::isfinite(wert))
        keine_zahl(text, was);
    return wert;
}


namespace tabellen_feld_intern {

namespace {

QString was(QStringView satz, QStringView schluessel)
{
    return satz.toString() + QLatin1Char(' ') + schluessel.toString();
}

}

qint64 ganzzahl_nach_art(feld_art art, const QString& wert, QStringView satz, QStringView schluessel)
{
    switch (art) {
    case feld_art::ganzzahl_locker:
        return ganzzahl(wert);
    case feld_art::zeitstempel:
        return int64_ohne_trenner(wert);
    // The rule's constructor leaves only `ganzzahl` for this branch.
    default:
        return satz_ganzzahl(wert, was(satz, schluessel));
    }
}

double dezimal_nach_art(const QString& wert, QStringView satz, QStringView schluessel)
{
    return satz_dezimal(wert, was(satz, schluessel));
}

bool ja_nach_art(feld_art art, const QString& wert, QStringView satz, QStringView schluessel)
{
    switch (art) {
    case feld_art::ja_bei_eins:
        return wert == QLatin1String("1");
    case feld_art::ja_gefuellt_positiv:
        // Emptiness is tested first because `satz_dezimal` throws for an empty text, as it does
        // under `ja_bei_positiv` below.
        return !wert.trimmed().isEmpty() && satz_dezimal(wert, was(satz, schluessel)) > 0;
    default:
        return satz_dezimal(wert, was(satz, schluessel)) > 0;
    }
}

QString text_nach_art(feld_art art, const QString& wert)
{
    return art == feld_art::text_getrimmt ? wert.trimmed() : wert;
}

}

}

#include "store/satz_felder.h"

#include <QLocale>

#include <cmath>
#include <stdexcept>

namespace Datei_ein_und_ausgabe {

QString feld_text(const QString& text)
{
    if (!text.contains(QLatin1Char('\t')) && !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')))
        return text;
    QString ergebnis = text;
    ergebnis.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar& c : ergebnis) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    }
    return ergebnis;
}

QString dezimal_text(double wert, int stellen, bool eine_stelle)
{
    if (!std::isfinite(wert))
        wert = 0;
    // QString::number never follows the user's locale: "." and no group separators.
    QString text = QString::number(wert, 'f', stellen);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    if (text == QStringLiteral("-0"))
        text = QStringLiteral("0");
    if (eine_stelle && !text.contains(QLatin1Char('.')))
        text += QStringLiteral(".0");
    return text;
}

namespace {

// Splits a number text into sign, whole digits and decimal digits; false when it is no number.
bool zerlege(QStringView text, bool& negativ, QStringView& ganz, QStringView& bruch)
{
    text = text.trimmed();
    negativ = false;
    if (!text.isEmpty() && (text.front() == QLatin1Char('-') || text.front() == QLatin1Char('+'))) {
        negativ = text.front() == QLatin1Char('-');
        text = text.mid(1);
    }
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isDigit() && text.at(i).unicode() < 128)
        ++i;
    ganz = text.left(i);
    bruch = {};
    if (i < text.size() && (text.at(i) == QLatin1Char('.') || text.at(i) == QLatin1Char(','))) {
        qsizetype j = i + 1;
        while (j < text.size() && text.at(j).isDigit() && text.at(j).unicode() < 128)
            ++j;
        bruch = text.mid(i + 1, j - i - 1);
        i = j;
    }
    return i == text.size() && (!ganz.isEmpty() || !bruch.isEmpty());
}

[[noreturn]] void keine_zahl(QStringView text, const QString& was)
{
    throw std::invalid_argument(
        QStringLiteral("\"%1\" ist keine gültige Zahl (%2)").arg(text.left(40).toString(), was).toStdString());
}

}

qint64 satz_ganzzahl(QStringView text, const QString& was)
{
    bool negativ = false;
    QStringView ganz;
    QStringView bruch;
    if (!zerlege(text, negativ, ganz, bruch))
        keine_zahl(text, was);
    if (ganz.isEmpty())
        return 0;
    bool ok = false;
    // Read digit by digit, not through a double: a SystemAddress above 2^53 stays exact.
    const qint64 wert = (negativ ? QStringLiteral("-") + ganz.toString() : ganz.toString()).toLongLong(&ok);
    if (!ok)
        keine_zahl(text, was);
    return wert;
}

double satz_dezimal(QStringView text, const QString& was)
{
    bool negativ = false;
    QStringView ganz;
    QStringView bruch;
    if (!zerlege(text, negativ, ganz, bruch))
        keine_zahl(text, was);
    const QString c_text = (negativ ? QStringLiteral("-") : QString()) +
                           (ganz.isEmpty() ? QStringLiteral("0") : ganz.toString()) + QLatin1Char('.') +
                           (bruch.isEmpty() ? QStringLiteral("0") : bruch.toString());
    bool ok = false;
    const double wert = QLocale::c().toDouble(c_text, &ok);
    if (!ok || !std::isfinite(wert))
        keine_zahl(text, was);
    return wert;
}

}

/*
 * Turns text from the data files into numbers and fields, and words the messages for files and
 * values that could not be used. The parsing itself is left to the shared basic functions, while
 * non-finite and overflowing numbers are caught here. A failed range check leaves a shared flag
 * behind, which the call made after the record turns into one error line.
 */
#include "store/speicher_intern.h"

#include "core/basiczusatzfunktionen.h"
#include "core/protokoll.h"
#include "core/datei_ein_und_ausgabe_zustand.h"

#include <cmath>
#include <limits>

namespace Datei_ein_und_ausgabe {

QString daten_lesefehler::meldungstext() const
{
    QString text = QStringLiteral("Die Datei \"%1\" konnte nicht gelesen werden").arg(m_datei);
    if (m_zeile > 0)
        text += QStringLiteral(" (Zeile %1)").arg(m_zeile);
    // Joined with + and not through arg, so a "%1" inside the reason stays as it is.
    text += QStringLiteral(": ") + m_grund;
    return text;
}

double zahl_wert(QStringView text)
{
    const double wert = Basiczusatzfunktionen::myval(text);
    return std::isfinite(wert) ? wert : 0.0;
}

qint64 abschneiden(double wert)
{
    if (!std::isfinite(wert))
        return 0;
    const double t = std::trunc(wert);
    // Clamp before converting: a double beyond the 64-bit range has no integer value.
    if (t >= 9.2233720368547748e18)
        return std::numeric_limits<qint64>::max();
    if (t <= -9.2233720368547758e18)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(t);
}

qint64 ganzzahl(QStringView text)
{
    // Digit runs (14-digit time stamps) are read exactly, not through a double.
    bool ok = false;
    const qint64 genau = text.trimmed().toLongLong(&ok);
    if (ok)
        return genau;
    // Reached by "12.9", which gives 12, and by digit runs too long for 64 bits, which end at the
    // limit.
    return abschneiden(zahl_wert(text));
}

qint64 int64_ohne_trenner(QStringView text)
{
    return Basiczusatzfunktionen::mystringtoint64(text);
}

qint64 zahl_im_bereich(QStringView text, qint64 minimum, qint64 maximum, qint64 vorgabe)
{
    // Compared before any conversion: a value beyond the 64-bit range has no integer to clamp.
    bool ok = false;
    const qint64 genau = text.trimmed().toLongLong(&ok);
    if (ok) {
        if (genau >= minimum && genau <= maximum)
            return genau;
    } else {
        const double wert = Basiczusatzfunktionen::myval(text);
        // The cut comes before the comparison, so "7.9" passes a maximum of 7 and returns 7. A
        // maximum of 2^63-1 becomes 2^63 as a double; abschneiden brings a value let through by
        // that back to the limit.
        if (std::isfinite(wert) && std::trunc(wert) >= double(minimum) && std::trunc(wert) <= double(maximum))
            return abschneiden(wert);
    }
    // Stays set until melde_werte_ausser_bereich clears it, so several bad values in one record
    // give one line.
    flag_wert_ausser_bereich = true;
    return vorgabe;
}

void melde_werte_ausser_bereich(const QString& tag)
{
    if (!flag_wert_ausser_bereich)
        return;
    flag_wert_ausser_bereich = false;
    Grund_funktionen::melde_fehler(korvane_store(), QStringLiteral("Einstellung \"%1\" in \"%2\"").arg(tag.toUpper(), daten_pfad),
                                   QStringLiteral("ein Wert liegt außerhalb des gültigen Bereichs; es gilt der Standardwert"));
}

QString feld(const QString& text, QStringView trenner, int n)
{
    return Basiczusatzfunktionen::mynthfield(text, trenner, n);
}


}

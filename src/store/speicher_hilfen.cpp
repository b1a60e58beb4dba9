#include "store/speicher_intern.h"

#include "core/basiczusatzfunktionen.h"

#include <cmath>
#include <limits>

namespace Datei_ein_und_ausgabe {

QString daten_lesefehler::meldungstext() const
{
    QString text = QStringLiteral("Die Datei \"%1\" konnte nicht gelesen werden").arg(m_datei);
    if (m_zeile > 0)
        text += QStringLiteral(" (Zeile %1)").arg(m_zeile);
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
    return abschneiden(zahl_wert(text));
}

qint64 int64_ohne_trenner(QStringView text)
{
    return Basiczusatzfunktionen::mystringtoint64(text);
}

QString feld(const QString& text, QStringView trenner, int n)
{
    return Basiczusatzfunktionen::mynthfield(text, trenner, n);
}


}

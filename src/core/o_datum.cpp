#include "core/o_datum.h"

namespace {
QString zweistellig(int wert)
{
    return QStringLiteral("%1").arg(wert, 2, 10, QLatin1Char('0'));
}
}

o_datum::o_datum(const QDateTime& zeit)
    : QDateTime(zeit)
{
}

std::shared_ptr<o_datum> o_datum::erstelle(const QDateTime& zeit)
{
    auto datum = std::make_shared<o_datum>(zeit);
    datum->init();
    return datum;
}

void o_datum::init()
{
    // An invalid date-time reads as day 0 and hour -1: that would give texts like
    // "0.0.0 -1:-1:-1", so such an object keeps its empty values instead.
    if (!isValid())
        return;
    const QDate d = date();
    const QTime t = time();
    const int jahr = d.year();
    // Every event line makes one of these: the texts are put together digit by digit, which
    // is several times faster than formatting them. Years outside four digits keep the
    // general form.
    if (jahr < 0 || jahr > 9999) {
        e_zeit = zweistellig(t.hour()) + QLatin1Char(':') + zweistellig(t.minute()) + QLatin1Char(':')
            + zweistellig(t.second());
        e_datum = QString::number(d.day()) + QLatin1Char('.') + QString::number(d.month()) + QLatin1Char('.')
            + QString::number(jahr);
        e_datum_zeit = e_datum + QLatin1Char(' ') + e_zeit;
        const QString tages_ziffern
            = QStringLiteral("%1").arg(jahr, 4, 10, QLatin1Char('0')) + zweistellig(d.month()) + zweistellig(d.day());
        e_datei_datum = tages_ziffern.right(6);
        m_datum = tages_ziffern.toLongLong();
        m_datum_zeit
            = (tages_ziffern + zweistellig(t.hour()) + zweistellig(t.minute()) + zweistellig(t.second())).toLongLong();
        return;
    }
    auto zwei = [](char16_t* ziel, int wert) {
        ziel[0] = char16_t(u'0' + wert / 10);
        ziel[1] = char16_t(u'0' + wert % 10);
    };
    char16_t zeit[8];
    zwei(zeit, t.hour());
    zeit[2] = u':';
    zwei(zeit + 3, t.minute());
    zeit[5] = u':';
    zwei(zeit + 6, t.second());
    e_zeit = QString(reinterpret_cast<const QChar*>(zeit), 8);

    // "d.m.yyyy" and, behind a blank, the time: day, month and year without leading zeros.
    char16_t text[20];
    qsizetype n = 0;
    auto zahl = [&](int wert) {
        char16_t ziffern[4];
        int k = 0;
        do {
            ziffern[k++] = char16_t(u'0' + wert % 10);
            wert /= 10;
        } while (wert > 0);
        while (k > 0)
            text[n++] = ziffern[--k];
    };
    zahl(d.day());
    text[n++] = u'.';
    zahl(d.month());
    text[n++] = u'.';
    zahl(jahr);
    e_datum = QString(reinterpret_cast<const QChar*>(text), n);
    text[n++] = u' ';
    for (char16_t c : zeit)
        text[n++] = c;
    e_datum_zeit = QString(reinterpret_cast<const QChar*>(text), n);

    char16_t datei[6];
    zwei(datei, jahr % 100);
    zwei(datei + 2, d.month());
    zwei(datei + 4, d.day());
    e_datei_datum = QString(reinterpret_cast<const QChar*>(datei), 6);
    m_datum = qint64(jahr) * 10000 + d.month() * 100 + d.day();
    m_datum_zeit = m_datum * 1000000 + t.hour() * 10000 + t.minute() * 100 + t.second();
}

QString o_datum::datum_zeit_zu_text(bool mit_zeit)
{
    if (e_datum_zeit.isEmpty())
        init();
    return mit_zeit ? e_datum_zeit : e_datum;
}

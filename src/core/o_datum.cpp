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

    e_zeit = zweistellig(t.hour()) + QLatin1Char(':') + zweistellig(t.minute()) + QLatin1Char(':')
        + zweistellig(t.second());
    e_datum = QString::number(d.day()) + QLatin1Char('.') + QString::number(d.month()) + QLatin1Char('.')
        + QString::number(d.year());
    e_datum_zeit = e_datum + QLatin1Char(' ') + e_zeit;

    const QString tages_ziffern
        = QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0')) + zweistellig(d.month()) + zweistellig(d.day());
    e_datei_datum = tages_ziffern.right(6);
    m_datum = tages_ziffern.toLongLong();
    m_datum_zeit
        = (tages_ziffern + zweistellig(t.hour()) + zweistellig(t.minute()) + zweistellig(t.second())).toLongLong();
}

QString o_datum::datum_zeit_zu_text(bool mit_zeit)
{
    if (e_datum_zeit.isEmpty())
        init();
    return mit_zeit ? e_datum_zeit : e_datum;
}

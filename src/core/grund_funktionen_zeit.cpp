#include "core/grund_funktionen_zeit.h"

#include "core/basiczusatzfunktionen.h"
#include "core/uhr.h"
#include "core/zentrale_variablen_festlegungen.h"

#include <QTimeZone>

#include <limits>

using Basiczusatzfunktionen::feld_ansicht;
using Basiczusatzfunktionen::mynthfield;
using Basiczusatzfunktionen::mystringtoint64;

namespace {

QString ziffern(int wert, int breite) { return QStringLiteral("%1").arg(wert, breite, 10, QLatin1Char('0')); }

// yyyymmddhhmmss of the date and time as read in the date-time's own zone.
QString vierzehn_ziffern(const QDateTime& zeit)
{
    const QDate d = zeit.date();
    const QTime t = zeit.time();
    return ziffern(d.year(), 4) + ziffern(d.month(), 2) + ziffern(d.day(), 2) + ziffern(t.hour(), 2)
        + ziffern(t.minute(), 2) + ziffern(t.second(), 2);
}

// A date or time part: its leading number ("05Z" is 5), bounded to the int range.
int teil_zahl(QStringView teil)
{
    const qint64 wert = mystringtoint64(teil);
    return int(qBound(qint64(std::numeric_limits<int>::min()), wert, qint64(std::numeric_limits<int>::max())));
}

bool nur_ziffern(QStringView teil)
{
    if (teil.isEmpty())
        return false;
    for (QChar c : teil) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// "yyyy-mm-dd", "yyyy-mm-dd hh:mm" or "yyyy-mm-dd hh:mm:ss" as a UTC date-time; invalid for
// anything else.
QDateTime sql_zeit_lesen(QStringView text)
{
    const QStringView t = text.trimmed();
    const qsizetype blank = t.indexOf(u' ');
    const QStringView datum = blank < 0 ? t : t.first(blank);
    const QStringView uhrzeit = blank < 0 ? QStringView() : t.sliced(blank + 1).trimmed();

    const auto datumsteile = datum.split(u'-');
    if (datumsteile.size() != 3)
        return {};
    for (QStringView teil : datumsteile) {
        if (!nur_ziffern(teil))
            return {};
    }
    const QDate d(teil_zahl(datumsteile[0]), teil_zahl(datumsteile[1]), teil_zahl(datumsteile[2]));
    if (!d.isValid())
        return {};
    QTime zeit(0, 0);
    if (!uhrzeit.isEmpty()) {
        const auto zeitteile = uhrzeit.split(u':');
        if (zeitteile.size() < 2 || zeitteile.size() > 3)
            return {};
        for (QStringView teil : zeitteile) {
            if (!nur_ziffern(teil))
                return {};
        }
        zeit = QTime(teil_zahl(zeitteile[0]), teil_zahl(zeitteile[1]),
                     zeitteile.size() == 3 ? teil_zahl(zeitteile[2]) : 0);
        if (!zeit.isValid())
            return {};
    }
    return QDateTime(d, zeit, QTimeZone::utc());
}

// The date-time of the digits yyyymmddhhmmss by position; missing digits read as 0.
QDateTime aus_ziffern(QStringView text, const QTimeZone& zone)
{
    auto stelle = [&](qsizetype pos, qsizetype laenge) {
        return pos < text.size() ? teil_zahl(text.mid(pos, laenge)) : 0;
    };
    return QDateTime(QDate(stelle(0, 4), stelle(4, 2), stelle(6, 2)), QTime(stelle(8, 2), stelle(10, 2), stelle(12, 2)),
                     zone);
}

// The zone a name stands for: "GMT" (or "UTC") is UTC, empty is the computer's zone; other
// names are zone ids, or the abbreviation noted at start for the display zone.
QTimeZone zone_aus_namen(const QString& name)
{
    if (name.isEmpty())
        return QTimeZone::systemTimeZone();
    if (name.compare(QLatin1String("GMT"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("UTC"), Qt::CaseInsensitive) == 0)
        return QTimeZone::utc();
    const QTimeZone zone(name.toUtf8());
    if (zone.isValid())
        return zone;
    // A Windows zone name ("W. Europe Standard Time") from settings written on Windows.
    const QByteArray iana = QTimeZone::windowsIdToDefaultIanaId(name.toUtf8());
    if (!iana.isEmpty() && QTimeZone(iana).isValid())
        return QTimeZone(iana);
    if (name == zentrale_variablen_festlegungen::e_aktuelle_zeitzone && zentrale_variablen_festlegungen::zeit_zone.isValid())
        return zentrale_variablen_festlegungen::zeit_zone;
    return QTimeZone::systemTimeZone();
}

// The display zone: the one fixed at start, the computer's zone before that.
QTimeZone anzeige_zone()
{
    const QTimeZone& zone = zentrale_variablen_festlegungen::zeit_zone;
    return zone.isValid() ? zone : QTimeZone::systemTimeZone();
}

}

namespace Grund_funktionen {

QString wandele_datum_in_jjmmtt(const QString& datum)
{
    // Day, month and year are needed; a shorter text has no key.
    if (datum.count(u'.') < 2)
        return {};
    const QString tag = mynthfield(datum, u".", 1);
    const QString monat = mynthfield(datum, u".", 2);
    const QString jahr = mynthfield(datum, u".", 3);
    auto zwei = [](const QString& teil) { return (QStringLiteral("00") + teil).right(2); };
    return zwei(jahr) + zwei(monat) + zwei(tag);
}

QString Integerzeit_zu_text(qint64 zeit, bool mit_zeit)
{
    const QString z = Basiczusatzfunktionen::myint64tostring(zeit);
    QString text = z.mid(6, 2) + QLatin1Char('.') + z.mid(4, 2) + QLatin1Char('.') + z.mid(0, 4);
    if (mit_zeit)
        text += QLatin1Char(' ') + z.mid(8, 2) + QLatin1Char(':') + z.mid(10, 2);
    return text;
}

o_datum_ptr erstelle_zeit_objekt(const QString& text)
{
    const QStringView datum = feld_ansicht(text, u"T", 1);
    QStringView zeit = feld_ansicht(feld_ansicht(text, u"T", 2), u"',", 1);
    // The time's last character is the zone letter: cut before its first occurrence.
    if (!zeit.isEmpty()) {
        const QChar letztes = zeit.back();
        zeit = feld_ansicht(zeit, QStringView(&letztes, 1), 1);
    }
    QString verbunden = datum.toString() + QLatin1Char(' ') + zeit.toString();
    verbunden.remove(u'\r');
    verbunden.remove(u'\n');
    return o_datum::erstelle(sql_zeit_lesen(verbunden));
}

QString zeitzone_umrechnen(const QString& zeit, qint64 richtung)
{
    const QDateTime utc = neues_zeit_objekt(zeit, QStringLiteral("GMT"));
    if (!utc.isValid())
        return {};
    const QTimeZone zone = anzeige_zone();
    if (richtung == 1)
        return vierzehn_ziffern(utc.toTimeZone(zone));
    if (richtung == -1) {
        // The text is a wall-clock time of the display zone: its offset is the one in force then.
        const QDateTime ortszeit(utc.date(), utc.time(), zone);
        if (ortszeit.isValid())
            return vierzehn_ziffern(ortszeit.toUTC());
        // A wall time skipped by the change to summer time: shift by the offset just before it.
        return vierzehn_ziffern(utc.addSecs(-zone.offsetFromUtc(utc.addSecs(-2 * 3600))));
    }
    return vierzehn_ziffern(utc.addSecs(richtung * zone.offsetFromUtc(utc)));
}

QVariant aktuelle_zulu_zeit(qint64 verschiebung, qint64 art)
{
    o_datum jetzt(Uhr::jetzt_utc().toUTC().addSecs(verschiebung));
    jetzt.init();
    switch (art) {
    case 0:
        return QVariant::fromValue<qint64>(jetzt.m_datum_zeit);
    case 1:
        return QVariant(double(jetzt.toMSecsSinceEpoch()) / 1000.0);
    case 3:
        return QVariant(jetzt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    default:
        return {};
    }
}

QDateTime akt_gmt_zeit() { return Uhr::jetzt_utc().toUTC(); }

QString aktuelle_spielzeit()
{
    o_datum spielzeit(akt_gmt_zeit().addYears(1286));
    spielzeit.init();
    QString text = spielzeit.e_datum_zeit;
    text.chop(3); // the seconds
    return text;
}

QDateTime neues_zeit_objekt(const QString& text, const QString& zone_name)
{
    const QTimeZone zone = zone_aus_namen(zone_name);
    QStringView trenner;
    if (text.contains(u' '))
        trenner = u" ";
    else if (text.contains(u'T', Qt::CaseInsensitive))
        trenner = u"T";
    else
        return aus_ziffern(text, zone);

    const QStringView datum = feld_ansicht(text, trenner, 1);
    const QStringView uhrzeit = feld_ansicht(text, trenner, 2);
    if (datum.count(u'.') < 2)
        return {};
    auto datumsteil = [&](qint64 n) { return teil_zahl(feld_ansicht(datum, u".", n)); };
    auto zeitteil = [&](qint64 n) { return teil_zahl(feld_ansicht(uhrzeit, u":", n)); };
    return QDateTime(QDate(datumsteil(3), datumsteil(2), datumsteil(1)), QTime(zeitteil(1), zeitteil(2), zeitteil(3)),
                     zone);
}

qint64 sql_date_time_in_integer(const QString& text, bool als_sekunden)
{
    QString t = text;
    t.replace(QChar(u'T'), QChar(u' '), Qt::CaseInsensitive);
    if (!t.contains(u':')) {
        if (!als_sekunden)
            return mystringtoint64(t);
        const QDateTime zeit = aus_ziffern(t, QTimeZone::utc());
        return zeit.isValid() ? zeit.toSecsSinceEpoch() : 0;
    }
    if (als_sekunden) {
        const QDateTime zeit = sql_zeit_lesen(t);
        return zeit.isValid() ? zeit.toSecsSinceEpoch() : 0;
    }
    QString verbunden = mynthfield(t, u" ", 1) + mynthfield(t, u" ", 2);
    verbunden.remove(u':');
    verbunden.remove(u'-');
    return mystringtoint64(verbunden);
}

}

/*
 * Checks the conversions between date texts, 14-digit numbers (yyyyMMddhhmmss), Unix seconds and
 * time zones against fixed expected values. Qt Test runs a slot ending in _data first to fill a
 * table, then calls the slot of the same name once per row, which fetches its columns by name. The
 * tests share global state: the display zone, which init() resets before each call, and in one
 * test the process's TZ variable, which that test restores itself. Tests of the current time work
 * on a preset clock, so their results don't depend on when they run.
 */
#include "core/grund_funktionen_zeit.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "support/test_umgebung.h"

#include <QTimeZone>
#include <QtTest>

#include <ctime>

using namespace Grund_funktionen;
using namespace korvane_test;

// Time texts, numbers, zone shifts and "now".
class tst_zeit_funktionen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { init_test_umgebung(); }
    // Runs before each test function and again before each data row, so a display zone set by one
    // row does not reach the next. zeitzone_umrechnen_ohne_anzeigezone() sets no zone itself and
    // relies on this.
    void init() { zentrale_variablen_festlegungen::setze_zustand_zurueck(); }

    void integerzeit_zu_text_data()
    {
        QTest::addColumn<qint64>("zeit");
        QTest::addColumn<bool>("mit_zeit");
        QTest::addColumn<QString>("text");
        // Qt Test requires a cell's type to match its column exactly. The qint64 cast is needed
        // because a bare literal of this size is long on some platforms and long long on others.
        QTest::newRow("datum") << qint64(20250314182205) << false << "14.03.2025";
        QTest::newRow("mit zeit") << qint64(20250314182205) << true << "14.03.2025 18:22";
        // The digits are cut into fields without a calendar check: fourteen nines must come out as
        // text, not as an invalid date.
        QTest::newRow("offenes ende") << qint64(99999999999999) << true << "99.99.9999 99:99";
        // Zero has no digits for day and month, so both stay empty before their dots and the year
        // part is the single 0. With the time asked for, hour and minute are empty around the
        // colon too.
        QTest::newRow("null") << qint64(0) << false << "..0";
        QTest::newRow("null mit zeit") << qint64(0) << true << "..0 :";
    }
    void integerzeit_zu_text()
    {
        QFETCH(qint64, zeit);
        QFETCH(bool, mit_zeit);
        QFETCH(QString, text);
        QCOMPARE(Integerzeit_zu_text(zeit, mit_zeit), text);
    }

    void tagesschluessel()
    {
        // The key is year, month, day with two digits each, so a one-digit month is padded:
        // 15.1.2024 gives 24, 01, 15. A two-digit year is accepted as typed.
        QCOMPARE(wandele_datum_in_jjmmtt(QStringLiteral("15.1.2024")), QStringLiteral("240115"));
        QCOMPARE(wandele_datum_in_jjmmtt(QStringLiteral("5.3.2025")), QStringLiteral("250305"));
        QCOMPARE(wandele_datum_in_jjmmtt(QStringLiteral("05.03.25")), QStringLiteral("250305"));
        // Typed text without a full date has no key, and nothing breaks.
        QCOMPARE(wandele_datum_in_jjmmtt(QStringLiteral("5.3")), QString());
        QCOMPARE(wandele_datum_in_jjmmtt(QString()), QString());
    }

    // The shift is the zone's offset at the instant shifted, so summer and winter times are
    // both right, whatever the date of the conversion.
    void zeitzone_umrechnen_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("utc");
        QTest::addColumn<QString>("ortszeit");
        QTest::addColumn<QString>("zurueck"); // the local time shifted back
        const QByteArray berlin("Europe/Berlin");
        // Winter time is one hour ahead of UTC, 18:22:05 to 19:22:05; the next row expects two
        // hours for July.
        QTest::newRow("winter") << berlin << "20250314182205" << "20250314192205" << "20250314182205";
        QTest::newRow("sommer") << berlin << "20250714182205" << "20250714202205" << "20250714182205";
        QTest::newRow("jahresende") << berlin << "20251231233000" << "20260101003000" << "20251231233000";
        // Last Sunday of March: 01:00 UTC is the change to summer time.
        QTest::newRow("vor sommerzeit") << berlin << "20250330005959" << "20250330015959" << "20250330005959";
        // One second after the row before, the local clock has jumped from 01:59:59 to 03:00:00.
        QTest::newRow("nach sommerzeit") << berlin << "20250330010000" << "20250330030000" << "20250330010000";
        // Last Sunday of October: back at 01:00 UTC. The local hour 02:00-03:00 comes twice;
        // a typed time in it is taken as the later one (winter time).
        QTest::newRow("vor winterzeit") << berlin << "20251026005959" << "20251026025959" << "20251026015959";
        // This row survives the way back: 02:00:00 less the winter hour is 01:00:00 UTC. The row
        // before does not, as its 02:59:59 was summer time and returns as 01:59:59, an hour after
        // its start.
        QTest::newRow("nach winterzeit") << berlin << "20251026010000" << "20251026020000" << "20251026010000";
        // Five hours behind UTC, so 03:00 on 1 January falls on 22:00 of the previous year. The
        // zone needs its QByteArray, since a bare literal would be stored as a QString.
        QTest::newRow("westlich") << QByteArray("America/New_York") << "20250101030000" << "20241231220000"
                                  << "20250101030000";
        QTest::newRow("utc") << QByteArray("UTC") << "20250314182205" << "20250314182205" << "20250314182205";
    }
    void zeitzone_umrechnen()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, utc);
        QFETCH(QString, ortszeit);
        QFETCH(QString, zurueck);
        zentrale_variablen_festlegungen::zeit_zone = QTimeZone(zone);
        // An unknown zone name gives an invalid QTimeZone, for instance where the system has no
        // zone data. Stopping here names that cause instead of failing on a wrong hour below.
        QVERIFY(zentrale_variablen_festlegungen::zeit_zone.isValid());
        // The namespace must be written out: inside the class the plain name finds the test slot,
        // which takes no arguments. 1 shifts UTC to local time, -1 local time to UTC.
        QCOMPARE(Grund_funktionen::zeitzone_umrechnen(utc, 1), ortszeit);
        QCOMPARE(Grund_funktionen::zeitzone_umrechnen(ortszeit, -1), zurueck);
    }

    // Before the start-up set-up there is no display zone: the computer's zone stands in.
    void zeitzone_umrechnen_ohne_anzeigezone()
    {
        const QByteArray alt = qgetenv("TZ");
        qputenv("TZ", "Europe/Berlin");
        tzset();
        const QString sommer = Grund_funktionen::zeitzone_umrechnen(QStringLiteral("20250714182205"), 1);
        const QString winter = Grund_funktionen::zeitzone_umrechnen(QStringLiteral("20250114182205"), 1);
        // TZ is put back before the comparisons, because a failing QCOMPARE leaves the function at
        // once and later tests would run in Berlin time. A null value means TZ was unset, which
        // differs from set but empty.
        if (alt.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", alt);
        tzset();
        QCOMPARE(sommer, QStringLiteral("20250714202205"));
        QCOMPARE(winter, QStringLiteral("20250114192205"));
    }

    // On 30 March 2025 the local clock skips 02:00 to 03:00. The expected 01:30 UTC is 02:30 less
    // the winter offset of one hour.
    void zeitzone_umrechnen_randfaelle()
    {
        zentrale_variablen_festlegungen::zeit_zone = QTimeZone("Europe/Berlin");
        // A typed time in the hour skipped in spring still gives a time.
        QCOMPARE(Grund_funktionen::zeitzone_umrechnen(QStringLiteral("20250330023000"), -1),
                 QStringLiteral("20250330013000"));
        // The typed form with a blank is read as well.
        QCOMPARE(Grund_funktionen::zeitzone_umrechnen(QStringLiteral("14.3.2025 19:22"), -1),
                 QStringLiteral("20250314182200"));
        // No time, no result; nothing breaks.
        QCOMPARE(Grund_funktionen::zeitzone_umrechnen(QStringLiteral("14.3 19:22"), 1), QString());
    }

    void jetzt_in_utc()
    {
        TestUhr uhr(QStringLiteral("2025-03-14 18:22:05"));
        QCOMPARE(aktuelle_zulu_zeit(0, 0).toLongLong(), qint64(20250314182205));
        // The first argument shifts the time in seconds: 18:22:05 less 20 is 18:21:45.
        QCOMPARE(aktuelle_zulu_zeit(-20, 0).toLongLong(), qint64(20250314182145));
        QCOMPARE(aktuelle_zulu_zeit(60, 0).toLongLong(), qint64(20250314182305));
        // The second argument picks the form: 0 gives the 14 digits, 1 Unix seconds, 3 text with
        // dashes and colons. For 2 an invalid value is expected.
        QCOMPARE(aktuelle_zulu_zeit(0, 1).toDouble(), 1741976525.0);
        QCOMPARE(aktuelle_zulu_zeit(0, 3).toString(), QStringLiteral("2025-03-14 18:22:05"));
        QVERIFY(!aktuelle_zulu_zeit(0, 2).isValid());
        QCOMPARE(akt_gmt_zeit(), QDateTime(QDate(2025, 3, 14), QTime(18, 22, 5), QTimeZone::utc()));
        // The year is 1286 ahead, 2025 to 3311; day, month and time stay, and the month has no
        // leading zero.
        QCOMPARE(aktuelle_spielzeit(), QStringLiteral("14.3.3311 18:22"));
    }

    void neues_zeit_objekt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("zeit");
        const QTimeZone utc = QTimeZone::utc();
        QTest::newRow("ohne sekunden") << "14.3.2025 18:22" << QDateTime(QDate(2025, 3, 14), QTime(18, 22), utc);
        QTest::newRow("mit sekunden") << "14.03.2025 18:22:05" << QDateTime(QDate(2025, 3, 14), QTime(18, 22, 5), utc);
        QTest::newRow("mit T") << "14.3.2025T18:22:05" << QDateTime(QDate(2025, 3, 14), QTime(18, 22, 5), utc);
        QTest::newRow("ziffern") << "20250314182205" << QDateTime(QDate(2025, 3, 14), QTime(18, 22, 5), utc);
        QTest::newRow("acht ziffern") << "20250314" << QDateTime(QDate(2025, 3, 14), QTime(0, 0), utc);
        // An empty QDateTime marks a row whose text must be refused.
        QTest::newRow("iso nicht") << "2025-03-14 18:22:05" << QDateTime();
        QTest::newRow("monat 13") << "1.13.2025 10:00" << QDateTime();
    }
    void neues_zeit_objekt()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, zeit);
        const QDateTime ergebnis = Grund_funktionen::neues_zeit_objekt(text, QStringLiteral("GMT"));
        QCOMPARE(ergebnis.isValid(), zeit.isValid());
        if (zeit.isValid()) {
            QCOMPARE(ergebnis, zeit);
            // Comparing two QDateTime values compares instants, so a result in another zone could
            // pass the line above. The offset is therefore checked separately.
            QCOMPARE(ergebnis.offsetFromUtc(), 0);
        }
    }

    void neues_zeit_objekt_in_einer_zone()
    {
        const QDateTime berlin
            = Grund_funktionen::neues_zeit_objekt(QStringLiteral("14.7.2025 20:00"), QStringLiteral("Europe/Berlin"));
        QCOMPARE(berlin.toUTC(), QDateTime(QDate(2025, 7, 14), QTime(18, 0), QTimeZone::utc()));
        // Empty zone name: the computer's zone.
        const QDateTime lokal = Grund_funktionen::neues_zeit_objekt(QStringLiteral("14.7.2025 20:00"), QString());
        // The instant depends on the computer's zone, so the clock time and the zone are compared
        // instead.
        QCOMPARE(lokal.time(), QTime(20, 0));
        QCOMPARE(lokal.timeZone(), QTimeZone::systemTimeZone());
    }

    void sql_zeit_als_zahl_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("sekunden");
        QTest::addColumn<qint64>("zahl");
        QTest::newRow("sql") << "2025-03-14 18:22:05" << false << qint64(20250314182205);
        // 20161 days of 86400 seconds since 1970 plus 66125 seconds for 18:22:05 make 1741976525.
        QTest::newRow("sql sekunden") << "2025-03-14 18:22:05" << true << qint64(1741976525);
        QTest::newRow("T") << "2025-03-14T18:22:05" << false << qint64(20250314182205);
        QTest::newRow("T sekunden") << "2025-03-14T18:22:05" << true << qint64(1741976525);
        QTest::newRow("ziffern") << "20250314182205" << false << qint64(20250314182205);
        QTest::newRow("ziffern sekunden") << "20250314182205" << true << qint64(1741976525);
        QTest::newRow("kaputt sekunden") << "2025-xx-14 18:22:05" << true << qint64(0);
    }
    void sql_zeit_als_zahl()
    {
        QFETCH(QString, text);
        QFETCH(bool, sekunden);
        QFETCH(qint64, zahl);
        QCOMPARE(sql_date_time_in_integer(text, sekunden), zahl);
    }

    void zeitobjekt_aus_journalzeit()
    {
        const o_datum_ptr zeit = erstelle_zeit_objekt(QStringLiteral("2025-03-14T18:22:05Z"));
        QVERIFY(zeit);
        QCOMPARE(zeit->m_datum_zeit, qint64(20250314182205));
        QCOMPARE(zeit->e_datum_zeit, QStringLiteral("14.3.2025 18:22:05"));
        QCOMPARE(zeit->offsetFromUtc(), 0);
        // Across the year end, in GMT whatever the computer's zone.
        QCOMPARE(erstelle_zeit_objekt(QStringLiteral("2025-12-31T23:59:59Z"))->e_datei_datum, QStringLiteral("251231"));

        // No date-time: an object that says so, never a crash.
        const o_datum_ptr kaputt = erstelle_zeit_objekt(QStringLiteral("kein Datum"));
        // The pointer is checked first, since the next lines dereference it: unreadable text must
        // give an invalid object with number 0, not a null pointer.
        QVERIFY(kaputt);
        QVERIFY(!kaputt->isValid());
        QCOMPARE(kaputt->m_datum_zeit, qint64(0));
    }
};

// Supplies a main() without a GUI application, so the tests need no display.
QTEST_GUILESS_MAIN(tst_zeit_funktionen)
#include "tst_zeit_funktionen.moc"

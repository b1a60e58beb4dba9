/*
 * Checks how a date object derives its texts and its sortable numbers from a QDateTime, read in
 * that time's own zone. erstelle() returns a filled object, while the plain constructor leaves the
 * fields empty until init() or a request for the text fills them. Comparisons go by the instant
 * and do not need the fields.
 */
#include "core/o_datum.h"
#include "support/test_umgebung.h"

#include <QtTest>

class tst_o_datum : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { korvane_test::init_test_umgebung(); }

    void init_fuellt_werte_data()
    {
        QTest::addColumn<QDateTime>("zeit");
        QTest::addColumn<QString>("datum");
        QTest::addColumn<QString>("uhrzeit");
        QTest::addColumn<QString>("datei_datum");
        QTest::addColumn<qint64>("m_datum");
        QTest::addColumn<qint64>("m_datum_zeit");

        // Builds the times in UTC, so the expected values do not depend on the zone of the
        // machine.
        const auto utc = [](int j, int m, int t, int h, int mi, int s) {
            return QDateTime(QDate(j, m, t), QTime(h, mi, s), QTimeZone::utc());
        };
        // The date text drops leading zeros, while the clock time and the day key keep them. The
        // number is 2025 * 10000 + 3 * 100 + 5 = 20250305, and with the time appended as 070409 it
        // has 14 digits, too many for 32 bits.
        QTest::newRow("ohne fuehrende nullen im datum")
            << utc(2025, 3, 5, 7, 4, 9) << "5.3.2025" << "07:04:09" << "250305" << qint64(20250305)
            << qint64(20250305070409);
        QTest::newRow("jahresende") << utc(2025, 12, 31, 23, 59, 59) << "31.12.2025" << "23:59:59" << "251231"
                                    << qint64(20251231) << qint64(20251231235959);
        QTest::newRow("mitternacht") << utc(2024, 2, 29, 0, 0, 0) << "29.2.2024" << "00:00:00" << "240229"
                                     << qint64(20240229) << qint64(20240229000000);
        // The game's calendar: only the year's last two digits stand in the day key.
        QTest::newRow("spieljahr 3311") << utc(3311, 3, 14, 12, 0, 1) << "14.3.3311" << "12:00:01" << "110314"
                                        << qint64(33110314) << qint64(33110314120001);
        // The year is not padded in the numbers, so 999 gives 9990102 with seven digits, while the
        // day key still takes the last two digits, 99.
        QTest::newRow("dreistelliges jahr") << utc(999, 1, 2, 3, 4, 5) << "2.1.999" << "03:04:05" << "990102"
                                            << qint64(9990102) << qint64(9990102030405);
        QTest::newRow("fuenfstelliges jahr") << utc(12025, 1, 2, 3, 4, 5) << "2.1.12025" << "03:04:05" << "250102"
                                             << qint64(120250102) << qint64(120250102030405);
        // Values are those of the object's own zone, not UTC.
        QTest::newRow("eigene zone") << QDateTime(QDate(2025, 1, 1), QTime(0, 30, 0), QTimeZone(3600))
                                     << "1.1.2025" << "00:30:00" << "250101" << qint64(20250101)
                                     << qint64(20250101003000);
    }
    void init_fuellt_werte()
    {
        QFETCH(QDateTime, zeit);
        const auto d = o_datum::erstelle(zeit);
        QTEST(d->e_datum, "datum");
        QTEST(d->e_zeit, "uhrzeit");
        QCOMPARE(d->e_datum_zeit, d->e_datum + QLatin1Char(' ') + d->e_zeit);
        QTEST(d->e_datei_datum, "datei_datum");
        QTEST(d->m_datum, "m_datum");
        QTEST(d->m_datum_zeit, "m_datum_zeit");
        // The object keeps the instant and the zone it was made from.
        QCOMPARE(d->zeitpunkt(), zeit);
        // Comparing two QDateTime values looks only at the instant, so the zone needs this check
        // of its own.
        QCOMPARE(d->offsetFromUtc(), zeit.offsetFromUtc());
    }

    void text_ohne_init_wird_gefuellt()
    {
        o_datum d(QDateTime(QDate(2025, 3, 5), QTime(7, 4, 9), QTimeZone::utc()));
        QVERIFY(d.e_datum.isEmpty());
        QCOMPARE(d.m_datum_zeit, qint64(0));
        // Asking for a text fills the object on demand, the numbers included, as the last check
        // shows.
        QCOMPARE(d.datum_zeit_zu_text(false), QStringLiteral("5.3.2025"));
        QCOMPARE(d.datum_zeit_zu_text(true), QStringLiteral("5.3.2025 07:04:09"));
        QCOMPARE(d.m_datum_zeit, qint64(20250305070409));
    }

    void ungueltige_zeit_bleibt_leer()
    {
        // Holds no valid time, so init() has nothing to derive and a later request for the text
        // stays empty too.
        o_datum d;
        d.init();
        QCOMPARE(d.m_datum_zeit, qint64(0));
        QCOMPARE(d.m_datum, qint64(0));
        QVERIFY(d.e_datum_zeit.isEmpty());
        QVERIFY(d.datum_zeit_zu_text(true).isEmpty());
    }

    void vergleich_nach_zeitpunkt()
    {
        const QDateTime t(QDate(2025, 3, 5), QTime(7, 4, 9), QTimeZone::utc());
        const o_datum a(t);
        const o_datum b(t.addSecs(1));
        // The same instant two hours further east reads 09:04:09 instead of 07:04:09, so comparing
        // clock readings would call the two different.
        const o_datum gleich_anders_zone(t.toTimeZone(QTimeZone(7200)));
        QVERIFY(a < b);
        QVERIFY(!(b < a));
        QVERIFY(!(a < a));
        QVERIFY(a == gleich_anders_zone);
        QCOMPARE(b.toSecsSinceEpoch() - a.toSecsSinceEpoch(), qint64(1));
    }
};

QTEST_GUILESS_MAIN(tst_o_datum)
#include "tst_o_datum.moc"

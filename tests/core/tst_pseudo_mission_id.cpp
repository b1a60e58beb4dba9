#include "core/pseudo_mission_id.h"

#include <QSet>
#include <QtTest>

#include <limits>

class tst_pseudo_mission_id : public QObject {
    Q_OBJECT
private slots:
    void form_aus_zeit_zeile_und_schritt()
    {
        QCOMPARE(pseudo_mission_id(20250305070409, 1234), qint64(-2025030507040923400));
        QCOMPARE(pseudo_mission_id(20250305070409, 7, 2), qint64(-2025030507040900702));
    }

    void eindeutig_und_beim_wiederlesen_gleich()
    {
        const qint64 t = 20250305070409;
        // Two bookings in the same second stand on different lines.
        QVERIFY(pseudo_mission_id(t, 41) != pseudo_mission_id(t, 42));
        // Reading the journal again gives the same line index and so the same id.
        QCOMPARE(pseudo_mission_id(t, 42), pseudo_mission_id(t, 42));
        // The same date and second a year apart: the old scheme (month to second) collided.
        QVERIFY(pseudo_mission_id(20250305070409, 42) != pseudo_mission_id(20260305070409, 42));
        // A second later on the same line index (another file) differs too.
        QVERIFY(pseudo_mission_id(t, 42) != pseudo_mission_id(t + 1, 42));
    }

    void gutschein_schritte()
    {
        // One redemption for several factions: the ids count down by one from the first
        // and never meet the ids of the neighbouring lines of the same second.
        const qint64 t = 20250305070409;
        const qint64 erste = pseudo_mission_id(t, 100, 0);
        QSet<qint64> ids;
        for (int k = 0; k < k_pseudo_mission_schritte; ++k) {
            const qint64 id = pseudo_mission_id(t, 100, k);
            QCOMPARE(id, erste - k);
            ids.insert(id);
        }
        for (qint64 zeile : {qint64(99), qint64(101)}) {
            for (int k = 0; k < k_pseudo_mission_schritte; ++k)
                QVERIFY(!ids.contains(pseudo_mission_id(t, zeile, k)));
        }
    }

    void immer_negativ_ohne_ueberlauf_data()
    {
        QTest::addColumn<qint64>("zeit");
        QTest::addColumn<qint64>("zeile");
        QTest::addColumn<int>("schritt");
        QTest::newRow("zeile ohne zeit") << qint64(0) << qint64(0) << 0;
        QTest::newRow("negative werte") << qint64(-5) << qint64(-3) << -1;
        QTest::newRow("offenes ende") << qint64(99991231235959) << qint64(999) << 99;
        QTest::newRow("groesste zahl") << std::numeric_limits<qint64>::max() << std::numeric_limits<qint64>::max()
                                       << std::numeric_limits<int>::max();
        QTest::newRow("lange datei") << qint64(20250305070409) << qint64(123456789) << 0;
    }
    void immer_negativ_ohne_ueberlauf()
    {
        QFETCH(qint64, zeit);
        QFETCH(qint64, zeile);
        QFETCH(int, schritt);
        const qint64 id = pseudo_mission_id(zeit, zeile, schritt);
        QVERIFY(id < 0);
        QVERIFY(ist_pseudo_mission_id(id));
        QCOMPARE(pseudo_mission_id(zeit, zeile, schritt), id);
    }
};

QTEST_GUILESS_MAIN(tst_pseudo_mission_id)
#include "tst_pseudo_mission_id.moc"

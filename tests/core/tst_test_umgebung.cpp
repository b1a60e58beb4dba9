#include "core/uhr.h"
#include "core/ui_schnittstelle.h"
#include "support/test_umgebung.h"

#include <QtTest>

using namespace korvane_test;

// The shared helpers themselves: later tests rely on them restoring global state.
class tst_test_umgebung : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { init_test_umgebung(); }

    void uhr_wird_gesetzt_und_zurueckgegeben()
    {
        {
            TestUhr uhr(QStringLiteral("2023-04-16 10:00:00"));
            QCOMPARE(Uhr::jetzt_utc(), QDateTime(QDate(2023, 4, 16), QTime(10, 0), QTimeZone::utc()));
            uhr.weiter(61);
            QCOMPARE(Uhr::jetzt_utc().time(), QTime(10, 1, 1));
        }
        QVERIFY(!Uhr::ist_gesetzt());
        QVERIFY(qAbs(Uhr::jetzt_utc().secsTo(QDateTime::currentDateTimeUtc())) < 5);
    }

    void fake_zeichnet_auf_und_antwortet()
    {
        {
            AufzeichnendeUi fake;
            ui().meldung(QStringLiteral("x"));
            fake.antworte(QStringLiteral("frage_ja_nein"), true);
            QVERIFY(ui().frage_ja_nein(QStringLiteral("weiter?"), false));
            QVERIFY(!ui().frage_ja_nein(QStringLiteral("nochmal?"), false));
            QCOMPARE(fake.texte(QStringLiteral("meldung")), QStringList{QStringLiteral("x")});
            QCOMPARE(fake.anzahl(QStringLiteral("frage_ja_nein")), 2);
        }
        // Without a fake the defaults answer and nothing breaks.
        QVERIFY(!ui().frage_ja_nein(QStringLiteral("?"), false));
    }

    void shared_daten_sind_da()
    {
        QVERIFY2(QDir(journal_ordner()).exists(), qPrintable(journal_ordner()));
        TestOrdner o;
        QVERIFY(o.ok());
        o.schreibe(QStringLiteral("a/b.txt"), "x\r\n");
        QCOMPARE(o.lies(QStringLiteral("a/b.txt")), QByteArray("x\r\n"));
    }
};

QTEST_GUILESS_MAIN(tst_test_umgebung)
#include "tst_test_umgebung.moc"

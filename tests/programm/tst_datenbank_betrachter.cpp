// The database viewer on a real SQLite file the test builds: any table name works, a big table
// opens without reading every row, a file of another kind gives a German message, and the file
// is only read.

#include "programm/datenbank_betrachter.h"
#include "support/test_umgebung.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

using namespace korvane_test;

namespace {

// Event rows: id, time, text, type number, name; `zeilen` of them, typed 3, 7, 3, 0, 3, 7, ...
QString baue_datenbank(const TestOrdner& ordner, const QStringList& tabellen, int zeilen)
{
    const QString pfad = ordner.datei(QStringLiteral("test.sqlite"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bau"));
        db.setDatabaseName(pfad);
        if (!db.open())
            return {};
        QSqlQuery q(db);
        for (const QString& t : tabellen) {
            QString name = t;
            name.replace(u'"', QStringLiteral("\"\""));
            name = u'"' + name + u'"';
            q.exec(QStringLiteral("CREATE TABLE %1 (id INTEGER, zeit TEXT, \"ein text\" TEXT, typ TEXT, event TEXT)").arg(name));
            db.transaction();
            q.prepare(QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?, ?, ?)").arg(name));
            static const QStringList k_typen{QStringLiteral("3"), QStringLiteral("7.5"), QStringLiteral("3"),
                                             QStringLiteral("0"), QStringLiteral("3x"), QStringLiteral("7")};
            for (int i = 0; i < zeilen; ++i) {
                const QString typ = k_typen.at(i % k_typen.size());
                q.addBindValue(i);
                q.addBindValue(QStringLiteral("2024-01-%1").arg(i % 28 + 1));
                q.addBindValue(t + QString::number(i));
                q.addBindValue(typ);
                q.addBindValue(QStringLiteral("Event") + typ.left(1) + u'_' + QString::number(i));
                q.exec();
            }
            db.commit();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bau"));
    return pfad;
}

}

class tst_datenbank_betrachter : public QObject {
    Q_OBJECT
private slots:
    void tabellen_jeden_namens_data()
    {
        QTest::addColumn<QString>("tabelle");
        QTest::newRow("schlicht") << QStringLiteral("events");
        QTest::newRow("Leerzeichen") << QStringLiteral("meine events");
        QTest::newRow("Anführungszeichen") << QStringLiteral("da\"ten");
        QTest::newRow("Apostroph und Leerzeichen") << QStringLiteral("cmdr's log");
        QTest::newRow("SQL im Namen") << QStringLiteral("x\"; DROP TABLE events; --");
    }

    // Each name is listed, read, counted and shown as one identifier.
    void tabellen_jeden_namens()
    {
        QFETCH(QString, tabelle);
        TestOrdner ordner;
        const QString pfad = baue_datenbank(ordner, {QStringLiteral("events"), tabelle == u"events" ? QStringLiteral("anderes") : tabelle}, 6);
        QVERIFY(!pfad.isEmpty());
        datenbank_betrachter db;
        QCOMPARE(db.oeffne(pfad), QString());
        QVERIFY(db.ist_offen());
        QCOMPARE(db.name(), QStringLiteral("test.sqlite"));
        QCOMPARE(db.tabellen_liste().rowCount(), 2);
        const int zeile = tabelle == u"events" ? 0 : 1;
        QCOMPARE(db.tabellen_liste().index(zeile, 0).data().toString(), tabelle);

        QCOMPARE(db.waehle_tabelle(tabelle), QString());
        QCOMPARE(db.zeilen_anzahl(), 6);
        QCOMPARE(db.spalten_namen(),
                 (QStringList{"id", "zeit", "ein text", "typ", "event"}));
        QCOMPARE(db.spalten_wahl().gewaehlte(), QList<qint64>());
        db.spalten_wahl().setData(db.spalten_wahl().index(2), Qt::Checked, Qt::CheckStateRole);
        db.spalten_wahl().setData(db.spalten_wahl().index(0), Qt::Checked, Qt::CheckStateRole);
        QCOMPARE(db.zeige_spalten(), QString());
        QCOMPARE(db.daten().columnCount(), 2);
        QCOMPARE(db.daten().headerData(1, Qt::Horizontal).toString(), QStringLiteral("ein text"));
        QCOMPARE(db.daten().index(5, 1).data().toString(), tabelle + u'5');
    }

    // The rarest type first: types 7, 3, 7, 7, 12, 3 list 12 (once), 3 (twice), 7 (three times).
    void events_seltenste_zuerst()
    {
        TestOrdner ordner;
        const QString pfad = ordner.datei(QStringLiteral("ev.sqlite"));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bau2"));
            db.setDatabaseName(pfad);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("CREATE TABLE ev (id INTEGER, zeit TEXT, t TEXT, typ INTEGER, event TEXT)")));
            int i = 0;
            for (int typ : {7, 3, 7, 7, 12, 3})
                QVERIFY(q.exec(QStringLiteral("INSERT INTO ev VALUES (%1, '', '', %2, 'E%2')").arg(i++).arg(typ)));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("bau2"));
        datenbank_betrachter db;
        QCOMPARE(db.oeffne(pfad), QString());
        QCOMPARE(db.waehle_tabelle(QStringLiteral("ev")), QString());
        QCOMPARE(db.zeige_events(), QString());
        QCOMPARE(db.event_zahlen().zeilen(),
                 (QList<QStringList>{{"12", "E12", "1"}, {"3", "E3", "2"}, {"7", "E7", "3"}}));
    }

    // Counted per whole type number, the rarest first, the name of each type's first row; types
    // below 1 left out; a second press gives the same list.
    void events_je_typ()
    {
        TestOrdner ordner;
        const QString pfad = baue_datenbank(ordner, {QStringLiteral("ev")}, 6);
        datenbank_betrachter db;
        QCOMPARE(db.oeffne(pfad), QString());
        QCOMPARE(db.zeige_events(), QString());
        QCOMPARE(db.event_zahlen().rowCount(), 0);
        QCOMPARE(db.waehle_tabelle(QStringLiteral("ev")), QString());
        for (int lauf = 0; lauf < 2; ++lauf) {
            QCOMPARE(db.zeige_events(), QString());
            const auto& zeilen = db.event_zahlen().zeilen();
            QCOMPARE(zeilen, (QList<QStringList>{{"7", "Event7_1", "2"}, {"3", "Event3_0", "3"}}));
        }
        QCOMPARE(db.event_zahlen().headerData(2, Qt::Horizontal).toString(), QStringLiteral("Eventanzahl"));
    }

    // A big table opens at once: the count comes from the database, the rows in steps.
    void grosse_tabelle_stueckweise()
    {
        TestOrdner ordner;
        const QString pfad = baue_datenbank(ordner, {QStringLiteral("gross")}, 20000);
        datenbank_betrachter db;
        QCOMPARE(db.oeffne(pfad), QString());
        QCOMPARE(db.waehle_tabelle(QStringLiteral("gross")), QString());
        QCOMPARE(db.zeilen_anzahl(), 20000);
        db.spalten_wahl().alle_setzen(true);
        QCOMPARE(db.spalten_wahl().gewaehlte(), (QList<qint64>{0, 1, 2, 3, 4}));
        QCOMPARE(db.zeige_spalten(), QString());
        QVERIFY(db.daten().rowCount() < 20000);
        QVERIFY(db.daten().canFetchMore());
    }

    // The viewer never writes: the file is opened read-only.
    void nur_lesend()
    {
        TestOrdner ordner;
        const QString pfad = baue_datenbank(ordner, {QStringLiteral("ev")}, 3);
        const QByteArray vorher = ordner.lies(QStringLiteral("test.sqlite"));
        datenbank_betrachter db;
        QCOMPARE(db.oeffne(pfad), QString());
        QSqlQuery q(QSqlDatabase::database(QSqlDatabase::connectionNames().constFirst(), false));
        QVERIFY(!q.exec(QStringLiteral("DELETE FROM ev")));
        QVERIFY(q.lastError().text().contains(QStringLiteral("readonly"), Qt::CaseInsensitive));
        db.schliesse();
        QCOMPARE(ordner.lies(QStringLiteral("test.sqlite")), vorher);
    }

    // However large the file, the viewer's page cache is bounded: a negative size counts KiB.
    void seiten_speicher_begrenzt()
    {
        TestOrdner ordner;
        const QString pfad = baue_datenbank(ordner, {QStringLiteral("ev")}, 3);
        datenbank_betrachter db;
        QCOMPARE(db.oeffne(pfad), QString());
        QSqlQuery q(QSqlDatabase::database(QSqlDatabase::connectionNames().constFirst(), false));
        QVERIFY(q.exec(QStringLiteral("PRAGMA cache_size")) && q.next());
        const qint64 groesse = q.value(0).toLongLong();
        QVERIFY2(groesse < 0 && -groesse <= 256 * 1024, qPrintable(QString::number(groesse)));
        QCOMPARE(groesse, -qint64(datenbank_betrachter::k_seiten_speicher_kib));
    }

    void keine_datenbank_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::newRow("Text") << QByteArray("Dies ist keine Datenbank, nur ein langer Text.\r\n").repeated(40);
        QTest::newRow("Journalzeile") << QByteArray("{ \"timestamp\":\"2024-01-10T10:00:00Z\", \"event\":\"Fileheader\" }\r\n").repeated(30);
    }

    // Not a database: a German message, and no database stays open.
    void keine_datenbank()
    {
        QFETCH(QByteArray, inhalt);
        TestOrdner ordner;
        const QString pfad = ordner.schreibe(QStringLiteral("Journal.log"), inhalt);
        datenbank_betrachter db;
        const QString meldung = db.oeffne(pfad);
        QVERIFY2(meldung.startsWith(QStringLiteral("DB Connection Error: Die Datei ist keine lesbare SQLite-Datenbank")),
                 qPrintable(meldung));
        QVERIFY(!db.ist_offen());
        QCOMPARE(db.tabellen_liste().rowCount(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_datenbank_betrachter)
#include "tst_datenbank_betrachter.moc"

// The database viewer on a real SQLite file the test builds: any table name works, a big table
// opens without reading every row, a file of another kind gives a German message, and the file
// is only read.

#include "programm/datenbank_betrachter.h"
#include "support/sqlite_test_dateien.h"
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

    // Open A with its rows shown, open B with or without rows, open A again and show: every open
    // has its rows, and no query outlives the connection it was made on.
    void oeffnen_nach_gezeigten_zeilen_data()
    {
        QTest::addColumn<bool>("b_gezeigt");
        QTest::newRow("B ohne Zeilen") << false;
        QTest::newRow("B mit Zeilen") << true;
    }
    void oeffnen_nach_gezeigten_zeilen()
    {
        QFETCH(bool, b_gezeigt);
        QTest::failOnWarning(QRegularExpression(QStringLiteral("still in use")));
        TestOrdner ordner;
        const QString a = baue_messwerte(ordner, QStringLiteral("a.sqlite"), {1.5, 2.25, 3.125});
        const QString b = baue_messwerte(ordner, QStringLiteral("b.sqlite"), {9.5});
        datenbank_betrachter db;
        const auto zeige_alles = [&db](int zeilen, const QString& name) {
            QCOMPARE(db.waehle_tabelle(QStringLiteral("messwerte")), QString());
            db.spalten_wahl().alle_setzen(true);
            QCOMPARE(db.zeige_spalten(), QString());
            QCOMPARE(db.daten().rowCount(), zeilen);
            QCOMPARE(db.daten().index(zeilen - 1, 1).data().toString(), name + QString::number(zeilen - 1));
        };
        QCOMPARE(db.oeffne(a), QString());
        zeige_alles(3, QStringLiteral("a.sqlite"));
        QCOMPARE(db.oeffne(b), QString());
        if (b_gezeigt)
            zeige_alles(1, QStringLiteral("b.sqlite"));
        QCOMPARE(db.oeffne(a), QString());
        QCOMPARE(db.daten().rowCount(), 0);
        zeige_alles(3, QStringLiteral("a.sqlite"));
        QCOMPARE(db.daten().index(2, 2).data().toString(), QStringLiteral("3.125"));
        db.schliesse();
        db.schliesse();
        QCOMPARE(db.daten().rowCount(), 0);
        QVERIFY(QSqlDatabase::connectionNames().isEmpty());
    }

    // A REAL shows whole, in the shortest text that reads back as the same number: the rows hold
    // text, not numbers that a list would round to six digits.
    void real_werte_ganz_als_text()
    {
        TestOrdner ordner;
        const QList<double> werte{74.65625, 1234567.5, 0.1, 0.1 + 0.2, -2.5e-7, 3.0};
        const QString pfad = baue_messwerte(ordner, QStringLiteral("real.sqlite"), werte);
        datenbank_betrachter db;
        QCOMPARE(db.oeffne(pfad), QString());
        QCOMPARE(db.waehle_tabelle(QStringLiteral("messwerte")), QString());
        db.spalten_wahl().setData(db.spalten_wahl().index(2), Qt::Checked, Qt::CheckStateRole);
        QCOMPARE(db.zeige_spalten(), QString());
        QStringList texte;
        for (int z = 0; z < db.daten().rowCount(); ++z) {
            const QVariant wert = db.daten().index(z, 0).data();
            QCOMPARE(wert.metaType().id(), int(QMetaType::QString));
            texte << wert.toString();
        }
        QCOMPARE(texte, (QStringList{"74.65625", "1234567.5", "0.1", "0.30000000000000004", "-2.5e-07", "3"}));
        for (qsizetype i = 0; i < werte.size(); ++i)
            QCOMPARE(texte.at(i).toDouble(), werte.at(i));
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
        // SQLite's words and the toolkit's, apart.
        QVERIFY2(meldung.contains(QStringLiteral("not a database – ")), qPrintable(meldung));
    }

    // A damaged file lists its tables; the whole one is read, the damaged one gives the message
    // with SQLite's words apart from the toolkit's, and the chosen table stays as it was.
    void beschaedigte_datenbank()
    {
        TestOrdner ordner;
        const QString pfad = baue_beschaedigte_datenbank(ordner, QStringLiteral("kaputt.sqlite"));
        QVERIFY(!pfad.isEmpty());
        datenbank_betrachter db;
        QCOMPARE(db.oeffne(pfad), QString());
        QCOMPARE(db.tabellen_liste().rowCount(), 2);
        QCOMPARE(db.waehle_tabelle(QStringLiteral("messwerte")), QString());
        const QString meldung = db.waehle_tabelle(QStringLiteral("gross"));
        QVERIFY2(meldung.startsWith(QStringLiteral("DB Connection Error: Die Datei ist keine lesbare SQLite-Datenbank "
                                                   "(database disk image is malformed – ")),
                 qPrintable(meldung));
        QCOMPARE(db.gewaehlte_tabelle(), QStringLiteral("messwerte"));
        db.spalten_wahl().alle_setzen(true);
        QCOMPARE(db.zeige_spalten(), QString());
        QCOMPARE(db.daten().index(0, 2).data().toString(), QStringLiteral("1.5"));
    }
};

QTEST_GUILESS_MAIN(tst_datenbank_betrachter)
#include "tst_datenbank_betrachter.moc"

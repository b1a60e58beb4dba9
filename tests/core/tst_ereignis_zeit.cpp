// The time of an event made from the event itself: the same timestamp text and date object the
// dispatcher keeps for the line it evaluates, for lines of the game's layout and of any other.

#include "core/ereignis_zeit.h"
#include "core/grund_funktionen_ereignis.h"
#include "core/grund_funktionen_zeit.h"
#include "core/grund_funktionen_zustand.h"
#include "programm/module_zuruecksetzen.h"
#include "support/ereignis_test_hilfe.h"
#include "support/test_umgebung.h"

#include <QtTest>

// Checks the timestamp text and date object derived from an event against fixed expectations and
// against a second reading of the same line. Each data row supplies a raw line, the expected text
// and the date as a number in yyyyMMddHHmmss order. The raw line takes two paths, one through an
// event built by the test helper, the other through the line reader, and both must give the same
// text. A separate case covers a line with no timestamp.
class tst_ereignis_zeit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { korvane_test::init_test_umgebung(); }
    // Qt Test runs this before every test function and again for each data row, so no row sees
    // module state left by the one before.
    void init() { Grund_funktionen::alle_module_zuruecksetzen(); }

    void wie_der_dispatcher_data()
    {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<QString>("zeitstempel");
        // Streamed values must have exactly the column's type, hence the qint64 casts below, even
        // for 0.
        QTest::addColumn<qint64>("datum_zeit");
        QTest::newRow("Spiel") << "{ timestamp:2025-03-14T18:22:05Z, event:Docked, StationName:Tarn }"
                               << "2025-03-14T18:22:05Z" << qint64(20250314182205);
        QTest::newRow("kompakt") << "{timestamp:2025-03-14T18:22:05Z,event:Docked}" << "2025-03-14T18:22:05Z"
                                 << qint64(20250314182205);
        QTest::newRow("Blanks im Wert") << "{ timestamp: 2025-03-14T18:22:05Z , event:Docked }"
                                        << "2025-03-14T18:22:05Z" << qint64(20250314182205);
        // With no comma after it, the value runs to the end of the line and keeps " }"; that text
        // gives the date 0.
        QTest::newRow("letzter Eintrag") << "{ timestamp:2025-03-14T18:22:05Z }" << "2025-03-14T18:22:05Z }"
                                         << qint64(0);
        // The value ends where the key occurs again, leaving "2025-03-14T", which still counts as
        // a date at midnight: 20250314000000.
        QTest::newRow("zweiter Schlüssel im Wert") << "{ timestamp:2025-03-14Ttimestamp:18, event:X }" << "2025-03-14T"
                                                   << qint64(20250314000000);
        QTest::newRow("weiter hinten") << "{ event:Docked, timestamp:2025-03-14T18:22:05Z }" << "2025-03-14T18:22:05Z }"
                                       << qint64(0);
    }
    // The text is the one the dispatcher stores for the line; the date object is
    // the one made from that text.
    void wie_der_dispatcher()
    {
        QFETCH(QString, zeile);
        QFETCH(QString, zeitstempel);
        QFETCH(qint64, datum_zeit);
        const ereignis e = korvane_test::ereignis_aus_zeile(zeile);
        QCOMPARE(ereignis_zeitstempel(e), zeitstempel);
        const auto t = Grund_funktionen::event_zeit_lesen(zeile, Grund_funktionen::Extrahiere_event_type(zeile));
        // The reader's result carries the timestamp in one of two fields; the plain text counts
        // only when the other is null.
        QCOMPARE(ereignis_zeitstempel(e), t.zeitstempel.isNull() ? t.zeitstempel_text : t.zeitstempel.toString());
        const o_datum_ptr objekt = ereignis_zeit_objekt(e);
        // A failed check leaves the function, so the pointer is not dereferenced when null.
        QVERIFY(objekt);
        QCOMPARE(objekt->m_datum_zeit, datum_zeit);
        QCOMPARE(objekt->m_datum_zeit, Grund_funktionen::erstelle_zeit_objekt(zeitstempel)->m_datum_zeit);
    }

    void ohne_zeitstempel()
    {
        const ereignis e = korvane_test::ereignis_aus_zeile(QStringLiteral("{ event:Docked }"));
        // QString comparison treats null and empty as equal, so either passes.
        QCOMPARE(ereignis_zeitstempel(e), QString());
        const o_datum_ptr objekt = ereignis_zeit_objekt(e);
        QVERIFY(objekt);
        // A missing timestamp still yields an object, so callers must test isValid(), not just the
        // pointer.
        QVERIFY(!objekt->isValid());
    }
};

QTEST_GUILESS_MAIN(tst_ereignis_zeit)
#include "tst_ereignis_zeit.moc"

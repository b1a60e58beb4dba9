// The reached marks of the chosen ship and carrier routes.

#include "store/routen_haken.h"

#include "core/aenderungs_meldungen.h"
#include "core/ed_route.h"
#include "journal/event_auswertung.h"
#include "programm/module_zuruecksetzen.h"
#include "store/routen_zustand.h"
#include "support/test_umgebung.h"

#include <QtTest>

namespace rb = Routenbearbeitung;
namespace ea = Event_auswertung;

namespace {

// A route of as many targets as `marken` has characters, "1" marking a reached target.
ed_route_ptr route_mit(const QString& marken)
{
    // Any character other than "1" leaves its target unreached, and an empty string gives a route
    // without targets.
    auto r = std::make_shared<ed_route>();
    for (QChar c : marken) {
        auto z = std::make_shared<ed_routen_item>();
        z->flag_erreicht = c == u'1';
        r->cl_sprung_ziele.append(z);
    }
    return r;
}

// The inverse of route_mit: it turns the reached flags back into a string, so a whole route can be
// compared in one QCOMPARE.
QString marken(const ed_route& r)
{
    QString s;
    for (const auto& z : r.cl_sprung_ziele)
        s += z->flag_erreicht ? u'1' : u'0';
    return s;
}

}

class tst_routen_haken : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this before each data row, so the route lists, chosen indices and flags that one
    // row leaves in the shared namespaces don't reach the next.
    void init()
    {
        Grund_funktionen::alle_module_zuruecksetzen();
    }

    // Ticking a target ticks those before it (the start left alone); unticking unticks those after.
    void schiffsroute_data()
    {
        // Column types must match both the streamed values and the QFETCH types exactly, hence the
        // qint64(...) around the plain numbers.
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<qint64>("zeile");
        QTest::addColumn<bool>("setzen");
        QTest::addColumn<bool>("aktiv");
        QTest::addColumn<QString>("nachher");
        QTest::addColumn<qint64>("naechstes");
        QTest::newRow("Haken bei 3") << "00000" << qint64(3) << true << true << "01110" << qint64(4);
        // With the last target ticked none is left open, so the next target is -1.
        QTest::newRow("letzter Haken") << "10000" << qint64(4) << true << true << "11111" << qint64(-1);
        // The marks are still carried along while the route isn't being followed, but no next
        // target is expected although row 3 is open.
        QTest::newRow("nicht ausgeführt") << "10000" << qint64(2) << true << false << "11100" << qint64(-1);
        // The test clears row 2, giving "11011"; the check then clears rows 3 and 4, and row 2 is
        // the next target.
        QTest::newRow("Haken weg bei 2") << "11111" << qint64(2) << false << true << "11000" << qint64(2);
        // The test clears the start itself, and the check has to set it again: "01111" ends as
        // "10000".
        QTest::newRow("Start bleibt") << "11111" << qint64(0) << false << true << "10000" << qint64(1);
        // A negative row changes no mark, not even the gap at row 2, which becomes the next
        // target.
        QTest::newRow("negative Zeile") << "11010" << qint64(-1) << false << true << "11010" << qint64(2);
    }
    void schiffsroute()
    {
        QFETCH(QString, vorher);
        QFETCH(qint64, zeile);
        QFETCH(bool, setzen);
        QFETCH(bool, aktiv);
        QFETCH(QString, nachher);
        QFETCH(qint64, naechstes);
        QSignalSpy neu_zeichnen(&aenderungs_meldungen::routen(), &routen_meldungen::rs_haken_geaendert);
        const auto route = route_mit(vorher);
        // The chosen route stands second, so that work done on the wrong list entry shows up in
        // the "000" of the first.
        rb::cl_rs_routen = {route_mit(QStringLiteral("000")), route};
        rb::w_akt_rs_route = 1;
        rb::flag_rs_route_ist_aktiv = aktiv;
        // Ticking goes through the store, while unticking writes the flag directly and leaves the
        // rest to the check; row -1 takes neither branch, as it would index outside the list.
        if (setzen)
            rb::setze_rs_route_haken(zeile);
        else if (zeile >= 0)
            route->cl_sprung_ziele[zeile]->flag_erreicht = false;
        rb::checke_rs_routen_haken(zeile);
        QCOMPARE(marken(*route), nachher);
        QCOMPARE(marken(*rb::cl_rs_routen.at(0)), QStringLiteral("000"));
        QCOMPARE(rb::w_akt_rs_sprung_ziel_index, naechstes);
        QVERIFY(!neu_zeichnen.isEmpty());
    }

    void ohne_gewaehlte_route_nichts()
    {
        const auto route = route_mit(QStringLiteral("000"));
        rb::cl_rs_routen = {route};
        // Row 1 exists in the route, so only the missing choice (-1) can keep the marks unchanged.
        rb::w_akt_rs_route = -1;
        rb::setze_rs_route_haken(1);
        rb::checke_rs_routen_haken(1);
        QCOMPARE(marken(*route), QStringLiteral("000"));
    }

    // The carrier route always moves its next target; with every target reached it becomes 1 for
    // row 0 and the last target otherwise. The fuel values follow.
    void carrierroute_data()
    {
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<qint64>("zeile");
        QTest::addColumn<QString>("nachher");
        QTest::addColumn<qint64>("naechstes");
        // Clearing from row 3 on leaves rows 0 to 2 reached, and the cleared row is the next
        // target again.
        QTest::newRow("Sprung abgebrochen bei 3") << "11111" << qint64(3) << "11100" << qint64(3);
        QTest::newRow("Start") << "11111" << qint64(0) << "10000" << qint64(1);
        QTest::newRow("alle erreicht") << "11111" << qint64(-1) << "11111" << qint64(4);
    }
    void carrierroute()
    {
        QFETCH(QString, vorher);
        QFETCH(qint64, zeile);
        QFETCH(QString, nachher);
        QFETCH(qint64, naechstes);
        QSignalSpy tritium(&aenderungs_meldungen::routen(), &routen_meldungen::tritium_werte_geaendert);
        const auto route = route_mit(vorher);
        rb::cl_fc_routen = {route};
        ea::w_akt_fc_route = 0;
        // Differs from the route index 0, so swapped signal arguments would fail the last
        // comparison.
        ea::w_aktueller_cmdr_index = 2;
        rb::fc_route_haken_loeschen(zeile);
        rb::checke_fc_routen_haken(zeile);
        QCOMPARE(marken(*route), nachher);
        QCOMPARE(rb::w_akt_fc_sprung_ziel_index, naechstes);
        // Clearing and checking together must report the fuel values exactly once.
        QCOMPARE(tritium.count(), 1);
        QCOMPARE(tritium.at(0), (QVariantList{qint64(0), qint64(2)}));
    }
};

QTEST_GUILESS_MAIN(tst_routen_haken)
#include "tst_routen_haken.moc"

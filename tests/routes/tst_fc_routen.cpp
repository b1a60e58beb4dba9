// Navigation arithmetic, the carrier jump countdown, carrier routes from ship routes and the
// carrier's tritium use.

#include "core/aenderungs_meldungen.h"
#include "core/ed_cmdr.h"
#include "core/event_auswertung_zustand.h"
#include "core/ed_route.h"
#include "programm/module_zuruecksetzen.h"
#include "routes/fc_route.h"
#include "routes/fc_sprung.h"
#include "routes/planet_geometrie.h"
#include "store/fc_sprung_countdown.h"
#include "store/routen_auswahl.h"
#include "store/routen_zustand.h"
#include "support/ereignis_test_hilfe.h"
#include "support/test_umgebung.h"

#include <QtTest>

namespace rb = Routenbearbeitung;
namespace ea = Event_auswertung;

namespace {

// A ship route through systems on the x axis, named A, B, C, ...
ed_route_ptr route_auf_linie(const QList<double>& x)
{
    // Each call builds fresh items, so a test may mark or change its route without touching
    // another one. Owner and type are left at their defaults, and tests that depend on them set
    // them afterwards.
    auto r = std::make_shared<ed_route>();
    r->e_name = QStringLiteral("Linie");
    for (qsizetype i = 0; i < x.size(); ++i) {
        auto p = std::make_shared<ed_routen_item>();
        // The name is one character counted up from A, so the index and the name stand for each
        // other: index 3 is D. The tests use this to tell which targets were kept or ticked.
        p->e_name = QString(QChar(char16_t(u'A' + i)));
        p->e_position = QStringLiteral("%1,0,0").arg(x.at(i));
        r->cl_sprung_ziele.append(p);
    }
    return r;
}

}

// The functions under test work on namespace-wide state in rb and ea: route lists, chosen rows,
// flags and counters. A test therefore sets that state up, calls, and reads the same variables
// back or listens to the signals of aenderungs_meldungen::routen().
class tst_fc_routen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { korvane_test::init_test_umgebung(); }
    // QtTest runs this before each test function and again before each data row, so rows do not
    // see the routes, flags or miss counts of the row before.
    void init() { Grund_funktionen::alle_module_zuruecksetzen(); }

    // The difference is course minus bearing, brought into the range above -180 up to and
    // including 180. 10 - 350 = -340 becomes 20 and 200 - 19 = 181 becomes -179. An exact reversal
    // is +180 from either side, which the rows 0/180 and 180/0 hold.
    void steuer_differenz_data()
    {
        QTest::addColumn<qint64>("kurs");
        QTest::addColumn<qint64>("peilung");
        QTest::addColumn<qint64>("diff");
        QTest::newRow("10/350") << qint64(10) << qint64(350) << qint64(20);
        QTest::newRow("350/10") << qint64(350) << qint64(10) << qint64(-20);
        QTest::newRow("0/180") << qint64(0) << qint64(180) << qint64(180);
        QTest::newRow("180/0") << qint64(180) << qint64(0) << qint64(180);
        QTest::newRow("200/19") << qint64(200) << qint64(19) << qint64(-179);
        QTest::newRow("90/90") << qint64(90) << qint64(90) << qint64(0);
    }
    void steuer_differenz()
    {
        QFETCH(qint64, kurs);
        QFETCH(qint64, peilung);
        QFETCH(qint64, diff);
        QCOMPARE(rb::plg_diff_berechnen(kurs, peilung), diff);
    }

    void geometrie()
    {
        QCOMPARE(rb::format_abstand(999), QStringLiteral("999 m"));
        // The unit is chosen from the unrounded value: 999.6 is still below 1000, so it stays in
        // metres and only then rounds to 1000.
        QCOMPARE(rb::format_abstand(999.6), QStringLiteral("1000 m"));
        QCOMPARE(rb::format_abstand(1000), QStringLiteral("1.00 km"));
        // The step after kilometres is thousands of kilometres: 1.5e6 m are 1500 km, hence 1.50
        // tkm.
        QCOMPARE(rb::format_abstand(1.5e6), QStringLiteral("1.50 tkm"));
        QCOMPARE(rb::e_distanz_berechnen(u"0,0,0", u"3,4,0"), 5.0);
        // A position needs three parts. Further ones are ignored, while fewer, or an empty text,
        // give 0.0, so a caller cannot tell an unreadable position from two equal ones by the
        // result alone.
        QCOMPARE(rb::e_distanz_berechnen(u"0,0,0", u"3,4,0,99"), 5.0);
        QCOMPARE(rb::e_distanz_berechnen(u"1,2", u"3,4,0"), 0.0);
        QCOMPARE(rb::e_distanz_berechnen(QString(), u"3,4,0"), 0.0);
        // Both points lie on the equator, 10 degrees of longitude apart. Bearings run clockwise
        // from north and are not negative, so west comes out as 270 and not as -90.
        QCOMPARE(rb::CalcPeilung(0, 0, 0, 10), 90.0);
        QCOMPARE(rb::CalcPeilung(0, 0, 0, -10), 270.0);
        // A quarter of a great circle on a radius of 1000 is 1000 * pi / 2, about 1570.8. The
        // comparison is relative because the result comes from floating point trigonometry.
        QVERIFY(qFuzzyCompare(rb::CalcDistanz(0, 0, 0, 90, 1000), 1000 * M_PI / 2));
    }

    // The phases of a jump requested with its departure time, with the clock set.
    void countdown_phasen_data()
    {
        // The column l is the number of seconds left until departure, negative once it has passed.
        // The rows sit on or near the borders of the phases, such as 600 and 599, where cancelling
        // stops being possible.
        QTest::addColumn<qint64>("l");
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<bool>("laeuft");
        QTest::newRow("754") << qint64(754) << "FC springt in: 12:34 Sprungabbruch möglich" << true;
        QTest::newRow("600") << qint64(600) << "FC springt in: 10:00 Sprungabbruch möglich" << true;
        QTest::newRow("599") << qint64(599) << "FC springt in: 09:59 kein Sprungabbruch mehr" << true;
        QTest::newRow("199") << qint64(199) << "FC springt in: 03:19 Lockdown" << true;
        QTest::newRow("0") << qint64(0) << "FC springt in: 00:00 Sprungeinleitung" << true;
        QTest::newRow("-1") << qint64(-1) << "FC ist im Hyperraum" << true;
        // The cooldown shown is 289 + l seconds: -21 leaves 268, which is 4:28, and -289 leaves
        // 0:00. One second later the phase is over. Minutes have no leading zero here, unlike in
        // the countdown before the jump.
        QTest::newRow("-21") << qint64(-21) << "Ende Abkühlung in: 4:28" << true;
        QTest::newRow("-289") << qint64(-289) << "Ende Abkühlung in: 0:00" << true;
        QTest::newRow("-290") << qint64(-290) << "FC Abkühlungsphase beendet" << true;
        QTest::newRow("-518") << qint64(-518) << "Kein Sprung detektiert" << true;
        // By now the display is emptied with a signal of its own and the timer flag falls. At -518
        // the countdown was still running, although no jump had been detected.
        QTest::newRow("-601") << qint64(-601) << "" << false;
    }
    void countdown_phasen()
    {
        QFETCH(qint64, l);
        QFETCH(QString, zeile);
        QFETCH(bool, laeuft);
        korvane_test::AufzeichnendeDienste dienste;
        korvane_test::TestUhr uhr(QStringLiteral("2024-05-09 16:00:00"));
        rb::e_akt_sprung_fc_cs = QStringLiteral("FC");
        rb::e_fc_jump_ziel = QStringLiteral("Sol");
        QSignalSpy anzeige(&aenderungs_meldungen::routen(), &routen_meldungen::fc_sprung_anzeige);
        // The departure equals the clock, so the time left is 0 at first and the shift below can
        // set it to exactly l.
        rb::fc_jump_bearbeiten(QStringLiteral("2024-05-09T16:00:00Z"));
        // Moving the clock by -l leaves l seconds to the departure. For 754 it goes back to
        // 15:47:26, and 12:34 remain until 16:00:00; for -21 it goes forward.
        uhr.weiter(-l);
        // A call without a text is the timer's tick: it keeps the departure stored by the call
        // before and works out the phase anew from the clock.
        rb::fc_jump_bearbeiten(QString());
        QCOMPARE(anzeige.last().at(0).toString(), zeile);
        QCOMPARE(rb::flag_timer_fc_an, laeuft);
        // The ready-again notice is spoken once per cooldown.
        if (l == -290) {
            // A second tick at the same second must stay silent. The list is compared as a whole,
            // so it also holds that neither the request nor the first tick said anything else.
            rb::fc_jump_bearbeiten(QString());
            QCOMPARE(dienste.texte(QStringLiteral("sprich")), QStringList{QStringLiteral("fc ist wieder Sprungbereit")});
        }
    }

    void countdown_abbruch_und_ohne_zeit()
    {
        korvane_test::AufzeichnendeDienste dienste;
        korvane_test::TestUhr uhr(QStringLiteral("2024-05-09 16:00:00"));
        rb::e_akt_sprung_fc_cs = QStringLiteral("FC");
        QSignalSpy anzeige(&aenderungs_meldungen::routen(), &routen_meldungen::fc_sprung_anzeige);
        QSignalSpy zeigen(&aenderungs_meldungen::routen(), &routen_meldungen::fc_sprungfenster_zeigen);
        // With nn in place of a time the countdown starts from an assumed 910 seconds, shown as
        // 15:10, and the jump window is not asked to open.
        rb::fc_jump_bearbeiten(QStringLiteral("nn"));
        QCOMPARE(anzeige.last().at(0).toString(), QStringLiteral("FC springt in: 15:10 Sprungabbruch möglich"));
        QCOMPARE(zeigen.size(), 0);
        // END turns the running countdown into a cooldown of 60 seconds. This one is written with
        // two-digit minutes, 01:00, and the second signal argument carries the reason.
        rb::fc_jump_bearbeiten(QStringLiteral("END"));
        QCOMPARE(anzeige.last().at(0).toString(), QStringLiteral("Ende Abkühlung in: 01:00"));
        QCOMPARE(anzeige.last().at(1).toString(), QStringLiteral("Sprung abgebrochen"));
        // One second past the 60, so the cooldown has just ended.
        uhr.weiter(61);
        rb::fc_jump_bearbeiten(QString());
        QCOMPARE(anzeige.last().at(0).toString(), QStringLiteral("FC Abkühlungsphase beendet"));
        // 182 seconds after the cancellation the timer has switched itself off. After a cancelled
        // jump this comes far sooner than after a completed one, which still runs at 518 seconds.
        uhr.weiter(121);
        rb::fc_jump_bearbeiten(QString());
        QVERIFY(!rb::flag_timer_fc_an);
        // Text that is neither a time nor one of the special words throws, so callers passing
        // unchecked text have to be ready for std::invalid_argument.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, rb::fc_jump_bearbeiten(QStringLiteral("keine Zeit")));
    }

    void fc_route_beispiel()
    {
        // The carrier reaches 500, the limit included, and each hop goes to the farthest system
        // within it. From A at 0 that is D at 300, since E lies at 560; from D it is F at 700;
        // from F it is H at 1200, exactly 500 away.
        auto schiff = route_auf_linie({0, 50, 120, 300, 560, 700, 1150, 1200});
        rb::cl_rs_routen.append(schiff);
        const auto r = rb::fc_route_aus_nav_route_berechnen(0);
        QVERIFY(r);
        QStringList namen;
        QList<double> hops;
        QList<double> rest;
        QList<qint64> spruenge;
        for (const auto& p : r->cl_sprung_ziele) {
            namen << p->e_name;
            hops << p->d_distanz_n_ziel;
            // The remaining distance and the remaining jumps are counted towards the destination,
            // so both end at 0, while the hop length belongs to the target it leads to and is 0 at
            // the start.
            rest << p->d_rest_strecke;
            spruenge << p->w_anzahl_ges_spruenge;
        }
        QCOMPARE(namen, (QStringList{"A", "D", "F", "H"}));
        QCOMPARE(hops, (QList<double>{0, 300, 400, 500}));
        QCOMPARE(rest, (QList<double>{1200, 900, 500, 0}));
        QCOMPARE(spruenge, (QList<qint64>{3, 2, 1, 0}));
        QCOMPARE(r->d_gesamt_strecke, 1200.0);
        QCOMPARE(r->w_typ, route_typ::carrier);
        // After the call the counter holds the id just given to the new route, not the next free
        // one.
        QCOMPARE(r->id, rb::w_next_routen_id);
        QVERIFY(r->cl_sprung_ziele.first()->flag_erreicht);
        QString marken;
        for (const auto& p : schiff->cl_sprung_ziele)
            marken += p->flag_wp ? u'1' : u'0';
        // The ship route is changed as well: the systems the carrier stops at, D, F and H, are
        // marked as waypoints there. The start A is not.
        QCOMPARE(marken, QStringLiteral("00010101"));
    }

    // A last ship jump longer than the carrier's reach: the walk stops at the destination.
    void fc_route_langer_letzter_sprung()
    {
        rb::cl_rs_routen.append(route_auf_linie({0, 100, 700}));
        const auto r = rb::fc_route_aus_nav_route_berechnen(0);
        QVERIFY(r);
        // C is 600 from B and 700 from A, both beyond 500. The result still ends at C with the
        // full 700 as its length, and B does not become a stop.
        QCOMPARE(r->cl_sprung_ziele.size(), 2);
        QCOMPARE(r->cl_sprung_ziele.last()->e_name, QStringLiteral("C"));
        QCOMPARE(r->d_gesamt_strecke, 700.0);
        // An index outside the list of ship routes gives a null pointer, which callers have to
        // test for.
        QVERIFY(!rb::fc_route_aus_nav_route_berechnen(5));
    }

    void tritium_je_sprung()
    {
        // The arguments are distance, tank and cargo. The figures fit 5 + distance * (25000 + tank
        // + cargo) / 200000, rounded: 500 with a tank of 1000 and no cargo gives 5 + 65 = 70. A
        // jump over no distance still costs 5.
        QCOMPARE(rb::fc_tritium_verbrauch_berechnen(0, 1000, 25000), qint64(5));
        QCOMPARE(rb::fc_tritium_verbrauch_berechnen(500, 1000, 0), qint64(70));
        QCOMPARE(rb::fc_tritium_verbrauch_berechnen(500, 1000, 25000), qint64(133));
        // A negative cargo is free space, counted down from 25000. -5000 means 20000 loaded, so
        // the use is 5 + 500 * 46000 / 200000 = 120.
        QCOMPARE(rb::fc_tritium_verbrauch_berechnen(500, 1000, -5000), qint64(120));
        QCOMPARE(rb::fc_tritium_verbrauch_berechnen(499.98, 600, 12000), qint64(99));
    }

    // A tank or a market at the 64-bit limit (a route imported so, a figure typed) is reckoned on
    // without overflowing: the use is taken from the tank, the market refills it.
    void tritium_am_64_bit_rand_data()
    {
        QTest::addColumn<qint64>("tank");
        QTest::addColumn<qint64>("markt");
        QTest::addColumn<qint64>("ladung");
        constexpr qint64 max = std::numeric_limits<qint64>::max();
        QTest::newRow("Tank am Rand") << max << qint64(0) << qint64(0);
        QTest::newRow("Ladung am Rand") << qint64(1000) << qint64(0) << max;
        // The tank of 1 cannot pay for the first jump, so the refill path runs with the largest
        // market. The cargo of -2 means two units of free space, not an empty hold.
        QTest::newRow("leerer Tank, Markt am Rand") << qint64(1) << max << qint64(-2);
    }
    void tritium_am_64_bit_rand()
    {
        QFETCH(qint64, tank);
        QFETCH(qint64, markt);
        QFETCH(qint64, ladung);
        auto r = std::make_shared<ed_route>();
        for (double d : {0.0, 480.0, 490.0}) {
            auto p = std::make_shared<ed_routen_item>();
            p->d_distanz_n_ziel = d;
            r->cl_sprung_ziele.append(p);
        }
        rb::cl_fc_routen.append(r);
        QVERIFY(rb::berechne_routen_tritium_verbrauch_neu(0, 1, ladung, tank, markt));
        // Starts at 1 because the use of a jump is stored at the target it leaves, while the tank
        // content is stored at the one it reaches. A sum that wrapped round would show as a
        // negative tank or market, or as a use below the base of 5.
        for (qsizetype i = 1; i < r->cl_sprung_ziele.size(); ++i) {
            const ed_routen_item& z = *r->cl_sprung_ziele.at(i);
            const qint64 verbrauch = r->cl_sprung_ziele.at(i - 1)->m_est_verbrauch;
            QVERIFY2(z.m_tankinhalt >= 0 && verbrauch >= 5, qPrintable(QStringLiteral("Ziel %1: Tank %2, Verbrauch %3")
                                                                        .arg(i).arg(z.m_tankinhalt).arg(verbrauch)));
            QVERIFY(z.m_tritium_in_market >= 0);
        }
    }

    void tritium_entlang_der_route()
    {
        auto r = std::make_shared<ed_route>();
        for (double d : {0.0, 480.0, 490.0, 450.0}) {
            auto p = std::make_shared<ed_routen_item>();
            p->d_distanz_n_ziel = d;
            r->cl_sprung_ziele.append(p);
        }
        rb::cl_fc_routen.append(r);
        // The arguments are route index, first target to reckon, cargo, tank and market. The tank
        // and market given belong to the target before the first one, so index 1 means they hold
        // at the start.
        QVERIFY(rb::berechne_routen_tritium_verbrauch_neu(0, 1, 10000, 150, 2000));
        QList<qint64> tank;
        QList<qint64> markt;
        QList<qint64> verbrauch;
        for (const auto& p : r->cl_sprung_ziele) {
            tank << p->m_tankinhalt;
            markt << p->m_tritium_in_market;
            verbrauch << p->m_est_verbrauch;
        }
        // The first jump uses 89, leaving 150 - 89 = 61. That is less than the 91 needed next, so
        // 939 from the market fill the tank to 1000 and 909 remain on arrival. A target shows its
        // tank as on arrival, before the refill.
        QCOMPARE(tank, (QList<qint64>{150, 61, 909, 825}));
        // The refill shows at the target after it: 2000 - 939 = 1061. The last jump needs none, so
        // the figure stays.
        QCOMPARE(markt, (QList<qint64>{2000, 2000, 1061, 1061}));
        // The 939 refilled also leave the cargo. The third use is 5 + 450 * (25000 + 909 + 9061) /
        // 200000, rounded to 84; with the cargo still at 10000 it would be 86. The last target has
        // no onward jump and so no use.
        QCOMPARE(verbrauch, (QList<qint64>{89, 91, 84, 0}));
        // A start without a target before it, or beyond the route, changes nothing.
        QVERIFY(!rb::berechne_routen_tritium_verbrauch_neu(0, 0, 10000, 150, 2000));
        QVERIFY(!rb::berechne_routen_tritium_verbrauch_neu(0, 4, 10000, 150, 2000));
        QCOMPARE(r->cl_sprung_ziele.at(3)->m_tankinhalt, qint64(825));
    }

    // A live request ticks the followed route up to its target; the fourth request of the run
    // whose target the followed route lacks stops it, however many hits came in between, and
    // the count goes on across a stop and another route.
    void sprung_anfrage_live()
    {
        korvane_test::AufzeichnendeDienste dienste;
        korvane_test::TestUhr uhr(QStringLiteral("2024-05-09 16:00:00"));
        auto r = route_auf_linie({0, 400, 800, 1200});
        r->id = 9;
        rb::cl_fc_routen.append(r);
        // The index counts from 0 and only says which route is chosen. A request moves along it
        // only while the flag set next is on as well.
        ea::w_akt_fc_route = 0;
        rb::flag_fc_route_ist_aktiv = true;
        const auto anfrage = [](const QString& ziel) {
            auto e = korvane_test::ereignis_aus_zeile(QStringLiteral("{ timestamp:2024-05-09T16:00:00Z, event:CarrierJumpRequest, "
                                                       "CarrierType:FleetCarrier, CarrierID:3700000000, SystemName:%1, "
                                                       "Body:%1, DepartureTime:2024-05-09T16:15:00Z }")
                                            .arg(ziel));
            // Only a live request drives the followed route and the countdown. The replay test
            // further down leaves this flag alone and takes the other path.
            e.live = true;
            ea::event_CarrierJumpRequest(e);
        };
        anfrage(QStringLiteral("C"));
        QCOMPARE(rb::e_fc_jump_ziel, QStringLiteral("C"));
        // One more than the position of C, which is 2 counted from 0. After D, the last target, it
        // stands at 4, equal to the number of targets.
        QCOMPARE(rb::w_akt_fc_sprung_ziel_index, qint64(3));
        QVERIFY(r->cl_sprung_ziele.at(1)->flag_erreicht && r->cl_sprung_ziele.at(2)->flag_erreicht);
        QVERIFY(rb::flag_timer_fc_an);
        QCOMPARE(dienste.texte(QStringLiteral("sprich")).size(), 1);
        // The misses are X, X again, Y and Z. A repeated name counts again, and the hits B and D
        // between them do not set the count back, so Y is the third and leaves the route followed
        // while Z is the fourth.
        anfrage(QStringLiteral("X"));
        anfrage(QStringLiteral("B"));
        anfrage(QStringLiteral("X"));
        anfrage(QStringLiteral("D"));
        QCOMPARE(rb::w_akt_fc_sprung_ziel_index, qint64(4));
        anfrage(QStringLiteral("Y"));
        QVERIFY(rb::flag_fc_route_ist_aktiv);
        anfrage(QStringLiteral("Z"));
        QVERIFY(!rb::flag_fc_route_ist_aktiv);
        QCOMPARE(rb::w_fc_anzahl_nicht_gefunden, qint64(4));

        // Another route followed: its first miss is the fifth of the run and stops it at once;
        // a request without a followed route counts nothing.
        auto andere = route_auf_linie({0, 400});
        andere->id = 10;
        rb::cl_fc_routen.append(andere);
        ea::w_akt_fc_route = 1;
        // The miss before stopped the route, and choosing another one does not start it. The flag
        // is still off, so this request leaves the count at 4.
        anfrage(QStringLiteral("Q"));
        QCOMPARE(rb::w_fc_anzahl_nicht_gefunden, qint64(4));
        rb::flag_fc_route_ist_aktiv = true;
        // The count is already at its limit, yet a hit does not stop the route: the limit is
        // looked at only on a miss.
        anfrage(QStringLiteral("B"));
        QVERIFY(rb::flag_fc_route_ist_aktiv);
        anfrage(QStringLiteral("Q"));
        QVERIFY(!rb::flag_fc_route_ist_aktiv);
        QCOMPARE(rb::w_fc_anzahl_nicht_gefunden, qint64(5));
        // Every request started the countdown once and was announced.
        QCOMPARE(dienste.texte(QStringLiteral("sprich")).size(), 10);
    }

    // A replayed request catches the commander's route up to the line's own target.
    void sprung_anfrage_nachgespielt()
    {
        // Read again a minute after it was written, while the jump can still be cancelled.
        korvane_test::TestUhr uhr(QStringLiteral("2024-05-09 16:01:00"));
        auto cmdr = std::make_shared<ed_cmdr>();
        cmdr->m_fid = 4711;
        // The old position must be known beforehand, because the request moves it to
        // e_alte_fc_position before B takes its place.
        cmdr->e_fc_pos = QStringLiteral("A");
        ea::cl_cmdrs.append(cmdr);
        ea::w_aktueller_cmdr_index = 0;
        ea::m_aktuelle_interne_cmdr_fid = 4711;
        auto r = route_auf_linie({0, 400, 800, 1200});
        // The route is found by its owner. It is neither chosen nor flagged as followed here,
        // unlike in the live test.
        r->w_cmdr_id = 4711;
        rb::cl_fc_routen.append(r);
        rb::e_fc_jump_ziel = QStringLiteral("D"); // a live request earlier in this run
        const auto e = korvane_test::ereignis_aus_zeile(QStringLiteral("{ timestamp:2024-05-09T16:00:00Z, event:CarrierJumpRequest, "
                                                         "SystemName:B, DepartureTime:2024-05-09T16:15:00Z }"));
        ea::event_CarrierJumpRequest(e);
        QString marken;
        for (const auto& p : r->cl_sprung_ziele)
            marken += p->flag_erreicht ? u'1' : u'0';
        // Taking the target from the shared e_fc_jump_ziel, which still says D, would tick all
        // four. Only A and B may be ticked, as the line itself names B.
        QCOMPARE(marken, QStringLiteral("1100"));
        QCOMPARE(cmdr->e_fc_pos, QStringLiteral("B"));
        QCOMPARE(rb::e_alte_fc_position, QStringLiteral("A"));
        QVERIFY(!rb::flag_timer_fc_an);
    }

    // The routes chosen for a commander: the first own carrier route; of the ship routes the
    // last own normal one, else the last own temporary one. Once per commander shown (after a
    // start too), a commander without an own carrier route keeps the carrier route shown, and
    // -1 finds the routes without owner; at a change of commander in the game no carrier route
    // and no route at all without a known commander. Routes are given as their owners, a ship
    // route's as owner:type; the second carrier route is chosen and followed before.
    void routen_wahl_nach_cmdr_data()
    {
        QTest::addColumn<QString>("fc");
        QTest::addColumn<QString>("rs");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QList<qint64>>("beim_zeigen");  // carrier row, ship row
        QTest::addColumn<QList<qint64>>("beim_wechsel"); // the same at a change in the game
        using L = QList<qint64>;
        // The long long literals matter: QtTest compares the type of each value with its column,
        // and a plain 7 would be an int. Rows count from 1, with 0 for none.
        QTest::newRow("je zwei eigene") << "7 7" << "7:0 5:0 7:0" << 7LL << L{1, 3} << L{1, 3};
        QTest::newRow("normal vor temporär") << "5 5" << "7:0 7:5" << 7LL << L{2, 1} << L{0, 1};
        QTest::newRow("normal hinter temporär") << "5 7" << "7:5 7:0 5:0" << 7LL << L{2, 2} << L{2, 2};
        QTest::newRow("nur temporär") << "7 5" << "7:5 5:0 7:5 5:5" << 7LL << L{1, 3} << L{1, 3};
        QTest::newRow("keine eigene Schiffsroute") << "5 7" << "5:0" << 7LL << L{2, 0} << L{2, 0};
        // -1 serves as an owner when routes are shown, so the routes marked -1 are found. At a
        // change in the game the same value means no known commander, and both choices are
        // cleared.
        QTest::newRow("ohne Besitzer") << "5 -1" << "-1:5 5:0" << -1LL << L{2, 1} << L{0, 0};
        QTest::newRow("keine Routen") << "" << "" << 7LL << L{0, 0} << L{0, 0};
    }
    void routen_wahl_nach_cmdr()
    {
        QFETCH(QString, fc);
        QFETCH(QString, rs);
        QFETCH(qint64, id);
        QFETCH(QList<qint64>, beim_zeigen);
        QFETCH(QList<qint64>, beim_wechsel);
        for (const bool wechsel : {false, true}) {
            // init() has run only once for this data row, so the second pass has to clear the
            // first one's routes and choices itself.
            Grund_funktionen::alle_module_zuruecksetzen();
            for (const QString& besitzer : fc.split(u' ', Qt::SkipEmptyParts)) {
                rb::cl_fc_routen.append(route_auf_linie({0, 1}));
                rb::cl_fc_routen.last()->w_cmdr_id = besitzer.toLongLong();
            }
            for (const QString& route : rs.split(u' ', Qt::SkipEmptyParts)) {
                rb::cl_rs_routen.append(route_auf_linie({0, 1}));
                rb::cl_rs_routen.last()->w_cmdr_id = route.section(u':', 0, 0).toLongLong();
                rb::cl_rs_routen.last()->w_typ = route.section(u':', 1, 1).toLongLong();
            }
            // A choice made beforehand tells keeping apart from choosing: without own routes, row
            // 2 survives when shown and drops to 0 at a change.
            if (rb::cl_fc_routen.size() >= 2) {
                ea::w_akt_fc_route = 1;
                rb::flag_fc_route_ist_aktiv = true;
            }
            // The spies are created after the setup, so they record only the signals of the one
            // call below.
            QSignalSpy fc_zeile(&aenderungs_meldungen::routen(), &routen_meldungen::fc_zeile_gewaehlt);
            QSignalSpy rs_zeile(&aenderungs_meldungen::routen(), &routen_meldungen::rs_zeile_gewaehlt);
            QSignalSpy fc_aktiv(&aenderungs_meldungen::routen(), &routen_meldungen::fc_route_ist_aktiv_geaendert);
            if (wechsel) {
                // At a change the commander is read from the shared state, so it has to be set
                // before the call. When routes are shown the id is handed over instead.
                ea::m_aktuelle_interne_cmdr_fid = id;
                rb::cmdr_aktive_routen_checken();
            } else {
                rb::checke_routen_auswahl(id);
            }
            const QList<qint64>& zeilen = wechsel ? beim_wechsel : beim_zeigen;
            // The carrier choice exists only as an index from 0 with -1 for none, hence the + 1.
            // The ship choice is kept twice, as a row and as an index, and the two must always
            // differ by one.
            QCOMPARE(ea::w_akt_fc_route + 1, zeilen.at(0));
            QCOMPARE(rb::flag_fc_route_ist_aktiv, zeilen.at(0) > 0);
            QCOMPARE(rb::w_rs_routen_auswahl_zeile, zeilen.at(1));
            QCOMPARE(rb::w_akt_rs_route, zeilen.at(1) - 1);
            QCOMPARE(rb::flag_rs_route_ist_aktiv, zeilen.at(1) > 0);
            // The choices on the page follow; a carrier route kept is not chosen again, and with
            // no routes at all the routes tab is left alone.
            const bool fc_bleibt = !wechsel && (rb::cl_fc_routen.isEmpty() || zeilen.at(0) == 2)
                && !fc.split(u' ').contains(QString::number(id));
            // Ending on row 2 is not enough to stay silent. With owners 5 and 7 and commander 7,
            // row 2 is chosen as an own route and announced, though it was chosen before; with 5
            // and 5 it is merely kept.
            QCOMPARE(fc_zeile.isEmpty(), fc_bleibt);
            if (!fc_bleibt)
                QCOMPARE(fc_zeile.last().first().toLongLong(), zeilen.at(0));
            if (fc_bleibt)
                QVERIFY(fc_aktiv.isEmpty());
            const bool nichts = !wechsel && fc.isEmpty() && rs.isEmpty();
            // A change in the game announces row 0 even when there are no routes, so the page
            // drops its old selection.
            QCOMPARE(rs_zeile.isEmpty(), nichts);
            if (!nichts)
                QCOMPARE(rs_zeile.last().first().toLongLong(), zeilen.at(1));
        }
    }

    // "NavRouteClear" removes the commander's temporary routes only; the chosen route behind a
    // removed one stays the chosen one.
    void nav_route_clear()
    {
        ea::m_aktuelle_interne_cmdr_fid = 4711;
        const auto route = [](qint64 typ, qint64 cmdr) {
            auto r = route_auf_linie({0, 1});
            r->w_typ = typ;
            r->w_cmdr_id = cmdr;
            rb::cl_rs_routen.append(r);
            return r;
        };
        route(route_typ::nav_temporaer, 4711);
        route(route_typ::nav_temporaer, 815);
        const auto gewaehlt = route(route_typ::nav, 4711);
        route(route_typ::nav_temporaer, 4711);
        // Row and index describe the same choice, the third route, and have to be set together.
        rb::w_rs_routen_auswahl_zeile = 3;
        rb::w_akt_rs_route = 2;
        ea::event_NavRouteClear();
        QCOMPARE(rb::cl_rs_routen.size(), 2);
        // Two routes go, one before the chosen route and one behind it, so the index has to move
        // from 2 to 1. value() gives a null pointer for an index out of range, which makes the
        // comparison fail instead of the access.
        QCOMPARE(rb::cl_rs_routen.value(rb::w_akt_rs_route), gewaehlt);
        QCOMPARE(rb::cl_rs_routen.first()->w_cmdr_id, qint64(815));

        rb::cmdr_aktive_routen_checken();
        // Choosing anew must agree with the shifted index: the own normal route is now second of
        // two, so its row is 2.
        QCOMPARE(rb::w_rs_routen_auswahl_zeile, qint64(2));
        QVERIFY(rb::flag_rs_route_ist_aktiv);
        QCOMPARE(ea::w_akt_fc_route, qint64(-1));
    }
};

// The guiless main sets up a QCoreApplication, so the tests need no display. The moc file below
// has to be included because the class with Q_OBJECT is declared in a source file and not in a
// header.
QTEST_GUILESS_MAIN(tst_fc_routen)
#include "tst_fc_routen.moc"

// The compass: steering marks, reaching waypoints by closest approach and by turning away, the
// descent-angle warning, the order of route guidance, sampling aid and position display, the
// end-of-route hold, and a recorded sequence of status files moving the compass along a route.

#include "core/aenderungs_meldungen.h"
#include "core/ed_body.h"
#include "core/ed_cmdr.h"
#include "core/ed_kgb_cb_uc.h"
#include "core/ed_systeme.h"
#include "core/event_auswertung_zustand.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "programm/anbindungen.h"
#include "programm/module_zuruecksetzen.h"
#include "routes/kompass.h"
#include "routes/planet_geometrie.h"
#include "routes/planet_routen.h"
#include "routes/status_datei.h"
#include "store/routen_zustand.h"
#include "support/test_umgebung.h"

#include <QTimeZone>
#include <QtTest>

#include <cmath>

namespace rb = Routenbearbeitung;
namespace ea = Event_auswertung;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

constexpr double k_radius = 6000000;

// Degrees of arc for `meter` on the test sphere.
double grad(double meter) { return meter / k_radius * 180.0 / M_PI; }

// A followed route of waypoints at the given positions (latitude, longitude pairs), steering to
// waypoint 0.
ed_wegpunkte_ptr folge_route(const QList<QPointF>& punkte)
{
    auto r = std::make_shared<ed_wegpunkte>();
    for (const QPointF& p : punkte) {
        auto w = std::make_shared<ed_wegpunkt_position>();
        w->m_lat = p.x();
        w->m_lng = p.y();
        r->way_points.append(w);
    }
    r->w_akt_wp_index = 0;
    rb::cl_planet_routen = {r};
    rb::w_akt_wp_route = 0;
    rb::flag_wp_route_ist_aktiv = true;
    return r;
}

// Each position set below comes as a status of its own, as the game writes it once a second.
void neuer_status() { ++rb::w_status_positions_stand; }

// The player at `meter` east of (0, 0) on the equator.
void im_osten(double meter)
{
    ea::d_akt_lat = 0;
    ea::d_akt_lng = grad(meter);
    neuer_status();
}

// The player `meter` away from (0, 0), the waypoint lying at bearing `peilung` from the player.
void mit_peilung(double meter, double peilung)
{
    const double weg = (peilung + 180) * M_PI / 180;
    ea::d_akt_lat = grad(meter * std::cos(weg));
    ea::d_akt_lng = grad(meter * std::sin(weg));
    neuer_status();
}

// A status file's line in the game's layout: in the ship at `hoehe` metres, at the position.
QByteArray status_zeile(const QString& zeit, double lat, double lng, double hoehe, double radius)
{
    return QStringLiteral("{ \"timestamp\":\"%1\", \"event\":\"Status\", \"Flags\":16842760, \"Flags2\":0, "
                          "\"Latitude\":%2, \"Longitude\":%3, \"Heading\":90, \"Altitude\":%4, "
                          "\"BodyName\":\"Testwelt 3\", \"PlanetRadius\":%5 }")
        .arg(zeit)
        .arg(lat, 0, 'f', 9)
        .arg(lng, 0, 'f', 9)
        .arg(hoehe)
        .arg(radius, 0, 'f', 1)
        .toUtf8();
}

// A sample list of the current body with samples at the given distances east of (0, 0).
ed_wegpunkte_ptr probenliste_mit(const QList<double>& meter)
{
    auto liste = std::make_shared<ed_wegpunkte>();
    for (double m : meter) {
        auto w = std::make_shared<ed_wegpunkt_position>();
        w->m_lat = 0;
        w->m_lng = grad(m);
        liste->way_points.append(w);
    }
    liste->m_system_nr = 77;
    liste->w_body_id = 3;
    liste->e_body = QStringLiteral("Testwelt 3");
    liste->e_name = QStringLiteral("Bacterium Aurasus");
    liste->m_wert = 1500000;
    liste->w_typ = 500;
    auto body = std::make_shared<ed_body>();
    body->cl_scan_positionen = liste;
    auto system = std::make_shared<ed_systeme>();
    system->bodies = {nullptr, nullptr, nullptr, body};
    auto item = std::make_shared<ed_item_kgb_cb_uc>();
    item->cl_system = system;
    auto gruppe = std::make_shared<ed_kgb_cb_uc>();
    gruppe->cl_items = {item};
    auto cmdr = std::make_shared<ed_cmdr>();
    cmdr->cl_items_kgb_etc = {gruppe};
    ea::cl_cmdrs = {cmdr};
    ea::w_aktueller_cmdr_index = 0;
    ea::w_akt_ucc_index = 0;
    ea::w_akt_ucc_item_index = 0;
    ea::m_aktuelles_system_nr = 77;
    rb::w_akt_body_id = 3;
    ea::e_akt_body = liste->e_body;
    return liste;
}

const Kompass::anzeige_felder& a() { return Kompass::anzeige; }

}

class tst_kompass : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { korvane_test::init_test_umgebung(); }
    void init()
    {
        Grund_funktionen::alle_module_zuruecksetzen();
        Kompass::geoeffnet();
        rb::d_akt_planet_radius = k_radius;
        rb::w_akt_kurs = 90;
    }

    // The marks stand on the side to turn to, one more at each band's first degree.
    void marken_data()
    {
        QTest::addColumn<qint64>("abweichung");
        QTest::addColumn<QString>("links");
        QTest::addColumn<QString>("rechts");
        QTest::newRow("0") << qint64(0) << "" << "";
        QTest::newRow("5") << qint64(5) << "<" << "";
        QTest::newRow("6") << qint64(6) << "<<" << "";
        QTest::newRow("90") << qint64(90) << "<<<<" << "";
        QTest::newRow("91") << qint64(91) << "<<<<<" << "";
        QTest::newRow("180") << qint64(180) << "<<<<<" << "";
        QTest::newRow("-5") << qint64(-5) << "" << ">";
        QTest::newRow("-91") << qint64(-91) << "" << ">>>>>";
    }
    void marken()
    {
        QFETCH(qint64, abweichung);
        QFETCH(QString, links);
        QFETCH(QString, rechts);
        const Kompass::marken m = Kompass::steuer_marken(abweichung);
        QCOMPARE(m.links, links);
        QCOMPARE(m.rechts, rechts);
    }

    // Closest approach: within the capture distance the smallest distance is kept; the first
    // call that comes no nearer reaches the waypoint, and that call already shows the next one.
    // Only below 2000 m.
    void naechste_annaeherung_data()
    {
        QTest::addColumn<bool>("srv");
        QTest::addColumn<double>("hoehe");
        QTest::addColumn<QList<double>>("abstaende");
        QTest::addColumn<int>("erreicht_bei"); // the call (from 1) that reaches it; 0 never
        QTest::newRow("SRV") << true << 1000.0 << QList<double>{150, 80, 60, 60} << 4;
        QTest::newRow("SRV auf 2000 m") << true << 2000.0 << QList<double>{150, 80, 60, 60} << 0;
        QTest::newRow("Schiff, wieder draußen") << false << 1500.0 << QList<double>{400, 3000, 900} << 3;
    }
    void naechste_annaeherung()
    {
        QFETCH(bool, srv);
        QFETCH(double, hoehe);
        QFETCH(QList<double>, abstaende);
        QFETCH(int, erreicht_bei);
        const auto route = folge_route({{0, 0}, {0, -grad(5000)}, {0, -grad(9000)}});
        ea::flag_im_srv = srv;
        ea::d_akt_height = hoehe;
        QSignalSpy liste(&aenderungs_meldungen::routen(), &routen_meldungen::wp_route_darstellen);
        for (int i = 0; i < abstaende.size(); ++i) {
            im_osten(abstaende.at(i));
            Kompass::update();
            const bool erreicht = erreicht_bei > 0 && i + 1 >= erreicht_bei;
            QCOMPARE(route->way_points.at(0)->flag_erreicht, erreicht);
            QCOMPARE(route->w_akt_wp_index, erreicht ? 1 : 0);
            QCOMPARE(a().lb_wp_txt.text, erreicht ? QStringLiteral("Position WP 2/3") : QStringLiteral("Position WP 1/3"));
        }
        QCOMPARE(liste.size(), erreicht_bei > 0 ? 1 : 0);
        if (erreicht_bei > 0) {
            // The waypoint change flashes the three labels in light blue.
            QCOMPARE(a().lb_wp_pos.farbe, zvf::Hell_blau);
            QCOMPARE(a().lb_plg_dist1.farbe, zvf::Hell_blau);
            QCOMPARE(a().lb_wp_txt.farbe, zvf::Hell_blau);
            QCOMPARE(Kompass::d_min_abst, -1.0);
        }
    }

    // Turning away: with a closest approach recorded, a bearing more than 160 degrees from the
    // one kept reaches the waypoint even while the distance still shrinks.
    void abwenden_data()
    {
        QTest::addColumn<double>("peilung");
        QTest::addColumn<bool>("erreicht");
        QTest::newRow("170 Grad gedreht") << 200.0 << true;
        QTest::newRow("160 Grad gedreht") << 170.5 << false;
    }
    void abwenden()
    {
        QFETCH(double, peilung);
        QFETCH(bool, erreicht);
        const auto route = folge_route({{0, 0}, {0, grad(5000)}});
        ea::d_akt_height = 1500;
        Kompass::w_index_akt = 0;
        Kompass::d_min_abst = 2000;
        Kompass::w_letzte_plg = 10;
        mit_peilung(1000, peilung);
        Kompass::update();
        QCOMPARE(route->way_points.at(0)->flag_erreicht, erreicht);
    }

    // The descent-angle caption: outside normal space above 4000 m it warns in yellow from 55
    // degrees and in red from 61; in normal space it stays white.
    void gleitwinkel_data()
    {
        QTest::addColumn<double>("abstand");
        QTest::addColumn<bool>("normalraum");
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint32>("farbe");
        QTest::newRow("54") << 3630.0 << false << "GW: 54 - Plg/Abst." << Kompass::k_weiss.rgb();
        QTest::newRow("55") << 3500.0 << false << "GW: 55 - Plg/Abst." << Kompass::k_gelb.rgb();
        QTest::newRow("60") << 2800.0 << false << "GW: 60 - Plg/Abst." << Kompass::k_gelb.rgb();
        QTest::newRow("61") << 2700.0 << false << "GW: 61 - Plg/Abst." << Kompass::k_rot.rgb();
        QTest::newRow("61 im Normalraum") << 2700.0 << true << "GW: 61 - Plg/Abst." << Kompass::k_weiss.rgb();
    }
    void gleitwinkel()
    {
        QFETCH(double, abstand);
        QFETCH(bool, normalraum);
        QFETCH(QString, text);
        QFETCH(quint32, farbe);
        folge_route({{0, 0}, {0, grad(50000)}});
        ea::d_akt_height = 5000;
        rb::flag_im_normalen_raum = normalraum;
        im_osten(abstand);
        Kompass::update();
        QCOMPARE(a().lb_plg_Abst_txt.text, text);
        QCOMPARE(a().lb_plg_Abst_txt.farbe.rgb(), farbe);
        // Low over the ground the warning goes back to the plain caption.
        ea::d_akt_height = 90;
        Kompass::update();
        QCOMPARE(a().lb_plg_Abst_txt.text, QStringLiteral("Plg/Abst."));
        QCOMPARE(a().lb_plg_Abst_txt.farbe, Kompass::k_weiss);
    }

    // A followed route goes before the samples of the body, the samples before the position.
    void vorrang_data()
    {
        QTest::addColumn<bool>("route");
        QTest::addColumn<bool>("proben");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("Route und Proben") << true << true << "Position WP 1/2";
        QTest::newRow("Proben") << false << true << "500 m - Scans: 2/3 von:";
        QTest::newRow("nichts") << false << false << "akt. Position";
    }
    void vorrang()
    {
        QFETCH(bool, route);
        QFETCH(bool, proben);
        QFETCH(QString, zeile);
        if (proben)
            probenliste_mit({1000, 400});
        if (route)
            folge_route({{0, 0}, {0, grad(5000)}});
        ea::d_akt_height = 500;
        im_osten(900);
        Kompass::update();
        QCOMPARE(a().lb_wp_txt.text, zeile);
    }

    // The species' value on the sampling aid's line in millions with one or two decimals, made
    // from the whole number: exact to the last decimal also at the 64-bit limit.
    void wert_der_probe_data()
    {
        QTest::addColumn<qint64>("wert");
        QTest::addColumn<QString>("text");
        QTest::newRow("gewöhnlich") << qint64(1500000) << "g. Wert: 1.5 Mcr";
        QTest::newRow("zwei Stellen") << qint64(19010800) << "g. Wert: 19.01 Mcr";
        QTest::newRow("2^63 - 1") << std::numeric_limits<qint64>::max() << "g. Wert: 9,223,372,036,854.78 Mcr";
        // A double holds this one as ...755328: its hundredths would round up.
        QTest::newRow("knapp unter 2^63") << qint64(9223372036854754999LL) << "g. Wert: 9,223,372,036,854.75 Mcr";
        QTest::newRow("knapp unter 2^63, eine Stelle") << qint64(9223372036854699999LL) << "g. Wert: 9,223,372,036,854.7 Mcr";
        QTest::newRow("2^53 + 1") << qint64(9007199254740993LL) << "g. Wert: 9,007,199,254.74 Mcr";
    }
    void wert_der_probe()
    {
        QFETCH(qint64, wert);
        QFETCH(QString, text);
        probenliste_mit({1000, 400})->m_wert = wert;
        im_osten(905);
        Kompass::update();
        QCOMPARE(a().lb_plg_Abst_txt.text, text);
    }

    // The sampling aid: the minimum distance comes from the list when none is known, the value
    // line, and each distance in yellow while nearer than the minimum, white at it.
    void probenhilfe()
    {
        probenliste_mit({1000, 400});
        im_osten(905);
        Kompass::update();
        QCOMPARE(zvf::w_min_bio_entf_gen, qint64(500));
        QCOMPARE(a().lb_wp_pos.text, QStringLiteral("Bacterium Aurasus"));
        QCOMPARE(a().lb_plg_Abst_txt.text, QStringLiteral("g. Wert: 1.5 Mcr"));
        QCOMPARE(a().lb_plg_dist1.text, QStringLiteral("270 - 505 m"));
        QCOMPARE(a().lb_plg_dist1.farbe, Kompass::k_weiss);
        QCOMPARE(a().lb_plg_dist2.text, QStringLiteral("90 - 95 m"));
        QCOMPARE(a().lb_plg_dist2.farbe, Kompass::k_gelb);
        im_osten(895);
        Kompass::update();
        QCOMPARE(a().lb_plg_dist1.text, QStringLiteral("270 - 495 m"));
        QCOMPARE(a().lb_plg_dist1.farbe, Kompass::k_gelb);
        // Another body of the system: the position again, distances back to "ohne" in white.
        rb::w_akt_body_id = 1;
        ea::e_akt_body = QStringLiteral("Testwelt 1");
        Kompass::update();
        QCOMPARE(a().lb_wp_txt.text, QStringLiteral("akt. Position"));
        QCOMPARE(a().lb_wp_pos.text, QStringLiteral("0.000000 / %1").arg(grad(895), 0, 'f', 6));
        QCOMPARE(a().lb_plg_dist1.text, QStringLiteral("ohne"));
        QCOMPARE(a().lb_plg_dist1.farbe, Kompass::k_weiss);
    }

    // Without a sphere (radius 0 or unknown) or without a position no waypoint is reached: every
    // distance would be 0 and count as reached at the second call.
    void keine_fuehrung_data()
    {
        QTest::addColumn<double>("radius");
        QTest::addColumn<double>("lat");
        QTest::newRow("Radius 0") << 0.0 << 0.0;
        QTest::newRow("Radius unbekannt") << -1.0 << 0.0;
        QTest::newRow("keine Position") << k_radius << 999.0;
    }
    void keine_fuehrung()
    {
        QFETCH(double, radius);
        QFETCH(double, lat);
        const auto route = folge_route({{0, 0}, {0, grad(5000)}});
        rb::d_akt_planet_radius = radius;
        ea::d_akt_height = 500;
        for (int i = 0; i < 3; ++i) {
            im_osten(50);
            ea::d_akt_lat = lat;
            Kompass::update();
        }
        QVERIFY(!route->way_points.at(0)->flag_erreicht);
        QCOMPARE(route->w_akt_wp_index, 0);
        QVERIFY(a().lb_zeiger_links.text.isEmpty() && a().lb_zeiger_rechts.text.isEmpty());
    }

    // A route that turns back at a waypoint: the bearing kept for the waypoint just reached must
    // not make the turn-away test reach the next one at its first call within range.
    void kehre_am_wegpunkt()
    {
        const auto route = folge_route({{0, 0}, {0, -grad(60)}, {0, -grad(5000)}});
        ea::flag_im_srv = true;
        ea::d_akt_height = 500;
        for (double m : {-90.0, -40.0, -10.0, -10.0}) {
            im_osten(m);
            Kompass::update();
        }
        QCOMPARE(route->w_akt_wp_index, 1);
        im_osten(-5);
        Kompass::update();
        QCOMPARE(route->w_akt_wp_index, 1);
        QVERIFY(!route->way_points.at(1)->flag_erreicht);
    }

    // The last waypoint reached: the route ends, the page unticks it, the compass holds its
    // end texts until the 30-second timer has run, then shows the position.
    void route_ende()
    {
        const auto route = folge_route({{0, 0}});
        ea::d_akt_height = 500;
        QSignalSpy halt(&aenderungs_meldungen::routen(), &routen_meldungen::kompass_route_beendet);
        QSignalSpy aktiv(&aenderungs_meldungen::routen(), &routen_meldungen::wp_route_ist_aktiv_geaendert);
        im_osten(200);
        Kompass::update();
        QCOMPARE(a().lb_plg_dist2.text, QStringLiteral("Kein WP. mehr"));
        im_osten(300);
        Kompass::update();
        QCOMPARE(a().lb_wp_txt.text, QStringLiteral("Route beendet"));
        QVERIFY(a().lb_wp_pos.text.isEmpty() && a().lb_plg_dist1.text.isEmpty());
        QCOMPARE(a().lb_plg_Abst_txt.text, QStringLiteral("Plg - Abst:"));
        QVERIFY(route->way_points.at(0)->flag_erreicht);
        QVERIFY(!rb::flag_wp_route_ist_aktiv);
        QCOMPARE(halt.size(), 1);
        QCOMPARE(aktiv.size(), 1);
        QCOMPARE(Kompass::m_time_route_beendet, qint64(10));
        QCOMPARE(Kompass::w_index_akt, qint64(-1));
        QCOMPARE(Kompass::w_letzte_plg, qint64(999));
        // The hold: only the heading changes.
        rb::w_akt_kurs = 7;
        Kompass::update();
        QCOMPARE(a().lb_kurs.text, QStringLiteral("007"));
        QCOMPARE(a().lb_wp_txt.text, QStringLiteral("Route beendet"));
        Kompass::route_halt_abgelaufen();
        Kompass::update();
        QCOMPARE(a().lb_wp_txt.text, QStringLiteral("akt. Position"));
        QCOMPARE(Kompass::m_time_route_beendet, qint64(0));
    }

    // A followed route whose list is drawn anew with every waypoint reached steers past its
    // end: the compass ends the route at the next status read instead of failing at each one.
    void ueber_das_ende_hinaus_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::newRow("letzter abgehakt, Liste neu gezeichnet") << "abhaken";
        QTest::newRow("offener letzter gelöscht") << "loeschen";
        QTest::newRow("alle gelöscht") << "alle_loeschen";
    }
    void ueber_das_ende_hinaus()
    {
        QFETCH(QString, weg);
        const auto route = folge_route({{0, 0}, {0, grad(1000)}, {0, grad(2000)}});
        ea::d_akt_height = 500;
        im_osten(5000);
        Kompass::update();
        QCOMPARE(a().lb_wp_txt.text, QStringLiteral("Position WP 1/3"));
        if (weg == QLatin1String("abhaken")) {
            rb::checke_wp_routen_haken(*route, 2, true);
        } else if (weg == QLatin1String("loeschen")) {
            rb::checke_wp_routen_haken(*route, 1, true);
            QVERIFY(rb::wegpunkt_loeschen(2));
        } else {
            while (!route->way_points.isEmpty())
                QVERIFY(rb::wegpunkt_loeschen(0));
        }
        rb::wp_route_darstellen(0);
        QCOMPARE(route->w_akt_wp_index, route->way_points.size());

        QSignalSpy fehler(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        QSignalSpy aktiv(&aenderungs_meldungen::routen(), &routen_meldungen::wp_route_ist_aktiv_geaendert);
        for (int i = 0; i < 3; ++i)
            Kompass::update();
        QCOMPARE(fehler.size(), 0);
        QCOMPARE(a().lb_wp_txt.text, QStringLiteral("Route beendet"));
        QVERIFY(!rb::flag_wp_route_ist_aktiv);
        QCOMPARE(aktiv.size(), 1);
        QCOMPARE(Kompass::m_time_route_beendet, qint64(10));
        for (const auto& p : route->way_points)
            QVERIFY(p->flag_erreicht);
    }

    // A click on the lower labels steers to the next waypoint, never past the last one, and
    // only on a followed route.
    void naechster_wegpunkt_data()
    {
        QTest::addColumn<bool>("aktiv");
        QTest::addColumn<qint64>("vorher");
        QTest::addColumn<QList<qint64>>("nach_klicks");
        QTest::newRow("von 2") << true << qint64(2) << QList<qint64>{3, 4, 4};
        QTest::newRow("ohne Ziel") << true << qint64(-1) << QList<qint64>{0};
        QTest::newRow("nicht gefolgt") << false << qint64(2) << QList<qint64>{2};
    }
    void naechster_wegpunkt()
    {
        QFETCH(bool, aktiv);
        QFETCH(qint64, vorher);
        QFETCH(QList<qint64>, nach_klicks);
        const auto route = folge_route({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}});
        route->w_akt_wp_index = vorher;
        rb::flag_wp_route_ist_aktiv = aktiv;
        for (qint64 erwartet : nach_klicks) {
            Kompass::naechster_wegpunkt();
            QCOMPARE(route->w_akt_wp_index, erwartet);
        }
    }

    // The heading label: three digits, "ohne" without a heading.
    void kurs_data()
    {
        QTest::addColumn<qint64>("kurs");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qint64(0) << "000";
        QTest::newRow("360") << qint64(360) << "360";
        QTest::newRow("-1") << qint64(-1) << "ohne";
        QTest::newRow("999") << qint64(999) << "ohne";
    }
    void kurs()
    {
        QFETCH(qint64, kurs);
        QFETCH(QString, text);
        rb::w_akt_kurs = kurs;
        ea::d_akt_lat = 999;
        ea::d_akt_lng = 999;
        Kompass::update();
        QCOMPARE(a().lb_kurs.text, text);
        QCOMPARE(a().lb_wp_pos.text, QStringLiteral("N.A."));
    }

    // A live organic scan refreshes the compass through the program's wiring, only while the
    // compass is open.
    void probe_frischt_auf()
    {
        Grund_funktionen::alle_anbindungen_einrichten();
        probenliste_mit({1000});
        im_osten(905);
        QSignalSpy neu(&aenderungs_meldungen::routen(), &routen_meldungen::kompass_anzeige_geaendert);
        emit aenderungs_meldungen::routen().kompass_aufdatieren();
        QCOMPARE(neu.size(), 1);
        QCOMPARE(a().lb_wp_txt.text, QStringLiteral("500 m - Scans: 1/3 von:"));
        Kompass::geschlossen();
        emit aenderungs_meldungen::routen().kompass_aufdatieren();
        QCOMPARE(neu.size(), 1);
    }

    // The compass refreshes five times a second, the game writes its status about once: the
    // same status read again is no new position, so the waypoint is not reached at 2043 m as if
    // the distance had stopped shrinking. It is reached when a later status moves away again.
    void gleicher_status_mehrmals_gelesen_data()
    {
        QTest::addColumn<bool>("neu_geschrieben"); // the unchanged status written anew each time
        QTest::newRow("nur gelesen") << false;
        QTest::newRow("gleich neu geschrieben") << true;
    }
    void gleicher_status_mehrmals_gelesen()
    {
        QFETCH(bool, neu_geschrieben);
        korvane_test::TestOrdner ordner;
        korvane_test::TestUhr uhr(QStringLiteral("2024-07-10 22:06:10"));
        const auto route = folge_route({{0, -grad(5000)}, {0, 0}, {0, grad(5000)}});
        route->way_points.at(0)->flag_erreicht = true;
        route->w_akt_wp_index = 1;
        ea::flag_im_srv = false;
        const auto lies = [&](const QString& zeit, double meter_ost, int mal) {
            const QByteArray zeile = status_zeile(zeit, 0, grad(meter_ost), 1500, k_radius);
            zvf::e_status_datei_pfad = ordner.schreibe(QStringLiteral("Status.json"), zeile);
            for (int i = 0; i < mal; ++i) {
                if (neu_geschrieben && i > 0)
                    ordner.schreibe(QStringLiteral("Status.json"), zeile);
                rb::lade_statusdaten();
                QCOMPARE(rb::w_akt_kurs, qint64(90));
            }
        };
        lies(QStringLiteral("2024-07-10T22:06:10Z"), -2043, 6);
        QCOMPARE(route->w_akt_wp_index, 1);
        QCOMPARE(a().lb_wp_txt.text, QStringLiteral("Position WP 2/3"));
        QVERIFY(std::abs(Kompass::d_min_abst - 2043) < 1);
        uhr.weiter(1);
        lies(QStringLiteral("2024-07-10T22:06:11Z"), -900, 6);
        QCOMPARE(route->w_akt_wp_index, 1);
        QVERIFY(!route->way_points.at(1)->flag_erreicht);
        QVERIFY(std::abs(Kompass::d_min_abst - 900) < 1);
        // Past it, the next status is farther away: the closest approach was the last one.
        uhr.weiter(1);
        lies(QStringLiteral("2024-07-10T22:06:12Z"), 1200, 1);
        QVERIFY(route->way_points.at(1)->flag_erreicht);
        QCOMPARE(route->w_akt_wp_index, 2);
        QCOMPARE(a().lb_wp_txt.text, QStringLiteral("Position WP 3/3"));
    }

    // A status counts as a position of its own by its status time or by its values; the same one
    // taken again does not.
    void status_als_neue_position_data()
    {
        QTest::addColumn<qint64>("zeit");
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("hoehe");
        QTest::addColumn<qint64>("kurs");
        QTest::addColumn<bool>("neu");
        QTest::newRow("dieselbe") << qint64(1000) << 1.5 << 800.0 << qint64(90) << false;
        QTest::newRow("neue Zeit") << qint64(1001) << 1.5 << 800.0 << qint64(90) << true;
        QTest::newRow("andere Breite, gleiche Zeit") << qint64(1000) << 1.6 << 800.0 << qint64(90) << true;
        QTest::newRow("andere Höhe") << qint64(1000) << 1.5 << 790.0 << qint64(90) << true;
        QTest::newRow("anderer Kurs") << qint64(1000) << 1.5 << 800.0 << qint64(91) << true;
    }
    void status_als_neue_position()
    {
        QFETCH(qint64, zeit);
        QFETCH(double, lat);
        QFETCH(double, hoehe);
        QFETCH(qint64, kurs);
        QFETCH(bool, neu);
        rb::status_position s;
        s.auf_koerper = true;
        s.hoehe = 800;
        s.lat = 1.5;
        s.lng = 2.5;
        s.kurs = 90;
        s.radius = k_radius;
        s.zeit = 1000;
        rb::status_position_uebernehmen(s);
        const qint64 vorher = rb::w_status_positions_stand;
        s.zeit = zeit;
        s.lat = lat;
        s.hoehe = hoehe;
        s.kurs = kurs;
        rb::status_position_uebernehmen(s);
        QCOMPARE(rb::w_status_positions_stand, vorher + (neu ? 1 : 0));
        QCOMPARE(rb::status_position_lesen(status_zeile(QStringLiteral("2024-07-10T22:06:12Z"), 1, 2, 800, k_radius)).zeit,
                 QDateTime(QDate(2024, 7, 10), QTime(22, 6, 12), QTimeZone::utc()).toSecsSinceEpoch());
    }

    // A recorded flight over three waypoints, read file by file through the status reader: the
    // compass passes the first by closest approach, the second by flying over it, and ends the
    // route at the third.
    void status_folge()
    {
        QFile f(korvane_test::testdaten_ordner() + QStringLiteral("kompass/status_folge.txt"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> zeilen = f.readAll().split('\n');
        korvane_test::TestOrdner ordner;
        korvane_test::TestUhr uhr(QStringLiteral("2024-07-10 22:06:10"));
        const auto route = folge_route({{11.40, 137.20}, {11.40, 137.25}, {11.40, 137.30}});
        const QStringList erwartet = {
            QStringLiteral("Position WP 1/3"), QStringLiteral("Position WP 1/3"), QStringLiteral("Position WP 1/3"),
            QStringLiteral("Position WP 2/3"), QStringLiteral("Position WP 2/3"), QStringLiteral("Position WP 3/3"),
            QStringLiteral("Position WP 3/3"), QStringLiteral("Position WP 3/3"), QStringLiteral("Route beendet"),
            QStringLiteral("Route beendet")};
        QSignalSpy neu(&aenderungs_meldungen::routen(), &routen_meldungen::kompass_anzeige_geaendert);
        QStringList gesehen;
        for (const QByteArray& zeile : zeilen) {
            if (zeile.trimmed().isEmpty())
                continue;
            zvf::e_status_datei_pfad = ordner.schreibe(QStringLiteral("Status.json"), zeile.trimmed());
            rb::lade_statusdaten();
            gesehen.append(a().lb_wp_txt.text);
            uhr.weiter(1);
        }
        QCOMPARE(gesehen, erwartet);
        QVERIFY(!neu.isEmpty());
        for (const auto& p : route->way_points)
            QVERIFY(p->flag_erreicht);
        QVERIFY(!rb::flag_wp_route_ist_aktiv);
        QCOMPARE(a().lb_kurs.text, QStringLiteral("090"));
    }
};

QTEST_GUILESS_MAIN(tst_kompass)
#include "tst_kompass.moc"

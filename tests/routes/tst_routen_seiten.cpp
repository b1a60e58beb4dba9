// The routes tab's logic: the jump lists with their reached marks, the route choices, following
// a route, the carrier fuel planning and where an imported route goes.

#include "routes/fc_route.h"
#include "routes/routen_auswahl_zeilen.h"
#include "routes/routen_folgen.h"
#include "routes/spansh_route_import.h"
#include "routes/sprung_liste_modell.h"
#include "routes/route_tabelle_import.h"
#include "routes/tritium_planung.h"

#include "core/aenderungs_meldungen.h"
#include "core/basiczusatzfunktionen.h"
#include "core/ed_cmdr.h"
#include "core/ed_route.h"
#include "core/event_auswertung_zustand.h"
#include "programm/module_zuruecksetzen.h"
#include "store/routen_datei.h"
#include "store/routen_zustand.h"
#include "support/test_umgebung.h"

#include <QAbstractItemModelTester>
#include <QtTest>

namespace rb = Routenbearbeitung;
namespace ea = Event_auswertung;
using namespace korvane_test;

namespace {

// A route of one target per character of `marken` ("1" reached), named A, B, C, …
ed_route_ptr route_mit(const QString& marken, qint64 typ = route_typ::normal)
{
    auto r = std::make_shared<ed_route>();
    r->w_typ = typ;
    for (qsizetype i = 0; i < marken.size(); ++i) {
        auto z = std::make_shared<ed_routen_item>();
        z->e_name = QString(QChar(char16_t(u'A' + i)));
        z->flag_erreicht = marken.at(i) == u'1';
        z->d_distanz_n_ziel = i == 0 ? 0 : 1234.5;
        r->cl_sprung_ziele.append(z);
    }
    return r;
}

QString marken(const QAbstractItemModel& m)
{
    QString s;
    for (int r = 0; r < m.rowCount(); ++r)
        s += m.index(r, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked ? u'1' : u'0';
    return s;
}

ed_route_ptr benannt(const QString& name, qint64 id, qint64 typ = route_typ::normal)
{
    auto r = route_mit(QStringLiteral("00"), typ);
    r->e_name = name;
    r->id = id;
    return r;
}

const QString k_fc_csv = QStringLiteral("System Name,Distance,Distance Remaining,Tritium in market,Fuel Used,Restock Tritium\n"
                                        "A,0,600,0,0,No\n"
                                        "B,400,200,100,50,Yes\n"
                                        "C,100,100,0,60,No\n");
const QString k_neutron_csv = QStringLiteral("\"System Name\",\"Distance To Arrival\",\"Distance Remaining\",\"Neutron Star\",\"Jumps\"\n"
                                             "\"Sol\",\"0\",\"120.5\",\"No\",\"0\"\n"
                                             "\"Jaques\",\"120.5\",\"0\",\"yes\",\"2\"\n");
// A table whose captions name no kind of route.
const QString k_tabelle_ohne_typ = QStringLiteral("System\tDistanz\tRestdistanz\tSprünge\t\nSol\t0,0\t10,0\t1\t\nAlpha\t10,0\t0,0\t0\t");

}

class tst_routen_seiten : public QObject {
    Q_OBJECT
private slots:
    void init() { Grund_funktionen::alle_module_zuruecksetzen(); }

    // A click on a carrier route's box carries the mark along the route and moves the next target.
    void haken_in_der_liste_data()
    {
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<int>("zeile");
        QTest::addColumn<QString>("nachher");
        QTest::addColumn<qint64>("naechstes");
        QTest::newRow("Zeile 5 gesetzt") << "11100000" << 5 << "11111100" << qint64(6);
        QTest::newRow("Zeile 3 gelöscht") << "11111100" << 3 << "11100000" << qint64(3);
        QTest::newRow("Zeile 0 gelöscht") << "11111100" << 0 << "10000000" << qint64(1);
        QTest::newRow("Zeile 0 gesetzt, Rest erreicht") << "01111111" << 0 << "11111111" << qint64(1);
        QTest::newRow("alles erreicht") << "11111110" << 7 << "11111111" << qint64(7);
    }
    void haken_in_der_liste()
    {
        QFETCH(QString, vorher);
        QFETCH(int, zeile);
        QFETCH(QString, nachher);
        QFETCH(qint64, naechstes);
        rb::cl_fc_routen.append(route_mit(vorher, route_typ::carrier));
        ea::w_akt_fc_route = 0;
        sprung_liste_modell liste(true);
        QAbstractItemModelTester pruefer(&liste, QAbstractItemModelTester::FailureReportingMode::QtTest);
        liste.zeige(rb::cl_fc_routen.first());
        QSignalSpy tritium(&aenderungs_meldungen::routen(), &routen_meldungen::tritium_werte_geaendert);

        QVERIFY(liste.haken_umschalten(zeile));
        QCOMPARE(marken(liste), nachher);
        QCOMPARE(rb::w_akt_fc_sprung_ziel_index, naechstes);
        QCOMPARE(tritium.size(), 1);
        QVERIFY(!liste.haken_umschalten(8));
    }

    // The ship list's cells and the table written from them, read back by the table import.
    void schiffsliste_als_tabelle()
    {
        auto r = route_mit(QStringLiteral("100"));
        r->cl_sprung_ziele.at(2)->w_anzahl_ges_spruenge = 1234;
        r->cl_sprung_ziele.at(1)->flag_wp = true;
        sprung_liste_modell liste(false);
        liste.zeige(r);
        QCOMPARE(liste.index(1, 1).data().toString(), QStringLiteral("1.234,5"));
        QCOMPARE(liste.index(2, 4).data().toString(), QStringLiteral("1234"));
        QVERIFY(liste.index(1, 0).data(sprung_liste_modell::fett_rolle).toBool());
        QVERIFY(!liste.index(2, 0).data(sprung_liste_modell::fett_rolle).toBool());

        const QStringList zeilen = liste.tabellen_zeilen(rb::rs_typ_marke(r.get()));
        QCOMPARE(zeilen.first(), QStringLiteral("System\tDistanz\tRestdistanz\tSonnenkl.\tSprünge\tTYP:RS"));
        QCOMPARE(zeilen.size(), 4);
        QVERIFY(zeilen.at(1).endsWith(u'\t'));
        const auto zurueck = Datei_ein_und_ausgabe::import_route_vom_korvane(zeilen.join(QStringLiteral("\r\n")));
        QVERIFY(zurueck);
        QCOMPARE(zurueck->cl_sprung_ziele.size(), 3);
        QCOMPARE(zurueck->cl_sprung_ziele.at(1)->d_distanz_n_ziel, 1234.5);
    }

    // A carrier route from Spansh whose tank, market and use stand at and beyond the 64-bit
    // limit: each figure is read digit by digit, one beyond the range stays at the limit, and the
    // list (whose cells are also the tool tips of values too wide for them), the routes file and
    // a route table written from the list show and keep it as it is. So are the jumps of a
    // neutron route and their running total.
    void traegerroute_am_64_bit_rand_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("zahl");
        constexpr qint64 max = std::numeric_limits<qint64>::max();
        constexpr qint64 min = std::numeric_limits<qint64>::min();
        QTest::newRow("2^53 + 1") << "9007199254740993" << qint64(9007199254740993LL);
        QTest::newRow("knapp unter 2^63") << "9223372036854775806" << max - 1;
        QTest::newRow("2^63 - 1") << "9223372036854775807" << max;
        QTest::newRow("2^63") << "9223372036854775808" << max;
        QTest::newRow("weit über 2^63") << "123456789012345678901234567890" << max;
        QTest::newRow("-2^63") << "-9223372036854775808" << min;
        QTest::newRow("unter -2^63") << "-9223372036854775809" << min;
    }
    void traegerroute_am_64_bit_rand()
    {
        QFETCH(QString, text);
        QFETCH(qint64, zahl);
        const auto route = Datei_ein_und_ausgabe::import_spange_csv(
            QStringLiteral("System Name,Distance,Distance Remaining,Tritium in tank,Tritium in market,Fuel Used,Restock Tritium\n"
                           "Sol,0,100,1000,0,0,No\n"
                           "Rand,100,0,%1,%1,%1,No\n")
                .arg(text));
        QVERIFY(route);
        const auto werte = [](const ed_route& r) {
            const ed_routen_item& p = *r.cl_sprung_ziele.at(1);
            return QList<qint64>{p.m_tankinhalt, p.m_tritium_in_market, p.m_est_verbrauch};
        };
        QCOMPARE(werte(*route), (QList<qint64>{zahl, zahl, zahl}));

        sprung_liste_modell liste(true);
        liste.zeige(route);
        const QString gezeigt = QLocale(QLocale::German).toString(zahl);
        for (const int spalte : {3, 4, 5}) {
            const QString kopf = liste.headerData(spalte, Qt::Horizontal).toString();
            QVERIFY2(liste.index(1, spalte).data().toString() == gezeigt,
                     qPrintable(QStringLiteral("%1: %2 statt %3").arg(kopf, liste.index(1, spalte).data().toString(), gezeigt)));
        }

        // The routes file, written and read back.
        rb::cl_fc_routen = {route};
        const QString datei = Datei_ein_und_ausgabe::export_routen();
        rb::cl_fc_routen.clear();
        Datei_ein_und_ausgabe::import_routen(datei);
        QCOMPARE(rb::cl_fc_routen.size(), 1);
        QCOMPARE(werte(*rb::cl_fc_routen.first()), werte(*route));
        for (const QString& feld : {QStringLiteral("\t5:"), QStringLiteral("\t6:"), QStringLiteral("\t7:")})
            QVERIFY2(datei.contains(feld + QString::number(zahl) + u'\t'), qPrintable(datei));

        // The route table the list writes, read back.
        const auto tabelle = Datei_ein_und_ausgabe::import_route_vom_korvane(
            liste.tabellen_zeilen(QStringLiteral("TYP:FC")).join(QStringLiteral("\r\n")));
        QVERIFY(tabelle);
        QCOMPARE(werte(*tabelle), werte(*route));

        // The jumps of a neutron route: the next target's, and the total from the start.
        const auto neutronen = Datei_ein_und_ausgabe::import_spange_csv(
            QStringLiteral("System Name,Distance To Arrival,Distance Remaining,Neutron Star,Jumps\n"
                           "Sol,0,200,No,0\nMitte,100,100,Yes,%1\nZiel,100,0,No,2\n")
                .arg(text));
        QVERIFY(neutronen);
        const qint64 spruenge = std::max<qint64>(1, zahl);
        QCOMPARE(neutronen->cl_sprung_ziele.at(1)->w_anzahL_spruenge_nxt_ziel, spruenge);
        const qint64 gesamt = Basiczusatzfunktionen::summe_begrenzt(spruenge, 1);
        QCOMPARE(neutronen->cl_sprung_ziele.at(0)->w_anzahl_ges_spruenge, gesamt);
        sprung_liste_modell schiffe(false);
        schiffe.zeige(neutronen);
        QCOMPARE(schiffe.index(0, 4).data().toString(), QString::number(gesamt));
        QCOMPARE(schiffe.index(1, 4).data().toString(), QString::number(spruenge));
    }

    // A carrier route without the tank's column: the tank is reckoned on from leg to leg, and
    // a use or a market at the 64-bit limit leaves it at the limit it passed (shown as an empty
    // tank), never at a figure wrapped round.
    void traegerroute_tankstand_am_rand_data()
    {
        QTest::addColumn<QString>("ziele");
        QTest::addColumn<QList<qint64>>("tank");
        const QString max = QString::number(std::numeric_limits<qint64>::max());
        QTest::newRow("Verbrauch am Rand, zweimal")
            << QStringLiteral("B,100,100,0,%1,No\nC,100,0,0,%1,No\n").arg(max) << QList<qint64>{0, 0, 0};
        QTest::newRow("Markt am Rand füllt, Verbrauch am Rand leert")
            << QStringLiteral("B,100,200,%1,10,Yes\nC,100,100,0,%1,No\nD,100,0,%1,%1,No\n").arg(max)
            << QList<qint64>{0, 1000, 0, 0};
        QTest::newRow("gewöhnlich") << QStringLiteral("B,100,100,100,50,Yes\nC,100,0,0,60,No\n") << QList<qint64>{0, 1000, 940};
    }
    void traegerroute_tankstand_am_rand()
    {
        QFETCH(QString, ziele);
        QFETCH(QList<qint64>, tank);
        const auto route = Datei_ein_und_ausgabe::import_spange_csv(
            QStringLiteral("System Name,Distance,Distance Remaining,Tritium in market,Fuel Used,Restock Tritium\nA,0,300,0,0,No\n")
            + ziele);
        QVERIFY(route);
        QList<qint64> ist;
        for (const auto& p : route->cl_sprung_ziele)
            ist << p->m_tankinhalt;
        QCOMPARE(ist, tank);
    }

    // A carrier route with a waypoint (Spansh repeats the waypoint's system with a leg of 0)
    // written as "fc-route.txt" and read back: the table's "WP Distanz" is each target's
    // remaining distance, so every leg, the total, the remaining distances and the tritium plan
    // come back as they were, the route keeps its waypoint layout, and the table written from it
    // again is the same file.
    void traegerroute_mit_wegpunkt_hin_und_zurueck()
    {
        const QString csv = QStringLiteral(
            "System Name,Distance,Distance Remaining,Tritium in tank,Tritium in market,Fuel Used,Restock Tritium\n"
            "Sol,0,1534.4,1000,2000,0,No\n"
            "Wegpunkt,499.9,1034.5,871,2000,129,No\n"
            "Wegpunkt,0,1034.5,871,2000,0,No\n"
            "Colonia Gate,500,534.5,742,2000,129,Yes\n"
            "Colonia,534.5,0,604,0,138,No\n");
        const auto original = Datei_ein_und_ausgabe::import_spange_csv(csv);
        QVERIFY(original && original->flag_wp);
        QCOMPARE(original->cl_sprung_ziele.size(), 4);
        sprung_liste_modell liste(true);
        liste.zeige(original);
        const QStringList tabelle = liste.tabellen_zeilen(QStringLiteral("TYP:FC"));
        QVERIFY(tabelle.first().contains(QStringLiteral("\tWP Distanz\t")));

        const auto zurueck = Datei_ein_und_ausgabe::import_route_vom_korvane(tabelle.join(QStringLiteral("\r\n")));
        QVERIFY(zurueck);
        QCOMPARE(zurueck->w_typ, route_typ::carrier);
        QVERIFY(zurueck->flag_wp);
        QCOMPARE(zurueck->d_gesamt_strecke, original->d_gesamt_strecke);
        QCOMPARE(zurueck->cl_sprung_ziele.size(), original->cl_sprung_ziele.size());
        for (qsizetype i = 0; i < original->cl_sprung_ziele.size(); ++i) {
            const ed_routen_item& a = *original->cl_sprung_ziele.at(i);
            const ed_routen_item& b = *zurueck->cl_sprung_ziele.at(i);
            QCOMPARE(b.e_name, a.e_name);
            QCOMPARE(b.d_distanz_n_ziel, a.d_distanz_n_ziel);
            QCOMPARE(b.d_rest_strecke, a.d_rest_strecke);
            QCOMPARE(b.d_gesamt_teil_strecke, a.d_gesamt_teil_strecke);
            QCOMPARE(b.m_tankinhalt, a.m_tankinhalt);
            QCOMPARE(b.m_tritium_in_market, a.m_tritium_in_market);
            QCOMPARE(b.m_est_verbrauch, a.m_est_verbrauch);
            QCOMPARE(b.flag_erreicht, a.flag_erreicht);
        }
        sprung_liste_modell wieder(true);
        wieder.zeige(zurueck);
        QCOMPARE(wieder.tabellen_zeilen(QStringLiteral("TYP:FC")), tabelle);

        // The fuel plan worked out anew from the legs is the same for both.
        rb::cl_fc_routen = {original, zurueck};
        QVERIFY(rb::berechne_routen_tritium_verbrauch_neu(0, 1, 5000, 1000, 2000));
        QVERIFY(rb::berechne_routen_tritium_verbrauch_neu(1, 1, 5000, 1000, 2000));
        for (qsizetype i = 0; i < original->cl_sprung_ziele.size(); ++i) {
            QCOMPARE(zurueck->cl_sprung_ziele.at(i)->m_est_verbrauch, original->cl_sprung_ziele.at(i)->m_est_verbrauch);
            QCOMPARE(zurueck->cl_sprung_ziele.at(i)->m_tankinhalt, original->cl_sprung_ziele.at(i)->m_tankinhalt);
        }
    }

    void typ_marke_data()
    {
        QTest::addColumn<qint64>("typ");
        QTest::addColumn<QString>("marke");
        QTest::newRow("normal") << route_typ::normal << "TYP:RS";
        QTest::newRow("eigene Neutronen") << route_typ::neutron_eigen << "TYP:NEU";
        QTest::newRow("Nav") << route_typ::nav << "TYP:NAV";
        QTest::newRow("Spansh Neutronen") << route_typ::neutron_spansh << "TYP:RS";
        QTest::newRow("temporär") << route_typ::nav_temporaer << "TYP:RS";
    }
    void typ_marke()
    {
        QFETCH(qint64, typ);
        QFETCH(QString, marke);
        QCOMPARE(rb::rs_typ_marke(route_mit(QStringLiteral("0"), typ).get()), marke);
    }

    // Carrier list: tank below use is bold except in the last row; waypoints add "WP Distanz"
    // and the running remainder; the view starts eight reached rows above the first open one.
    void traegerliste()
    {
        auto r = route_mit(QStringLiteral("11111111111100"), route_typ::carrier);
        r->d_gesamt_strecke = 10000;
        r->cl_sprung_ziele.at(1)->m_tankinhalt = 3;
        r->cl_sprung_ziele.at(1)->m_est_verbrauch = 5;
        r->cl_sprung_ziele.last()->m_est_verbrauch = 5;
        sprung_liste_modell liste(true);
        liste.zeige(r);
        QCOMPARE(liste.columnCount(), 7);
        QVERIFY(liste.index(1, 3).data(sprung_liste_modell::fett_rolle).toBool());
        QVERIFY(liste.index(1, 4).data(sprung_liste_modell::fett_rolle).toBool());
        QVERIFY(!liste.index(13, 3).data(sprung_liste_modell::fett_rolle).toBool());
        QCOMPARE(liste.erste_sichtbare_zeile(), qint64(4));

        r->flag_wp = true;
        liste.zeige(r);
        QCOMPARE(liste.columnCount(), 8);
        QCOMPARE(liste.headerData(3, Qt::Horizontal).toString(), QStringLiteral("WP Distanz"));
        QCOMPARE(liste.index(0, 2).data().toString(), QStringLiteral("10.000,0"));
        QCOMPARE(liste.index(2, 2).data().toString(), QStringLiteral("7.531,0"));
    }

    // Rows with their prefixes; the chosen route is found again by its id after a delete.
    void auswahl_behaelt_route_nach_id()
    {
        rb::cl_rs_routen = {benannt(QStringLiteral("A"), 1), benannt(QStringLiteral("B"), 2, route_typ::nav),
                            benannt(QStringLiteral("C"), 3, route_typ::nav_temporaer),
                            benannt(QString(), 4, route_typ::neutron_spansh)};
        auto a = rb::routen_auswahl_aufbauen(rb::routen_art::rs, 3);
        QCOMPARE(a.zeilen, (QStringList{"Keine Route ausgewählt", "Nor - A", "Nav - B", "Tmp - C", "Neu - "}));
        QCOMPARE(a.gewaehlt, qint64(3));
        QVERIFY(a.aktiv);

        rb::cl_rs_routen.removeFirst();
        QCOMPARE(rb::routen_auswahl_aufbauen(rb::routen_art::rs, 3).gewaehlt, qint64(2));
        rb::cl_rs_routen.removeAt(1);
        QCOMPARE(rb::routen_auswahl_aufbauen(rb::routen_art::rs, 3).gewaehlt, qint64(0));

        const auto leer = rb::routen_auswahl_aufbauen(rb::routen_art::fc, -1);
        QCOMPARE(leer.zeilen, QStringList{"Keine FC Routen vorhanden"});
        QVERIFY(!leer.aktiv);
    }

    // Following route A–D from B: B is reached, C goes to the clipboard, the route becomes the
    // commander's only running ship route.
    void route_folgen_kopiert_naechstes_ziel()
    {
        AufzeichnendeDienste dienste;
        rb::cl_rs_routen = {route_mit(QStringLiteral("0000")), route_mit(QStringLiteral("00"))};
        rb::cl_rs_routen.at(1)->w_cmdr_id = 77;
        rb::w_akt_rs_route = 0;
        ea::e_aktuelles_system = QStringLiteral("b");
        ea::m_aktuelle_interne_cmdr_fid = 77;

        rb::rs_route_ist_aktiv_anwenden(true);
        QVERIFY(dienste.texte(QStringLiteral("in_zwischenablage")).isEmpty()); // not live, not the user
        rb::rs_route_vom_nutzer_geschaltet(true);

        QCOMPARE(dienste.texte(QStringLiteral("in_zwischenablage")), QStringList{"C"});
        QCOMPARE(rb::w_akt_rs_sprung_ziel_index, qint64(2));
        QVERIFY(rb::cl_rs_routen.at(0)->cl_sprung_ziele.at(1)->flag_erreicht);
        QVERIFY(!rb::cl_rs_routen.at(0)->cl_sprung_ziele.at(2)->flag_erreicht);
        QCOMPARE(rb::cl_rs_routen.at(0)->w_cmdr_id, qint64(77));
        QCOMPARE(rb::cl_rs_routen.at(1)->w_cmdr_id, qint64(-1));

        rb::rs_route_vom_nutzer_geschaltet(false);
        QCOMPARE(rb::cl_rs_routen.at(0)->w_cmdr_id, qint64(-1));
    }

    // The four ways the fuel entries are filled.
    void tritium_werte_data()
    {
        QTest::addColumn<qint64>("route_vorgabe");
        QTest::addColumn<qint64>("tag");
        QTest::addColumn<bool>("beendet");
        QTest::addColumn<int>("fall");
        QTest::addColumn<QStringList>("werte"); // weight, tank, market
        QTest::addColumn<bool>("knopf");
        // Carrier: capacity 24000, free 20000, reserved 100, fuel 900 reported, cargo 300.
        // The route plans tank 1000 and market 500 at target 2 (the one before the next, 3).
        QTest::newRow("Route") << qint64(0) << qint64(0) << false << int(rb::tritium_fall::route)
                               << QStringList{"3900", "900", "500"} << true;
        QTest::newRow("Trägerdaten") << rb::k_nach_fc_statistik << qint64(0) << false << int(rb::tritium_fall::fc_statistik)
                                     << QStringList{"4900", "900", "300"} << false;
        QTest::newRow("ohne FC") << qint64(0) << qint64(-1) << false << int(rb::tritium_fall::ohne_fc)
                                 << QStringList{"25000", "1000", "500"} << false;
        QTest::newRow("Route beendet") << qint64(0) << qint64(0) << true << int(rb::tritium_fall::leer)
                                       << QStringList{"", "", ""} << false;
    }
    void tritium_werte()
    {
        QFETCH(qint64, route_vorgabe);
        QFETCH(qint64, tag);
        QFETCH(bool, beendet);
        QFETCH(int, fall);
        QFETCH(QStringList, werte);
        QFETCH(bool, knopf);
        auto cmdr = std::make_shared<ed_cmdr>();
        *cmdr->cl_fc_daten = ed_carrier{};
        cmdr->cl_fc_daten->w_total_capacity = 24000;
        cmdr->cl_fc_daten->w_free_space = 20000;
        cmdr->cl_fc_daten->w_reserved_space = 100;
        cmdr->cl_fc_daten->w_fuel_level = 900;
        cmdr->cl_fc_daten->w_cargo_space = 300;
        ea::cl_cmdrs = {cmdr};
        auto r = route_mit(beendet ? QStringLiteral("11111") : QStringLiteral("11100"), route_typ::carrier);
        r->cl_sprung_ziele.at(2)->m_tankinhalt = 1000;
        r->cl_sprung_ziele.at(2)->m_tritium_in_market = 500;
        rb::cl_fc_routen = {r};
        ea::w_akt_fc_route = 0;
        rb::w_akt_fc_sprung_ziel_index = 3;

        rb::tritium_gedaechtnis g;
        const auto w = rb::belege_tritium_werte(route_vorgabe, -1, tag, g);
        QVERIFY(w);
        QCOMPARE(int(w->fall), fall);
        QCOMPARE((QStringList{w->gewicht.value_or("?"), w->tank.value_or("?"), w->markt.value_or("?")}), werte);
        QCOMPARE(w->gruppe_an, fall != int(rb::tritium_fall::leer));
        QCOMPARE(w->knopf_an, knopf);
        QVERIFY(!rb::belege_tritium_werte(route_vorgabe, -1, std::nullopt, g));
    }

    // Once the carrier has passed a target the route's plan counts, not the carrier's report.
    void tritium_gemeldeter_tank_nur_bis_zum_naechsten_ziel()
    {
        auto cmdr = std::make_shared<ed_cmdr>();
        cmdr->cl_fc_daten->w_fuel_level = 900;
        ea::cl_cmdrs = {cmdr};
        auto r = route_mit(QStringLiteral("111100"), route_typ::carrier);
        r->cl_sprung_ziele.at(2)->m_tankinhalt = 1000;
        r->cl_sprung_ziele.at(3)->m_tankinhalt = 800;
        rb::cl_fc_routen = {r};
        ea::w_akt_fc_route = 0;
        rb::w_akt_fc_sprung_ziel_index = 3;
        rb::tritium_gedaechtnis g;
        QCOMPARE(rb::belege_tritium_werte(0, -1, 0, g)->tank, QStringLiteral("900"));
        rb::w_akt_fc_sprung_ziel_index = 4;
        QCOMPARE(rb::belege_tritium_werte(0, -1, 0, g)->tank, QStringLiteral("800"));
    }

    // The weight follows the market: at least the market stock plus the crew's space.
    void gewicht_nach_markt_data()
    {
        QTest::addColumn<QString>("markt");
        QTest::addColumn<QString>("gewicht");
        QTest::addColumn<QString>("neu");
        QTest::newRow("belegt reicht") << "3000" << "1" << "5000";
        QTest::newRow("schon richtig") << "3000" << "5000" << "-";
        QTest::newRow("Markt größer") << "4500" << "5000" << "5500";
        QTest::newRow("Komma") << "4500,5" << "" << "5500";
        QTest::newRow("keine Zahl") << "abc" << "5000" << "-";
        // Typed far past the Int64 range: the limit, not what an out-of-range cast makes of it.
        QTest::newRow("riesig") << "1e300" << "5000" << "9223372036854775807";
        // Long figures keep every digit; a sum past the limit stays there.
        QTest::newRow("2^53 + 1") << "9007199254740993" << "5000" << "9007199254741993";
        QTest::newRow("bis genau 2^63 - 1") << "9223372036854774807" << "5000" << "9223372036854775807";
        QTest::newRow("über 2^63 - 1") << "9223372036854775000" << "5000" << "9223372036854775807";
        QTest::newRow("Gewicht mit Bruch") << "3000" << "5000,5" << "5000";
    }
    void gewicht_nach_markt()
    {
        QFETCH(QString, markt);
        QFETCH(QString, gewicht);
        QFETCH(QString, neu);
        auto cmdr = std::make_shared<ed_cmdr>();
        cmdr->cl_fc_daten->w_free_space = 20000;
        cmdr->cl_fc_daten->w_crew = 1000;
        ea::cl_cmdrs = {cmdr};
        QCOMPARE(rb::gewicht_nach_markt(0, markt, gewicht).value_or(QStringLiteral("-")), neu);
        QVERIFY(!rb::gewicht_nach_markt(-1, markt, gewicht));
    }

    // A next target left over from another route, or past the end, starts no computation.
    void tritium_knopf_prueft_naechstes_ziel_data()
    {
        QTest::addColumn<qint64>("naechstes");
        QTest::addColumn<bool>("gerechnet");
        QTest::newRow("kein Ziel") << qint64(-1) << false;
        QTest::newRow("Start") << qint64(0) << false;
        QTest::newRow("hinter dem Ende") << qint64(3) << false;
        QTest::newRow("gültig") << qint64(2) << true;
    }
    void tritium_knopf_prueft_naechstes_ziel()
    {
        QFETCH(qint64, naechstes);
        QFETCH(bool, gerechnet);
        auto r = Datei_ein_und_ausgabe::import_spange_csv(k_fc_csv);
        QVERIFY(r);
        rb::cl_fc_routen = {r};
        ea::w_akt_fc_route = 0;
        rb::w_akt_fc_sprung_ziel_index = naechstes;
        QCOMPARE(rb::tritium_neu_berechnen(QStringLiteral("5000"), QStringLiteral("0"), QStringLiteral("0")), gerechnet);
    }

    // The route's type, not the page of the button, decides its list; a new route is chosen.
    void import_nach_routentyp_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("art");
        QTest::addColumn<bool>("traeger");
        QTest::addColumn<qint64>("typ");
        QTest::newRow("FC-CSV vom Schiffsknopf") << k_fc_csv << qint64(1) << true << route_typ::carrier;
        QTest::newRow("Neutronen vom FC-Knopf") << k_neutron_csv << qint64(0) << false << route_typ::neutron_spansh;
        QTest::newRow("Tabelle vom FC-Knopf") << k_tabelle_ohne_typ << qint64(3) << true << route_typ::carrier;
        QTest::newRow("Tabelle vom Schiffsknopf") << k_tabelle_ohne_typ << qint64(2) << false << route_typ::neutron_eigen;
        QTest::newRow("FC-Tabelle vom Schiffsknopf")
            << QString(k_tabelle_ohne_typ).replace(QStringLiteral("Sprünge\t\n"), QStringLiteral("Sprünge\tTYP:FC\n"))
            << qint64(2) << true << route_typ::carrier;
    }
    void import_nach_routentyp()
    {
        QFETCH(QString, text);
        QFETCH(qint64, art);
        QFETCH(bool, traeger);
        QFETCH(qint64, typ);
        AufzeichnendeDienste dienste;
        QSignalSpy fc_zeile(&aenderungs_meldungen::routen(), &routen_meldungen::fc_zeile_gewaehlt);
        QSignalSpy rs_zeile(&aenderungs_meldungen::routen(), &routen_meldungen::rs_zeile_gewaehlt);
        const qint64 id = rb::w_next_routen_id;
        rb::spansh_route_bearbeiten(text, art);
        const auto& liste = traeger ? rb::cl_fc_routen : rb::cl_rs_routen;
        QCOMPARE(liste.size(), 1);
        QCOMPARE((traeger ? rb::cl_rs_routen : rb::cl_fc_routen).size(), 0);
        QCOMPARE(liste.first()->w_typ, typ);
        QCOMPARE(liste.first()->id, id + 1);
        QCOMPARE((traeger ? fc_zeile : rs_zeile).size(), 1);
        QCOMPARE((traeger ? fc_zeile : rs_zeile).first().first().toLongLong(), qint64(1));
    }

    // The game's route taken in by hand is chosen in the ship route choice, like any import,
    // unless a ship route is being followed.
    void navroute_import_wird_gewaehlt()
    {
        ea::m_aktuelle_interne_cmdr_fid = 5;
        rb::cl_rs_routen = {route_mit(QStringLiteral("00"))};
        QSignalSpy rs_zeile(&aenderungs_meldungen::routen(), &routen_meldungen::rs_zeile_gewaehlt);
        QSignalSpy auswahl(&aenderungs_meldungen::routen(), &routen_meldungen::auswahl_geaendert);
        const QString nav = QStringLiteral(
            "{ \"timestamp\":\"2024-05-09T16:50:30Z\", \"event\":\"NavRoute\", \"Route\":[ "
            "{ \"StarSystem\":\"Sol\", \"SystemAddress\":10477373803, \"StarPos\":[0.0,0.0,0.0], \"StarClass\":\"G\" }, "
            "{ \"StarSystem\":\"Alpha Centauri\", \"SystemAddress\":1, \"StarPos\":[3.03,-0.09,3.16], \"StarClass\":\"G\" } ] }");
        rb::spansh_route_bearbeiten(nav, 3);
        QCOMPARE(rb::cl_rs_routen.size(), 2);
        QCOMPARE(auswahl.size(), 1);
        QCOMPARE(rs_zeile.size(), 1);
        QCOMPARE(rs_zeile.first().first().toLongLong(), qint64(2));
        QCOMPARE(rb::w_akt_rs_route, qint64(1));

        rb::flag_rs_route_ist_aktiv = true;
        rb::spansh_route_bearbeiten(nav, 0);
        QCOMPARE(rb::cl_rs_routen.size(), 3);
        QCOMPARE(rs_zeile.size(), 1);
    }
};

QTEST_GUILESS_MAIN(tst_routen_seiten)
#include "tst_routen_seiten.moc"

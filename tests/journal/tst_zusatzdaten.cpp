#include "journal/zusatzdaten.h"
#include "core/aenderungs_meldungen.h"
#include "store/routen_haken.h"
#include "store/routen_zustand.h"
#include "store/routen_zustand.h"

#include "core/ed_cmdr.h"
#include "journal_test_hilfe.h"
#include "support/test_umgebung.h"

#include <QTimer>
#include <QtTest>

using namespace korvane_test;
namespace dea = Datei_ein_und_ausgabe;
namespace ea = Event_auswertung;
namespace gf = Grund_funktionen;
namespace zvf = zentrale_variablen_festlegungen;
namespace zs = Datei_ein_und_ausgabe::zusatz_daten_laden_zustand;

namespace {

// The times and ids of the shared companion files.
constexpr qint64 k_market_zeit = 20240508212512LL;
const QString k_market_id = QStringLiteral("3702668288");
constexpr qint64 k_cargo_zeit = 20240516163815LL;
constexpr qint64 k_nav_zeit = 20240509165030LL;

QString anfrage(const QString& art, qint64 zeit, const QString& drittes = {})
{
    return art + u'\t' + QString::number(zeit) + u'\t' + drittes;
}

const QString k_aufgegeben = QStringLiteral("Konnte folgende Zusatzdaten nicht laden: ");

ed_route_ptr route_mit(int ziele)
{
    auto r = std::make_shared<ed_route>();
    for (int i = 0; i < ziele; ++i) {
        auto item = std::make_shared<ed_routen_item>();
        item->e_name = QStringLiteral("System %1").arg(i);
        r->cl_sprung_ziele.append(item);
    }
    return r;
}

}

// Reading the game's companion files after their journal events, with retries until the file
// belongs to the event.
class tst_zusatzdaten : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { init_test_umgebung(); }
    void init()
    {
        journal_test::sauberer_zustand();
        m_ordner = std::make_unique<TestOrdner>();
        KORVANE_ECHTE_DATEN(json_ordner(), "Market.json", "Cargo.json", "NavRoute.json");
        for (const char* n : {"Market.json", "Cargo.json", "NavRoute.json"})
            m_ordner->kopiere_hinein(json_ordner() + QLatin1String(n));
        // Without the trailing separator: the reader adds it.
        dea::e_gamefolder_pfad = m_ordner->pfad().chopped(1);
        dea::setze_zusatz_daten_intervall(5);
        // The colonisation window is open, so every market step reaches its marks.
        Kolonisation::flag_fenster_kolonisation_open = true;
    }
    void cleanup() { dea::setze_zusatz_daten_intervall(dea::k_zusatz_daten_intervall); }

    void veralteter_market_gibt_nach_vier_schritten_auf()
    {
        QSignalSpy market(&aenderungs_meldungen::kolonisation(), &kolonisations_meldungen::market_kennzeichnen);
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        ea::m_market_time = k_market_zeit + 60; // the file still holds the previous market
        ea::e_aktuelle_markt_id = k_market_id;
        gf::externe_zusatzdaten_laden_anstossen(anfrage(QStringLiteral("Market"), ea::m_market_time, k_market_id));
        QVERIFY(dea::timer_lade_zusatz_daten().isActive());
        QTRY_VERIFY(!dea::timer_lade_zusatz_daten().isActive());
        QCOMPARE(korvane_test::texte(fehlerzeile), QStringList{k_aufgegeben + QStringLiteral("Market")});
        // Each step dropped the marks of the market shown before.
        QCOMPARE(market.count(), 4);
        QVERIFY(ea::e_aktueller_market.isEmpty());
        QVERIFY(zvf::e_zusatzdaten.isEmpty());
        QVERIFY(zs::w_versuche.isEmpty());
    }

    void passender_market_wird_uebernommen()
    {
        QSignalSpy market(&aenderungs_meldungen::kolonisation(), &kolonisations_meldungen::market_kennzeichnen);
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        // Only this test's receivers: the missions and trade parts stay out.
        aenderungs_meldungen::verdrahtung_loesen();
        QSignalSpy fehlende_waren(&aenderungs_meldungen::journal(), &journal_meldungen::markt_datei_gelesen);
        QSignalSpy fc_markt(&aenderungs_meldungen::journal(), &journal_meldungen::fc_markt_datei_gelesen);
        zvf::flag_station_is_fc = true;
        ea::w_akt_fc_cmdr_index = 0;
        ea::m_market_time = k_market_zeit;
        ea::e_aktuelle_markt_id = QStringLiteral("370266828"); // a prefix of the file's id
        zvf::e_zusatzdaten = anfrage(QStringLiteral("market"), k_market_zeit, k_market_id);
        dea::zusatz_daten_laden();
        QVERIFY(ea::e_aktueller_market.isEmpty());

        ea::e_aktuelle_markt_id = k_market_id;
        dea::zusatz_daten_laden();
        QVERIFY(ea::e_aktueller_market.contains(QStringLiteral("StationName: T9L-95Z")));
        QVERIFY(!ea::e_aktueller_market.contains(u'"'));
        QCOMPARE(fehlende_waren.count(), 1);
        QCOMPARE(fc_markt.count(), 1);
        QCOMPARE(fc_markt.at(0).at(0).toString(), ea::e_aktueller_market);
        QCOMPARE(fc_markt.at(0).at(1).toLongLong(), qint64(0));
        QVERIFY(zvf::e_zusatzdaten.isEmpty());
        QCOMPARE(fehlerzeile.count(), 0);
    }

    void kompakter_market_kommt_im_spiel_layout_an()
    {
        // A companion file written without blanks, as tools that rewrite the game's files leave
        // it, is read like the game's own: its values end where the readers expect.
        QFile datei(m_ordner->datei(QStringLiteral("Market.json")));
        QVERIFY(datei.open(QIODevice::ReadOnly));
        // The file holds one entry a line; a JSON library would sort its keys, so by hand.
        QByteArray kompakt;
        for (const QByteArray& zeile : datei.readAll().split('\n'))
            kompakt += zeile.trimmed().replace("\": ", "\":");
        datei.close();
        QVERIFY(kompakt.startsWith("{\"") && kompakt.contains(R"("StationName":"T9L-95Z",)"));
        QVERIFY(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write(kompakt);
        datei.close();

        aenderungs_meldungen::verdrahtung_loesen();
        QSignalSpy fehlende_waren(&aenderungs_meldungen::journal(), &journal_meldungen::markt_datei_gelesen);
        ea::m_market_time = k_market_zeit;
        ea::e_aktuelle_markt_id = k_market_id;
        zvf::e_zusatzdaten = anfrage(QStringLiteral("market"), k_market_zeit, k_market_id);
        dea::zusatz_daten_laden();
        QVERIFY(ea::e_aktueller_market.startsWith(QStringLiteral("{ ")));
        QVERIFY(ea::e_aktueller_market.contains(QStringLiteral(", StationName:T9L-95Z, ")));
        QCOMPARE(fehlende_waren.count(), 1);
        QVERIFY(zvf::e_zusatzdaten.isEmpty());
    }

    void fehlende_cargo_datei()
    {
        QSignalSpy market(&aenderungs_meldungen::kolonisation(), &kolonisations_meldungen::market_kennzeichnen);
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        QFile::remove(m_ordner->datei(QStringLiteral("Cargo.json")));
        zvf::e_zusatzdaten = anfrage(QStringLiteral("cargo"), k_cargo_zeit);
        for (int i = 0; i < 4; ++i)
            dea::zusatz_daten_laden();
        const QString pfad = m_ordner->datei(QStringLiteral("Cargo.json"));
        const QString fehlt = QStringLiteral("Datei nicht gefunden: ") + pfad;
        // Told once, not at every retry.
        QCOMPARE(korvane_test::texte(fehlerzeile), (QStringList{fehlt, k_aufgegeben + "cargo"}));
        QVERIFY(zvf::e_zusatzdaten.isEmpty());
    }

    // A file the game does not write is told once over many events, for each path, and so is the
    // request given up for it; once it is there again, its next absence is told anew.
    void fehlende_datei_einmal_bis_sie_wieder_da_ist()
    {
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        const QString cargo = m_ordner->datei(QStringLiteral("Cargo.json"));
        const QString nav = m_ordner->datei(QStringLiteral("NavRoute.json"));
        QVERIFY(QFile::rename(cargo, cargo + QStringLiteral(".weg")));
        QVERIFY(QFile::rename(nav, nav + QStringLiteral(".weg")));
        const auto alle_schritte = [] {
            for (int i = 0; i < 5 && !zvf::e_zusatzdaten.isEmpty(); ++i)
                dea::zusatz_daten_laden();
            QVERIFY(zvf::e_zusatzdaten.isEmpty());
        };
        for (int ereignis = 0; ereignis < 3; ++ereignis) {
            gf::externe_zusatzdaten_laden_anstossen(anfrage(QStringLiteral("Cargo"), k_cargo_zeit + ereignis));
            gf::externe_zusatzdaten_laden_anstossen(anfrage(QStringLiteral("NavRoute"), k_nav_zeit + ereignis));
            alle_schritte();
        }
        const QString fehlt = QStringLiteral("Datei nicht gefunden: ");
        QCOMPARE(korvane_test::texte(fehlerzeile).filter(fehlt), (QStringList{fehlt + cargo, fehlt + nav}));
        QCOMPARE(korvane_test::texte(fehlerzeile).filter(k_aufgegeben),
                 (QStringList{k_aufgegeben + "Cargo", k_aufgegeben + "NavRoute"}));

        // Found again, then gone again: told anew.
        QVERIFY(QFile::rename(cargo + QStringLiteral(".weg"), cargo));
        gf::externe_zusatzdaten_laden_anstossen(anfrage(QStringLiteral("Cargo"), k_cargo_zeit));
        alle_schritte();
        QVERIFY(QFile::remove(cargo));
        gf::externe_zusatzdaten_laden_anstossen(anfrage(QStringLiteral("Cargo"), k_cargo_zeit));
        alle_schritte();
        QCOMPARE(korvane_test::texte(fehlerzeile).filter(fehlt), (QStringList{fehlt + cargo, fehlt + nav, fehlt + cargo}));
        QCOMPARE(korvane_test::texte(fehlerzeile).filter(k_aufgegeben),
                 (QStringList{k_aufgegeben + "Cargo", k_aufgegeben + "NavRoute", k_aufgegeben + "Cargo"}));
    }

    void cargo_und_wechsel_der_art()
    {
        QSignalSpy market(&aenderungs_meldungen::kolonisation(), &kolonisations_meldungen::market_kennzeichnen);
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        aenderungs_meldungen::verdrahtung_loesen();
        QString uebergeben;
        QObject empfaenger; // the connection ends with the test
        QObject::connect(&aenderungs_meldungen::journal(), &journal_meldungen::cargo_datei_gelesen, &empfaenger,
                         [&](const QString& t) { uebergeben = t; });
        // Two failed market steps, then a cargo request: it gets a count of its own, and the
        // market request stays with its count.
        ea::m_market_time = 1;
        gf::externe_zusatzdaten_laden_anstossen(anfrage(QStringLiteral("Market"), 1, k_market_id));
        dea::zusatz_daten_laden();
        dea::zusatz_daten_laden();
        QCOMPARE(zs::w_versuche.value(QStringLiteral("market")), 2);
        gf::externe_zusatzdaten_laden_anstossen(anfrage(QStringLiteral("Cargo"), k_cargo_zeit - 1));
        dea::zusatz_daten_laden();
        QCOMPARE(zs::w_versuche.value(QStringLiteral("market")), 3);
        QCOMPARE(zs::w_versuche.value(QStringLiteral("cargo")), 1);
        QVERIFY(uebergeben.isEmpty());
        // A newer cargo request replaces only the cargo one; the game has written its file, which
        // is used without a message, while the market gives up on its own fourth step.
        gf::externe_zusatzdaten_laden_anstossen(anfrage(QStringLiteral("cargo"), k_cargo_zeit));
        QCOMPARE(zvf::e_zusatzdaten.count(u'\n'), 1);
        dea::zusatz_daten_laden();
        QVERIFY(uebergeben.contains(QStringLiteral("Name:biowaste")));
        QVERIFY(zvf::e_zusatzdaten.isEmpty());
        QCOMPARE(korvane_test::texte(fehlerzeile), QStringList{k_aufgegeben + QStringLiteral("Market")});
    }

    // The game writes Market.json and NavRoute.json within a second: both requests are placed
    // before the timer's first run, and neither may push the other out.
    void market_und_nav_route_data()
    {
        QTest::addColumn<qint64>("market_zeit");
        QTest::addColumn<int>("market_schritte");
        QTest::addColumn<QStringList>("fehler");
        QTest::newRow("beide Dateien passen") << k_market_zeit << 1 << QStringList{};
        QTest::newRow("Market.json veraltet") << k_market_zeit + 60 << 4 << QStringList{k_aufgegeben + QStringLiteral("Market")};
    }
    void market_und_nav_route()
    {
        QFETCH(qint64, market_zeit);
        QFETCH(int, market_schritte);
        QFETCH(QStringList, fehler);
        QSignalSpy market(&aenderungs_meldungen::kolonisation(), &kolonisations_meldungen::market_kennzeichnen);
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        int nav_gelesen = 0;
        QObject empfaenger;
        QObject::connect(&aenderungs_meldungen::journal(), &journal_meldungen::navroute_datei_gelesen, &empfaenger,
                         [&](const QString& text, const ed_route_ptr&) {
                             if (text.contains(QStringLiteral("StarSystem: Deciat")))
                                 ++nav_gelesen;
                         });
        ea::m_market_time = market_zeit;
        ea::e_aktuelle_markt_id = k_market_id;
        gf::externe_zusatzdaten_laden_anstossen(anfrage(QStringLiteral("Market"), market_zeit, k_market_id));
        gf::externe_zusatzdaten_laden_anstossen(anfrage(QStringLiteral("NavRoute"), k_nav_zeit, QStringLiteral("0")));
        QTRY_VERIFY(!dea::timer_lade_zusatz_daten().isActive());
        QCOMPARE(nav_gelesen, 1);
        // Every market step, used or not, refreshes the colonisation marks once.
        QCOMPARE(market.count(), market_schritte);
        QCOMPARE(ea::e_aktueller_market.isEmpty(), !fehler.isEmpty());
        QCOMPARE(korvane_test::texte(fehlerzeile), fehler);
        QVERIFY(zvf::e_zusatzdaten.isEmpty());
        QVERIFY(zs::w_versuche.isEmpty());
    }

    void gleiche_art_zaehlt_weiter()
    {
        QSignalSpy market(&aenderungs_meldungen::kolonisation(), &kolonisations_meldungen::market_kennzeichnen);
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        ea::m_market_time = 1;
        zvf::e_zusatzdaten = anfrage(QStringLiteral("Market"), 1, k_market_id);
        dea::zusatz_daten_laden();
        dea::zusatz_daten_laden();
        zvf::e_zusatzdaten = anfrage(QStringLiteral("Market"), 2, k_market_id);
        dea::zusatz_daten_laden();
        QVERIFY(!zvf::e_zusatzdaten.isEmpty());
        dea::zusatz_daten_laden();
        QVERIFY(zvf::e_zusatzdaten.isEmpty());
        QCOMPARE(korvane_test::texte(fehlerzeile), QStringList{k_aufgegeben + QStringLiteral("Market")});
    }

    void nav_route_data()
    {
        QTest::addColumn<int>("ziele");
        QTest::addColumn<bool>("gespeichert");
        QTest::newRow("so viele wie die Grenze") << 5 << false;
        QTest::newRow("einer mehr") << 6 << true;
    }
    void nav_route()
    {
        QFETCH(int, ziele);
        QFETCH(bool, gespeichert);
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        QSignalSpy auswahl(&aenderungs_meldungen::routen(), &routen_meldungen::auswahl_geaendert);
        QSignalSpy aktiv(&aenderungs_meldungen::routen(), &routen_meldungen::route_ist_aktiv_geaendert);
        Routenbearbeitung::flag_tmp_routen_darstellen = true;
        Routenbearbeitung::flag_rs_route_ist_aktiv = false;
        // The import fills the route it is given; the routes part is not built yet.
        QObject empfaenger;
        QObject::connect(&aenderungs_meldungen::journal(), &journal_meldungen::navroute_datei_gelesen, &empfaenger,
                         [&](const QString& text, const ed_route_ptr& route) {
                             if (text.contains(QStringLiteral("StarSystem: Deciat")))
                                 route->cl_sprung_ziele = route_mit(ziele)->cl_sprung_ziele;
                         });
        auto cmdr = std::make_shared<ed_cmdr>();
        cmdr->m_fid = 221000;
        ea::cl_cmdrs = {cmdr};
        ea::w_aktueller_cmdr_index = 0;
        ea::e_aktuelles_system = QStringLiteral("System 1");
        // An earlier temporary route of this commander, one of another, and an own plain route.
        auto alt = route_mit(7);
        alt->w_typ = route_typ::nav_temporaer;
        alt->w_cmdr_id = 221000;
        auto fremd = route_mit(7);
        fremd->w_typ = route_typ::nav_temporaer;
        fremd->w_cmdr_id = 229999;
        auto eigen = route_mit(7);
        eigen->w_cmdr_id = 221000;
        Routenbearbeitung::cl_rs_routen = {alt, fremd, eigen};

        zvf::e_zusatzdaten = anfrage(QStringLiteral("NavRoute"), k_nav_zeit, QStringLiteral("0"));
        dea::zusatz_daten_laden();
        QVERIFY(zvf::e_zusatzdaten.isEmpty());
        QCOMPARE(ea::m_aktuelle_interne_cmdr_fid, 221000);
        const auto& routen = Routenbearbeitung::cl_rs_routen;
        QVERIFY(!routen.contains(alt));
        QVERIFY(routen.contains(fremd) && routen.contains(eigen));
        QCOMPARE(routen.size(), gespeichert ? 3 : 2);
        QCOMPARE(auswahl.count(), 1);
        if (gespeichert) {
            const ed_route& neu = *routen.back();
            QCOMPARE(neu.w_typ, route_typ::nav_temporaer);
            QCOMPARE(neu.w_cmdr_id, 221000);
            QCOMPARE(neu.m_time, k_nav_zeit);
            QVERIFY(!neu.cl_sprung_ziele[0]->flag_erreicht);
            QVERIFY(neu.cl_sprung_ziele[1]->flag_erreicht);
            // The new route is chosen in the pop-up and followed.
            QCOMPARE(Routenbearbeitung::w_rs_routen_auswahl_zeile, routen.size());
            QCOMPARE(Routenbearbeitung::w_akt_rs_route, routen.size() - 1);
            QCOMPARE(aktiv.count(), 1);
            QVERIFY(Routenbearbeitung::flag_rs_route_ist_aktiv);
        }
    }

    // The carrier's own market, the real file: besides its one good on sale it lists two goods
    // it only buys, with the game's "Stock": 0. Docked there and the Market event read, the
    // goods of stock 0 leave the carrier's cargo and its space as they were (not "name:0",
    // not set to 0); the good on sale takes its stock.
    void carrier_markt_mit_bestand_null_aendert_nichts()
    {
        TestUhr uhr(QStringLiteral("2024-05-08 21:25:20"));
        auto c = std::make_shared<ed_cmdr>();
        c->name = QStringLiteral("Jameson");
        c->e_fid = QStringLiteral("F1");
        c->cl_fc_daten->e_callsign = QStringLiteral("T9L-95Z");
        c->cl_fc_daten->id = 3702668288LL;
        c->cl_fc_daten->e_cargo = {QStringLiteral("neofabricinsulation:103"), QStringLiteral("metaalloys:10")};
        c->cl_fc_daten->w_free_space = 1000;
        c->cl_fc_daten->w_cargo_space = 113;
        ea::cl_cmdrs.append(c);
        const QByteArray journal =
            R"({ "timestamp":"2024-05-08T21:25:05Z", "event":"Commander", "FID":"F1", "Name":"Jameson" })" "\r\n"
            R"({ "timestamp":"2024-05-08T21:25:10Z", "event":"Docked", "StationName":"T9L-95Z", "StationType":"FleetCarrier", "StarSystem":"Deciat", "SystemAddress":6681123623626, "MarketID":3702668288, "StationFaction":{ "Name":"FleetCarrier" } })" "\r\n"
            R"({ "timestamp":"2024-05-08T21:25:12Z", "event":"Market", "MarketID":3702668288, "StationName":"T9L-95Z", "StationType":"FleetCarrier", "CarrierDockingAccess":"all", "StarSystem":"Deciat" })" "\r\n";
        const QStringList zeilen = dea::journal_events_aus_text(journal);
        for (qsizetype i = 1; i < zeilen.size(); ++i)
            ea::event_auswertung(zeilen.at(i), i, QStringLiteral("Journal.2024-05-08T212500.01.log"));
        QCOMPARE(ea::w_akt_fc_cmdr_index, qint64(0));
        dea::zusatz_daten_laden();
        QVERIFY(zvf::e_zusatzdaten.isEmpty());
        const ed_carrier& fc = *c->cl_fc_daten;
        QCOMPARE(fc.e_cargo, (QStringList{QStringLiteral("neofabricinsulation:103"), QStringLiteral("metaalloys:448")}));
        QCOMPARE(fc.w_cargo_space, qint64(113 + 438));
        QCOMPARE(fc.w_free_space, qint64(1000 - 438));
    }

private:
    std::unique_ptr<TestOrdner> m_ordner;
};

QTEST_GUILESS_MAIN(tst_zusatzdaten)
#include "tst_zusatzdaten.moc"

#include "programm/periodische_auswertung.h"

#include "bgs/tick_liste.h"
#include "bgs/tick_zeiten_zustand.h"
#include "core/aenderungs_meldungen.h"
#include "core/event_auswertung_zustand.h"
#include "core/grund_funktionen_zustand.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "programm/anbindungen.h"
#include "programm/module_zuruecksetzen.h"
#include "core/ed_cmdr.h"
#include "core/ed_route.h"
#include "core/textdaten.h"
#include "programm/erster_start.h"
#include "programm/journal_ablauf.h"
#include "programm/programm_start.h"
#include "store/datei_ein_und_ausgabe.h"
#include "store/routen_zustand.h"
#include "support/http_test_server.h"
#include "support/test_umgebung.h"

#include <QSignalSpy>
#include <QtTest>

#include <stdexcept>

using namespace korvane_test;
namespace pa = Periodische_auswertung;
namespace rb = Routenbearbeitung;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

// Counts the jobs a run calls.
struct zaehler {
    int uhr = 0;
    int neuberechnung = 0;
    int datei = 0;
    bool datei_wirft = false;
    void einsetzen()
    {
        pa::jobs.spielzeit = [this] {
            ++uhr;
            return QStringLiteral("22.4.3309 12:%1").arg(uhr);
        };
        pa::jobs.ticks_neu_berechnen = [this](bool) { ++neuberechnung; };
        pa::jobs.datei_pruefen = [this] {
            ++datei;
            if (datei_wirft)
                throw std::out_of_range("index");
        };
        pa::jobs.fc_jump_bearbeiten = [] {};
        pa::jobs.lade_statusdaten = [] {};
    }
};

// A session's first lines: the game loaded by the commander Jameson on 22 April 2023.
const QByteArray k_sitzungs_beginn =
    "{ \"timestamp\":\"2023-04-22T12:00:00Z\", \"event\":\"Fileheader\", \"part\":1, "
    "\"language\":\"English/UK\", \"Odyssey\":true, \"gameversion\":\"4.0.0.1477\", \"build\":\"r291050/r0 \" }\r\n"
    "{ \"timestamp\":\"2023-04-22T12:00:05Z\", \"event\":\"Commander\", \"FID\":\"F1234567\", \"Name\":\"Jameson\" }\r\n"
    "{ \"timestamp\":\"2023-04-22T12:00:06Z\", \"event\":\"LoadGame\", \"FID\":\"F1234567\", "
    "\"Commander\":\"Jameson\", \"Horizons\":true, \"Odyssey\":true, \"Ship\":\"Anaconda\", \"ShipID\":1, "
    "\"GameMode\":\"Open\", \"Credits\":1000, \"Loan\":0 }\r\n";

}

// The 200 ms scheduler: what runs when, the evaluation switch, the busy flag, the error throttle.
class tst_periodische_auswertung : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { init_test_umgebung(); }
    void init()
    {
        Grund_funktionen::alle_module_zuruecksetzen();
        Grund_funktionen::alle_anbindungen_einrichten();
        m_z = {};
        m_z.einsetzen();
    }

    // The first runs: recompute at once, the file check in the next run, neither again before
    // its time; the clock every 30 ticks.
    void reihenfolge_der_auftraege()
    {
        zvf::flag_periodische_tick_auswertung = 1;
        auto e = pa::lauf(12);
        QVERIFY(e.uhr);
        QVERIFY(e.neuberechnung);
        QVERIFY(!e.datei); // both due: the recompute first, the file check next run
        e = pa::lauf(24);
        QVERIFY(e.datei);
        QVERIFY(!e.uhr);
        QCOMPARE(e.spur, QStringLiteral("akt. datei"));
        QCOMPARE(pa::lauf(36).spur, QStringLiteral("nichts")); // nothing due: m_min_timer is 42
        e = pa::lauf(84);
        QVERIFY(e.uhr && e.datei);
        QCOMPARE(m_z.neuberechnung, 1);
        pa::lauf(612);
        QCOMPARE(m_z.neuberechnung, 2);
    }

    // The late-recompute rule: more than 720 ticks behind waits 420 ticks; 720 runs at once.
    void spaete_neuberechnung_data()
    {
        QTest::addColumn<qint64>("rueckstand");
        QTest::addColumn<bool>("neuberechnung");
        QTest::addColumn<qint64>("neue_faelligkeit");
        QTest::newRow("720 zurück") << 720LL << true << 10000LL + 600;
        QTest::newRow("721 zurück") << 721LL << false << 10000LL + 420;
    }
    void spaete_neuberechnung()
    {
        QFETCH(qint64, rueckstand);
        QFETCH(bool, neuberechnung);
        QFETCH(qint64, neue_faelligkeit);
        zvf::flag_periodische_tick_auswertung = 1;
        pa::m_refresh_zaehler = 10000 - rueckstand;
        const auto e = pa::lauf(10000);
        QCOMPARE(e.neuberechnung, neuberechnung);
        QCOMPARE(e.datei, !neuberechnung);
        QCOMPARE(pa::m_refresh_zaehler, neue_faelligkeit);
    }

    // Evaluation off: the clock goes on, no journal work. The busy flag holds the journal work
    // back the same way.
    void ohne_auswertung_laeuft_nur_die_uhr_data()
    {
        QTest::addColumn<qint64>("schalter");
        QTest::addColumn<bool>("beschaeftigt");
        QTest::newRow("Auswertung aus") << 0LL << false;
        QTest::newRow("beschäftigt") << 1LL << true;
    }
    void ohne_auswertung_laeuft_nur_die_uhr()
    {
        QFETCH(qint64, schalter);
        QFETCH(bool, beschaeftigt);
        zvf::flag_periodische_tick_auswertung = schalter;
        pa::flag_beschaeftigt = beschaeftigt;
        QSignalSpy uhr(&pa::meldungen(), &haupt_fenster_meldungen::spielzeit);
        for (qint64 t = 0; t <= 600; t += 12)
            pa::lauf(t);
        QCOMPARE(m_z.neuberechnung + m_z.datei, 0);
        QCOMPARE(uhr.size(), 17); // due every 30 ticks, met by the runs at 0, 36, 72, ... 576
    }

    void fehler_werden_gedrosselt()
    {
        zvf::flag_periodische_tick_auswertung = 1;
        m_z.datei_wirft = true;
        pa::m_refresh_zaehler = 100000; // no recompute in the way
        QSignalSpy fehler(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        pa::lauf(1000);
        pa::lauf(1100);
        QCOMPARE(m_z.datei, 2); // a failed check is tried again: its due time did not move
        QCOMPARE(fehler.size(), 1);
        pa::lauf(1300);
        QCOMPARE(fehler.size(), 2);
        QVERIFY(texte(fehler).front().contains(QStringLiteral("periodischen Überwachung")));
    }

    void stationsanzeige_data()
    {
        QTest::addColumn<QString>("station");
        QTest::addColumn<QString>("text");
        QTest::newRow("Carrier") << "ABC-123" << "Sol Station: Fleetcarrier ABC-123 gedockt";
        QTest::newRow("Strich an Stelle 2") << "AB-1234" << "Sol Station: AB-1234 gedockt";
        QTest::newRow("acht Zeichen") << "ABC-1234" << "Sol Station: ABC-1234 gedockt";
        QTest::newRow("keine Station") << "" << "Sol gedockt";
    }
    void stationsanzeige()
    {
        QFETCH(QString, station);
        QFETCH(QString, text);
        QCOMPARE(pa::positions_text(QStringLiteral("Sol"), station, QStringLiteral(" gedockt")), text);
    }

    void tick_pruef_periode_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<qint64>("periode");
        QTest::newRow("9990001") << 9990001LL << 7200000LL;
        QTest::newRow("9990000") << 9990000LL << 1800000LL;
        QTest::newRow("2000001") << 2000001LL << 1800000LL;
        QTest::newRow("2000000") << 2000000LL << 270000LL;
        QTest::newRow("negativ") << -5LL << 270000LL;
    }
    void tick_pruef_periode()
    {
        QFETCH(qint64, ms);
        QFETCH(qint64, periode);
        QCOMPARE(pa::tick_pruef_periode(ms), periode);
    }

    // The tick watch's timer starts a check of the tick sources; the next period is set when the
    // sources have answered, and a timer call meanwhile starts no second check.
    void tick_wache_setzt_periode_nach_den_antworten()
    {
        HttpTestServer server;
        QVERIFY(server.starte());
        Auswertung_von_files::e_galaxie_tick_server = server.adresse();
        Auswertung_von_files::e_tick_liste_server = server.adresse();
        const QDateTime jetzt(QDate(2025, 3, 10), QTime(20, 0), QTimeZone::utc());
        TestUhr uhr(jetzt);
        Event_auswertung::c_ticks = {Grund_funktionen::tick_zum_zeitpunkt(jetzt.addSecs(-10 * 3600))};
        QSignalSpy ueberwachung(&pa::meldungen(), &haupt_fenster_meldungen::tick_ueberwachung);

        pa::timer_tick_ueberwachung_Action();
        QCOMPARE(ueberwachung.count(), 0);
        pa::timer_tick_ueberwachung_Action();

        QTRY_COMPARE(ueberwachung.count(), 1);
        // 12 hours until the horizon: the long period.
        QCOMPARE(ueberwachung.at(0), (QVariantList{true, 7200000LL}));
        QCOMPARE(pa::m_tick_pruef_periode, 7200000LL);
        QCOMPARE(server.anfragen.size(), 2); // the galaxy tick and the tick list, once each
        QTest::qWait(200);
        QCOMPARE(ueberwachung.count(), 1);
    }

    // Stopping keeps the scheduler running and pauses the journal work for the job that stopped
    // it, until every job that paused it has started it again; the player's switch is never
    // touched by a job, and with it off nothing is read whatever the jobs do.
    void stoppen_und_starten()
    {
        QSignalSpy ueberwachung(&pa::meldungen(), &haupt_fenster_meldungen::tick_ueberwachung);
        QSignalSpy scheduler(&pa::meldungen(), &haupt_fenster_meldungen::scheduler_starten);
        int gelesen = 0;
        pa::jobs.datei_pruefen = [&gelesen] { ++gelesen; };
        pa::jobs.ticks_neu_berechnen = [](bool) {};
        qint64 jetzt = 1000;
        const auto liest = [&] {
            const int vorher = gelesen;
            for (int i = 0; i < 3; ++i)
                pa::lauf(jetzt += pa::k_takt_journal);
            return gelesen > vorher;
        };
        zvf::flag_periodische_tick_auswertung = 1;
        QVERIFY(liest());
        pa::Stoppe_periodische_auswertung(pa::pause_grund::bio_werte);
        pa::Stoppe_periodische_auswertung(pa::pause_grund::neuaufbau);
        QCOMPARE(ueberwachung.takeFirst().at(0).toBool(), false);
        QCOMPARE(zvf::flag_periodische_tick_auswertung, 1);
        QVERIFY(!pa::live_auswertung_an());
        QVERIFY(!liest());
        pa::starte_periodische_tickauswertung(pa::pause_grund::bio_werte);
        QVERIFY(!pa::live_auswertung_an());
        QVERIFY(!liest());
        pa::starte_periodische_tickauswertung(pa::pause_grund::neuaufbau);
        QVERIFY(pa::live_auswertung_an());
        QVERIFY(liest());
        QCOMPARE(scheduler.size(), 2);

        // Switched off by the player, a job's end leaves it off; switched on, it reads.
        pa::schalter_gesetzt(false);
        pa::Stoppe_periodische_auswertung(pa::pause_grund::bio_werte);
        pa::starte_periodische_tickauswertung(pa::pause_grund::bio_werte);
        QCOMPARE(zvf::flag_periodische_tick_auswertung, 0);
        QVERIFY(!liest());
        pa::schalter_gesetzt(true);
        QCOMPARE(zvf::flag_periodische_tick_auswertung, 1);
        QVERIFY(liest());
    }

    // After a restart the commander is not known until the first run takes the commander of
    // the last journal (also with the evaluation off); that run chooses their own routes as the
    // route file keeps them: the carrier route and the normal ship route, each followed. Routes
    // made in the session that met the commander first are theirs too.
    void nach_neustart_die_eigenen_routen()
    {
        TestUhr uhr(QStringLiteral("2023-04-22 13:00:00"));
        TestOrdner o;
        o.schreibe(QStringLiteral("Journal.2023-04-22T120000.01.log"), k_sitzungs_beginn);
        const auto neu_starten = [&] { gestartet(o); };
        // The session before, the first to know the commander: the journal read, the routes
        // made, everything saved.
        neu_starten();
        Grund_funktionen::Starte_datei_ueberwachung();
        const qint64 fid = Event_auswertung::m_aktuelle_interne_cmdr_fid;
        QVERIFY(fid > 0);
        const auto route = [](QList<ed_route_ptr>& liste, qint64 besitzer, qint64 typ) {
            auto r = std::make_shared<ed_route>();
            r->w_cmdr_id = besitzer;
            r->w_typ = typ;
            for (const char* name : {"Sol", "Achenar"}) {
                r->cl_sprung_ziele.append(std::make_shared<ed_routen_item>());
                r->cl_sprung_ziele.last()->e_name = QString::fromLatin1(name);
            }
            liste.append(r);
        };
        route(rb::cl_fc_routen, 815, route_typ::carrier);
        route(rb::cl_fc_routen, fid, route_typ::carrier);
        route(rb::cl_rs_routen, fid, route_typ::nav);
        route(rb::cl_rs_routen, fid, route_typ::nav_temporaer);
        route(rb::cl_rs_routen, 815, route_typ::nav);
        zvf::flag_alle_daten_speichern = true;
        QVERIFY(Datei_ein_und_ausgabe::speichere_alle_daten_neu());

        neu_starten();
        Programm_start::timer_Starte_programm_Action(&Grund_funktionen::Starte_datei_ueberwachung);
        QCOMPARE(rb::cl_fc_routen.size(), 2);
        QCOMPARE(rb::cl_rs_routen.size(), 3);
        QCOMPARE(Event_auswertung::w_akt_fc_route, qint64(-1));
        QSignalSpy cmdr(&pa::meldungen(), &haupt_fenster_meldungen::cmdr);
        pa::lauf(12);
        QCOMPARE(texte(cmdr), QStringList{QStringLiteral("Jameson")});
        QCOMPARE(Event_auswertung::w_akt_fc_route, qint64(1));
        QVERIFY(rb::flag_fc_route_ist_aktiv);
        QCOMPARE(rb::w_akt_rs_route, qint64(0));
        QVERIFY(rb::flag_rs_route_ist_aktiv);
    }

    // Docked at a station, a carrier and a colonisation ship, the program quit and started again
    // with no journal line written between: the main window's position and the station the
    // colonisation window takes over ("akt. Position des Cmdr übernehmen") are what they were
    // before the quit, the game's key for a station never in its place; the saved file reads the
    // same after the restart's own save.
    void nach_neustart_die_gezeigte_station_data()
    {
        QTest::addColumn<QString>("andocken");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("station");
        QTest::newRow("Station") << QStringLiteral("\"StationName\":\"Jameson Memorial\", \"StationType\":\"Orbis\", \"MarketID\":128666762")
                                 << QStringLiteral("Shinrarta Dezhra Station: Jameson Memorial gedockt")
                                 << QStringLiteral("Jameson Memorial");
        QTest::newRow("Carrier") << QStringLiteral("\"StationName\":\"X7J-B9Z\", \"StationType\":\"FleetCarrier\", \"MarketID\":3700000001")
                                 << QStringLiteral("Shinrarta Dezhra Station: Fleetcarrier X7J-B9Z gedockt")
                                 << QStringLiteral("Fleetcarrier X7J-B9Z");
        QTest::newRow("Kolonisationsschiff")
            << QStringLiteral("\"StationName\":\"$EXT_PANEL_ColonisationShip:#index=1;\", "
                              "\"StationName_Localised\":\"System Colonisation Ship\", \"StationType\":\"SurfaceStation\", "
                              "\"MarketID\":3958981890")
            << QStringLiteral("Shinrarta Dezhra Station: System Colonisation Ship gedockt")
            << QStringLiteral("System Colonisation Ship");
    }
    void nach_neustart_die_gezeigte_station()
    {
        QFETCH(QString, andocken);
        QFETCH(QString, position);
        QFETCH(QString, station);
        TestUhr uhr(QStringLiteral("2023-04-22 13:00:00"));
        TestOrdner o;
        o.schreibe(QStringLiteral("Journal.2023-04-22T120000.01.log"),
                   k_sitzungs_beginn + "{ \"timestamp\":\"2023-04-22T12:01:00Z\", \"event\":\"Location\", \"Docked\":true, "
                       + andocken.toUtf8()
                       + ", \"StarSystem\":\"Shinrarta Dezhra\", \"SystemAddress\":3932277478106, "
                         "\"StarPos\":[55.71875,17.59375,27.15625] }\r\n");
        const auto neu_starten = [&] { gestartet(o); };
        const auto gezeigt = [&] {
            QSignalSpy spy(&pa::meldungen(), &haupt_fenster_meldungen::position);
            pa::lauf(12);
            return texte(spy);
        };
        const auto fls = [&] {
            return QString::fromUtf8(o.lies(QStringLiteral("VYK_Daten.txt"))).split(QStringLiteral("\r\n")).filter(QStringLiteral("FLS:"));
        };

        // The session before the quit: the journal read live, everything saved.
        neu_starten();
        Grund_funktionen::Starte_datei_ueberwachung();
        QCOMPARE(gezeigt(), QStringList{position});
        QCOMPARE(Event_auswertung::e_aktuelle_station_anzeige, station);
        zvf::flag_alle_daten_speichern = true;
        QVERIFY(Datei_ein_und_ausgabe::speichere_alle_daten_neu());
        const QStringList gespeichert = fls();
        QCOMPARE(gespeichert.size(), 1);

        // The restart: the data file loaded, no journal line new.
        neu_starten();
        Programm_start::timer_Starte_programm_Action(&Grund_funktionen::Starte_datei_ueberwachung);
        QCOMPARE(gezeigt(), QStringList{position});
        QCOMPARE(Event_auswertung::e_aktuelle_station_anzeige, station);
        zvf::flag_alle_daten_speichern = true;
        QVERIFY(Datei_ein_und_ausgabe::speichere_alle_daten_neu());
        QCOMPARE(fls(), gespeichert);
    }

private:
    // A start of the program over the journal folder `o`, which holds its data files too.
    void gestartet(const TestOrdner& o)
    {
        Grund_funktionen::alle_module_zuruecksetzen();
        Grund_funktionen::alle_anbindungen_einrichten();
        if (Textdaten::e_alle_texte.isEmpty())
            Textdaten::definiere_texte();
        m_z.einsetzen();
        Grund_funktionen::e_datei_trenner = QStringLiteral("/");
        Erster_start::setze_datenpfade(o.pfad(), o.pfad());
        Datei_ein_und_ausgabe::e_gamefolder_pfad = o.pfad();
        Grund_funktionen::e_vor_sieben_tagen = QStringLiteral("230415");
        Grund_funktionen::e_aktuelles_datei_datum = QStringLiteral("230422");
    }

    zaehler m_z;
};

QTEST_GUILESS_MAIN(tst_periodische_auswertung)
#include "tst_periodische_auswertung.moc"

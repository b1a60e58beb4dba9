// Planet routes: the route choice, reached marks, waypoints typed by hand or taken from the
// ship's position, the list's texts and the status file's altitude rule.

#include "core/aenderungs_meldungen.h"
#include "core/event_auswertung_zustand.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/seitenfenster.h"
#include "programm/module_zuruecksetzen.h"
#include "routes/planet_geometrie.h"
#include "routes/planet_routen.h"
#include "routes/status_datei.h"
#include "routes/wp_route_modell.h"
#include "store/routen_zustand.h"
#include "support/test_umgebung.h"

#include <QtTest>

namespace rb = Routenbearbeitung;
namespace ea = Event_auswertung;
using korvane_test::AufzeichnendeDienste;

namespace {

// A route with one waypoint per character of `marken`, "1" marking a reached one; waypoint i
// lies at latitude i, longitude 2 i.
ed_wegpunkte_ptr route_mit(const QString& marken, qint64 id = 1, qint64 typ = 0, const QString& name = {})
{
    auto r = std::make_shared<ed_wegpunkte>();
    r->id = id;
    r->w_typ = typ;
    r->e_name = name;
    for (qsizetype i = 0; i < marken.size(); ++i) {
        auto p = std::make_shared<ed_wegpunkt_position>();
        p->m_lat = double(i);
        p->m_lng = double(2 * i);
        p->flag_erreicht = marken.at(i) == u'1';
        p->e_kommentar = QStringLiteral("P%1").arg(i + 1);
        r->way_points.append(p);
    }
    return r;
}

// The waypoints' reached marks ("1" reached, "0" not) or, with `bemerkungen`, their remarks
// joined by commas.
QString je_wegpunkt(const ed_wegpunkte& r, bool bemerkungen = false)
{
    QStringList s;
    for (const auto& p : r.way_points)
        s.append(bemerkungen ? p->e_kommentar : QString(p->flag_erreicht ? u'1' : u'0'));
    return s.join(bemerkungen ? QStringLiteral(",") : QString());
}

}

class tst_planet_routen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { korvane_test::init_test_umgebung(); }
    void init() { Grund_funktionen::alle_module_zuruecksetzen(); }

    // A box ticked or cleared in the list carries its mark along the route; the route then
    // steers to its first unreached waypoint and every box shows the new marks.
    void haken_data()
    {
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<int>("zeile");
        QTest::addColumn<bool>("haken");
        QTest::addColumn<QString>("nachher");
        QTest::addColumn<qint64>("ziel");
        QTest::newRow("Zeile 3 setzen") << "00000" << 2 << true << "11100" << qint64(3);
        QTest::newRow("Zeile 2 löschen") << "11111" << 1 << false << "10000" << qint64(1);
        QTest::newRow("erste löschen") << "11100" << 0 << false << "00000" << qint64(0);
        QTest::newRow("letzte setzen") << "00000" << 4 << true << "11111" << qint64(-1);
    }
    void haken()
    {
        QFETCH(QString, vorher);
        QFETCH(int, zeile);
        QFETCH(bool, haken);
        QFETCH(QString, nachher);
        QFETCH(qint64, ziel);
        const auto r = route_mit(vorher);
        rb::cl_planet_routen = {r};
        wp_route_modell m;
        m.zeige(0);
        QVERIFY(m.setData(m.index(zeile, 0), haken ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole));
        QCOMPARE(je_wegpunkt(*r), nachher);
        QCOMPARE(r->w_akt_wp_index, ziel);
        QString kaesten;
        for (int i = 0; i < m.rowCount(); ++i)
            kaesten += m.data(m.index(i, 0), Qt::CheckStateRole).toInt() == Qt::Checked ? u'1' : u'0';
        QCOMPARE(kaesten, nachher);
    }

    // Only the remark can be edited, and the edit goes into the waypoint; showing a route makes
    // its marks a leading run again.
    void bemerkung_und_fuehrende_haken()
    {
        const auto r = route_mit(QStringLiteral("1011"));
        rb::cl_planet_routen = {r};
        wp_route_modell m;
        m.zeige(0);
        QCOMPARE(je_wegpunkt(*r), QStringLiteral("1000"));
        QCOMPARE(r->w_akt_wp_index, qint64(1));
        QVERIFY(!(m.flags(m.index(0, 1)) & Qt::ItemIsEditable));
        QVERIFY(!m.setData(m.index(0, 1), QStringLiteral("5"), Qt::EditRole));
        QVERIFY(m.setData(m.index(2, 4), QStringLiteral("Fonticula"), Qt::EditRole));
        QCOMPARE(r->way_points.at(2)->e_kommentar, QStringLiteral("Fonticula"));
        QCOMPARE(m.data(m.index(2, 4)).toString(), QStringLiteral("Fonticula"));
        QCOMPARE(m.headerData(3, Qt::Horizontal).toString(), QStringLiteral("Plg. - Abst."));
    }

    // Typed coordinates: blanks dropped, "," read as "."; only numbers within ±90 and ±180
    // become a waypoint, anything else is refused with a message and changes nothing.
    void man_position_data()
    {
        QTest::addColumn<QString>("breite");
        QTest::addColumn<QString>("laenge");
        QTest::addColumn<bool>("angenommen");
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lng");
        QTest::newRow("Komma und Leerzeichen") << "12,5" << "7 3,25" << true << 12.5 << 73.25;
        QTest::newRow("Ränder") << "90" << "-180" << true << 90.0 << -180.0;
        QTest::newRow("Breite zu groß") << "90.0001" << "0" << false << 0.0 << 0.0;
        QTest::newRow("Länge zu klein") << "0" << "-180.0001" << false << 0.0 << 0.0;
        QTest::newRow("Buchstaben") << "ab" << "cd" << false << 0.0 << 0.0;
        QTest::newRow("Zahl mit Rest") << "12x" << "5" << false << 0.0 << 0.0;
        QTest::newRow("zwei Kommas") << "1,2,3" << "5" << false << 0.0 << 0.0;
        QTest::newRow("leer") << "" << "5" << false << 0.0 << 0.0;
        QTest::newRow("unendlich") << "inf" << "5" << false << 0.0 << 0.0;
    }
    void man_position()
    {
        QFETCH(QString, breite);
        QFETCH(QString, laenge);
        QFETCH(bool, angenommen);
        QFETCH(double, lat);
        QFETCH(double, lng);
        AufzeichnendeDienste dienste;
        const auto r = route_mit(QStringLiteral("1"));
        rb::cl_planet_routen = {r};
        rb::w_akt_wp_route = 0;
        QCOMPARE(rb::man_position_uebernehmen(breite, laenge, -1), angenommen);
        if (angenommen) {
            QCOMPARE(r->way_points.size(), 2);
            QCOMPARE(r->way_points.last()->m_lat, lat);
            QCOMPARE(r->way_points.last()->m_lng, lng);
            QCOMPARE(dienste.anzahl(QStringLiteral("meldung")), 0);
        } else {
            QCOMPARE(r->way_points.size(), 1);
            QCOMPARE(dienste.texte(QStringLiteral("meldung")).size(), 1);
            QVERIFY(dienste.texte(QStringLiteral("meldung")).first().startsWith(QStringLiteral("Falsche Breite oder Länge")));
        }
    }

    // With a waypoint chosen, a typed position moves it and keeps its remark and mark; without
    // a current route nothing happens.
    void man_position_verschiebt_gewaehlten()
    {
        AufzeichnendeDienste dienste;
        const auto r = route_mit(QStringLiteral("110"));
        rb::cl_planet_routen = {r};
        QVERIFY(!rb::man_position_uebernehmen(QStringLiteral("1"), QStringLiteral("1"), 1));
        rb::w_akt_wp_route = 0;
        QVERIFY(rb::man_position_uebernehmen(QStringLiteral("-12,5"), QStringLiteral("100"), 1));
        QCOMPARE(r->way_points.size(), 3);
        QCOMPARE(r->way_points.at(1)->m_lat, -12.5);
        QCOMPARE(r->way_points.at(1)->m_lng, 100.0);
        QCOMPARE(r->way_points.at(1)->e_kommentar, QStringLiteral("P2"));
        QVERIFY(r->way_points.at(1)->flag_erreicht);
    }

    // The status file decides whether the ship's position can be taken: an altitude below
    // 2000 m only. On foot the game writes a heading but no altitude: the commander stands on
    // the surface, at altitude 0. A file without planet data (in space) never.
    void status_hoehe_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("moeglich");
        QTest::addColumn<double>("hoehe");
        QTest::addColumn<double>("lat");
        const QByteArray kopf = R"({ "timestamp":"2024-07-10T22:06:04Z", "event":"Status", "Flags":153157646, )";
        const QByteArray ort = R"("Latitude":11.391524, "Longitude":137.176407, "Heading":319, "BodyName":"Hypiae Aed DS-J c22-0 6", "PlanetRadius":1782178.000000 })";
        QTest::newRow("1999") << kopf + R"("Altitude":1999, )" + ort << true << 1999.0 << 11.391524;
        QTest::newRow("2000") << kopf + R"("Altitude":2000, )" + ort << false << 2000.0 << 11.391524;
        QTest::newRow("zu Fuß") << kopf + ort << true << 0.0 << 11.391524;
        KORVANE_ECHTE_DATEN(korvane_test::json_ordner(), "StatusOnFoot.json");
        QFile zu_fuss(korvane_test::json_ordner() + QStringLiteral("StatusOnFoot.json"));
        QVERIFY(zu_fuss.open(QIODevice::ReadOnly));
        QTest::newRow("zu Fuß, vom Spiel geschrieben") << zu_fuss.readAll() << true << 0.0 << 11.392667;
        QTest::newRow("im All") << kopf + R"("Balance":1 })" << false << -1.0 << 999.0;
    }
    void status_hoehe()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, moeglich);
        QFETCH(double, hoehe);
        QFETCH(double, lat);
        korvane_test::TestOrdner ordner;
        korvane_test::TestUhr uhr(QStringLiteral("2024-07-10 22:06:06"));
        const QString pfad = ordner.schreibe(QStringLiteral("Status.json"), json);
        zentrale_variablen_festlegungen::e_status_datei_pfad = pfad;
        ea::d_akt_lat = 5;
        QSignalSpy knopf(&aenderungs_meldungen::routen(), &routen_meldungen::akt_position_uebernehmbar);
        rb::lade_statusdaten();
        QCOMPARE(knopf.size(), 1);
        QCOMPARE(knopf.first().first().toBool(), moeglich);
        // Whether the file had planet data at all: without them the capture window stays as it is.
        QCOMPARE(knopf.first().at(1).toBool(), lat != 999.0);
        QCOMPARE(ea::d_akt_height, hoehe);
        QCOMPARE(ea::d_akt_lat, lat);
        // An unchanged file is not read again.
        rb::lade_statusdaten();
        QCOMPARE(knopf.size(), 1);
    }

    // A latitude outside -90..90 or a longitude outside -180..180 leaves the position unknown, a
    // heading outside 0..360 the heading; one error line for each change of the file, however
    // often it is read, and no waypoint from the refused position.
    void status_bereich_data()
    {
        QTest::addColumn<QByteArray>("ort");
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lng");
        QTest::addColumn<qint64>("kurs");
        QTest::addColumn<QString>("fehler");
        QTest::newRow("Ränder") << QByteArray(R"("Latitude":-90, "Longitude":-180, "Heading":360)") << -90.0 << -180.0
                                << qint64(360) << QString();
        QTest::newRow("Ränder 2") << QByteArray(R"("Latitude":90, "Longitude":180, "Heading":0)") << 90.0 << 180.0
                                  << qint64(0) << QString();
        QTest::newRow("Länge 500") << QByteArray(R"("Latitude":11.5, "Longitude":500, "Heading":319)") << 999.0 << 999.0
                                   << qint64(319) << QStringLiteral("Länge");
        QTest::newRow("Länge 6.7e71") << QByteArray(R"("Latitude":11.5, "Longitude":6.7e71, "Heading":319)") << 999.0
                                      << 999.0 << qint64(319) << QStringLiteral("Länge");
        QTest::newRow("Länge -180.5") << QByteArray(R"("Latitude":11.5, "Longitude":-180.5, "Heading":319)") << 999.0
                                      << 999.0 << qint64(319) << QStringLiteral("Länge");
        QTest::newRow("Breite 90.5") << QByteArray(R"("Latitude":90.5, "Longitude":137.25, "Heading":319)") << 999.0
                                     << 999.0 << qint64(319) << QStringLiteral("Breite");
        QTest::newRow("Kurs 361") << QByteArray(R"("Latitude":11.5, "Longitude":137.25, "Heading":361)") << 11.5 << 137.25
                                  << qint64(999) << QStringLiteral("Kurs");
        QTest::newRow("Kurs -1") << QByteArray(R"("Latitude":11.5, "Longitude":137.25, "Heading":-1)") << 11.5 << 137.25
                                 << qint64(359) << QString();
        QTest::newRow("Kurs -90") << QByteArray(R"("Latitude":11.5, "Longitude":137.25, "Heading":-90)") << 11.5
                                  << 137.25 << qint64(270) << QString();
        QTest::newRow("Kurs -361") << QByteArray(R"("Latitude":11.5, "Longitude":137.25, "Heading":-361)") << 11.5
                                   << 137.25 << qint64(999) << QStringLiteral("Kurs -361");
        QTest::newRow("Kurs 1e300") << QByteArray(R"("Latitude":11.5, "Longitude":137.25, "Heading":1e300)") << 11.5
                                    << 137.25 << qint64(999) << QStringLiteral("Kurs");
    }
    void status_bereich()
    {
        QFETCH(QByteArray, ort);
        QFETCH(double, lat);
        QFETCH(double, lng);
        QFETCH(qint64, kurs);
        QFETCH(QString, fehler);
        AufzeichnendeDienste dienste;
        korvane_test::TestOrdner ordner;
        const QByteArray json = R"({ "timestamp":"2024-07-10T22:06:04Z", "event":"Status", "Flags":153157646, "Altitude":150, )"
                                + ort + R"(, "BodyName":"Hypiae Aed DS-J c22-0 6", "PlanetRadius":1782178.000000 })";
        const QString pfad = ordner.schreibe(QStringLiteral("Status.json"), json);
        zentrale_variablen_festlegungen::e_status_datei_pfad = pfad;
        // The status is taken only while it is fresh.
        korvane_test::TestUhr uhr(QStringLiteral("2024-07-10 22:06:06"));
        ea::e_akt_body = QStringLiteral("Hypiae Aed DS-J c22-0 6");
        QSignalSpy fehler_zeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        QSignalSpy knopf(&aenderungs_meldungen::routen(), &routen_meldungen::akt_position_uebernehmbar);
        // A followed route reads the file at every turn, changed or not.
        rb::flag_wp_route_ist_aktiv = true;
        rb::lade_statusdaten();
        rb::lade_statusdaten();
        rb::lade_statusdaten();
        QCOMPARE(ea::d_akt_lat, lat);
        QCOMPARE(ea::d_akt_lng, lng);
        QCOMPARE(rb::w_akt_kurs, kurs);
        QCOMPARE(fehler_zeile.size(), fehler.isEmpty() ? 0 : 1);
        if (!fehler.isEmpty()) {
            QVERIFY2(fehler_zeile.first().first().toString().contains(fehler), qPrintable(fehler_zeile.first().first().toString()));
            QVERIFY(fehler_zeile.first().first().toString().contains(QStringLiteral("Status.json")));
        }
        const bool position_gut = lat != 999.0;
        QCOMPARE(knopf.last().first().toBool(), position_gut);
        const QString grund = rb::Aktuelle_position_in_planetenroute_uebernehmen();
        if (position_gut) {
            QCOMPARE(rb::cl_planet_routen.size(), 1);
            QCOMPARE(rb::cl_planet_routen.first()->way_points.size(), 1);
            QVERIFY(grund.isEmpty());
        } else {
            QVERIFY(rb::cl_planet_routen.isEmpty());
            QCOMPARE(grund, QStringLiteral("Position ungültig oder nicht vorhanden"));
        }
        // The caller tells the reason: no message box from here.
        QCOMPARE(dienste.anzahl(QStringLiteral("meldung")), 0);

        // A changed file with the same fault is reported again.
        if (!fehler.isEmpty()) {
            QFile datei(pfad);
            QVERIFY(datei.open(QIODevice::WriteOnly));
            datei.write(json + ' ');
            // Written out first: closing the file would stamp it anew, within the same second.
            datei.flush();
            QVERIFY(datei.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
            datei.close();
            rb::lade_statusdaten();
            rb::lade_statusdaten();
            QCOMPARE(fehler_zeile.size(), 2);
        }
    }

    // A status file that is missing or no JSON: the error line tells it once, however often a
    // followed route reads it, the position stays as it was, and a missing file closes the
    // compass. A file that comes back is read again; gone once more, it is told again.
    void status_datei_fehler_data()
    {
        QTest::addColumn<QByteArray>("inhalt"); // empty: no file
        QTest::addColumn<QString>("meldung");
        QTest::newRow("fehlt") << QByteArray() << QStringLiteral("Datei nicht gefunden: ");
        // An ordinary literal: Qt 6.4's moc misreads this text as a raw string and loses every
        // slot after it.
        QTest::newRow("abgeschnitten") << QByteArray("{ \"timestamp\":\"2024-07-10T22:06:04Z\", \"event\":\"Sta")
                                       << QStringLiteral("nicht lesbar: kein gültiges JSON");
        QTest::newRow("leer geschrieben") << QByteArray(" ") << QStringLiteral("nicht lesbar: kein gültiges JSON");
        QTest::newRow("Liste statt Objekt") << QByteArray("[1, 2]") << QStringLiteral("nicht lesbar: kein JSON-Objekt");
    }
    void status_datei_fehler()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, meldung);
        korvane_test::TestOrdner ordner;
        korvane_test::TestUhr uhr(QStringLiteral("2024-07-10 22:06:06"));
        const QString pfad = ordner.datei(QStringLiteral("Status.json"));
        zentrale_variablen_festlegungen::e_status_datei_pfad = pfad;
        if (!inhalt.isEmpty())
            ordner.schreibe(QStringLiteral("Status.json"), inhalt);
        ea::d_akt_lat = 5;
        rb::w_akt_kurs = 90;
        rb::flag_kompass_window_open = true;
        QSignalSpy fehler_zeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        QSignalSpy zu(&Seitenfenster::fenster_steuerung(), &Seitenfenster::steuerung::schliessen);
        QSignalSpy knopf(&aenderungs_meldungen::routen(), &routen_meldungen::akt_position_uebernehmbar);
        // The compass option switched on asks for one read, changed or not.
        rb::flag_kompass_fenster_aufdatiern = true;
        rb::lade_statusdaten();
        rb::flag_wp_route_ist_aktiv = true;
        rb::lade_statusdaten();
        rb::lade_statusdaten();
        QCOMPARE(fehler_zeile.size(), 1);
        const QString text = fehler_zeile.first().first().toString();
        // The reason comes before the long path, so a cut error line still shows it.
        QVERIFY2(text.contains(meldung) && text.contains(pfad) && text.indexOf(meldung) < text.indexOf(pfad),
                 qPrintable(text));
        QCOMPARE(zu.size(), inhalt.isEmpty() ? 1 : 0);
        QCOMPARE(rb::flag_kompass_window_open, !inhalt.isEmpty());
        QVERIFY(knopf.isEmpty());
        QCOMPARE(ea::d_akt_lat, 5.0);
        QCOMPARE(rb::w_akt_kurs, qint64(90));

        // Written anew as the game writes it: read and taken.
        const QByteArray gut = R"({ "timestamp":"2024-07-10T22:06:05Z", "event":"Status", "Flags":153157646, "Altitude":150, )"
                               R"("Latitude":11.5, "Longitude":137.25, "Heading":-90, "BodyName":"B 1", "PlanetRadius":1782178.0 })";
        {
            QFile datei(pfad);
            QVERIFY(datei.open(QIODevice::WriteOnly));
            datei.write(gut);
            datei.flush();
            QVERIFY(datei.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
        }
        rb::lade_statusdaten();
        QCOMPARE(ea::d_akt_lat, 11.5);
        QCOMPARE(rb::w_akt_kurs, qint64(270));
        QCOMPARE(fehler_zeile.size(), 1);
        QVERIFY(QFile::remove(pfad));
        rb::lade_statusdaten();
        rb::lade_statusdaten();
        QCOMPARE(fehler_zeile.size(), 2);
        QVERIFY(fehler_zeile.last().first().toString().startsWith(QStringLiteral("Datei nicht gefunden: ")));
    }

    // Without a read being asked for, a missing file is not looked for: a game that has not
    // written its status yet is no fault.
    void fehlende_status_datei_ohne_anlass()
    {
        korvane_test::TestOrdner ordner;
        zentrale_variablen_festlegungen::e_status_datei_pfad = ordner.datei(QStringLiteral("Status.json"));
        QSignalSpy fehler_zeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        rb::lade_statusdaten();
        rb::lade_statusdaten();
        QCOMPARE(fehler_zeile.size(), 0);
    }

    // A longitude beyond -180..180 is no position, whatever set it.
    void keine_wegpunkt_aus_falscher_laenge()
    {
        AufzeichnendeDienste dienste;
        ea::e_akt_body = QStringLiteral("Hypiae Aed DS-J c22-0 6");
        ea::d_akt_lat = 11.5;
        ea::d_akt_lng = 500;
        QCOMPARE(rb::Aktuelle_position_in_planetenroute_uebernehmen(), QStringLiteral("Position ungültig oder nicht vorhanden"));
        QVERIFY(rb::cl_planet_routen.isEmpty());
        QCOMPARE(dienste.anzahl(QStringLiteral("meldung")), 0);
    }

    // The ship's position goes into the current route, or into a new one for the current body;
    // the same position twice gives one waypoint; no known position gives a message only.
    void akt_position()
    {
        AufzeichnendeDienste dienste;
        QSignalSpy auswahl(&aenderungs_meldungen::routen(), &routen_meldungen::wp_auswahl_aufdatieren);
        QCOMPARE(rb::Aktuelle_position_in_planetenroute_uebernehmen(), QStringLiteral("Position ungültig oder nicht vorhanden"));
        QCOMPARE(dienste.anzahl(QStringLiteral("meldung")), 0);
        QVERIFY(rb::cl_planet_routen.isEmpty());

        ea::e_akt_body = QStringLiteral("Hypiae Aed DS-J c22-0 6");
        ea::d_akt_lat = 11.5;
        ea::d_akt_lng = 137.25;
        rb::d_akt_planet_radius = 1782178;
        rb::Aktuelle_position_in_planetenroute_uebernehmen();
        rb::Aktuelle_position_in_planetenroute_uebernehmen();
        QCOMPARE(rb::cl_planet_routen.size(), 1);
        QCOMPARE(rb::w_akt_wp_route, qint64(0));
        QCOMPARE(auswahl.size(), 1);
        const auto& r = *rb::cl_planet_routen.first();
        QCOMPARE(r.e_body, ea::e_akt_body);
        QCOMPARE(r.d_radius, 1782178.0);
        QCOMPARE(r.way_points.size(), 1);
        QCOMPARE(r.way_points.first()->m_lng, 137.25);
        // A route begun from the captured position is an imported route ("Imp - ").
        QCOMPARE(r.w_typ, planet_route_typ::uebernommen);
    }

    // A status rewritten within the same second is read at once; a status more than 10 s behind
    // now is not taken; a status without a planet radius leaves the radius unknown.
    void status_frische()
    {
        korvane_test::TestOrdner ordner;
        korvane_test::TestUhr uhr(QStringLiteral("2024-07-10 22:06:06"));
        const auto schreibe = [&](const QByteArray& zeit, double lat, bool radius, int sekunde) {
            const QByteArray json = "{ \"timestamp\":\"" + zeit + "\", \"event\":\"Status\", \"Altitude\":150, "
                                    "\"Latitude\":" + QByteArray::number(lat) + ", \"Longitude\":2.5, \"Heading\":10"
                                    + (radius ? ", \"PlanetRadius\":1782178.0 }" : " }");
            const QString pfad = ordner.schreibe(QStringLiteral("Status.json"), json);
            QFile datei(pfad);
            QVERIFY(datei.open(QIODevice::ReadWrite));
            QVERIFY(datei.setFileTime(QDateTime(QDate(2024, 7, 10), QTime(22, 6, sekunde), QTimeZone::utc()),
                                      QFileDevice::FileModificationTime));
            zentrale_variablen_festlegungen::e_status_datei_pfad = pfad;
        };
        rb::d_akt_planet_radius = 5000; // of the body before
        schreibe("2024-07-10T22:06:05Z", 1.5, false, 5);
        rb::lade_statusdaten();
        QCOMPARE(ea::d_akt_lat, 1.5);
        QCOMPARE(rb::d_akt_planet_radius, -1.0);
        schreibe("2024-07-10T22:06:05Z", 2.5, true, 5);
        rb::lade_statusdaten();
        QCOMPARE(ea::d_akt_lat, 2.5);
        QCOMPARE(rb::d_akt_planet_radius, 1782178.0);
        schreibe("2024-07-10T22:06:06Z", 4.5, true, 6);
        rb::lade_statusdaten();
        QCOMPARE(ea::d_akt_lat, 4.5);
        uhr.weiter(11);
        schreibe("2024-07-10T22:06:06Z", 3.5, true, 7);
        rb::lade_statusdaten();
        QCOMPARE(ea::d_akt_lat, 4.5);
    }

    // The game empties the file and writes it anew: read in between, the file is empty or half
    // written and the error line says so. The whole file, written within the same second (a later
    // millisecond, or the same one with another size), is read at the next turn, its position
    // taken, and the error line's text of the unreadable file taken back; nothing else is.
    void status_datei_im_schreiben_gelesen_data()
    {
        QTest::addColumn<QByteArray>("zuerst");
        QTest::addColumn<int>("ms_danach");
        // How the error line's text begins: with the reason, before the long path.
        QTest::addColumn<QString>("anfang");
        QTest::addColumn<double>("lat_danach");
        const QString unlesbar = QStringLiteral("Statusdatei nicht lesbar: kein");
        QTest::newRow("leer, spätere Millisekunde") << QByteArray() << 600 << unlesbar << 5.0;
        QTest::newRow("leer, gleiche Millisekunde") << QByteArray() << 100 << unlesbar << 5.0;
        QTest::newRow("halb geschrieben, spätere Millisekunde")
            << QByteArray("{ \"timestamp\":\"2024-07-10T22:06:05Z\", \"event\":\"Status\", \"Alti") << 101 << unlesbar << 5.0;
        QTest::newRow("halb geschrieben, gleiche Millisekunde")
            << QByteArray("{ \"timestamp\":\"2024-07-10T22:06:05Z\", \"event\":\"Status\", \"Alti") << 100 << unlesbar << 5.0;
        // Whole, but with a value out of range: refused, and so no position.
        QTest::newRow("Breite 1e308")
            << QByteArray(R"({ "timestamp":"2024-07-10T22:06:05Z", "event":"Status", "Altitude":150, "Latitude":1e308, )"
                          R"("Longitude":137.25, "Heading":10, "BodyName":"B 1", "PlanetRadius":1782178.0 })")
            << 600 << QStringLiteral("Breite 1e+308 liegt außerhalb von -90 bis 90: Werte aus") << 999.0;
        // As the game rewrites it in play: the same size, its closing brace not written yet
        // (a blank in its place); only the later millisecond tells the rewrite.
        QTest::newRow("gleiche Größe, spätere Millisekunde")
            << QByteArray(R"({ "timestamp":"2024-07-10T22:06:05Z", "event":"Status", "Flags":153157646, "Altitude":150, )"
                          R"("Latitude":11.5, "Longitude":137.25, "Heading":10, "BodyName":"B 1", "PlanetRadius":1782178.0  )")
            << 350 << unlesbar << 5.0;
    }
    void status_datei_im_schreiben_gelesen()
    {
        QFETCH(QByteArray, zuerst);
        QFETCH(int, ms_danach);
        QFETCH(QString, anfang);
        QFETCH(double, lat_danach);
        korvane_test::TestOrdner ordner;
        korvane_test::TestUhr uhr(QStringLiteral("2024-07-10 22:06:06"));
        const QString pfad = ordner.datei(QStringLiteral("Status.json"));
        zentrale_variablen_festlegungen::e_status_datei_pfad = pfad;
        const auto schreibe = [&](const QByteArray& inhalt, int ms) {
            QFile datei(pfad);
            QVERIFY(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
            datei.write(inhalt);
            datei.flush();
            QVERIFY(datei.setFileTime(QDateTime(QDate(2024, 7, 10), QTime(22, 6, 5, ms), QTimeZone::utc()),
                                      QFileDevice::FileModificationTime));
        };
        QSignalSpy fehler_zeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        QSignalSpy zurueck(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile_zurueck);
        ea::d_akt_lat = 5;
        schreibe(zuerst, 100);
        rb::lade_statusdaten();
        QCOMPARE(fehler_zeile.size(), 1);
        const QString text = fehler_zeile.first().first().toString();
        QVERIFY2(text.startsWith(anfang), qPrintable(text));
        QCOMPARE(ea::d_akt_lat, lat_danach);
        // Unchanged, it is not read again and nothing is taken back.
        rb::lade_statusdaten();
        QCOMPARE(fehler_zeile.size(), 1);
        QVERIFY(zurueck.isEmpty());

        schreibe(R"({ "timestamp":"2024-07-10T22:06:05Z", "event":"Status", "Flags":153157646, "Altitude":150, )"
                 R"("Latitude":11.5, "Longitude":137.25, "Heading":10, "BodyName":"B 1", "PlanetRadius":1782178.0 })",
                 ms_danach);
        rb::lade_statusdaten();
        QCOMPARE(ea::d_akt_lat, 11.5);
        QCOMPARE(fehler_zeile.size(), 1);
        QCOMPARE(zurueck.size(), 1);
        QCOMPARE(zurueck.first().first().toString(), text);
        // Taken back once: the next good read has nothing of its own on the line.
        schreibe(R"({ "timestamp":"2024-07-10T22:06:06Z", "event":"Status", "Altitude":150, "Latitude":12.5, "Longitude":1 })",
                 900);
        rb::lade_statusdaten();
        QCOMPARE(ea::d_akt_lat, 12.5);
        QCOMPARE(zurueck.size(), 1);
    }

    // The route choice: a placeholder, then each route with the prefix of its type; the route
    // chosen before stays chosen by its id even when the list moved under it.
    void routen_auswahl()
    {
        QCOMPARE(rb::datiere_wp_routen_auswahl_auf(-1).zeilen, QStringList{QStringLiteral("Keine Route vorhanden")});
        QVERIFY(!rb::datiere_wp_routen_auswahl_auf(-1).aktiv);
        rb::cl_planet_routen = {route_mit({}, 7, 0, QStringLiteral("A")), route_mit({}, 8, 5, QStringLiteral("B")),
                                route_mit({}, 9, 3, QStringLiteral("C")), route_mit({}, 10, 1, QStringLiteral("D"))};
        rb::w_akt_wp_scan_index = 3;
        auto a = rb::datiere_wp_routen_auswahl_auf(9);
        QCOMPARE(a.zeilen, (QStringList{QStringLiteral("Keine Route ausgewählt"), QStringLiteral("A"),
                                        QStringLiteral("Tmp - B"), QStringLiteral("Imp - C"), QStringLiteral("Man - D")}));
        QCOMPARE(a.gewaehlt, qint64(3));
        rb::wp_route_loeschen(1);
        QCOMPARE(rb::w_akt_wp_scan_index, qint64(2));
        a = rb::datiere_wp_routen_auswahl_auf(9);
        QCOMPARE(a.gewaehlt, qint64(2));
        QCOMPARE(a.ids, (QList<qint64>{-1, 8, 9, 10}));
        QVERIFY(a.aktiv);
    }

    // Choosing a row stores the typed name in the route being left, stops a followed route and
    // steers the new one to its first unreached waypoint; the placeholder leaves none current.
    void zeile_waehlen()
    {
        rb::cl_planet_routen = {route_mit(QStringLiteral("0"), 1, 0, QStringLiteral("A")),
                                route_mit(QStringLiteral("110"), 2, 0, QStringLiteral("B"))};
        QVERIFY(rb::wp_routen_zeile_waehlen(1, QString(), -1));
        QVERIFY(!rb::wp_routen_zeile_waehlen(1, QStringLiteral("A"), 1));
        rb::flag_wp_route_ist_aktiv = true;
        QVERIFY(rb::wp_routen_zeile_waehlen(2, QStringLiteral("Neu"), 1));
        QCOMPARE(rb::cl_planet_routen.at(0)->e_name, QStringLiteral("Neu"));
        QCOMPARE(rb::w_akt_wp_route, qint64(1));
        QCOMPARE(rb::cl_planet_routen.at(1)->w_akt_wp_index, qint64(2));
        QVERIFY(!rb::flag_wp_route_ist_aktiv);
        QVERIFY(rb::wp_routen_zeile_waehlen(0, QStringLiteral("B"), 2));
        QCOMPARE(rb::w_akt_wp_route, qint64(-1));

        // A name differing only in letter case is no new name; a field that still holds
        // another route's name (the current route was changed elsewhere) renames nothing.
        rb::w_akt_wp_route = 1;
        QVERIFY(!rb::wp_routen_zeile_waehlen(2, QStringLiteral("b"), 2));
        QCOMPARE(rb::cl_planet_routen.at(1)->e_name, QStringLiteral("B"));
        QVERIFY(rb::wp_routen_zeile_waehlen(1, QStringLiteral("Neu"), 1));
        QCOMPARE(rb::cl_planet_routen.at(1)->e_name, QStringLiteral("B"));
    }

    // Dragging a waypoint to another place: dropped before the waypoint that was at `nach`.
    void verschieben_data()
    {
        QTest::addColumn<qint64>("von");
        QTest::addColumn<qint64>("nach");
        QTest::addColumn<bool>("geaendert");
        QTest::addColumn<QString>("reihe");
        QTest::newRow("nach vorn") << qint64(2) << qint64(0) << true << "P3,P1,P2,P4";
        QTest::newRow("nach hinten") << qint64(0) << qint64(3) << true << "P2,P3,P1,P4";
        QTest::newRow("ans Ende") << qint64(1) << qint64(99) << true << "P1,P3,P4,P2";
        QTest::newRow("auf sich") << qint64(1) << qint64(2) << false << "P1,P2,P3,P4";
    }
    void verschieben()
    {
        QFETCH(qint64, von);
        QFETCH(qint64, nach);
        QFETCH(bool, geaendert);
        QFETCH(QString, reihe);
        const auto r = route_mit(QStringLiteral("0000"));
        rb::cl_planet_routen = {r};
        rb::w_akt_wp_route = 0;
        QCOMPARE(rb::wegpunkt_verschieben(von, nach), geaendert);
        QCOMPARE(je_wegpunkt(*r, true), reihe);
    }

    // The bearing and distance column and the summary: none without a planet radius, none for
    // small bodies and the last waypoint.
    void strecken_texte_data()
    {
        QTest::addColumn<double>("radius");
        QTest::addColumn<QString>("erster");
        QTest::addColumn<QString>("letzter");
        QTest::addColumn<QString>("zusatz");
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lng");
        QTest::newRow("Planet") << 1000000.0 << "90 - 1.57 tkm" << "N.b" << "2 Wegpunkte, kalkulierte Entfernung: 1.57 tkm"
                                << 0.0 << 90.0;
        QTest::newRow("kleiner Körper") << 500.0 << "N.b" << "N.b" << "2 Wegpunkte, kalkulierte Entfernung: 0 m" << 0.0
                                        << 90.0;
        QTest::newRow("kein Radius") << 49.0 << "Kein Planetenradius" << "Kein Planetenradius"
                                     << "2 Wegpunkte, kalkulierte Entfernung: 0 m" << 0.0 << 90.0;
        // A bearing just short of north is rounded as it stands, not wrapped to 0.
        QTest::newRow("Peilung 359.6") << 1000000.0 << "360 - 17.45 km" << "N.b"
                                       << "2 Wegpunkte, kalkulierte Entfernung: 17.45 km" << 1.0 << -0.007;
    }
    void strecken_texte()
    {
        QFETCH(double, radius);
        QFETCH(QString, erster);
        QFETCH(QString, letzter);
        QFETCH(QString, zusatz);
        QFETCH(double, lat);
        QFETCH(double, lng);
        auto r = route_mit(QStringLiteral("00"));
        r->way_points.at(1)->m_lat = lat;
        r->way_points.at(1)->m_lng = lng;
        r->d_radius = radius;
        r->e_body = QStringLiteral("Col 285 Sector 1 a");
        rb::cl_planet_routen = {r};
        const auto a = rb::wp_route_darstellen(0);
        QCOMPARE(a.zeilen.at(0).at(3), erster);
        QCOMPARE(a.zeilen.at(1).at(3), letzter);
        if (lat == 0)
            QCOMPARE(a.zeilen.at(1).mid(0, 3), (QStringList{QStringLiteral("2"), QStringLiteral("0.0"), QStringLiteral("90.0")}));
        // The leg is noted in the waypoint as the list shows it.
        if (radius > 500)
            QCOMPARE(r->way_points.at(0)->e_plg_abst, erster);
        QCOMPARE(a.zusatz, zusatz);
        QCOMPARE(a.planet, r->e_body);
    }

    // Latitude and longitude are shown with the system's decimal sign, the legs and distances
    // in the neutral format; what is shown reads back as the same coordinate.
    void koordinaten_im_zahlenformat_data()
    {
        QTest::addColumn<QLocale>("sprache");
        QTest::addColumn<double>("grad");
        QTest::addColumn<int>("stellen");
        QTest::addColumn<QString>("text");
        const QLocale de(QLocale::German, QLocale::Germany);
        const QLocale c = QLocale::c();
        QTest::newRow("deutsch 12.5") << de << 12.5 << 8 << "12,5";
        QTest::newRow("deutsch -0.25") << de << -0.25 << 8 << "-0,25";
        QTest::newRow("deutsch ganz") << de << 137.0 << 8 << "137,0";
        QTest::newRow("deutsch -0") << de << -0.0 << 8 << "0,0";
        QTest::newRow("deutsch Feld, 5 Stellen") << de << -137.176407 << 5 << "-137,17641";
        QTest::newRow("neutral") << c << 12.5 << 8 << "12.5";
    }
    void koordinaten_im_zahlenformat()
    {
        QFETCH(QLocale, sprache);
        QFETCH(double, grad);
        QFETCH(int, stellen);
        QFETCH(QString, text);
        QCOMPARE(rb::koordinate_text(grad, stellen, sprache), text);
        const auto zurueck = rb::koordinate_lesen(text, 180);
        QVERIFY(zurueck);
        QVERIFY(std::abs(*zurueck - grad) < 1e-5);

        // The list follows the system's format; its legs stay neutral.
        const QLocale vorher;
        QLocale::setDefault(sprache);
        auto r = route_mit(QStringLiteral("00"));
        r->way_points.at(0)->m_lat = grad;
        r->way_points.at(1)->m_lng = 0.01;
        r->d_radius = 1000000;
        rb::cl_planet_routen = {r};
        const auto a = rb::wp_route_darstellen(0);
        QLocale::setDefault(vorher);
        QCOMPARE(a.zeilen.at(0).at(1), rb::koordinate_text(grad, 8, sprache));
        QCOMPARE(a.zeilen.at(1).at(2), sprache.decimalPoint() == u"," ? QStringLiteral("0,01") : QStringLiteral("0.01"));
        QVERIFY2(a.zeilen.at(0).at(3).contains(u'.') && !a.zeilen.at(0).at(3).contains(u','), qPrintable(a.zeilen.at(0).at(3)));
    }

    void abstand_text_data()
    {
        QTest::addColumn<double>("meter");
        QTest::addColumn<QString>("text");
        QTest::newRow("999") << 999.0 << "999 m";
        QTest::newRow("999.6") << 999.6 << "1000 m";
        QTest::newRow("1000") << 1000.0 << "1.00 km";
        QTest::newRow("1500000") << 1500000.0 << "1.50 tkm";
    }
    void abstand_text()
    {
        QFETCH(double, meter);
        QFETCH(QString, text);
        QCOMPARE(rb::format_abstand(meter), text);
    }

    void peilung_data()
    {
        QTest::addColumn<double>("lat2");
        QTest::addColumn<double>("lng2");
        QTest::addColumn<double>("grad");
        QTest::newRow("Osten") << 0.0 << 10.0 << 90.0;
        QTest::newRow("Norden") << 10.0 << 0.0 << 0.0;
        QTest::newRow("Westen") << 0.0 << -10.0 << 270.0;
        QTest::newRow("selbst") << 0.0 << 0.0 << 0.0;
    }
    void peilung()
    {
        QFETCH(double, lat2);
        QFETCH(double, lng2);
        QFETCH(double, grad);
        QCOMPARE(rb::CalcPeilung(0, 0, lat2, lng2), grad);
    }

    // Planet data typed on the page: the radius in whole kilometres, stored in metres.
    void planeten_daten()
    {
        rb::cl_planet_routen = {route_mit({})};
        rb::w_akt_wp_route = 0;
        rb::planeten_daten_setzen(QStringLiteral("Sol 3"), QStringLiteral("3400"));
        QCOMPARE(rb::cl_planet_routen.first()->d_radius, 3400000.0);
        QCOMPARE(rb::wp_route_darstellen(0).radius_km, QStringLiteral("3400"));
        rb::planeten_daten_setzen(QStringLiteral("Sol 3"), QStringLiteral("x"));
        QCOMPARE(rb::cl_planet_routen.first()->d_radius, 3400000.0);
        QCOMPARE(rb::cl_planet_routen.first()->e_body, QStringLiteral("Sol 3"));
    }

    // The radius field shows whole kilometres: leaving it with that figure keeps the exact
    // radius; a changed figure is stored, an emptied field stores 0.
    void radius_feld_data()
    {
        QTest::addColumn<double>("vorher");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("nachher");
        QTest::newRow("durchlaufen") << 3474600.0 << "3475" << 3474600.0;
        QTest::newRow("geändert") << 3474600.0 << "3474" << 3474000.0;
        QTest::newRow("geleert") << 3474600.0 << "" << 0.0;
        QTest::newRow("kein Radius durchlaufen") << -1.0 << "0" << -1.0;
    }
    void radius_feld()
    {
        QFETCH(double, vorher);
        QFETCH(QString, text);
        QFETCH(double, nachher);
        rb::cl_planet_routen = {route_mit({})};
        rb::cl_planet_routen.first()->d_radius = vorher;
        rb::w_akt_wp_route = 0;
        QCOMPARE(rb::radius_km_text(vorher), vorher < 0 ? QStringLiteral("0") : QStringLiteral("3475"));
        rb::planeten_radius_setzen(text);
        QCOMPARE(rb::cl_planet_routen.first()->d_radius, nachher);
    }
};

QTEST_GUILESS_MAIN(tst_planet_routen)
#include "tst_planet_routen.moc"

// The biological rows of a system (order of the bodies, the head row's value range and progress
// tag, the species rows) and the notices that keep the planet bio window in step.

#include "exploration/bio_system_liste.h"

#include "core/aenderungs_meldungen.h"
#include "core/ed_bio_daten.h"
#include "core/ed_body.h"
#include "core/ed_systeme.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "erkundung_test_hilfe.h"
#include "exploration/erkundungs_events.h"
#include "journal/bio_planet_fenster.h"
#include "journal/event_auswertung.h"
#include "programm/anbindungen.h"
#include "programm/module_zuruecksetzen.h"
#include "support/ereignis_test_hilfe.h"
#include "support/test_umgebung.h"

#include <QLocale>
#include <QSignalSpy>
#include <QtTest>

namespace zvf = zentrale_variablen_festlegungen;
using namespace erkundung_test;
using Grund_funktionen::erstelle_liste_bio_eines_system;

namespace {

// The fields a species row prints, in its order: name, distance, value. The value shows in
// millions with four decimals, so 1000000 becomes 1.0000. The code name is built from the id,
// which keeps it unique in the table.
std::shared_ptr<ed_bio_daten> art(qint64 id, const QString& name, qint64 entfernung, qint64 wert)
{
    auto s = std::make_shared<ed_bio_daten>();
    s->id = id;
    s->e_generelle_bezeichnug = QStringLiteral("$Codex_Ent_X_%1_Name").arg(id);
    s->e_lokale_bezeichnung = name;
    s->w_anzahl = entfernung;
    s->m_wert = wert;
    return s;
}

// Each entry of arten has the form id=state, and min and max are whole numbers, not millions. Left
// out, both counters are 0, which gives the head row the tag w.
ed_body_ptr koerper(const QString& name, QStringList arten, qint64 min, qint64 max, qint64 signale = 0, qint64 scans = 0)
{
    auto b = std::make_shared<ed_body>();
    b->e_name = name;
    b->e_bio_spzies = std::move(arten);
    b->w_bio_min_wert = min;
    b->w_bio_max_wert = max;
    b->w_anz_bio_signale = signale;
    b->w_anz_bio_scans = scans;
    return b;
}

const QString k_system = QStringLiteral("Blu Thua HR-W d1-65");
// Name and address go into the scan lines as well as into the commander's position, so the scanned
// bodies belong to the system in which the test looks them up.
constexpr qint64 k_adresse = 2243877161491LL;

QString planeten_scan(qint64 body_id)
{
    // One arg call fills both places of %1, the next both places of %2. The system name goes in
    // first and holds no percent sign, so the later calls can't replace anything inside it. Body 2
    // gets a name ending in "A 2" and the BodyID 2.
    return zeile(QStringLiteral("{ \"timestamp\":\"2023-04-15T22:12:17Z\", \"event\":\"Scan\", \"ScanType\":\"Detailed\", "
                                "\"BodyName\":\"%1 A %2\", \"BodyID\":%2, \"StarSystem\":\"%1\", \"SystemAddress\":%3, "
                                "\"DistanceFromArrivalLS\":10.0, \"TerraformState\":\"\", \"PlanetClass\":\"Rocky body\", "
                                "\"Atmosphere\":\"\", \"Volcanism\":\"\", \"MassEM\":0.05, \"SurfaceGravity\":1.2, "
                                "\"SurfaceTemperature\":150.0, \"SurfacePressure\":0.0, \"Landable\":true, "
                                "\"WasDiscovered\":true, \"WasMapped\":false }")
                     .arg(k_system)
                     .arg(body_id)
                     .arg(k_adresse));
}

}

// The first two tests hand the list builder systems made in memory. The last one has its bodies
// made by the Scan handling and watches the notices with signal spies. All of them work on the
// global state of zvf.
class tst_bio_system_liste : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        korvane_test::init_test_umgebung();
        // Whatever goes through a default QLocale gets a point as its decimal sign, as the
        // expected rows have it, whatever the machine's own setting.
        QLocale::setDefault(QLocale::c());
        Textdaten::definiere_texte_in_arrray();
    }
    void init()
    {
        // Qt calls init before each test function and each data row. The reset comes first, so
        // that the three species below are put into a fresh state.
        Grund_funktionen::alle_module_zuruecksetzen();
        zvf::cl_liste_aller_gef_bios = {art(101001, QStringLiteral("Bacterium Aurasus"), 500, 1000000),
                                        art(101002, QStringLiteral("Bacterium Nebulus"), 0, 5289900),
                                        art(102001, QStringLiteral("Stratum Tectonicas"), 500, 19010800)};
    }

    // The worked case: bodies by the larger end of their value range, highest first; empty slots
    // and bodies without species give nothing; species rows sorted as text, so by state; an id
    // not in the table (or a genus id) gives no row, an entry without "=" an empty state.
    void zeilen_eines_systems()
    {
        ed_systeme system;
        // The larger ends are 124000000 for A 3, 12345600 for A 2 and 2000000 for A 4, whose
        // minimum counts because its maximum is 0. A 4 does have a species entry, though one
        // without a table row, so its head row stands alone, while A 1 gives nothing at all.
        system.bodies = {nullptr,
                         koerper(QStringLiteral("A 1"), {}, 0, 0),
                         koerper(QStringLiteral("A 2"),
                                 {QStringLiteral("101002=4"), QStringLiteral("101001=-1"), QStringLiteral("999999=0"),
                                  QStringLiteral("102=0"), QStringLiteral("102001=1")},
                                 1234500, 12345600, 4, 2),
                         koerper(QStringLiteral("A 3"), {QStringLiteral("101001")}, 15000000, 124000000),
                         koerper(QStringLiteral("A 4"), {QStringLiteral("999999=0")}, 2000000, 0, 1, 1)};
        // The builder appends: a row that is already in the list has to stay in front.
        QStringList zeilen{QStringLiteral("schon da")};
        erstelle_liste_bio_eines_system(system, zeilen);
        // Both ends of a range are cut to four characters: 1.2345 gives 1.23, 12.3456 gives 12.3
        // and 124.0000 gives "124." with its point. A single value keeps four decimals. For A 2
        // the states sort as -1, 1, 4, which puts 102001 before 101002, so sorting by id would
        // fail here.
        QCOMPARE(zeilen, (QStringList{
                             QStringLiteral("schon da"),
                             QStringLiteral("0#w\tPlanet: A 3\t\t15.0-124.\r\n\tBacterium Aurasus\t500\t1.0000"),
                             QStringLiteral("0#b\tPlanet: A 2\t\t1.23-12.3\r\n"
                                            "-1\tBacterium Aurasus\t500\t1.0000\r\n"
                                            "1\tStratum Tectonicas\t500\t19.0108\r\n"
                                            "4\tBacterium Nebulus\t0\t5.2899"),
                             QStringLiteral("0#g\tPlanet: A 4\t\t2.0000"),
                         }));
        QStringList leer;
        erstelle_liste_bio_eines_system(ed_systeme{}, leer);
        QVERIFY(leer.isEmpty());
    }

    void wert_und_fortschritt_data()
    {
        QTest::addColumn<qint64>("min");
        QTest::addColumn<qint64>("max");
        QTest::addColumn<qint64>("signale");
        QTest::addColumn<qint64>("scans");
        QTest::addColumn<QString>("kopf");
        // The tag follows scans against signals: w without a scan, y below half, b from half on, g
        // when all are done. With 5 signals 2 scans are still y, with 4 they are b. One value is
        // printed when the maximum is 0 or equals the minimum.
        QTest::newRow("nichts analysiert") << qint64(1000000) << qint64(0) << qint64(3) << qint64(0) << "0#w\tPlanet: P\t\t1.0000";
        QTest::newRow("weniger als die Hälfte") << qint64(1000000) << qint64(1000000) << qint64(5) << qint64(2) << "0#y\tPlanet: P\t\t1.0000";
        QTest::newRow("genau die Hälfte") << qint64(1000000) << qint64(3000000) << qint64(4) << qint64(2) << "0#b\tPlanet: P\t\t1.00-3.00";
        QTest::newRow("alle") << qint64(1000000) << qint64(0) << qint64(3) << qint64(3) << "0#g\tPlanet: P\t\t1.0000";
        QTest::newRow("ohne Signale, eine Analyse") << qint64(0) << qint64(0) << qint64(0) << qint64(1) << "0#g\tPlanet: P\t\t0.0000";
        // The two ends are printed as they stand, without being swapped; a maximum below the
        // minimum still counts as a range as long as it isn't 0.
        QTest::newRow("Maximum unter dem Minimum") << qint64(3000000) << qint64(1000000) << qint64(0) << qint64(0) << "0#w\tPlanet: P\t\t3.00-1.00";
        // A value at the 64-bit limit in millions from the whole number, to the last decimal.
        QTest::newRow("2^63 - 1") << std::numeric_limits<qint64>::max() << qint64(0) << qint64(1) << qint64(0)
                                  << "0#w\tPlanet: P\t\t9223372036854.7758";
        // The fourth decimal is rounded: .699999 becomes .7000. Doubles of this size lie 1/512
        // apart, so a division in floating point would end in .6992 instead.
        QTest::newRow("knapp unter 2^63") << qint64(9223372036854699999LL) << qint64(0) << qint64(1) << qint64(0)
                                          << "0#w\tPlanet: P\t\t9223372036854.7000";
    }
    void wert_und_fortschritt()
    {
        QFETCH(qint64, min);
        QFETCH(qint64, max);
        QFETCH(qint64, signale);
        QFETCH(qint64, scans);
        QFETCH(QString, kopf);
        ed_systeme system;
        // Id 1 isn't in the species table. The body still counts as one with species, so its head
        // row appears, and no species row gets in the way of the comparison.
        system.bodies = {koerper(QStringLiteral("P"), {QStringLiteral("1=0")}, min, max, signale, scans)};
        QStringList zeilen;
        erstelle_liste_bio_eines_system(system, zeilen);
        QCOMPARE(zeilen, QStringList{kopf});
    }

    // The window is asked, never opened from here: to show a body with species (and to open
    // only while the interesting-planets window is open), or, when open with nothing to show, to
    // close itself later; with the option off nothing is sent.
    void planetenfenster_data()
    {
        QTest::addColumn<bool>("option");
        QTest::addColumn<bool>("offen");
        QTest::addColumn<bool>("hval_offen");
        QTest::addColumn<qint64>("body_id");
        QTest::addColumn<int>("zeigen");  // -1: no notice to show, 0: show, 1: open and show
        QTest::addColumn<bool>("schliessen");
        QTest::newRow("zu, Arten, Planetenfenster offen") << true << false << true << qint64(1) << 1 << false;
        QTest::newRow("zu, Arten, Planetenfenster zu") << true << false << false << qint64(1) << -1 << false;
        QTest::newRow("zu, ohne Arten") << true << false << true << qint64(2) << -1 << false;
        // A window that is already open gets its data even while the interesting-planets window is
        // closed; that flag matters just for opening. The second argument of the notice is then
        // false.
        QTest::newRow("offen, Arten") << true << true << false << qint64(1) << 0 << false;
        QTest::newRow("offen, ohne Arten") << true << true << true << qint64(2) << -1 << true;
        QTest::newRow("offen, kein Körper") << true << true << true << qint64(-1) << -1 << true;
        QTest::newRow("offen, unbekannter Körper") << true << true << true << qint64(40) << -1 << true;
        // Body 2 has no species and the window is open, so with the option on this row would send
        // the notice to close.
        QTest::newRow("Option aus") << false << true << true << qint64(2) << -1 << false;
    }
    void planetenfenster()
    {
        QFETCH(bool, option);
        QFETCH(bool, offen);
        QFETCH(bool, hval_offen);
        QFETCH(qint64, body_id);
        QFETCH(int, zeigen);
        QFETCH(bool, schliessen);
        Grund_funktionen::alle_anbindungen_einrichten();
        cmdr_im_system(k_system, k_adresse);
        Event_auswertung::event_Scan(korvane_test::ereignis_aus_zeile(planeten_scan(1), 1));
        Event_auswertung::event_Scan(korvane_test::ereignis_aus_zeile(planeten_scan(2), 2));
        const ed_body_ptr mit_arten = Suchen::suche_planet_in_aktuellen_uc_daten(-1, -1, 1);
        QVERIFY(mit_arten);
        // The species is entered by hand after the scans, so the case depends on neither the
        // prediction nor its tables. Body 2 is left without one and is checked for that below.
        mit_arten->e_bio_spzies = {QStringLiteral("101001=0")};
        QVERIFY(Suchen::suche_planet_in_aktuellen_uc_daten(-1, -1, 2));
        QVERIFY(Suchen::suche_planet_in_aktuellen_uc_daten(-1, -1, 2)->e_bio_spzies.isEmpty());

        zvf::flag_zeige_bio_dat_auf_planet = option;
        zvf::flag_bio_daten_planet_open = offen;
        zvf::flag_hval_window_open = hval_offen;
        auto& m = aenderungs_meldungen::erkundung();
        // The spies are created after the two scans, so their sizes count just what the single
        // call below sends.
        QSignalSpy zeige(&m, &erkundungs_meldungen::bio_daten_planet_zeigen);
        QSignalSpy schliesse(&m, &erkundungs_meldungen::bio_daten_planet_schliessen_vormerken);
        Grund_funktionen::oeffne_datiere_bio_daten_fenster_auf(body_id);
        QCOMPARE(zeige.size(), zeigen < 0 ? 0 : 1);
        if (zeigen >= 0) {
            // Comparing shared pointers compares addresses: the notice has to carry the very body
            // held in the system, not an equal copy. The size check before it keeps at(0) from
            // running on an empty spy.
            QCOMPARE(zeige.at(0).at(0).value<std::shared_ptr<ed_body>>(), mit_arten);
            QCOMPARE(zeige.at(0).at(1).toBool(), zeigen == 1);
        }
        QCOMPARE(schliesse.size(), schliessen ? 1 : 0);
        QCOMPARE(zvf::flag_bio_daten_planet_open, offen); // the window's own opening sets it
    }
};

// A QCoreApplication is enough, since the window appears here just as flags and notices and no
// widget is created.
QTEST_GUILESS_MAIN(tst_bio_system_liste)
#include "tst_bio_system_liste.moc"

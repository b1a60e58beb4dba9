// The routes file and the route imports: Spansh CSV, the game's NavRoute.json, the program's own
// route tables and planet route files; and that imported routes survive a restart.

#include "core/aenderungs_meldungen.h"
#include "core/ed_cmdr.h"
#include "core/event_auswertung_zustand.h"
#include "core/textdaten.h"
#include "programm/anbindungen.h"
#include "routes/navroute_import.h"
#include "routes/route_tabelle_import.h"
#include "routes/spansh_route_import.h"
#include "store/planetenroute_import.h"
#include "store/routen_datei.h"
#include "../store/speicher_test_hilfe.h"

#include <QtTest>

namespace rb = Routenbearbeitung;
namespace ea = Event_auswertung;
using namespace korvane_test;

namespace {

// The fields are quoted, so the comma in "Colonia, Alpha" must stay part of the name. The jump
// count "3.9" tests how a fraction is read, and both "Yes" and "yes" occur in the star column.
const QString k_neutron_csv = QStringLiteral(
    "\"System Name\",\"Distance To Arrival\",\"Distance Remaining\",\"Neutron Star\",\"Jumps\"\r\n"
    "\"Sol\",\"0\",\"120.5\",\"No\",\"0\"\r\n"
    "\"Colonia, Alpha\",\"70.25\",\"50.25\",\"Yes\",\"3.9\"\r\n"
    "\"Jaques\",\"50.25\",\"0\",\"yes\",\"2\"\r\n");

// Unlike the table above, this one has no quotes and plain LF line ends, so the two together cover
// both layouts.
const QString k_fc_csv = QStringLiteral(
    "System Name,Distance,Distance Remaining,Tritium in market,Fuel Used,Restock Tritium\n"
    "A,0,600,0,0,No\n"
    "B,400,200,100,50,Yes\n"
    "C,100,100,0,60,No\n"
    "D,100,0,20,70,No\n");

// Names in travel order, so that a single comparison checks number, order and spelling of the
// targets. Entries must not be null.
QStringList namen(const ed_route& r)
{
    QStringList n;
    for (const auto& p : r.cl_sprung_ziele)
        n << p->e_name;
    return n;
}

// Saves everything, forgets every route and reads the files back, as a restart does.
void neu_starten(const TestOrdner& o)
{
    // A failing QVERIFY leaves only this helper: the failure is recorded, but the calling test
    // goes on with its own checks.
    QVERIFY(Datei_ein_und_ausgabe::speichere_alle_daten_neu(true));
    speicher_test::sauberer_start(o);
    // The connections are set up after the clean start and before loading, the same order the
    // restart test uses for its first start.
    Grund_funktionen::alle_anbindungen_einrichten();
    Datei_ein_und_ausgabe::lade_alle_daten();
}

}

// The tests work on the route lists and the id counter of Routenbearbeitung, which all of them
// share. Exact list sizes and ids are therefore only valid because init() runs first.
class tst_routen_dateien : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        init_test_umgebung();
        // The save writes texts of the text table.
        Textdaten::definiere_texte();
    }
    void init()
    {
        // Qt Test calls init() before each test function and again before each data row, so no row
        // sees the routes of the one before. The connections come second because the reset goes
        // first.
        Grund_funktionen::alle_module_zuruecksetzen();
        Grund_funktionen::alle_anbindungen_einrichten();
    }

    // What the writer writes, the reader reads: every field of a route and its targets.
    void schreiben_und_lesen()
    {
        auto r = std::make_shared<ed_route>();
        // Tab separates fields and CRLF separates lines in the file, so neither may survive inside
        // a name. Each is expected back as one space: "Name mit Tab und Zeile".
        r->e_name = QStringLiteral("Name\tmit Tab\r\nund Zeile");
        // Times are numbers made of year, month, day, hour, minute and second: this one is
        // 2024-05-09 16:50:30. Later times are thus larger numbers.
        r->m_time = 20240509165030;
        r->w_typ = route_typ::carrier;
        r->w_cmdr_id = 7;
        r->w_fc_free_space = 500;
        for (int i = 0; i < 3; ++i) {
            auto p = std::make_shared<ed_routen_item>();
            p->e_name = QStringLiteral("Sys %1").arg(i);
            p->d_distanz_n_ziel = i * 12.5;
            // More digits than the file keeps: it is written with six decimals as 3.141593, and
            // that rounded value is what the reader must return.
            p->d_rest_strecke = 3.14159265;
            p->m_tankinhalt = 900 - i;
            p->m_tritium_in_market = 40 + i;
            p->m_est_verbrauch = 11;
            p->flag_erreicht = i == 0;
            // Only the middle target has a text here. The empty one of the first target is written
            // as a single space, the "9: " in the expected line.
            p->e_tanken = i == 1 ? QStringLiteral("X") : QString();
            p->w_anzahl_ges_spruenge = 2 - i;
            p->w_anzahL_spruenge_nxt_ziel = i == 2 ? 0 : 1;
            // The test marks only this target and leaves the route's own flag_wp alone, yet
            // expects it to be set after reading.
            p->flag_wp = i == 1;
            p->e_position = QStringLiteral("1.5,-2,3");
            p->e_sonnen_klasse = QStringLiteral("K");
            r->cl_sprung_ziele.append(p);
        }
        r->e_start = QStringLiteral("Sys 0");
        r->e_ziel = QStringLiteral("Sys 2");
        r->d_gesamt_strecke = 37.5;
        rb::cl_fc_routen.append(r);
        const QString text = Datei_ein_und_ausgabe::export_routen();
        QVERIFY(text.startsWith(QStringLiteral("RTE:0:20240509165030\t1:Name mit Tab und Zeile\t")));
        QVERIFY(text.contains(QStringLiteral("\t6:7\t7:500\r\nRTI:1:Sys 0\t2:0.0\t3:3.141593\t4:0.0\t5:900\t6:40\t7:11\t8:1\t9: \t0:2\ta:1\tc:1.5,-2,3\td:K")));
        // One route line and three target lines make four lines, so three line ends mean that the
        // last line has none.
        QCOMPARE(text.count(QStringLiteral("\r\n")), 3);

        // Emptied first, so that the route checked below can only come from the text.
        rb::cl_fc_routen.clear();
        Datei_ein_und_ausgabe::import_routen(text);
        QCOMPARE(rb::cl_fc_routen.size(), 1);
        const auto& g = *rb::cl_fc_routen.first();
        QCOMPARE(g.e_name, QStringLiteral("Name mit Tab und Zeile"));
        QCOMPARE(g.w_cmdr_id, qint64(7));
        QCOMPARE(g.w_fc_free_space, qint64(500));
        QVERIFY(g.flag_wp);
        QCOMPARE(namen(g), (QStringList{"Sys 0", "Sys 1", "Sys 2"}));
        const auto& p = *g.cl_sprung_ziele.at(1);
        QCOMPARE(p.d_distanz_n_ziel, 12.5);
        QCOMPARE(p.d_rest_strecke, 3.141593);
        QCOMPARE(p.m_tritium_in_market, qint64(41));
        QCOMPARE(p.e_tanken, QStringLiteral("X"));
        QCOMPARE(p.e_sonnen_klasse, QStringLiteral("K"));
        // Writing the route that was read must give the same text again: rounding and replaced
        // characters change a value once, not on every save.
        QCOMPARE(Datei_ein_und_ausgabe::export_routen(), text);
    }

    // A line that cannot be read costs that line (and the targets of a refused route) with one
    // error line; the other routes are kept, also from a file with LF line ends.
    void kaputte_zeile_behaelt_den_rest()
    {
        // The spy records only signals sent after it was created, so it must stand before the
        // import.
        QSignalSpy fehler(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        // The text mixes LF and CRLF and ends without a line end. The refused route and its two
        // targets alone are three lines, yet the message counts 2: not every line that is dropped
        // is counted.
        Datei_ein_und_ausgabe::import_routen(QStringLiteral(
            "RTE:0:20240101000000\t1:Gut\t2:A\t3:B\t4:5\t5:0\t6:1\n"
            "RTI:1:A\t2:0\t3:5\n"
            "RTI:1:B\t2:5\t3:0\n"
            "RTE:0:kaputt\t1:Schlecht\t2:A\t3:B\t5:0\n"
            "RTI:1:X\t2:0\t3:0\n"
            "RTI:1:Y\t2:zwei\t3:0\n"
            "WPI:0:1.0\t1:2.0\t3:x\n"
            "RTE:0:20240101000000\t1:Auch gut\t2:C\t3:D\t5:4\t6:1\r\n"
            "RTI:1:C\t2:0\t3:1,5\r\n"
            "RTI:1:D\t2:1,5\t3:0"));
        QCOMPARE(rb::cl_rs_routen.size(), 2);
        QCOMPARE(rb::cl_rs_routen.at(0)->e_name, QStringLiteral("Gut"));
        QCOMPARE(namen(*rb::cl_rs_routen.at(1)), (QStringList{"C", "D"}));
        // "1,5" in the file is read as 1.5, so a decimal comma is accepted.
        QCOMPARE(rb::cl_rs_routen.at(1)->cl_sprung_ziele.first()->d_rest_strecke, 1.5);
        QCOMPARE(fehler.size(), 1);
        QVERIFY(fehler.first().first().toString().contains(QStringLiteral("Routendatei: 2 Zeile(n) übersprungen")));
    }

    // Temporary routes without owner and scan lists older than a week are dropped.
    void lesen_regeln()
    {
        // The limit is set by hand so that the result does not depend on today's date. Both planet
        // routes carry 20240101000000 and are older than it, but only the one with type 5 is
        // dropped.
        zentrale_variablen_festlegungen::w_datumzeit_vor_sieben_tagen = 20250301000000;
        Datei_ein_und_ausgabe::import_routen(QStringLiteral(
            "RTE:0:0\t1:Tmp\t2:A\t3:B\t5:5\r\nRTI:1:A\t2:0\t3:0\r\nRTI:1:A\t2:0\t3:0\r\n"
            "RTE:0:20240101000000\t1:N\t2:A\t3:Q\t5:4\r\nRTI:1:Sol\t2:0\t6:0\r\nRTI:1:SOL\t2:3\t6:3\r\nRTI:1:B\t2:2\t3:0\r\n"
            "WPE:0:Alt\t5:5\t9:20240101000000\r\nWPI:0:1.0\t1:2.0\t3:x\r\n"
            "WPE:0:Neu\t5:3\t9:20240101000000\r\nWPI:0:1.0\t1:2.0\t3:x\t4:1\r\nWPI:0:1.5\t1:2.0\t3:y\t4:0"));
        QCOMPARE(rb::cl_rs_routen.size(), 1);
        const auto& r = *rb::cl_rs_routen.first();
        // "Sol" and "SOL" follow each other and become one target, so the comparison ignores case.
        // Two targets remain, which gives one jump in total, and the destination is the last
        // target "B" instead of the "Q" in the route line.
        QCOMPARE(namen(r), (QStringList{"Sol", "B"}));
        QVERIFY(r.flag_wp);
        QCOMPARE(r.e_ziel, QStringLiteral("B"));
        QCOMPARE(r.cl_sprung_ziele.first()->w_anzahl_ges_spruenge, qint64(1));
        QCOMPARE(r.id, qint64(2)); // the dropped temporary route took id 1
        QCOMPARE(rb::cl_planet_routen.size(), 1);
        // The first waypoint is marked reached (4:1) and the second is not, so the current one is
        // index 1.
        QCOMPARE(rb::cl_planet_routen.first()->w_akt_wp_index, qint64(1));
    }

    void spansh_kopf_data()
    {
        QTest::addColumn<QString>("kopf");
        QTest::addColumn<qint64>("typ");
        QTest::addColumn<int>("dialoge");
        QTest::newRow("Neutron") << "System Name,Distance,neutron star,Jumps" << route_typ::neutron_spansh << 0;
        // With both a tritium and a neutron column the neutron kind wins. The rows around it show
        // that case and column order do not matter.
        QTest::newRow("beides") << "System Name,Distance,Tritium in tank,Neutron Star" << route_typ::neutron_spansh << 0;
        QTest::newRow("Carrier") << "Distance,System Name,Restock Tritium" << route_typ::carrier << 0;
        QTest::newRow("andere") << "System Name,Distance" << route_typ::normal << 1;
    }
    void spansh_kopf()
    {
        QFETCH(QString, kopf);
        QFETCH(qint64, typ);
        QFETCH(int, dialoge);
        AufzeichnendeDienste dienste;
        // The answer 1 lets the import go on. It is prepared for every row, but only the header of
        // neither kind asks for it.
        dienste.antworte(QStringLiteral("warn_dialog"), 1);
        // A header without any data row still yields a route, so the type can be checked on its
        // own.
        const auto r = Datei_ein_und_ausgabe::import_spange_csv(kopf + QStringLiteral("\r\n"));
        QVERIFY(r);
        QCOMPARE(r->w_typ, typ);
        QCOMPARE(dienste.anzahl(QStringLiteral("warn_dialog")), dialoge);
        // "Abbruch" stops the import of a table that is neither kind.
        if (dialoge) {
            dienste.antworte(QStringLiteral("warn_dialog"), 0);
            QVERIFY(!Datei_ein_und_ausgabe::import_spange_csv(kopf));
        }
    }

    void spansh_neutron_und_carrier()
    {
        const auto n = Datei_ein_und_ausgabe::import_spange_csv(k_neutron_csv);
        QCOMPARE(namen(*n), (QStringList{"Sol", "Colonia, Alpha", "Jaques"}));
        QCOMPARE(n->e_name, QStringLiteral("Route Sol - Jaques"));
        QCOMPARE(n->d_gesamt_strecke, 120.5);
        QCOMPARE(n->cl_sprung_ziele.at(1)->e_sonnen_klasse, QStringLiteral("NS"));
        // "3.9" is cut to 3, not rounded to 4.
        QCOMPARE(n->cl_sprung_ziele.at(1)->w_anzahL_spruenge_nxt_ziel, qint64(3));
        QCOMPARE(n->cl_sprung_ziele.at(0)->w_anzahl_ges_spruenge, qint64(4));
        QVERIFY(n->cl_sprung_ziele.at(0)->flag_erreicht);

        const auto c = Datei_ein_und_ausgabe::import_spange_csv(k_fc_csv);
        QList<qint64> tank;
        for (const auto& p : c->cl_sprung_ziele)
            tank << p->m_tankinhalt;
        // The tank is not a column of the table but is carried from row to row: the restock at B
        // gives 1000, C uses 60 and leaves 940, D uses 70 and finds 20 in the market, which gives
        // 890.
        QCOMPARE(tank, (QList<qint64>{0, 1000, 940, 890}));
        QCOMPARE(c->cl_sprung_ziele.at(1)->e_tanken, QStringLiteral("X"));
    }

    void navroute_data()
    {
        // The column counts systems while the row names count jumps, which is one less: 13 systems
        // are 12 jumps.
        QTest::addColumn<int>("systeme");
        QTest::newRow("keins") << 0;
        QTest::newRow("5 Sprünge") << 6;
        QTest::newRow("12 Sprünge") << 13;
    }
    void navroute()
    {
        QFETCH(int, systeme);
        // Each system is followed by a comma, the last one too. Strict JSON forbids that, but the
        // import must accept it. The systems lie 10 apart on one axis, so 13 of them give a length
        // of 120.
        QString text = QStringLiteral("{ \"timestamp\":\"2024-05-09T16:50:30Z\", \"event\":\"NavRoute\", \"Route\":[ ");
        for (int i = 0; i < systeme; ++i)
            text += QStringLiteral("{ \"StarSystem\":\"S%1\", \"SystemAddress\":1, \"StarPos\":[%2,0.00000,0.00000], "
                                   "\"StarClass\":\"K\" }, ")
                        .arg(i)
                        .arg(i * 10);
        text += QStringLiteral("] }");
        // Read before the import, because the new route's id is checked against it. An empty route
        // must leave the counter as it was.
        const qint64 id_vorher = rb::w_next_routen_id;
        const auto r = Datei_ein_und_ausgabe::import_navroute(text);
        if (systeme == 0) {
            QVERIFY(!r);
            QCOMPARE(rb::w_next_routen_id, id_vorher);
            return;
        }
        QCOMPARE(r->cl_sprung_ziele.size(), systeme);
        QCOMPARE(r->d_gesamt_strecke, (systeme - 1) * 10.0);
        QCOMPARE(r->cl_sprung_ziele.first()->w_anzahl_ges_spruenge, qint64(systeme - 1));
        QCOMPARE(r->cl_sprung_ziele.first()->d_rest_strecke, r->d_gesamt_strecke);
        QCOMPARE(r->w_typ, route_typ::nav);
        QCOMPARE(r->m_time, qint64(20240509165030));
        QCOMPARE(r->e_name, QStringLiteral("Route S0 - S%1").arg(systeme - 1));
        QCOMPARE(r->id, id_vorher + 1);
    }

    // The game's own file, laid out over many lines.
    void navroute_datei_des_spiels()
    {
        // The restart test reads the same file and expects the same start system, so a change to
        // the file affects both tests.
        QFile f(testdaten_ordner() + QStringLiteral("NavRoute.json"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const auto r = Datei_ein_und_ausgabe::import_navroute(QString::fromUtf8(f.readAll()));
        QVERIFY(r);
        QCOMPARE(r->e_start, QStringLiteral("Shinrarta Dezhra"));
        QVERIFY(r->cl_sprung_ziele.size() >= 3);
        QCOMPARE(r->cl_sprung_ziele.at(1)->e_sonnen_klasse, QStringLiteral("M"));
        QVERIFY(r->cl_sprung_ziele.at(1)->d_distanz_n_ziel > 60 && r->cl_sprung_ziele.at(1)->d_distanz_n_ziel < 70);
    }

    void tabellen_zahlen()
    {
        // When both separators occur, the last one is the decimal sign and the other groups
        // thousands. A single comma, as in "12,5", is a decimal sign.
        QCOMPARE(Datei_ein_und_ausgabe::tabellen_dezimal(QStringLiteral("1.234,5")), 1234.5);
        QCOMPARE(Datei_ein_und_ausgabe::tabellen_dezimal(QStringLiteral("1,234.5")), 1234.5);
        QCOMPARE(Datei_ein_und_ausgabe::tabellen_dezimal(QStringLiteral("12,5")), 12.5);
        // In a whole-number column the same signs only group thousands: "1.234" is 1234, not 1.
        QCOMPARE(Datei_ein_und_ausgabe::tabellen_ganzzahl(QStringLiteral("1.234")), qint64(1234));
        QCOMPARE(Datei_ein_und_ausgabe::tabellen_ganzzahl(QStringLiteral("1,234")), qint64(1234));
    }

    void route_tabelle()
    {
        // The header's last cell "TYP:FC" makes this a carrier route. The two rows of B become one
        // target that keeps the second row's remaining distance of 11 and sets flag_wp. The length
        // is 0 + 8 + 0 + 12 = 20.
        const auto r = Datei_ein_und_ausgabe::import_route_vom_korvane(QStringLiteral(
            "System\tDistanz\tRestdistanz\tSonnenkl.\tSprünge\tTYP:FC\r\nA\t0,0\t20\tK\t10\t\r\nB\t8\t12\tK\t7\t\r\n"
            "B\t0\t11\tK\t3\t\r\nC\t12\t0\tM\t0\t"));
        QVERIFY(r);
        QCOMPARE(r->w_typ, route_typ::carrier);
        QCOMPARE(namen(*r), (QStringList{"A", "B", "C"}));
        QCOMPARE(r->cl_sprung_ziele.at(1)->d_rest_strecke, 11.0);
        QVERIFY(r->flag_wp);
        QCOMPARE(r->d_gesamt_strecke, 20.0);
        AufzeichnendeDienste dienste;
        QVERIFY(!Datei_ein_und_ausgabe::import_route_vom_korvane(QStringLiteral("Name\tDistanz")));
        QCOMPARE(dienste.anzahl(QStringLiteral("warn_dialog")), 1);
        // A Spansh CSV names "System" only inside another column: no route of empty rows.
        QVERIFY(!Datei_ein_und_ausgabe::import_route_vom_korvane(k_neutron_csv));
        // The count runs on from the refusal above, so 2 means one further warning.
        QCOMPARE(dienste.anzahl(QStringLiteral("warn_dialog")), 2);
    }

    // The planet route export's layout has been called "REZ" and "KVN": both are read.
    void planetenroute_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("punkte");
        QTest::addColumn<qint64>("typ");
        // The second row has no remark and still counts as a waypoint. In the "KVN" row the
        // closing line end must not add an empty one.
        QTest::newRow("REZ") << "NME:Route\r\nTYP:REZ\r\nWTP:1\r\nRAD:1234,5\r\nDTA\r\n1\t12.5\t-45.25\tx\tKrater\r\n2\t1\t2"
                             << 2 << qint64(1);
        QTest::newRow("KVN") << "NME:Route\nTYP:KVN\nWTP:1\nRAD:1234.5\nDTA\n1\t12.5\t-45.25\tx\tKrater\n" << 1 << qint64(1);
        // Here the first field is a name instead of a number, and the type comes out as 3 although
        // the text says WTP:1.
        QTest::newRow("SNP") << "TYP:SNP\r\nWTP:1\r\nDTA\r\nKrater Nord\t12.5\t-45.25" << 1 << qint64(3);
        // The space after "TYP:" is enough for the layout not to be recognised. A count of -1
        // stands for a refused text.
        QTest::newRow("unbekannt") << "TYP: REZ\r\nDTA\r\n1\t2\t3" << -1 << qint64(0);
    }
    void planetenroute()
    {
        QFETCH(QString, text);
        QFETCH(int, punkte);
        QFETCH(qint64, typ);
        AufzeichnendeDienste dienste;
        const auto l = Datei_ein_und_ausgabe::import_planetenroute(text);
        if (punkte < 0) {
            QVERIFY(!l);
            QCOMPARE(dienste.texte(QStringLiteral("meldung")), QStringList{QStringLiteral("Datenformat nicht erkannt. Abbruch")});
            return;
        }
        QVERIFY(l);
        QCOMPARE(l->way_points.size(), punkte);
        QCOMPARE(l->w_typ, typ);
        QCOMPARE(l->way_points.first()->m_lat, 12.5);
        QCOMPARE(l->way_points.first()->m_lng, -45.25);
        // The "SNP" text has no RAD line, so the radius is checked only for the other two.
        if (typ == 1)
            QCOMPARE(l->d_radius, 1234.5);
    }

    // A Spansh route of each kind and the game's plotted route come back after a restart;
    // routes deleted down to none stay deleted.
    void routen_ueberleben_neustart()
    {
        AufzeichnendeDienste dienste;
        TestOrdner o;
        speicher_test::sauberer_start(o);
        Grund_funktionen::alle_anbindungen_einrichten();
        zentrale_variablen_festlegungen::flag_alle_daten_speichern = true;
        // The same call takes both CSV kinds and the game's JSON and tells them apart by content.
        // The neutron and the plotted route go to cl_rs_routen, the carrier route to cl_fc_routen.
        rb::spansh_route_bearbeiten(k_neutron_csv, 0);
        rb::spansh_route_bearbeiten(k_fc_csv, 0);
        QFile f(testdaten_ordner() + QStringLiteral("NavRoute.json"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        rb::spansh_route_bearbeiten(QString::fromUtf8(f.readAll()), 0);
        QCOMPARE(rb::cl_rs_routen.size(), 2);
        QCOMPARE(rb::cl_fc_routen.size(), 1);

        neu_starten(o);
        QCOMPARE(rb::cl_rs_routen.size(), 2);
        QCOMPARE(rb::cl_fc_routen.size(), 1);
        QCOMPARE(namen(*rb::cl_rs_routen.first()), (QStringList{"Sol", "Colonia, Alpha", "Jaques"}));
        QCOMPARE(rb::cl_rs_routen.first()->w_typ, route_typ::neutron_spansh);
        QCOMPARE(rb::cl_rs_routen.at(1)->e_start, QStringLiteral("Shinrarta Dezhra"));
        // 940 was worked out during the import (1000 - 60), so finding it here shows that the tank
        // itself was saved.
        QCOMPARE(rb::cl_fc_routen.first()->cl_sprung_ziele.at(2)->m_tankinhalt, qint64(940));

        // The files still hold three routes at this point. Saving empty lists must replace them,
        // or the routes would return on the next load.
        rb::cl_rs_routen.clear();
        rb::cl_fc_routen.clear();
        // Set again so that the second save does not depend on what the first save and restart
        // left in the flag.
        zentrale_variablen_festlegungen::flag_alle_daten_speichern = true;
        neu_starten(o);
        QVERIFY(rb::cl_rs_routen.isEmpty());
        QVERIFY(rb::cl_fc_routen.isEmpty());
    }
};

// The program runs without a GUI, so dialogs can only be answered through AufzeichnendeDienste.
// The moc include below is needed because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(tst_routen_dateien)
#include "tst_routen_dateien.moc"

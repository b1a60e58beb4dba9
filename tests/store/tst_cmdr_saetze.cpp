/*
 * Feeds record texts to the store's import, checks the objects that come out, exports them and
 * compares the text again, so reader and writer are held to the same format. Results land in state
 * shared by the whole program: the commander and mission lists, the project list, the id counter
 * and the list of lines that could not be read. Each test therefore begins with start(), and calls
 * it again before a second import so that values found afterwards can only come from the text.
 * Most tests are driven by a data function of the same name, whose rows give the input and the
 * expected result. Two tests also listen to the error-line signal to count the messages a load or
 * a save raises.
 */
#include "core/aenderungs_meldungen.h"
#include "core/ed_cmdr.h"
#include "core/ed_kgb_cb_uc.h"
#include "core/ed_kolonisierung.h"
#include "core/ed_mission.h"
#include "core/ed_systeme.h"
#include "core/event_auswertung_zustand.h"
#include "journal/kolonisation_zustand.h"
#include "programm/anbindungen.h"
#include "store/cmdr_saetze.h"
#include "speicher_test_hilfe.h"

#include <QSignalSpy>
#include <QtTest>

#include <clocale>

using namespace korvane_test;
using namespace speicher_test;
namespace ea = Event_auswertung;

namespace {

// A data file as the writer leaves it, from the first commander on: every record kind, a
// SystemAddress above 2^53 (9007199254740993), a voucher of 51 cr, a waypoint with negative
// coordinates, a list radius of -1, and three projects whose order must hold.
const QString k_datei = QStringLiteral(
    "CDR:Cmdr Eins\tF100\t0\r\n"
    "CLT:0\t20250305120000\r\n"
    "CST:0\tevent:Statistics, Bank_Account:{ Current_Wealth:1 }\tFID:22100\r\n"
    "CEP:0\tevent:EngineerProgress\tFID:22100\r\n"
    "CMA:0\tevent:Materials\tFID:22100\r\n"
    "CPG:0\tevent:Progress\tFID:22100\r\n"
    "CRA:0\tevent:Rank\tFID:22100\r\n"
    "CRP:0\tevent:Reputation\tFID:22100\r\n"
    "CSL:0\tevent:ShipLocker\tFID:22100\r\n"
    "CFC:0\t{ event:CarrierStats, CarrierID:3700000000, Callsign:K7Q-1HT, Name:KORVANE, FuelLevel:800, "
    "SpaceUsage:{ TotalCapacity:25000, Crew:6170, Cargo:1200, CargoSpaceReserved:0, ShipPacks:0, "
    "ModulePacks:4600, FreeSpace:13030 } }\b1:Sol\b2:gold:10;silver:5\r\n"
    "CBP:0\tevent:Backpack, Items:[ ]\tFID:22100\r\n"
    "CPP:0\tevent:Powerplay, Power:Aisling Duval\r\n"
    "CSN:0\tKorvane Geschwader\r\n"
    "CPS:0\tSol - Abraham Lincoln\tLHS 20\t\tFID:22100\r\n"
    "CFT:0\tGesamt:15\tgold:10\tsilver:5\r\n"
    "CAR:0\tevent:Loadout, Ship:python\r\n"
    "CKC:0\tTYP:KGB\tFRA:3\tGVL:150101\tLAG:20250304100000\r\n"
    "KUC:TME:20250304090000\tVAL:150000\tBUN:Planet:A 1\r\n"
    "KUC:TME:20250304091000\tVAL:51\r\n"
    "CKC:0\tTYP:BIO\tGVL:5000000\r\n"
    "KUC:TME:20250304093000\tVAL:5000000\tBIO:Sol;Earth;$Codex_Ent_Bacterial_Genus_Name;Bacterium;"
    "$Codex_Ent_Bacterial_01_Name;Bacterium Aurasus\tFLG:1\r\n"
    "CKC:0\tTYP:UCC\r\n"
    "KUC:TME:20250304094000\tVAL:120000\tSTS:Sol;1;2;3\r\n"
    "CSC:0\tWPE:0:Bacterium Aurasus\t1:Sol\t2:Earth\t3:9007199254740993\t4:3\t5:100\t7:0\t8:-1.0\t"
    "9:20250305110000CRLFWPI:0:-12.5\t1:130.25\t3:erste Probe\t4:1CRLFWPI:0:45.0\t1:-0.000001\t3:\t4:0\r\n"
    "CDR:Zwei\tF200\t1\r\n"
    "CLT:1\t0\r\n"
    "\r\n"
    "MSN:MSZ:20250305100000\tMEZ:20250310100000\tCID:0\tFID:22100\tMNA:Liefere Gold\tNMT:Mission_Delivery\t"
    "MID:998877\tQFA:Korvane Partei\tQSM:Sol\tQSN:9007199254740993\tQST:Abraham Lincoln\tZFA:Andere Partei\t"
    "ZSM:Lave\tZSN:2\tZST:Lave Station\tZLM:10\tGLM:4\tWTP:gold\tBEZ:250000\tINF:2\tREP:3\tTYP:0\tVMP:0.5\t"
    "WIF:1\tFCR:1\r\n"
    "MSN:MAZ:20250306100000\tCDR:Fremder\tMNA:Kopfgeld\tNMT:Bounty\tMID:-20250306100000001\tQFA:X\tQSM:Y\t"
    "QSN:-1\tQST:\tBEZ:5000\tTYP:2\tMEF:0\tQIF:1\tQRP:-2\r\n"
    "AKD:F100\t1:Col 285 Sector\t2:-1\t3:Baustelle\t4:3900000001\t5:Coriolis\t7:20250305120000\t"
    "6:steel:100;aluminium:50\r\n"
    "AKD:F100\t1:Zweites\t2:12345\t3:ColonisationShip\t4:3900000002\t5:Outpost\t7:0\r\n"
    "AKD:F200\t1:Drittes\t2:5\t3:X\t4:1\t5:Y\t7:1\t6:gold:1");

// The reset has to come first: it empties the store's registry, so anything the connections
// register there would be lost in the other order.
void start(const TestOrdner& o)
{
    sauberer_start(o);
    Grund_funktionen::alle_anbindungen_einrichten();
}

// The written file from its first commander on.
QString ab_cmdr(const QString& text)
{
    // The records in front of the commanders are cut off because the expected texts begin with the
    // first commander. Without any "CDR:" indexOf gives -1 and mid returns the whole text, so a
    // failing comparison still shows what was written.
    return text.mid(text.indexOf(QStringLiteral("CDR:")));
}

// The index must exist, since at() does not check it in a release build. The reference is const,
// yet tests can still change what the commander's shared pointers lead to. It must not be used
// beyond the next start(), which resets the modules.
const ed_cmdr& cmdr(qsizetype i)
{
    return *ea::cl_cmdrs.at(i);
}

}

// The commander, mission, voucher, waypoint and project records of the main data file.
class tst_cmdr_saetze : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { init_test_umgebung(); }

    // Read under either locale and saved again, the file comes back byte for byte.
    void ganze_datei_rundreise_data()
    {
        QTest::addColumn<QString>("gebietsschema");
        QTest::newRow("C") << QStringLiteral("C");
        QTest::newRow("de_DE") << QStringLiteral("de_DE");
    }
    // Import, export and text comparison come first, then single fields are checked in memory.
    // Equal text alone would not show that a value reached the right field, only that it came
    // through unchanged.
    void ganze_datei_rundreise()
    {
        QFETCH(QString, gebietsschema);
        // Back to the C locale however the test ends.
        struct zurueck {
            // A failing QCOMPARE or QVERIFY leaves the function by return, so a reset at its end
            // would be skipped and the German locale would stay set for the tests that run after
            // this one. The destructor runs on each of these ways out.
            ~zurueck()
            {
                QLocale::setDefault(QLocale::c());
                std::setlocale(LC_ALL, "C");
            }
        } wiederherstellen;
        // Two settings are needed because Qt's default QLocale and the C library's locale are
        // independent. Number code may depend on either, and under the German one it would use ","
        // as the decimal sign.
        if (gebietsschema == QStringLiteral("de_DE")) {
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
            std::setlocale(LC_ALL, "de_DE.UTF-8");
        }
        TestOrdner o;
        start(o);
        // An item of 50 cr is read, but not written again.
        const QString gross = QStringLiteral("KUC:TME:20250304091000\tVAL:51\r\n");
        // Guards the replace below: if this line were edited in k_datei alone, nothing would be
        // replaced and the 50 cr item would silently drop out of the test.
        QVERIFY(k_datei.contains(gross));
        dea::import_aller_daten(QStringLiteral("VRS:157\r\n")
                                + QString(k_datei).replace(gross, gross + QStringLiteral("KUC:TME:20250304092000\tVAL:50\r\n")));
        QVERIFY(dea::cl_unbekannte_zeilen.isEmpty());
        // Line by line first, so a difference names its line.
        const QString geschrieben = ab_cmdr(dea::export_aller_daten());
        QCOMPARE(dea::zeilen_von(geschrieben), dea::zeilen_von(k_datei));
        // Only the front was cut off, so the export must also end exactly with the last project
        // record, with no line break and no further record behind it.
        QCOMPARE(geschrieben, k_datei);

        QCOMPARE(ea::cl_cmdrs.size(), 2);
        const ed_cmdr& c = cmdr(0);
        // This number comes from the FID fields of the commander's records. The "F100" in the CDR
        // line is a different value and is kept as text.
        QCOMPARE(c.m_fid, qint64(22100));
        QCOMPARE(c.cl_fc_daten->e_callsign, QStringLiteral("K7Q-1HT"));
        // The free space agrees with the other figures of the record: 25000 - 6170 - 1200 - 4600 =
        // 13030.
        QCOMPARE(c.cl_fc_daten->w_free_space, qint64(13030));
        QCOMPARE(c.cl_fc_daten->e_cargo, (QStringList{QStringLiteral("gold:10"), QStringLiteral("silver:5")}));
        QCOMPARE(c.e_ship_cargo, QStringLiteral("Gesamt:15\tgold:10\tsilver:5"));
        QCOMPARE(c.cl_items_kgb_etc.size(), 3);
        // Three items, although the export above holds two for this group: the 50 cr item was
        // loaded and stays in memory, and only the writer leaves it out.
        QCOMPARE(c.cl_items_kgb_etc.at(0)->cl_items.size(), 3);
        QCOMPARE(c.cl_items_kgb_etc.at(1)->cl_items.at(0)->e_species_local, QStringLiteral("Bacterium Aurasus"));
        const auto& scan = *c.cl_bio_scan_positionen;
        // The number is 2^53 + 1, which a double cannot hold. If any step on the way went through
        // floating point, it would come back as 9007199254740992.
        QCOMPARE(scan.m_system_nr, qint64(9007199254740993));
        QCOMPARE(scan.d_radius, -1.0);
        QCOMPARE(scan.way_points.size(), 2);
        QCOMPARE(scan.way_points.at(0)->m_lat, -12.5);
        QCOMPARE(scan.way_points.at(0)->m_lng, 130.25);
        QVERIFY(scan.way_points.at(0)->flag_erreicht);

        // The two MSN records part ways on reading: the one without a hand-in time is active, the
        // one with MAZ goes to the loaded finished missions.
        QCOMPARE(ea::c_aktive_missionen.size(), 1);
        const ed_mission& m = *ea::c_aktive_missionen.at(0);
        // The record holds no name, only CID:0. The name is looked up from the commander with that
        // internal id, so it depends on the commanders being known when missions are resolved.
        QCOMPARE(m.e_cmdr, QStringLiteral("Cmdr Eins"));
        QCOMPARE(m.w_interne_cmdr_id, qint64(0));
        QCOMPARE(m.quell_system_nr, qint64(9007199254740993));
        QCOMPARE(m.m_bgs_verkauf_multiplikator, 0.5);
        // Nothing in the record spells out this station type; it is derived from the mark FCR:1.
        QCOMPARE(m.e_stations_typ, QStringLiteral("FleetCarrier"));
        QCOMPARE(dea::cl_geladene_beendete_missionen.size(), 1);
        QVERIFY(!dea::cl_geladene_beendete_missionen.at(0)->flag_erfolgreich);

        // The projects keep their order; none comes back in reverse.
        QStringList systeme;
        for (const auto& p : std::as_const(Kolonisation::cl_aktive_kolonisationen))
            systeme << p->e_system_name;
        QCOMPARE(systeme, (QStringList{QStringLiteral("Col 285 Sector"), QStringLiteral("Zweites"),
                                       QStringLiteral("Drittes")}));
    }

    // "mit" lists tags the written record must hold, "ohne" tags it must not. The test sets the
    // faction effects -4 and 2 in both rows, but only the finished mission may write QRP, so the
    // active row also proves that they are held back. In the finished row MSZ and INF are missing
    // because their values are 0.
    void missionen_rundreise_data()
    {
        QTest::addColumn<qint64>("abgabe");
        QTest::addColumn<QStringList>("mit");
        QTest::addColumn<QStringList>("ohne");
        QTest::newRow("aktiv") << qint64(0)
                               << QStringList{QStringLiteral("MSZ:"), QStringLiteral("MEZ:"), QStringLiteral("INF:"),
                                              QStringLiteral("REP:")}
                               << QStringList{QStringLiteral("MAZ:"), QStringLiteral("QIF:"), QStringLiteral("QRP:")};
        QTest::newRow("beendet") << qint64(20250306100000)
                                 << QStringList{QStringLiteral("MAZ:"), QStringLiteral("QRP:-4"),
                                                QStringLiteral("ZIF:2")}
                                 << QStringList{QStringLiteral("MSZ:"), QStringLiteral("INF:"), QStringLiteral("QIF:")};
    }
    void missionen_rundreise()
    {
        QFETCH(qint64, abgabe);
        QFETCH(QStringList, mit);
        QFETCH(QStringList, ohne);
        TestOrdner o;
        start(o);
        ed_mission m;
        m.id = 4711;
        // A hand-in time of 0 stands for a mission still active. The finished row sets the start,
        // expiry and announced values to 0, which lets it check that such fields are left out of
        // the record.
        m.m_start_time = abgabe ? 0 : 20250305100000;
        m.m_ablauf_datum = abgabe ? 0 : 20250310100000;
        m.m_abgabe_zeit = abgabe;
        m.e_cmdr = QStringLiteral("Fremder");
        m.e_missions_name = QStringLiteral("Gold");
        m.quell_fraktion = QStringLiteral("Partei");
        m.ziel_fraction = QStringLiteral("Ziel");
        m.ziel_system = QStringLiteral("Lave");
        m.w_mission_inf = abgabe ? 0 : 3;
        m.w_mission_rep = abgabe ? 0 : 2;
        m.w_quell_system_rep = -4;
        m.w_ziel_system_inf = 2;
        // Given more digits than the file keeps, so that the rounding checked below takes place.
        m.m_bracket_multiplikator = 1.123456;
        m.flag_abandoned = true;
        const QString text = dea::wandele_mission_in_text(m, false, true);
        for (const QString& t : mit)
            QVERIFY2(text.contains(t), qPrintable(t));
        for (const QString& t : ohne)
            QVERIFY2(!text.contains(t), qPrintable(t));
        // mid(4) takes off the tag "MSN:", because the reader expects only the fields behind it.
        const auto zurueck = dea::wandele_text_in_mission(text.mid(4));
        // Writing the mission read back must give the same text. That covers each written field at
        // once, without naming it.
        QCOMPARE(dea::wandele_mission_in_text(*zurueck, false, true), text);
        // Six significant digits are written, so 1.123456 becomes 1.12346. The loss happens once:
        // the second text above is equal to the first, so repeated saves do not drift.
        QCOMPARE(zurueck->m_bracket_multiplikator, 1.12346);
        QCOMPARE(zurueck->w_mission_inf, m.w_mission_inf);
        QVERIFY(zurueck->flag_abandoned);
        // The test never sets this flag. It checks that a mission which did not fail is still
        // successful after the round trip.
        QVERIFY(zurueck->flag_erfolgreich);
    }

    // A finished mission saved and read back at start has every field it had: its acceptance
    // and expiry times and announced values, its target faction also without a target system,
    // a passenger count; an old record without them still reads, with 0.
    void beendete_mission_durch_die_datei_data()
    {
        // The second row leaves the target system empty while the target faction stays set, and
        // its negative amount, -4, stands for passengers. Both must come through without being
        // dropped or turned into 0.
        QTest::addColumn<QString>("ziel_system");
        QTest::addColumn<qint64>("menge");
        QTest::newRow("target system") << QStringLiteral("Lave") << qint64(10);
        QTest::newRow("target faction alone, passengers") << QString() << qint64(-4);
    }
    void beendete_mission_durch_die_datei()
    {
        QFETCH(QString, ziel_system);
        QFETCH(qint64, menge);
        TestOrdner o;
        start(o);
        // Loading the sample file first supplies the commander with internal id 0, to whom the new
        // mission belongs, and an older finished mission whose record lacks the newer fields.
        dea::import_aller_daten(QStringLiteral("VRS:157\r\n") + k_datei);
        // Nearly every field gets a value of its own that differs from the usual start value, so
        // that a field which is not written, or is mixed up with its neighbour, shows in the
        // comparison.
        auto m = std::make_shared<ed_mission>();
        m->id = 924797220;
        m->m_start_time = 20250305113254;
        m->m_ablauf_datum = 20250305194154;
        m->m_abgabe_zeit = 20250305145228;
        m->w_interne_cmdr_id = 0;
        m->e_cmdr = QStringLiteral("Cmdr Eins");
        m->m_fid = 22100;
        m->e_missions_name = QStringLiteral("Exterminate scavengers");
        m->e_mission_typ = QStringLiteral("Mission_OnFoot_Onslaught_Offline_MB");
        m->quell_fraktion = QStringLiteral("Iah Bulu Purple Advanced & Co");
        m->quell_system = QStringLiteral("Iah Bulu");
        m->quell_system_nr = 2868635706801;
        m->quell_station = QStringLiteral("Metcalf Ring");
        m->ziel_fraction = QStringLiteral("Tai Qing Alliance Bond");
        m->ziel_system = ziel_system;
        m->ziel_system_nr = 3;
        m->ziel_station = QStringLiteral("Fujimoto Astrophysics Site");
        m->w_zu_liefernde_menge = menge;
        m->w_gelieferte_menge = 2;
        m->e_commody = QStringLiteral("gold");
        m->m_bezahlung = 310654;
        m->w_mission_inf = 2;
        m->w_mission_rep = 3;
        m->m_bgs_verkauf_multiplikator = 0.5;
        m->m_bracket_multiplikator = 1.25;
        m->flag_wing_mission = true;
        m->flag_abandoned = true;
        m->flag_spende = true;
        m->flag_erfolgreich = false;
        m->flag_ziel_ohne_effekt = true;
        m->e_stations_typ = QStringLiteral("FleetCarrier");
        m->w_quell_system_inf = -2;
        m->w_quell_system_rep = -3;
        m->w_ziel_system_inf = 1;
        m->w_ziel_system_rep = 4;
        // Missions finished in this run are in this list, those loaded from a file in another. The
        // save has to write both, which is why two are expected after the reload.
        ea::c_beendete_missionen.append(m);
        const QString datei = dea::export_aller_daten();

        // Without this reset the values checked below could be left over from the first load
        // instead of coming from the text.
        start(o);
        dea::import_aller_daten(datei);
        QCOMPARE(dea::cl_geladene_beendete_missionen.size(), 2);
        // The new mission comes first and the older, loaded one second, so the indexes 0 and 1
        // rest on the order in which the save writes them.
        const ed_mission& z = *dea::cl_geladene_beendete_missionen.at(0);
        QCOMPARE(QList<qint64>({z.id, z.m_start_time, z.m_ablauf_datum, z.m_abgabe_zeit, z.w_interne_cmdr_id, z.m_fid,
                                z.quell_system_nr, z.ziel_system_nr, z.w_zu_liefernde_menge, z.w_gelieferte_menge,
                                z.m_bezahlung, z.w_mission_inf, z.w_mission_rep, z.missions_typ, z.w_quell_system_inf,
                                z.w_quell_system_rep, z.w_ziel_system_inf, z.w_ziel_system_rep}),
                 QList<qint64>({m->id, m->m_start_time, m->m_ablauf_datum, m->m_abgabe_zeit, m->w_interne_cmdr_id,
                                m->m_fid, m->quell_system_nr, m->ziel_system_nr, m->w_zu_liefernde_menge,
                                m->w_gelieferte_menge, m->m_bezahlung, m->w_mission_inf, m->w_mission_rep,
                                m->missions_typ, m->w_quell_system_inf, m->w_quell_system_rep, m->w_ziel_system_inf,
                                m->w_ziel_system_rep}));
        QCOMPARE(QStringList({z.e_cmdr, z.e_missions_name, z.e_mission_typ, z.quell_fraktion, z.quell_system,
                              z.quell_station, z.ziel_fraction, z.ziel_system, z.ziel_station, z.e_commody,
                              z.e_stations_typ}),
                 QStringList({m->e_cmdr, m->e_missions_name, m->e_mission_typ, m->quell_fraktion, m->quell_system,
                              m->quell_station, m->ziel_fraction, m->ziel_system, m->ziel_station, m->e_commody,
                              m->e_stations_typ}));
        // The expected values are spelled out. The one false matters most: success is what a
        // mission has when nothing is set, so a lost mark would turn this failed mission into a
        // successful one.
        QCOMPARE(QList<bool>({z.flag_wing_mission, z.flag_abandoned, z.flag_spende, z.flag_erfolgreich,
                              z.flag_ziel_ohne_effekt}),
                 QList<bool>({true, true, true, false, true}));
        QCOMPARE(z.m_bgs_verkauf_multiplikator, 0.5);
        QCOMPARE(z.m_bracket_multiplikator, 1.25);
        // The test leaves this id unset, so the reader must have found or assigned one for the
        // target faction, also in the row without a target system.
        QVERIFY(z.w_interne_ziel_frkt_id >= 0);

        // The record of the file above, written before these fields were kept, reads as it did.
        const ed_mission& alt = *dea::cl_geladene_beendete_missionen.at(1);
        // Fields missing from the older record must read as 0, while its hand-in time still comes
        // through.
        QCOMPARE(QList<qint64>({alt.m_start_time, alt.m_ablauf_datum, alt.w_mission_inf, alt.m_abgabe_zeit}),
                 QList<qint64>({0, 0, 0, 20250306100000}));
    }

    // Files of a German locale hold a decimal comma; they still read, and are written with ".".
    void alte_dezimalkommas()
    {
        TestOrdner o;
        start(o);
        // The comma is accepted whatever locale is set: no German locale is active here, and "0,5"
        // still has to give 0.5 and not stop at 0.
        const auto m = dea::wandele_text_in_mission(QStringLiteral("MID:1\tVMP:0,5\tBMP:1,25"));
        QCOMPARE(m->m_bgs_verkauf_multiplikator, 0.5);
        // The next save writes the point, so one load and one save are enough to bring an old file
        // to the present form.
        QVERIFY(dea::wandele_mission_in_text(*m, false, false).contains(QStringLiteral("VMP:0.5\tBMP:1.25")));
        // Waypoint and list texts are handed over without their "WPI:" and "WPE:" tags, just as
        // missions are without "MSN:".
        const auto p = dea::import_wpi(QStringLiteral("0:-12,5\t1:130,25\t3:"));
        QCOMPARE(p->m_lat, -12.5);
        QCOMPARE(p->m_lng, 130.25);
        QCOMPARE(dea::import_wpe(QStringLiteral("0:x\t8:6371000,5"))->d_radius, 6371000.5);
    }

    // A TAB or a line break in user text must not split its field or its line.
    void steuerzeichen_in_benutzertext_data()
    {
        // All four rows expect the same result, "gute Stelle". The CR LF row therefore also
        // demands that the pair becomes one blank and not two.
        QTest::addColumn<QString>("text");
        QTest::newRow("TAB") << QStringLiteral("gute\tStelle");
        QTest::newRow("CR LF") << QStringLiteral("gute\r\nStelle");
        QTest::newRow("LF") << QStringLiteral("gute\nStelle");
        QTest::newRow("CR") << QStringLiteral("gute\rStelle");
    }
    void steuerzeichen_in_benutzertext()
    {
        QFETCH(QString, text);
        TestOrdner o;
        start(o);
        dea::import_aller_daten(QStringLiteral("VRS:157\r\n") + k_datei);
        // The text is put into three kinds of record, because each has its own way of writing
        // fields: a waypoint nested in the scan record, a mission and a colonisation project.
        cmdr(0).cl_bio_scan_positionen->way_points.at(0)->e_kommentar = text;
        ea::c_aktive_missionen.at(0)->e_missions_name = text;
        Kolonisation::cl_aktive_kolonisationen.at(0)->e_station_name = text;
        const QString geschrieben = dea::export_aller_daten();
        QCOMPARE(dea::zeilen_von(geschrieben).size(), dea::zeilen_von(dea::export_aller_daten()).size());

        start(o);
        dea::import_aller_daten(geschrieben);
        // If a line break got through, the rest of the text would stand on a line of its own
        // without a known tag and would turn up here.
        QVERIFY(dea::cl_unbekannte_zeilen.isEmpty());
        const QString erwartet = QStringLiteral("gute Stelle");
        QCOMPARE(cmdr(0).cl_bio_scan_positionen->way_points.at(0)->e_kommentar, erwartet);
        QCOMPARE(ea::c_aktive_missionen.at(0)->e_missions_name, erwartet);
        QCOMPARE(Kolonisation::cl_aktive_kolonisationen.at(0)->e_station_name, erwartet);
        // The control characters are replaced on the first save, so a second save has nothing left
        // to change.
        QCOMPARE(ab_cmdr(dea::export_aller_daten()), ab_cmdr(geschrieben));
    }

    // The rule behind the rows is that the counter becomes the larger of its old value and the id
    // read plus one. Id 7 lifts 3 to 8, but leaves 12 alone. "3.9" is cut to 3, not rounded, and
    // lifts 0 to 4. Without an id the commander gets -1 and the counter stays at 5.
    void befehlshaber_nummern_zaehler_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<qint64>("zaehler_vorher");
        QTest::addColumn<qint64>("erwartete_id");
        QTest::addColumn<qint64>("zaehler_nachher");
        QTest::newRow("hebt den Zaehler") << QStringLiteral("7") << qint64(3) << qint64(7) << qint64(8);
        QTest::newRow("Zaehler schon hoeher") << QStringLiteral("7") << qint64(12) << qint64(7) << qint64(12);
        QTest::newRow("Nachkommastellen") << QStringLiteral("3.9") << qint64(0) << qint64(3) << qint64(4);
        QTest::newRow("ohne Nummer") << QString() << qint64(5) << qint64(-1) << qint64(5);
    }
    void befehlshaber_nummern_zaehler()
    {
        QFETCH(QString, id);
        QFETCH(qint64, zaehler_vorher);
        QFETCH(qint64, erwartete_id);
        QFETCH(qint64, zaehler_nachher);
        TestOrdner o;
        start(o);
        // Set after start(), which resets the modules and would overwrite the value.
        Grund_funktionen::next_cmdr_id = zaehler_vorher;
        // The null string stands for a record that lacks the id field altogether, so even the TAB
        // in front of it is left out.
        const QString text = id.isNull() ? QStringLiteral("Name\tF1") : QStringLiteral("Name\tF1\t") + id;
        QCOMPARE(dea::import_cmdr(text)->w_interne_id, erwartete_id);
        QCOMPARE(Grund_funktionen::next_cmdr_id, zaehler_nachher);
    }

    // The next commander id stays above every commander loaded, wherever its record stands, and
    // reads back the same after a save.
    void naechste_befehlshaber_nummer_data()
    {
        // The stored number counts only if it is higher than what the commanders require. With
        // commander 4 loaded, a stored 2 gives 5; with commander 0, a stored 7 stays 7. The rows
        // place the stored number before and after the commanders, because neither order may lower
        // the result. MCI is the older tag of the same record.
        QTest::addColumn<QString>("datei");
        QTest::addColumn<qint64>("naechste");
        QTest::newRow("hinter dem Befehlshaber") << QStringLiteral("VRS:157\r\nCDR:A\tF1\t0\r\nCNI:0") << qint64(1);
        QTest::newRow("alter Name dahinter") << QStringLiteral("VRS:157\r\nCDR:A\tF1\t0\r\nCDR:B\tF2\t4\r\nMCI:2")
                                             << qint64(5);
        QTest::newRow("dahinter hoeher") << QStringLiteral("VRS:157\r\nCDR:A\tF1\t0\r\nCNI:7") << qint64(7);
        QTest::newRow("davor hoeher") << QStringLiteral("VRS:157\r\nCNI:9\r\nCDR:A\tF1\t0") << qint64(9);
        QTest::newRow("davor niedriger") << QStringLiteral("VRS:157\r\nCNI:0\r\nCDR:A\tF1\t3") << qint64(4);
    }
    void naechste_befehlshaber_nummer()
    {
        QFETCH(QString, datei);
        QFETCH(qint64, naechste);
        TestOrdner o;
        start(o);
        dea::import_aller_daten(datei);
        QCOMPARE(Grund_funktionen::next_cmdr_id, naechste);
        const QString geschrieben = dea::export_aller_daten();
        // The line breaks on both sides make sure the whole line is matched; otherwise "CNI:1"
        // would also be found in "CNI:12".
        QVERIFY2(geschrieben.contains(QStringLiteral("\r\nCNI:%1\r\n").arg(naechste)), qPrintable(geschrieben));

        start(o);
        dea::import_aller_daten(geschrieben);
        QCOMPARE(Grund_funktionen::next_cmdr_id, naechste);
        QCOMPARE(dea::export_aller_daten(), geschrieben);
    }

    // An organic item's value does not depend on the order of its parts, so it reads back the same
    // after a save.
    void bio_wert_unabhaengig_von_der_reihenfolge_data()
    {
        // An organic item is worth at least 1000000: 0 and 50 are raised to it, 5000000 is kept.
        // The raise must not be decided while the parts are still being read, or a VAL behind the
        // BIO part would overwrite it. The type of the group is enough, even if the item has no
        // BIO part.
        QTest::addColumn<QString>("item");
        QTest::addColumn<qint64>("wert");
        const QString gruppe = QStringLiteral("CKC:0\tTYP:BIO\r\n");
        QTest::newRow("Wert vor BIO") << gruppe + QStringLiteral("KUC:TME:1\tVAL:0\tBIO:Sol;Earth;g;G;s;S") << qint64(1000000);
        QTest::newRow("BIO vor Wert") << gruppe + QStringLiteral("KUC:TME:1\tBIO:Sol;Earth;g;G;s;S\tVAL:0") << qint64(1000000);
        QTest::newRow("BIO vor hoeherem Wert")
            << gruppe + QStringLiteral("KUC:TME:1\tBIO:Sol;Earth;g;G;s;S\tVAL:5000000") << qint64(5000000);
        // In the older form the item sits inside the group's line with its parts divided by the
        // character 7, and TYP:BIO stands behind it. The group's type is thus not yet known when
        // the item is reached, and the value has to be settled afterwards.
        QTest::newRow("ohne BIO in der Bio-Gruppe") << gruppe + QStringLiteral("KUC:TME:1\tVAL:50") << qint64(1000000);
        QTest::newRow("aeltere Form in der Gruppenzeile")
            << QStringLiteral("CKC:0\tKUC:TME:1\u0007VAL:50\tTYP:BIO") << qint64(1000000);
    }
    void bio_wert_unabhaengig_von_der_reihenfolge()
    {
        QFETCH(QString, item);
        QFETCH(qint64, wert);
        TestOrdner o;
        start(o);
        dea::import_aller_daten(QStringLiteral("VRS:157\r\nCDR:A\tF1\t0\r\n") + item);
        const auto& gelesen = *cmdr(0).cl_items_kgb_etc.at(0)->cl_items.at(0);
        QCOMPARE(gelesen.m_wert, wert);
        const QString geschrieben = dea::export_aller_daten();

        start(o);
        dea::import_aller_daten(geschrieben);
        // The raised value is what the save writes, so the second load finds it as it is and does
        // not change it again.
        QCOMPARE(cmdr(0).cl_items_kgb_etc.at(0)->cl_items.at(0)->m_wert, wert);
        QCOMPARE(dea::export_aller_daten(), geschrieben);
    }

    // Items of 50 cr or less are left out of the file, except a system the commander made the
    // discovery scan of: it is written with its system record whatever its value and reads back
    // with its honk mark, body count and address.
    void kleine_items_data()
    {
        // The limit is strict: 50 is left out and 51 is written. A system on its own changes
        // nothing; it takes the honk mark for an item of 0 or 50 to be kept.
        QTest::addColumn<qint64>("wert");
        QTest::addColumn<bool>("mit_system");
        QTest::addColumn<bool>("gehonkt");
        QTest::addColumn<bool>("geschrieben");
        QTest::newRow("50 cr ohne System") << qint64(50) << false << false << false;
        QTest::newRow("51 cr ohne System") << qint64(51) << false << false << true;
        QTest::newRow("System ohne Honk, 0 cr") << qint64(0) << true << false << false;
        QTest::newRow("System ohne Honk, 50 cr") << qint64(50) << true << false << false;
        QTest::newRow("gehonktes System, 0 cr") << qint64(0) << true << true << true;
        QTest::newRow("gehonktes System, 50 cr") << qint64(50) << true << true << true;
    }
    void kleine_items()
    {
        QFETCH(qint64, wert);
        QFETCH(bool, mit_system);
        QFETCH(bool, gehonkt);
        QFETCH(bool, geschrieben);
        TestOrdner o;
        start(o);
        dea::import_aller_daten(QStringLiteral("VRS:157\r\nCDR:A\tF1\t0\r\nCKC:0\tTYP:UCC"));
        // The item stays owned by this variable, so its values can still be compared after start()
        // has reset the commander that held it.
        auto item = std::make_shared<ed_item_kgb_cb_uc>();
        item->m_time = 20230422100530;
        item->m_wert = wert;
        if (mit_system) {
            item->cl_system = std::make_shared<ed_systeme>();
            item->cl_system->e_name = QStringLiteral("Hunbinja");
            item->cl_system->m_system_id = 3789822890;
            item->cl_system->w_total_body_count = 55;
            item->cl_system->w_total_planet_count = 23;
            item->cl_system->flag_honk = gehonkt;
        }
        // Replaces the whole list, so the item count after the reload depends on this one item.
        cmdr(0).cl_items_kgb_etc.at(0)->cl_items = {item};
        const QString text = dea::export_aller_daten();

        start(o);
        dea::import_aller_daten(text);
        const auto& items = cmdr(0).cl_items_kgb_etc.at(0)->cl_items;
        QCOMPARE(items.size(), geschrieben ? 1 : 0);
        if (!geschrieben)
            return;
        QCOMPARE(items.at(0)->m_wert, wert);
        QCOMPARE(items.at(0)->m_time, item->m_time);
        // An item saved without a system must come back with a null pointer, not with an empty
        // system object.
        QCOMPARE(bool(items.at(0)->cl_system), mit_system);
        if (mit_system) {
            const ed_systeme& s = *items.at(0)->cl_system;
            QCOMPARE(s.e_name, QStringLiteral("Hunbinja"));
            QCOMPARE(s.m_system_id, qint64(3789822890));
            QCOMPARE(s.w_total_body_count, qint64(55));
            QCOMPARE(s.w_total_planet_count, qint64(23));
            // Checked against true and not against the row's value, because a system without the
            // mark never gets past the return above.
            QVERIFY(s.flag_honk);
        }
        QCOMPARE(dea::export_aller_daten(), text);
    }

    // The account-id list: a file without one, or with an empty one, gets it from the commanders
    // read (a commander read twice once), account id ";" internal id in their order, and the next
    // save writes it; a stored list stays as it was read.
    void fid_liste_aus_befehlshabern_data()
    {
        // "eins" with "f100" differs from "Eins" with "F100" only in case and counts as the same
        // commander, so it adds no entry. A commander without an account id is listed too, with
        // nothing in front of the semicolon. The stored list in the last row is not completed with
        // F300, although that commander is in the file.
        QTest::addColumn<QString>("satz");
        QTest::addColumn<QStringList>("liste");
        const QStringList aus_befehlshabern{QStringLiteral("F100;0"), QStringLiteral("F300;5"), QStringLiteral(";7")};
        QTest::newRow("ohne CFI") << QString() << aus_befehlshabern;
        QTest::newRow("leeres CFI") << QStringLiteral("CFI:\r\n") << aus_befehlshabern;
        QTest::newRow("gespeichertes CFI") << QStringLiteral("CFI:F9;2\tF100;0\r\n")
                                           << QStringList{QStringLiteral("F9;2"), QStringLiteral("F100;0")};
    }
    void fid_liste_aus_befehlshabern()
    {
        QFETCH(QString, satz);
        QFETCH(QStringList, liste);
        TestOrdner o;
        start(o);
        // The CFI line stands before the commanders, so whether the list has to be built can only
        // be settled once they have been read.
        dea::import_aller_daten(QStringLiteral("VRS:157\r\n") + satz
                                + QStringLiteral("CDR:Eins\tF100\t0\r\nCDR:Drei\tF300\t5\r\nCDR:eins\tf100\t0\r\n"
                                                 "CDR:Ohne Konto\t\t7"));
        QCOMPARE(zvf::e_fid_cid, liste);
        const QString geschrieben = dea::export_aller_daten();
        // Saving writes the list TAB-separated on one line, also when it was built from the
        // commanders and not read.
        QVERIFY2(geschrieben.contains(QStringLiteral("\r\nCFI:") + liste.join(u'\t') + QStringLiteral("\r\n")),
                 qPrintable(geschrieben));
    }

    // Only a commander with a name and an account id gets a block; a bare one gets two lines.
    void befehlshaber_bloecke()
    {
        TestOrdner o;
        start(o);
        auto leer = std::make_shared<ed_cmdr>();
        // A name made of blanks counts as no name, so this commander is left out although it has
        // an account id.
        leer->name = QStringLiteral("   ");
        leer->e_fid = QStringLiteral("F9");
        auto bare = std::make_shared<ed_cmdr>();
        // The blanks around a real name are kept; trimming serves only to decide whether there is
        // a name.
        bare->name = QStringLiteral(" Rand ");
        bare->e_fid = QStringLiteral("F5");
        bare->w_interne_id = 4;
        // Not empty, but with nothing left once the line break is taken out. The CBP record is
        // still written, with an empty field and the account number -1 of a commander that has
        // none.
        bare->e_back_pack = QStringLiteral("\r\n");
        ea::cl_cmdrs = {leer, bare};
        QCOMPARE(dea::export_cmdrs(),
                 QStringLiteral("CDR: Rand \tF5\t4\r\nCLT:4\t0\r\nCBP:4\t\tFID:-1"));
        // The export changes the commander itself: the line break is removed from the stored text,
        // not just from the written copy.
        QVERIFY(bare->e_back_pack.isEmpty());
    }

    // The old scan-position record without a commander id changes nobody's list; the new one
    // comes back to its commander, without the points that have no position yet.
    void scan_positionen()
    {
        TestOrdner o;
        start(o);
        // "CRLF" is here the four letters, not a line break. It divides the list from its
        // waypoints inside one record, since a real line break would end the record.
        dea::import_aller_daten(QStringLiteral("CDR:Null\tF1\t0\r\nCDR:Eins\tF2\t1\r\n"
                                               "CSC:1\tWPE:0:Probe\t8:5.0CRLFWPI:0:1.5\t1:2.5\t3:x\t4:0\r\n"
                                               "CSC:WPE:0:alt\t1:Sol\t7:0CRLFWPI:0:1\t1:2\t3:\t4:0"));
        // The record without an id must not fall to commander 0 by default. It is also not an
        // unknown line, so the next save does not carry it along.
        QVERIFY(!cmdr(0).cl_bio_scan_positionen);
        QCOMPARE(cmdr(1).cl_bio_scan_positionen->e_name, QStringLiteral("Probe"));
        QCOMPARE(cmdr(1).cl_bio_scan_positionen->way_points.size(), 1);
        QVERIFY(dea::cl_unbekannte_zeilen.isEmpty());

        auto unbekannt = std::make_shared<ed_wegpunkt_position>();
        // A latitude of 999 lies outside the possible range and marks a point without a position.
        // It is put in front, so the writer has to skip it and still write the point behind it.
        unbekannt->m_lat = 999;
        cmdr(1).cl_bio_scan_positionen->way_points.prepend(unbekannt);
        // Fields the loaded record did not have are written with their start values, such as -1
        // for 3 and 4 and 0 for 9.
        QCOMPARE(dea::export_scan_positionen(cmdr(1)),
                 QStringLiteral("CSC:1\tWPE:0:Probe\t1:\t2:\t3:-1\t4:-1\t5:0\t7:0\t8:5.0\t9:0"
                                "CRLFWPI:0:1.5\t1:2.5\t3:x\t4:0"));
    }

    // Item lines without a voucher group before them are passed over.
    void gutschein_ohne_gruppe()
    {
        TestOrdner o;
        start(o);
        dea::import_aller_daten(QStringLiteral("CDR:Eins\tF1\t0\r\nKUC:TME:1\tVAL:99\r\nCKC:0\tTYP:KGB\r\n"
                                               "KUC:TME:2\tVAL:7"));
        // The item worth 99 came before any group and is gone, while the one worth 7 is loaded:
        // the limit of 50 cr applies to saving, not to reading.
        QCOMPARE(cmdr(0).cl_items_kgb_etc.size(), 1);
        QCOMPARE(cmdr(0).cl_items_kgb_etc.at(0)->cl_items.size(), 1);
        QCOMPARE(cmdr(0).cl_items_kgb_etc.at(0)->cl_items.at(0)->m_wert, qint64(7));
        QVERIFY(dea::cl_unbekannte_zeilen.isEmpty());
    }

    // A record that cannot be read is named with its tag and line, kept for the next save, and
    // the rest of the file loads; a group that cannot be read keeps its items with it.
    void unlesbarer_satz_data()
    {
        // "behalten" is the number of lines kept. It is 2 for the group, because its item line
        // would have no group without it. In the last row a single bad amount, "viel", makes the
        // whole project unreadable; the project is not loaded without that item.
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("behalten");
        QTest::newRow("Zahl") << QStringLiteral("MSN:MID:12x\tMEZ:20250310100000") << QStringLiteral("MSN") << 1;
        QTest::newRow("Feld fehlt") << QStringLiteral("CPS:0\tnur") << QStringLiteral("CPS") << 1;
        QTest::newRow("Gruppe") << QStringLiteral("CKC:0\tTYP:KGB\tGVL:viel\r\nKUC:TME:1\tVAL:5")
                                << QStringLiteral("CKC") << 2;
        QTest::newRow("Projekt") << QStringLiteral("AKD:F1\t2:Sol") << QStringLiteral("AKD") << 1;
        QTest::newRow("Projektware") << QStringLiteral("AKD:F1\t1:Sol\t6:steel:viel;gold:5") << QStringLiteral("AKD") << 1;
    }
    void unlesbarer_satz()
    {
        QFETCH(QString, zeile);
        QFETCH(QString, tag);
        QFETCH(int, behalten);
        TestOrdner o;
        start(o);
        // The spy has to exist before the import, as it records only signals sent after it was
        // created.
        QSignalSpy fehler(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        dea::import_aller_daten(QStringLiteral("VRS:157\r\nCDR:Eins\tF1\t0\r\n") + zeile +
                                QStringLiteral("\r\nCST:0\tdanach"));
        // One message per unreadable record: the group row keeps two lines but reports only the
        // group's own.
        QCOMPARE(fehler.size(), 1);
        const QString meldung = fehler.at(0).at(0).toString();
        QVERIFY2(meldung.contains(QLatin1Char('"') + tag + QLatin1Char('"')) && meldung.contains(QStringLiteral("Zeile 3")),
                 qPrintable(meldung));
        QCOMPARE(cmdr(0).e_statistic, QStringLiteral("danach"));
        // A file with a bad record is still a user's data and must not be taken for a first start.
        QVERIFY(!zvf::flag_erster_start);
        QCOMPARE(dea::cl_unbekannte_zeilen.size(), behalten);
        // In the group row the text searched for spans two lines, so group and item must also be
        // written directly one after the other.
        QVERIFY(dea::export_aller_daten().contains(zeile));
    }

    // An item line that cannot be read stays with its voucher group, in its place among the
    // group's items, however often the file is loaded and saved: written after the last
    // commander it would have no group at the next load and be dropped.
    void unlesbares_gutschein_item_bleibt_bei_seiner_gruppe_data()
    {
        // The expected text of the first row has a CLT line for the first commander that the input
        // lacks, because the writer adds it to each commander's block. In the second row the
        // readable items are all worth more than 50, or they would be left out and the places of
        // the bad lines could not be checked. The last bad line must stay ahead of the second
        // group.
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("erwartet");
        // The file the fault was found with, as it stood.
        QTest::newRow("Fund") << QStringLiteral("VRS:157\r\nCDR:Eins\tF1\t0\r\nCKC:0\tTYP:KGB\r\n"
                                                "KUC:TME:2025x0304093000\tVAL:5\r\nCDR:Zwei\tF2\t1\r\nCLT:1\t0\r\n")
                              << QStringLiteral("CDR:Eins\tF1\t0\r\nCLT:0\t0\r\nCKC:0\tTYP:KGB\r\n"
                                                "KUC:TME:2025x0304093000\tVAL:5\r\nCDR:Zwei\tF2\t1\r\nCLT:1\t0");
        QTest::newRow("zwischen lesbaren Items, zweite Gruppe danach")
            << QStringLiteral("VRS:157\r\nCDR:Eins\tF1\t0\r\nCLT:0\t0\r\nCKC:0\tTYP:KGB\tGVL:160\r\n"
                              "KUC:TME:20250304090000\tVAL:100\r\nKUC:TME:20250304091000\tVAL:viel\r\n"
                              "KUC:TME:20250304092000\tVAL:60\r\nKUC:\tVAL:1x\r\nCKC:0\tTYP:CBD\r\n"
                              "KUC:TME:20250304093000\tVAL:70\r\nCDR:Zwei\tF2\t1\r\nCLT:1\t0\r\n")
            << QStringLiteral("CDR:Eins\tF1\t0\r\nCLT:0\t0\r\nCKC:0\tTYP:KGB\tGVL:160\r\n"
                              "KUC:TME:20250304090000\tVAL:100\r\nKUC:TME:20250304091000\tVAL:viel\r\n"
                              "KUC:TME:20250304092000\tVAL:60\r\nKUC:\tVAL:1x\r\nCKC:0\tTYP:CBD\r\n"
                              "KUC:TME:20250304093000\tVAL:70\r\nCDR:Zwei\tF2\t1\r\nCLT:1\t0");
    }
    void unlesbares_gutschein_item_bleibt_bei_seiner_gruppe()
    {
        QFETCH(QString, datei);
        QFETCH(QString, erwartet);
        TestOrdner o;
        // Load, save, load, save, load, each load as at a start: each save writes the same text.
        QString text = datei;
        // The output of one round is the input of the next, so a line that moves or vanishes only
        // on a later load is found as well.
        for (int runde = 0; runde < 3; ++runde) {
            start(o);
            dea::import_aller_daten(text);
            text = dea::export_aller_daten();
            // Only as many lines as are expected are compared; what the save may write behind them
            // does not matter here.
            QCOMPARE(dea::zeilen_von(ab_cmdr(text)).mid(0, dea::zeilen_von(erwartet).size()),
                     dea::zeilen_von(erwartet));
        }
    }

    // An unreadable item line whose group is gone by the save (all data deleted) has no place
    // left: it is named once on the error line and kept as a record of its own, which no save
    // and no load drops.
    void unlesbares_gutschein_item_ohne_gruppe_bleibt_erhalten()
    {
        TestOrdner o;
        start(o);
        const QString zeile = QStringLiteral("KUC:TME:2025x0304093000\tVAL:5");
        dea::import_aller_daten(QStringLiteral("VRS:157\r\nCDR:Eins\tF1\t0\r\nCKC:0\tTYP:KGB\r\n") + zeile +
                                QStringLiteral("\r\nCDR:Zwei\tF2\t1\r\n"));
        // Takes the group away between load and save, so the line kept with it no longer has a
        // place to be written to.
        ea::cl_cmdrs.clear();
        // Created after the import, so the message raised on loading the bad line is not counted
        // and the one expected below comes from the save.
        QSignalSpy fehler(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        QString text = dea::export_aller_daten();
        QCOMPARE(fehler.size(), 1);
        const QString meldung = fehler.at(0).at(0).toString();
        QVERIFY2(meldung.contains(QStringLiteral("VYK_Daten.txt")) && meldung.contains(QStringLiteral("Zeile 4")),
                 qPrintable(meldung));
        // value(0) gives an empty string when no line matches. The check below then fails with the
        // whole text printed, where at(0) would be an invalid access.
        const QString aufbewahrt = dea::zeilen_von(text).filter(zeile).value(0);
        QVERIFY2(aufbewahrt.endsWith(zeile), qPrintable(text));
        for (int runde = 0; runde < 2; ++runde) {
            start(o);
            dea::import_aller_daten(text);
            text = dea::export_aller_daten();
            // Exactly one line, equal to the first one kept: it may be neither doubled nor given
            // another prefix from round to round.
            QCOMPARE(dea::zeilen_von(text).filter(zeile), QStringList{aufbewahrt});
        }
        // The count is still the one from the first save, so the later loads and saves of the kept
        // record raise no message.
        QCOMPARE(fehler.size(), 1);
    }
};

// Provides main() with a QCoreApplication, so the tests run without a display. The moc file is
// included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(tst_cmdr_saetze)
#include "tst_cmdr_saetze.moc"

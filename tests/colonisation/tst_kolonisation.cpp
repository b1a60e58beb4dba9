// The colonisation module: which followed project a site belongs to, the depot and contribution
// events, the catalogue file, the catalogue search and activating a build plan.

#include "colonisation/kolonisation.h"
#include "colonisation/kolonisation_daten_zustand.h"
#include "colonisation/kolonisation_ereignisse.h"
#include "colonisation/kolonisation_katalog_datei.h"
#include "core/ed_cmdr.h"
#include "core/event_auswertung_zustand.h"
#include "core/uhr.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/kolonisation_zustand.h"
#include "programm/anbindungen.h"
#include "programm/module_zuruecksetzen.h"
#include "support/ereignis_test_hilfe.h"
#include "support/test_umgebung.h"

#include <QtTest>

namespace zvf = zentrale_variablen_festlegungen;
namespace kol = Kolonisation;
namespace ea = Event_auswertung;

namespace {

// Builds a project and puts it on the module's list of followed projects. Its index is the number
// of projects added before it, which is what checke_auf_baum returns, so the order of calls in a
// test matters. The returned pointer shares the listed object and lets a test see what an event
// changed.
std::shared_ptr<ed_aktive_kolonisierungen> projekt(const QString& system, const QString& station, const QString& markt,
                                                   const QString& fid, const QStringList& waren = {}, qint64 zeit = 0)
{
    auto p = std::make_shared<ed_aktive_kolonisierungen>();
    p->e_system_name = system;
    p->e_station_name = station;
    p->e_market_id = markt;
    p->e_fid = fid;
    p->e_waren = waren;
    p->m_lst_update = zeit;
    kol::cl_aktive_kolonisationen.append(p);
    return p;
}

// Adds a commander and makes him the current one, so with several calls the last one counts. The
// hold is one text of tab-separated "name:amount" entries with the sum first, as in
// "Gesamt:200\tsteel:200".
void cmdr(const QString& fid, const QString& ladung = {})
{
    auto c = std::make_shared<ed_cmdr>();
    c->e_fid = fid;
    c->name = fid;
    c->e_ship_cargo = ladung;
    ea::cl_cmdrs.append(c);
    ea::w_aktueller_cmdr_index = ea::cl_cmdrs.size() - 1;
}

// Sets the two values by which a site is recognised. The station name as displayed is a separate
// variable and stays as it was; tests that need it set it themselves.
void angedockt(const QString& system, const QString& station)
{
    ea::e_aktuelles_system = system;
    ea::e_aktuelle_station = station;
}

// Still needed are aluminium 500 - 500 = 0, CMM Composite 5000 - 4500 = 500 and steel 900 - 100 =
// 800. The %1 takes the value for "complete", so one text serves for finished and unfinished
// sites.
const char* k_depot =
    "{ timestamp:2025-04-09T20:39:11Z, event:ColonisationConstructionDepot, MarketID:3958981890, "
    "ConstructionProgress:0.63, ConstructionComplete:%1, ConstructionFailed:false, ResourcesRequired:[ "
    "{ Name:$aluminium_name;, Name_Localised:Aluminium, RequiredAmount:500, ProvidedAmount:500, Payment:3239 }, "
    "{ Name:$CMMComposite_name;, Name_Localised:CMM Composite, RequiredAmount:5000, ProvidedAmount:4500, Payment:6788 }, "
    "{ Name:$steel_name;, Name_Localised:Steel, RequiredAmount:900, ProvidedAmount:100, Payment:100 } ] }";

QString beitrag(const QString& zeit, const QString& eintraege)
{
    // Both values are filled in by one arg() call, so a "%" in the entries would not be taken for
    // a further placeholder. The market id is the one in k_depot and in the projects of the
    // contribution tests.
    return QStringLiteral("{ timestamp:%1, event:ColonisationContribution, MarketID:3958981890, Contributions:[ %2 ] }")
        .arg(zeit, eintraege);
}

QString ware(const QString& name, int menge)
{
    // The name is used for the key and for the displayed name alike, with its letter case kept;
    // doppelte_ware_summiert relies on that.
    return QStringLiteral("{ Name:$%1_name;, Name_Localised:%1, Amount:%2 }").arg(name).arg(menge);
}

}

class tst_kolonisation : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Runs once for the whole class. The environment is set up first, before any part of the
        // program is wired together.
        korvane_test::init_test_umgebung();
        // The cargo a contribution lowers is kept by the trade part, reached through the wiring.
        Grund_funktionen::alle_anbindungen_einrichten();
    }
    // Clears projects, commanders and catalogue before each run. The wiring from initTestCase is
    // made only once and has to survive this, or contributions would no longer lower the ship's
    // cargo.
    void init() { Grund_funktionen::alle_module_zuruecksetzen(); }

    void baustelle_finden_data();
    void baustelle_finden();
    void baustelle_nach_angezeigtem_namen_data();
    void baustelle_nach_angezeigtem_namen();
    void depot_nach_zeit();
    void depot_ohne_warenliste_aendert_nichts();
    void beitrag_einmal_gebucht();
    void doppelte_ware_summiert();
    void katalog_datei_mit_lf();
    void katalog_suche();
    void katalog_sammelt_ganze_werte();
    void bauplan_aktivieren_data();
    void bauplan_aktivieren();
    void ausgewaehlte_materialien();
    void plan_waren_sortieren();
    void katalog_sortieren_data();
    void katalog_sortieren();
};

void tst_kolonisation::baustelle_finden_data()
{
    QTest::addColumn<QString>("station");
    QTest::addColumn<QString>("markt");
    QTest::addColumn<qint64>("erwartet");
    // Projects: 0 "Alpha Hub" of F1 in Sol (no market id), 1 "Alpha" of F2 in Sol with 42,
    // 2 "Beta" of F2 in Sol, 3 "Beta" of F1 in Sol, 4 "ColonisationShip" of F1 in Sol.
    QTest::newRow("Markt-ID vor fr\u00fcherem Namen") << "Orbital Construction Site: Alpha Hub" << "42" << qint64(1);
    // Without a market id the part after "Site:" is compared with the project's station name, and
    // it has to match as a whole.
    QTest::newRow("ganzer Name nach Site:") << "Orbital Construction Site: Alpha Hub" << "" << qint64(0);
    QTest::newRow("Teil eines l\u00e4ngeren Namens z\u00e4hlt nicht") << "Orbital Construction Site: Alpha Hub II" << "" << qint64(-1);
    QTest::newRow("kleingeschrieben") << "planetary construction site: alpha hub" << "" << qint64(0);
    // Both "Beta" projects fit by name. The one at index 2 comes first but belongs to F2; the
    // current commander F1 gets his own at index 3.
    QTest::newRow("eigener Cmdr zuerst") << "Orbital Construction Site: Beta" << "" << qint64(3);
    // The game's key only contains "ColonisationShip", yet it leads to the project with exactly
    // that station name.
    QTest::newRow("Kolonisationsschiff") << "$EXT_PANEL_ColonisationShip:#index=1;" << "" << qint64(4);
    // Market id 42 would fit project 1, but the station is not a construction site, and that is
    // decided before the id counts.
    QTest::newRow("keine Baustelle") << "Jameson Memorial" << "42" << qint64(-1);
}

void tst_kolonisation::baustelle_finden()
{
    QFETCH(QString, station);
    QFETCH(QString, markt);
    QFETCH(qint64, erwartet);
    cmdr(QStringLiteral("F1"));
    projekt("Sol", "Alpha Hub", "", "F1");
    // This project holds market id 42 under the name "Alpha". Docked at "Alpha Hub" with id 42 it
    // is found ahead of project 0, whose name fits better and which comes earlier.
    projekt("Sol", "Alpha", "42", "F2");
    projekt("Sol", "Beta", "", "F2");
    projekt("Sol", "Beta", "", "F1");
    projekt("Sol", "ColonisationShip", "", "F1");
    angedockt(QStringLiteral("Sol"), station);
    QCOMPARE(kol::checke_auf_baum(markt), erwartet);
    // The same site in another system is another site.
    angedockt(QStringLiteral("Achenar"), station);
    // No market id is passed here, so the search has names alone to go by and has to reject them
    // all because of the system.
    QCOMPARE(kol::checke_auf_baum(QString()), qint64(-1));
}

void tst_kolonisation::baustelle_nach_angezeigtem_namen_data()
{
    QTest::addColumn<QString>("projekt_station");
    QTest::addColumn<QString>("anzeige");
    QTest::addColumn<qint64>("erwartet");
    // Docked at the colonisation ship, its key "$EXT_PANEL_ColonisationShip:#index=1;".
    QTest::newRow("Name wie angezeigt") << "System Colonisation Ship" << "System Colonisation Ship" << qint64(0);
    QTest::newRow("kleingeschrieben") << "system colonisation ship" << "System Colonisation Ship" << qint64(0);
    // The project carries the game's key itself as its station name, so the displayed name is not
    // needed for the match.
    QTest::newRow("Schlüssel des Spiels") << "$EXT_PANEL_ColonisationShip:#index=1;" << "System Colonisation Ship"
                                          << qint64(0);
    QTest::newRow("anderer Name") << "System Colonisation Ship" << "Kolonisationsschiff" << qint64(-1);
    // With no displayed name there is only the key to compare, and "System Colonisation Ship" does
    // not match that.
    QTest::newRow("ohne angezeigten Namen") << "System Colonisation Ship" << "" << qint64(-1);
}

// A project named after the station as the game shows it (as "akt. Position des Cmdr
// übernehmen" names it) belongs to that station, in its system only; one named by the game's
// key still does.
void tst_kolonisation::baustelle_nach_angezeigtem_namen()
{
    QFETCH(QString, projekt_station);
    QFETCH(QString, anzeige);
    QFETCH(qint64, erwartet);
    cmdr(QStringLiteral("F1"));
    projekt("Sol", projekt_station, "", "F1");
    angedockt(QStringLiteral("Sol"), QStringLiteral("$EXT_PANEL_ColonisationShip:#index=1;"));
    // Set apart from angedockt, which does not touch it. The displayed name therefore still fits
    // during the second search, and only the changed system can make that one fail.
    ea::e_aktuelle_station_anzeige = anzeige;
    QCOMPARE(kol::checke_auf_baum(QString()), erwartet);
    angedockt(QStringLiteral("Achenar"), QStringLiteral("$EXT_PANEL_ColonisationShip:#index=1;"));
    QCOMPARE(kol::checke_auf_baum(QString()), qint64(-1));
}

void tst_kolonisation::depot_nach_zeit()
{
    angedockt("Col 285", "$EXT_PANEL_ColonisationShip:#index=1;");
    // The project's time is exactly the event's timestamp, 2025-04-09T20:39:11Z written as a
    // number, which tests the boundary between applied and too old.
    auto p = projekt("Col 285", "ColonisationShip", "3958981890", "F1", {"steel:1"}, 20250409203911);
    // At the project's own time: applied; goods provided in full get no entry; order kept.
    ea::event_ColonisationConstructionDepot(korvane_test::ereignis_aus_zeile(QString::fromLatin1(k_depot).arg("false")));
    // Entries take the name from the "$..._name;" form with its letter case, so it is
    // "CMMComposite" and not the displayed "CMM Composite". The old "steel:1" is replaced, not
    // added to.
    QCOMPARE(p->e_waren, QStringList({"CMMComposite:500", "steel:800"}));
    // A second earlier: not applied.
    p->e_waren = {"steel:1"};
    // The list was put back to a value the event would not produce, so an event applied by mistake
    // shows up at once.
    p->m_lst_update = 20250409203912;
    ea::event_ColonisationConstructionDepot(korvane_test::ereignis_aus_zeile(QString::fromLatin1(k_depot).arg("false")));
    QCOMPARE(p->e_waren, QStringList({"steel:1"}));
    // Complete ("True" counts): nothing left.
    p->m_lst_update = 0;
    // A project time of 0 lets the event through again. The goods in the text still have open
    // amounts, so the empty list can only come from the site being complete.
    ea::event_ColonisationConstructionDepot(korvane_test::ereignis_aus_zeile(QString::fromLatin1(k_depot).arg("True")));
    QVERIFY(p->e_waren.isEmpty());
    // An applied depot event leaves its own time in the project, and older events are measured
    // against that from then on.
    QCOMPARE(p->m_lst_update, qint64(20250409203911));
}

void tst_kolonisation::depot_ohne_warenliste_aendert_nichts()
{
    angedockt("Col 285", "$EXT_PANEL_ColonisationShip:#index=1;");
    // The project's time is 0, so the event is not refused for its age. The goods survive because
    // a missing list is not read as an empty one, which would wipe the need.
    auto p = projekt("Col 285", "ColonisationShip", "3958981890", "F1", {"steel:800"});
    ea::event_ColonisationConstructionDepot(korvane_test::ereignis_aus_zeile(QStringLiteral(
        "{ timestamp:2025-04-09T20:39:11Z, event:ColonisationConstructionDepot, MarketID:3958981890, "
        "ConstructionProgress:0.63, ConstructionComplete:false }")));
    QCOMPARE(p->e_waren, QStringList({"steel:800"}));
}

void tst_kolonisation::beitrag_einmal_gebucht()
{
    cmdr(QStringLiteral("F1"), QStringLiteral("Gesamt:200\tsteel:200"));
    angedockt("Col 285", "$EXT_PANEL_ColonisationShip:#index=1;");
    // The project's time lies before the contribution at 20:40:48, so the event is new to it.
    auto p = projekt("Col 285", "ColonisationShip", "3958981890", "F1", {"aluminium:50", "steel:500"}, 20250409200000);
    // The second argument is the line in the journal. Time and line together tell a repeated event
    // from another one in the same second.
    const ereignis e = korvane_test::ereignis_aus_zeile(beitrag("2025-04-09T20:40:48Z", ware("steel", 120)), 7);
    ea::event_ColonisationContribution(e);
    // The need falls by 500 - 120 = 380, and aluminium, which was not delivered, keeps its amount
    // and place.
    QCOMPARE(p->e_waren, QStringList({"aluminium:50", "steel:380"}));
    // The good and the sum in front fall together, each by 200 - 120 = 80; lowering just one would
    // leave the hold contradicting itself.
    QCOMPARE(ea::cl_cmdrs.first()->e_ship_cargo, QStringLiteral("Gesamt:80\tsteel:80"));
    // The same journal passed again (start-up read-in, new tick, rebuild): nothing twice.
    ea::event_ColonisationContribution(e);
    QCOMPARE(p->e_waren, QStringList({"aluminium:50", "steel:380"}));
    QCOMPARE(ea::cl_cmdrs.first()->e_ship_cargo, QStringLiteral("Gesamt:80\tsteel:80"));
    // A later contribution in the same second (a later line) still counts.
    ea::event_ColonisationContribution(korvane_test::ereignis_aus_zeile(beitrag("2025-04-09T20:40:48Z", ware("steel", 80)), 8));
    QCOMPARE(p->e_waren, QStringList({"aluminium:50", "steel:300"}));
}

void tst_kolonisation::doppelte_ware_summiert()
{
    cmdr(QStringLiteral("F1"), QStringLiteral("Gesamt:300\tsteel:300"));
    angedockt("Col 285", "$EXT_PANEL_ColonisationShip:#index=1;");
    auto p = projekt("Col 285", "ColonisationShip", "3958981890", "F1", {"steel:500"});
    ea::event_ColonisationContribution(korvane_test::ereignis_aus_zeile(
        beitrag("2025-04-09T20:40:48Z", ware("steel", 100) + QStringLiteral(", ") + ware("Steel", 50))));
    // "steel" and "Steel" are one good, so both entries count: 500 - 100 - 50 = 350.
    QCOMPARE(p->e_waren, QStringList({"steel:350"}));
    // The hold loses both amounts (it keeps the name as last written).
    QCOMPARE(ea::cl_cmdrs.first()->e_ship_cargo.toLower(), QStringLiteral("gesamt:150\tsteel:150"));
}

void tst_kolonisation::katalog_datei_mit_lf()
{
    const QString text = QStringLiteral(
        "Tier\tOrt\tArt\tGrundtyp\tTyp\tAufbau\tStationswirtschaftstyp\tSicherheit\tEntwicklungsstufe\tsteel\taluminium\tBemerkung\n"
        "1\tWeltraum\tSiedlung\tAu\u00dfenposten\tZivil\tHermes\tSatellite Installation\t-2.5\t12.7\t500\t\tx\n"
        "2\tPlanet\tHub\tHub\tIndustrie\tTellus\tInstallation\tx1\t3\t\t300\t\n"
        "3\tPlanet\tHub\tHub\tIndustrie\t\tInstallation\t1\t3\t10\t20\n");
    Datei_ein_und_ausgabe::import_externe_basis_kolonisationsdaten(text);
    // The third row has an empty Aufbau cell and is not taken in, so three lines of data give two
    // entries.
    QCOMPARE(zvf::cl_kolonie_grund_daten.size(), 2);
    const auto& hermes = *zvf::cl_kolonie_grund_daten.at(0);
    // The empty aluminium cell makes no entry; a good with no amount is left out rather than
    // listed with 0.
    QCOMPARE(hermes.e_benoetigte_waren, QStringLiteral("steel:500"));
    // Decimals are cut off towards zero: -2.5 becomes -2 here, and 12.7 becomes 12 below.
    QCOMPARE(hermes.w_Sicherheit, qint64(-2));
    QCOMPARE(hermes.w_Entwicklungsstufe, qint64(12));
    // "x1" is not a number and reads as 0, and the row is kept all the same.
    QCOMPARE(zvf::cl_kolonie_grund_daten.at(1)->w_Sicherheit, qint64(0));
    // The goods are the columns after Entwicklungsstufe; the closing Bemerkung column is not taken
    // for one.
    QCOMPARE(kol::e_alle_mats_fuer_kolonísierung, QStringLiteral("steel\taluminium"));
    // Each value is kept once, in the order of its first appearance, though "Planet" stands in
    // more than one row.
    QCOMPARE(kol::e_colony_ort, QStringList({"Weltraum", "Planet"}));
    // "Installation" lies inside "Satellite Installation": the file's lists keep that rule.
    QCOMPARE(kol::e_colony_typ, QStringList({"Satellite Installation"}));
}

void tst_kolonisation::katalog_suche()
{
    Datei_ein_und_ausgabe::import_externe_basis_kolonisationsdaten(QStringLiteral(
        "Tier\tOrt\tArt\tGrundtyp\tAufbau\tStationswirtschaftstyp\tEntwicklungsstufe\tsteel\r\n"
        "1\tWeltraum\tSiedlung\tAu\u00dfenposten\tHermes\tIndustrie\t1\t5\r\n"
        "2\tPlanet\tHub\tHub\tTellus\tAgrar\t1\t5\r\n"
        "2\tPlanet\tHub\tHafen\tTellus\tAgrar\t1\t5\r\n"));
    // Empty criteria do not narrow anything. The hits come back as catalogue positions joined by
    // tabs.
    QCOMPARE(kol::suche_nach_kriterien({}, {}, {}, {}, {}), QStringLiteral("0\t1\t2"));
    // Location is compared without regard to letter case and tier as text, which is why "2" finds
    // rows 1 and 2 and "02" further down finds nothing.
    QCOMPARE(kol::suche_nach_kriterien({}, {}, "planet", {}, "2"), QStringLiteral("1\t2"));
    // A search with hits also rewrites the option lists from those hits. Rows 1 and 2 share the
    // same Art, so one option is left.
    QCOMPARE(kol::e_colony_art, QStringList({"Hub"}));
    // A tier with a leading zero and a combination without a hit leave the options as they are.
    QCOMPARE(kol::suche_nach_kriterien({}, {}, {}, {}, "02"), QString());
    // "Industrie" exists only in row 0, which lies in "Weltraum", so each criterion has hits but
    // the two together have none.
    QCOMPARE(kol::suche_nach_kriterien("Industrie", {}, "Planet", {}, {}), QString());
    QCOMPARE(kol::e_colony_art, QStringList({"Hub"}));
    // Rows 1 and 2 both carry "Tellus"; the first one counts. An empty name finds nothing and
    // gives -1, not the first row.
    QCOMPARE(kol::suche_index_für_aufbau("tellus"), qint64(1));
    QCOMPARE(kol::suche_index_für_aufbau(QString()), qint64(-1));
}

void tst_kolonisation::katalog_sammelt_ganze_werte()
{
    Datei_ein_und_ausgabe::import_externe_basis_kolonisationsdaten(QStringLiteral(
        "Tier\tArt\tGrundtyp\tAufbau\tStationswirtschaftstyp\tEntwicklungsstufe\tsteel\r\n"
        "1\tSiedlung\tInstallation\tHermes\tSatellite Installation\t1\t5\r\n"
        "1\tSiedlung\tInstallation\tAres\tInstallation\t1\t5\r\n"));
    // The search is needed to rebuild the lists. It compares whole values, whereas the list made
    // on import leaves out "Installation" because that text lies inside "Satellite Installation".
    kol::suche_nach_kriterien({}, {}, {}, {}, {});
    QCOMPARE(kol::e_colony_typ, QStringList({"Satellite Installation", "Installation"}));
}

void tst_kolonisation::bauplan_aktivieren_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("station");
    QTest::addColumn<bool>("cmdr_gewaehlt");
    QTest::addColumn<QString>("erwartete_station");
    // Two characters are enough for a system name, and the blanks around the station name are
    // kept, not trimmed.
    QTest::newRow("zwei Zeichen") << "Ab" << " Alpha " << true << " Alpha ";
    // Without a station name the project gets "ColonisationShip", the name by which
    // checke_auf_baum finds the colonisation ship.
    QTest::newRow("leere Station") << "Abc" << "" << true << "ColonisationShip";
    QTest::newRow("ohne Cmdr") << "Abc" << "Alpha" << false << "";
}

void tst_kolonisation::bauplan_aktivieren()
{
    QFETCH(QString, system);
    QFETCH(QString, station);
    QFETCH(bool, cmdr_gewaehlt);
    QFETCH(QString, erwartete_station);
    Datei_ein_und_ausgabe::import_externe_basis_kolonisationsdaten(QStringLiteral(
        "Tier\tAufbau\tEntwicklungsstufe\tsteel\tpolymers\r\n1\tHermes\t1\t500\t300\r\n"));
    // Holds the clock at a fixed time so that the new project's timestamp can be checked exactly.
    // It has to exist before the plan is activated.
    const korvane_test::TestUhr uhr(QStringLiteral("2025-04-09 20:00:00"));
    // The goods come from catalogue row 0, so the import above has to run before this line.
    kol::bauplan plan{0, system, station, QStringLiteral("F1"), cmdr_gewaehlt, kol::plan_waren(0)};
    QString grund;
    const auto p = kol::bauplan_aktivieren(plan, grund);
    if (!cmdr_gewaehlt) {
        // A refused plan returns no project, puts a reason into the text passed in and leaves the
        // list of followed projects untouched.
        QVERIFY(!p);
        QVERIFY(grund.contains(QStringLiteral("Cmdr")));
        QVERIFY(kol::cl_aktive_kolonisationen.isEmpty());
        return;
    }
    QVERIFY(p);
    QCOMPARE(p->e_station_name, erwartete_station);
    QCOMPARE(p->e_system_name, system);
    // The goods are listed by name, polymers before steel, although the catalogue has its steel
    // column first.
    QCOMPARE(p->e_waren, QStringList({"polymers:300", "steel:500"}));
    QCOMPARE(p->m_lst_update, qint64(20250409200000));
    QCOMPARE(p->m_system_nr, qint64(-1));
    QCOMPARE(kol::cl_aktive_kolonisationen.size(), 1);
}

void tst_kolonisation::ausgewaehlte_materialien()
{
    QString anzahl;
    // The text starts and ends with ";", so a search for ";steel;" meets whole names only. The
    // totals row is skipped even when ticked and does not count in the number below.
    QCOMPARE(kol::kol_ausgew_FC_mats_festlegen({{"steel", true}, {"gesmng", true}, {"water", false}, {"copper", true}}, anzahl),
             QStringLiteral(";steel;copper;"));
    QCOMPARE(anzahl, QStringLiteral("2 Mats ausgew\u00e4hlt"));
    // With only the totals row ticked the result is an empty text and not a lone ";". The count
    // from the call before has to be cleared as well, or it would stay on display.
    QCOMPARE(kol::kol_ausgew_FC_mats_festlegen({{"gesmng", true}}, anzahl), QString());
    QVERIFY(anzahl.isEmpty());
}

void tst_kolonisation::plan_waren_sortieren()
{
    // Each amount occurs twice, so the order within a pair shows whether the sort is stable.
    QList<kol::plan_ware> waren = {{"steel", "1200"}, {"water", "900"}, {"copper", "1200"}, {"gold", "900"}};
    kol::sortiere_plan_waren(waren, 1, false);
    QStringList folge;
    for (const auto& w : waren)
        folge << w.kennung;
    // By value, not text (900 before 1200); equal amounts keep their order.
    QCOMPARE(folge, QStringList({"water", "gold", "steel", "copper"}));
    // This sorts the list already in ascending order. Steel stays ahead of copper and water ahead
    // of gold; turning the list round would have swapped both pairs.
    kol::sortiere_plan_waren(waren, 1, true);
    folge.clear();
    for (const auto& w : waren)
        folge << w.kennung;
    QCOMPARE(folge, QStringList({"steel", "copper", "water", "gold"}));
}

void tst_kolonisation::katalog_sortieren_data()
{
    QTest::addColumn<QStringList>("texte");
    QTest::addColumn<bool>("absteigend");
    QTest::addColumn<bool>("alle_oben");
    QTest::addColumn<QStringList>("erwartet");
    // "hub" and "Hub" are equal when letter case is ignored, so their order in the result must be
    // the order given here, in both directions.
    const QStringList arten = {"Alle", "Siedlung", "hub", "Au\u00dfenposten", "Hub"};
    // The narrowing lists: "Alle" first both ways; letter case ignored, equal texts in their order.
    QTest::newRow("art aufsteigend") << arten << false << true
                                     << QStringList({"Alle", "Au\u00dfenposten", "hub", "Hub", "Siedlung"});
    QTest::newRow("art absteigend") << arten << true << true
                                    << QStringList({"Alle", "Siedlung", "hub", "Hub", "Au\u00dfenposten"});
    // The word is recognised in any letter case, moves to the top from the middle of the list and
    // keeps its own spelling.
    QTest::newRow("alle klein") << QStringList({"Zivil", "alle", "Hub"}) << true << true << QStringList({"alle", "Zivil", "Hub"});
    // Location and tier: "Alle" is text like any other, so it leaves the top.
    QTest::newRow("ort absteigend") << QStringList({"Alle", "Weltraum", "Planet"}) << true << false
                                    << QStringList({"Weltraum", "Planet", "Alle"});
    QTest::newRow("tier aufsteigend") << QStringList({"Alle", "3", "1", "2"}) << false << false
                                      << QStringList({"1", "2", "3", "Alle"});
    QTest::newRow("leer") << QStringList() << false << true << QStringList();
}

void tst_kolonisation::katalog_sortieren()
{
    QFETCH(QStringList, texte);
    QFETCH(bool, absteigend);
    QFETCH(bool, alle_oben);
    QStringList ergebnis;
    // The function returns positions in the list and moves no text itself. The last argument is
    // the word held at the top, which matters only while alle_oben is set.
    for (const int r : kol::katalog_sortier_folge(texte, absteigend, alle_oben, QStringLiteral("Alle")))
        ergebnis << texte.at(r);
    QTEST(ergebnis, "erwartet");
}

// This main creates a QCoreApplication without a graphical interface, so code called from these
// tests must not need widgets.
QTEST_GUILESS_MAIN(tst_kolonisation)
#include "tst_kolonisation.moc"

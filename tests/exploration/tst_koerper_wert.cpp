// Body values: the star and planet formulas, the honk share, the k table, and how a body's
// value is summed into its system, the system's item and the commander's group.

#include "core/zentrale_variablen_festlegungen.h"
#include "erkundung_test_hilfe.h"
#include "exploration/koerper_wert.h"
#include "programm/anbindungen.h"
#include "programm/module_zuruecksetzen.h"
#include "support/test_umgebung.h"

#include <QtTest>

using namespace erkundung_test;
namespace zvf = zentrale_variablen_festlegungen;

// Each test starts from one commander in Sol and changes that system's bodies through koerper(),
// values them through bewerte() and then reads the sums back. The valuation writes its result into
// the body and carries it on into the system, the item and the group, so a test can compare the
// same figure at four levels. m_item is the way into this shared state: system() and koerper() go
// through it, so init() has to find it first.
class tst_koerper_wert : public QObject {
    Q_OBJECT

    ed_item_kgb_cb_uc_ptr m_item;

    ed_systeme& system() { return *m_item->cl_system; }
    // Fills the list with blank bodies up to the id, so the id is also the list index: koerper(3)
    // on an empty list makes bodies 0 to 3 and marks just the last as scanned. The list holds
    // shared pointers, so a reference returned earlier stays good when a later call makes the list
    // grow.
    ed_body& koerper(qint64 id)
    {
        auto& bodies = system().bodies;
        while (bodies.size() <= id)
            bodies.append(std::make_shared<ed_body>());
        bodies[id]->w_body_id = id; // scanned
        return *bodies[id];
    }
    // Values the body by its path of commander, group, item and body index. The middle two come
    // from the globals that init() fills, so a call before init() would have no item to point at.
    void bewerte(qint64 id)
    {
        Grund_funktionen::Berechne_ucc_body_wert(0, ea::w_akt_ucc_index, ea::w_akt_ucc_item_index, id);
    }

private slots:
    void initTestCase() { korvane_test::init_test_umgebung(); }
    void init()
    {
        // Reset comes before the connections and the commander, because the tests share module
        // globals and Qt Test runs init() before each data row as well. Without it the sums of one
        // row would carry over into the next.
        Grund_funktionen::alle_module_zuruecksetzen();
        Grund_funktionen::alle_anbindungen_einrichten();
        cmdr_im_system(QStringLiteral("Sol"), 10477373803LL);
        ea::w_akt_ucc_item_index =
            Suchen::suche_sternsystem_in_ucc_daten(QStringLiteral("Sol"), 0, -1, ea::w_akt_ucc_index, true, 0);
        m_item = item_von(QStringLiteral("Sol"));
        // A failure here makes Qt Test skip the test function, so no test dereferences a null
        // m_item.
        QVERIFY(m_item);
    }

    void wert_tabelle_data()
    {
        QTest::addColumn<bool>("stern");
        QTest::addColumn<qint64>("k");
        QTest::addColumn<double>("masse");
        QTest::addColumn<bool>("entdeckt");
        QTest::addColumn<bool>("von_anderen_gemappt");
        QTest::addColumn<bool>("gemappt");
        QTest::addColumn<bool>("effizient");
        QTest::addColumn<bool>("odyssey");
        QTest::addColumn<qint64>("wert");
        QTest::addColumn<qint64>("max_wert");
        //                                    stern  k      masse entd.  andere gemappt effz   ody    wert   max
        QTest::newRow("stern unentdeckt") << true << 1200LL << 1.0 << false << false << false << false << false << 3167LL << 0LL;
        // Same star as the row before but already discovered: 1218 against 3167, which is the
        // first discovery factor of 2.6 within rounding. Stars expect a maximum of 0, as there is
        // nothing to map.
        QTest::newRow("stern entdeckt") << true << 1200LL << 1.0 << true << false << false << false << false << 1218LL << 0LL;
        QTest::newRow("neutronenstern") << true << 22628LL << 1.4 << false << false << false << false << false << 60076LL << 0LL;
        // Value and maximum agree because this body already has the full set: first discovery, own
        // mapping, efficiency. The next row drops the mapping, so its value falls to 4071 while
        // the maximum stays at 24477.
        QTest::newRow("erst entdeckt, effizient gemappt") << false << 1000LL << 1.0 << false << false << true << true << true << 24477LL << 24477LL;
        QTest::newRow("erst entdeckt, nicht gemappt") << false << 1000LL << 1.0 << false << false << false << false << true << 4071LL << 24477LL;
        // Efficiency is worth a factor of 1.25 here: 5220 * 1.25 = 6525, the maximum this body
        // could still have reached.
        QTest::newRow("bekannt, gemappt ohne effizienz") << false << 1000LL << 1.0 << true << true << true << false << false << 5220LL << 6525LL;
        QTest::newRow("entdeckt, ungemappt") << false << 1000LL << 1.0 << true << false << false << false << false << 1566LL << 15846LL;
        QTest::newRow("mindestwert") << false << 100LL << 0.01 << true << false << false << false << true << 500LL << 1934LL;
        // The floor of 500 applies before the discovery factor, so even k = 0 gives 500 * 2.6 =
        // 1300.
        QTest::newRow("k null") << false << 0LL << 1.0 << false << false << false << false << true << 1300LL << 1804LL;
        // A mass no body has (a damaged line): the value stays at the Int64 limit, never wraps.
        constexpr qint64 grenze = std::numeric_limits<qint64>::max();
        // With a mass of 1e300 the result is far above the qint64 range, and converting such a
        // double is undefined in C++. The limit therefore has to be applied before the conversion.
        QTest::newRow("stern, Masse jenseits") << true << 1200LL << 1e300 << true << false << false << false << false << grenze << 0LL;
        QTest::newRow("planet, Masse jenseits") << false << 1000LL << 1e300 << false << false << false << false << false << grenze << grenze;
    }
    void wert_tabelle()
    {
        QFETCH(bool, stern);
        QFETCH(qint64, k);
        QFETCH(double, masse);
        QFETCH(bool, entdeckt);
        QFETCH(bool, von_anderen_gemappt);
        QFETCH(bool, gemappt);
        QFETCH(bool, effizient);
        QFETCH(bool, odyssey);
        QFETCH(qint64, wert);
        QFETCH(qint64, max_wert);
        zvf::f_odyssey_flag = odyssey;
        ed_body& b = koerper(1);
        b.flag_is_sun = stern;
        b.w_k = k;
        b.d_masse = masse;
        b.flag_discovered = entdeckt;
        // Two flags that are easy to swap: flag_ist_gemappt takes the column for a mapping by
        // others, flag_wurde_gemappt the one for the commander's own.
        b.flag_ist_gemappt = von_anderen_gemappt;
        b.flag_wurde_gemappt = gemappt;
        b.flag_effz_mapped = effizient;
        bewerte(1);
        QCOMPARE(b.w_wert, wert);
        QCOMPARE(b.w_max_wert, max_wert);
        QCOMPARE(b.m_fd_faktor, entdeckt ? 1.0 : 2.6);
        // The first valuation adds the whole value; the item and the group carry it.
        QCOMPARE(system().w_system_wert, wert);
        QCOMPARE(m_item->m_wert, wert);
        QCOMPARE(ucc_gruppe()->m_ges_summe, wert);
    }

    void honk_anteil_data()
    {
        QTest::addColumn<qint64>("k");
        QTest::addColumn<double>("masse");
        QTest::addColumn<bool>("erstentdeckung");
        QTest::addColumn<qint64>("honk");
        // The body is marked as discovered in each of these rows, so the factor of 2.6 can come
        // only from the system's flag_erste_entdkg: 6860 becomes 17837.
        QTest::newRow("hmc") << 9654LL << 32.0 << false << 6860LL;
        QTest::newRow("hmc erstentdeckt") << 9654LL << 32.0 << true << 17837LL;
        QTest::newRow("mindestens 500") << 300LL << 1.0 << false << 500LL;
        // The minimum is raised by the factor too: 500 * 2.6 = 1300.
        QTest::newRow("mindestens 500, erstentdeckt") << 300LL << 1.0 << true << 1300LL;
    }
    // The honk share is credited once, however often the body is valued again.
    void honk_anteil()
    {
        QFETCH(qint64, k);
        QFETCH(double, masse);
        QFETCH(bool, erstentdeckung);
        QFETCH(qint64, honk);
        system().flag_honk = true;
        system().flag_erste_entdkg = erstentdeckung;
        ed_body& b = koerper(2);
        b.w_k = k;
        b.d_masse = masse;
        b.flag_discovered = true;
        bewerte(2);
        QCOMPARE(system().w_honk_bonus, honk);
        // The mapping changes the body's value, so the next call has a difference to book; the
        // call after it has none. Neither may touch the honk bonus.
        b.flag_wurde_gemappt = true;
        bewerte(2);
        bewerte(2);
        QCOMPARE(system().w_honk_bonus, honk);
        // The honk bonus is kept apart from w_system_wert and joins it only in the item's value.
        QCOMPARE(m_item->m_wert, system().w_system_wert + honk);
    }

    // A body valued again moves the system's value by its change, both ways: a mapping above the
    // efficiency target after an efficient one lowers the body, and the sums follow.
    void neu_bewertung_schreibt_differenz_gut()
    {
        ed_body& a = koerper(0);
        a.w_k = 1000;
        a.d_masse = 1.0;
        a.flag_discovered = true;
        ed_body& b = koerper(3);
        b.w_k = 9654;
        b.d_masse = 2.0;
        b.flag_discovered = true;
        bewerte(0);
        bewerte(3);
        // The body at k = 1000 and mass 1.0 is the table's 1566 case; it stays untouched from here
        // on, so later changes of the sum come from b alone.
        const qint64 ungemappt = a.w_wert + b.w_wert;
        QCOMPARE(system().w_system_wert, ungemappt);
        b.flag_wurde_gemappt = true;
        b.flag_effz_mapped = true;
        bewerte(3);
        // Copied, because b is a reference and the next valuation overwrites w_wert.
        const qint64 effizient = b.w_wert;
        QCOMPARE(system().w_system_wert, a.w_wert + effizient);
        // Takes the efficiency away again, so the difference to book is negative. For the table's
        // mapped body that would be 5220 - 6525 = -1305.
        b.flag_effz_mapped = false;
        bewerte(3);
        QVERIFY(b.w_wert < effizient);
        QCOMPARE(system().w_system_wert, a.w_wert + b.w_wert);
        QCOMPARE(m_item->m_wert, system().w_system_wert);
        QCOMPARE(ucc_gruppe()->m_ges_summe, m_item->m_wert);
    }

    // Each call puts one index out of range: body 40, commander -1, item 5. The valuation must
    // throw instead of reading beyond a list.
    void falscher_pfad_wirft()
    {
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, Grund_funktionen::Berechne_ucc_body_wert(0, 0, 0, 40));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, Grund_funktionen::Berechne_ucc_body_wert(-1, 0, 0, 0));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, Grund_funktionen::Berechne_ucc_body_wert(0, 0, 5, 0));
    }

    // The result is one string, a short type name and k with a tab between them. An unknown type
    // leaves the name empty but still gets a k, so a caller that splits at the tab finds two
    // fields.
    void k_tabelle_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<bool>("terraformierbar");
        QTest::addColumn<bool>("stern");
        QTest::addColumn<QString>("ergebnis");
        QTest::newRow("schwarzes loch") << "SupermassiveBlackHole" << false << true << "BH\t22628";
        QTest::newRow("H") << "H" << false << true << "BH\t22628";
        // Letter case does not matter, and the terraformable flag has no effect on this star.
        QTest::newRow("neutronenstern klein") << "n" << true << true << "NS\t22628";
        QTest::newRow("weisser zwerg") << "DA7" << false << true << "DW\t14057";
        QTest::newRow("T tauri") << "TTS" << false << true << "T\t1200";
        QTest::newRow("leerer stern") << "" << false << true << "\t1200";
        QTest::newRow("wasserwelt") << "Water world" << false << false << "WW\t64831";
        QTest::newRow("wasserwelt terraformierbar") << "water world" << true << false << "WW\t181127";
        QTest::newRow("hmc terraformierbar") << "High metal content body" << true << false << "HMC\t110331";
        QTest::newRow("sg2 terraformierbar") << "Sudarsky class II gas giant" << true << false << "SG2\t100677";
        QTest::newRow("erdaehnlich") << "Earthlike body" << true << false << "EL\t181127";
        // The blank at the end is part of the name, so this falls to the default of 300.
        QTest::newRow("unbekannt") << "Rocky body " << false << false << "\t300";
        QTest::newRow("unbekannt terraformierbar") << "Hot Jupiter" << true << false << "\t93328";
    }
    void k_tabelle()
    {
        QFETCH(QString, typ);
        QFETCH(bool, terraformierbar);
        QFETCH(bool, stern);
        QFETCH(QString, ergebnis);
        QCOMPARE(Grund_funktionen::bestimme_faktor_k(typ, terraformierbar, stern), ergebnis);
    }

    void gruppensumme_neu()
    {
        m_item->m_wert = 700;
        auto zweites = std::make_shared<ed_item_kgb_cb_uc>();
        zweites->m_wert = 300;
        ucc_gruppe()->cl_items.append(zweites);
        // A wrong sum on purpose: the result must be 700 + 300 = 1000, not 1005, which shows that
        // the group is summed from zero.
        ucc_gruppe()->m_ges_summe = 5;
        Grund_funktionen::ucc_wert_eines_cmdrs_neu_berechnen(0, -1);
        QCOMPARE(ucc_gruppe()->m_ges_summe, 1000);
        Grund_funktionen::ucc_wert_eines_cmdrs_neu_berechnen(7, -1); // no such commander: nothing
        QCOMPARE(ucc_gruppe()->m_ges_summe, 1000);
    }
};

// Builds a main() with a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_koerper_wert)
#include "tst_koerper_wert.moc"

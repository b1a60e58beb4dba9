// The faction and system filters of the BGS page: the check-setter after a press on a row, the
// all boxes, the preferred-factions view with whole-name matching, and the result display
// taking its selection from the marks.

#include "bgs/bgs_filter.h"

#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "programm/module_zuruecksetzen.h"
#include "support/test_umgebung.h"

#include <QtTest>

namespace zvf = zentrale_variablen_festlegungen;
using folge = bgs_filter::folge;

namespace {

bgs_filter::liste liste(const QStringList& namen, const QList<bool>& haken) { return {namen, haken}; }

// A filter after a result display: boxes enabled, both update flags set.
bgs_filter gezeigt(const bgs_filter::liste& fraktionen, const bgs_filter::liste& systeme, bool alle_fraktionen,
                   bool alle_systeme)
{
    bgs_filter f;
    f.fraktionen = fraktionen;
    f.systeme = systeme;
    f.cb_fraktionen = alle_fraktionen;
    f.cb_sternensysteme = alle_systeme;
    f.cb_fraktionen_aktiv = f.cb_sternensysteme_aktiv = f.cb_bevorzugte_aktiv = true;
    return f;
}

// A tick with the given factions, each booked in the given systems.
ed_tick_ergebnis tick(const QStringList& fraktionen, const QStringList& systeme)
{
    ed_tick_ergebnis t;
    for (const QString& name : fraktionen) {
        auto f = std::make_shared<bgs_fraktion>();
        f->name = name;
        for (const QString& sys : systeme) {
            auto s = std::make_shared<bgs_star_system>();
            s->system_name = sys;
            s->w_ergebnisse[bgs_star_system::k_profit] = 100;
            f->c_systeme.append(s);
        }
        t.c_fraktionen.append(f);
    }
    return t;
}

}

class tst_bgs_filter : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { korvane_test::init_test_umgebung(); }
    void init()
    {
        Grund_funktionen::alle_module_zuruecksetzen();
        Textdaten::definiere_texte();
    }

    // A press on a faction row that is now unmarked, a second later.
    void check_setzer_fraktion_data()
    {
        QTest::addColumn<QString>("bevorzugt");
        QTest::addColumn<QString>("auswahl");
        QTest::addColumn<bool>("alle_box");
        QTest::addColumn<QList<bool>>("haken");
        QTest::addColumn<QString>("auswahl_danach");
        QTest::addColumn<bool>("bevorzugt_box_danach");
        // The all box is cleared without passing it on: only the pressed row lost its mark.
        QTest::newRow("bevorzugte nicht gezeigt") << "Alpha" << "" << true << QList<bool>{true, false, true} << ""
                                                  << false;
        // Both texts empty: the all box's clearing reaches every row.
        QTest::newRow("keine bevorzugten") << "" << "" << true << QList<bool>{false, false, false} << "" << false;
        // The preferred view: the name leaves the selection, and the preferred box is cleared.
        QTest::newRow("bevorzugte gezeigt") << "Alpha\tBeta\tGamma" << "Alpha\tBeta\tGamma" << false
                                            << QList<bool>{true, false, true} << "Alpha\tGamma" << false;
    }
    void check_setzer_fraktion()
    {
        QFETCH(QString, bevorzugt);
        QFETCH(QString, auswahl);
        QFETCH(bool, alle_box);
        QFETCH(QList<bool>, haken);
        QFETCH(QString, auswahl_danach);
        QFETCH(bool, bevorzugt_box_danach);
        zvf::e_gewaehlte_fraktionen = bevorzugt;
        zvf::e_akt_gew_fraktionen = auswahl;
        bgs_filter f = gezeigt(liste({"Alpha", "Beta", "Gamma"}, {true, false, true}), {}, alle_box, true);
        f.cb_bevorzugte_fraktionen_anzeigen = !auswahl.isEmpty();
        f.zelle_gedrueckt(1, 1);
        f.check_setzer();
        QCOMPARE(f.fraktionen.haken, haken);
        QVERIFY(!f.cb_fraktionen);
        QCOMPARE(zvf::e_akt_gew_fraktionen, auswahl_danach);
        QCOMPARE(f.cb_bevorzugte_fraktionen_anzeigen, bevorzugt_box_danach);
        QCOMPARE(f.lb_check_schalter, 0);
        QVERIFY(f.cb_bevorzugte_aktiv);
        QCOMPARE(f.cb_fraktionen_text(), QString("Alle Fraktionen selektieren"));
    }

    void check_setzer_system()
    {
        bgs_filter f = gezeigt({}, liste({"Oskarn", "Vorn"}, {false, true}), false, true);
        f.zelle_gedrueckt(2, 0);
        f.check_setzer();
        QCOMPARE(f.systeme.haken, (QList<bool>{false, true}));
        QVERIFY(!f.cb_sternensysteme);
    }

    void alle_systeme_data()
    {
        QTest::addColumn<bool>("wert");
        QTest::addColumn<bool>("aktiv");
        QTest::addColumn<QList<bool>>("haken");
        QTest::addColumn<int>("erwartet");
        QTest::addColumn<QString>("auswahl");
        QTest::newRow("an") << true << true << QList<bool>{true, true} << int(folge::check_setzer_starten) << "";
        QTest::newRow("aus") << false << true << QList<bool>{false, false} << int(folge::ergebnisse_leeren) << "True";
        QTest::newRow("gesperrt") << false << false << QList<bool>{true, false} << int(folge::nichts) << "True";
    }
    void alle_systeme()
    {
        QFETCH(bool, wert);
        QFETCH(bool, aktiv);
        QFETCH(QList<bool>, haken);
        QFETCH(int, erwartet);
        QFETCH(QString, auswahl);
        zvf::e_akt_gew_systeme = "True";
        bgs_filter f = gezeigt({}, liste({"Oskarn", "Vorn"}, {true, false}), false, !wert);
        f.cb_sternensysteme_aktiv = aktiv;
        f.cb_sternensysteme_aufdatierungs_flag = aktiv;
        QCOMPARE(int(f.cb_sternensysteme_geaendert(wert)), erwartet);
        QCOMPARE(f.systeme.haken, haken);
        QCOMPARE(zvf::e_akt_gew_systeme, auswahl);
        QVERIFY(f.cb_sternensysteme_aufdatierungs_flag);
    }

    // Every enabled change of the all-factions box clears the preferred box; a disabled one
    // does nothing.
    void alle_fraktionen()
    {
        bgs_filter f = gezeigt(liste({"Alpha", "Beta"}, {false, true}), {}, false, true);
        f.cb_bevorzugte_fraktionen_anzeigen = true;
        QCOMPARE(f.cb_fraktionen_geaendert(true), folge::check_setzer_starten);
        QCOMPARE(f.fraktionen.haken, (QList<bool>{true, true}));
        QVERIFY(!f.cb_bevorzugte_fraktionen_anzeigen);
        QCOMPARE(f.cb_fraktionen_text(), QString("Alle Fraktionen deselektieren"));
        f.cb_fraktionen_aktiv = false;
        QCOMPARE(f.cb_fraktionen_geaendert(false), folge::nichts);
        QCOMPARE(f.fraktionen.haken, (QList<bool>{true, true}));
    }

    // The preferred factions come first and marked, also those the tick lacks; a faction whose
    // name is only part of a preferred one is not preferred.
    void bevorzugte_ansicht()
    {
        zvf::e_gewaehlte_fraktionen = "Alpha\tBeta Union";
        bgs_filter f = gezeigt(liste({"Beta Union", "Gamma", "Beta"}, {true, true, true}), {}, true, true);
        QCOMPARE(f.cb_bevorzugte_geaendert(true), folge::neu_darstellen);
        QCOMPARE(f.fraktionen.namen, (QStringList{"Alpha", "Beta Union", "Beta", "Gamma"}));
        QCOMPARE(f.fraktionen.haken, (QList<bool>{true, true, false, false}));
        QCOMPARE(zvf::e_akt_gew_fraktionen, zvf::e_gewaehlte_fraktionen);
        QVERIFY(!f.cb_fraktionen);
        QVERIFY(f.cb_fraktionen_aktiv);

        // The result display shows the preferred factions only and keeps the view.
        const ed_tick_ergebnis t = tick({"Beta Union", "Gamma", "Beta"}, {"Oskarn"});
        const auto zeilen = f.darstellen(&t, false);
        QCOMPARE(zeilen.size(), 1);
        QCOMPARE(zeilen.at(0).fraktion, QString("Beta Union"));
        QVERIFY(f.cb_bevorzugte_fraktionen_anzeigen);

        // Leaving the view unmarks the preferred rows, not "Beta".
        f.fraktionen = liste({"Beta Union", "Gamma", "Beta"}, {true, true, true});
        QCOMPARE(f.cb_bevorzugte_geaendert(false), folge::neu_darstellen);
        QCOMPARE(f.fraktionen.haken, (QList<bool>{false, true, true}));
        QVERIFY(zvf::e_akt_gew_fraktionen.isEmpty());
    }

    // The display takes the marked rows, refills the lists from the tick and enables the boxes;
    // a list with no row marked shows nothing; a new tick shows everything.
    void darstellen_data()
    {
        QTest::addColumn<QList<bool>>("fraktions_haken");
        QTest::addColumn<bool>("neu");
        QTest::addColumn<int>("zeilen");
        QTest::addColumn<bool>("alle_box");
        QTest::newRow("eine Fraktion") << QList<bool>{true, false} << false << 2 << false;
        QTest::newRow("alle markiert") << QList<bool>{true, true} << false << 4 << true;
        QTest::newRow("keine") << QList<bool>{false, false} << false << 0 << false;
        QTest::newRow("neu") << QList<bool>{false, false} << true << 4 << true;
    }
    void darstellen()
    {
        QFETCH(QList<bool>, fraktions_haken);
        QFETCH(bool, neu);
        QFETCH(int, zeilen);
        QFETCH(bool, alle_box);
        const ed_tick_ergebnis t = tick({"Alpha", "Beta"}, {"Oskarn", "Vorn"});
        bgs_filter f = gezeigt(liste({"Alpha", "Beta"}, fraktions_haken), liste({"Oskarn", "Vorn"}, {true, true}), false, false);
        f.cb_fraktionen_aktiv = f.cb_sternensysteme_aktiv = f.cb_bevorzugte_aktiv = false;
        QCOMPARE(f.darstellen(&t, neu).size(), zeilen);
        QCOMPARE(f.cb_fraktionen, alle_box);
        QCOMPARE(f.fraktionen.namen, (QStringList{"Alpha", "Beta"}));
        QCOMPARE(f.systeme.haken, (QList<bool>{true, true}));
        QVERIFY(f.cb_fraktionen_aktiv && f.cb_sternensysteme_aktiv && f.cb_bevorzugte_aktiv);
    }
};

QTEST_GUILESS_MAIN(tst_bgs_filter)
#include "tst_bgs_filter.moc"

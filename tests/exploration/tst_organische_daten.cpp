// The commander's organic data: the names taken from an analysis line, and the filing of an
// analysis into the commander's "BIO" group (time order, once per time, the sale gate).

#include "exploration/organische_daten.h"

#include "core/aenderungs_meldungen.h"
#include "core/ed_cmdr.h"
#include "core/event_auswertung_zustand.h"
#include "programm/module_zuruecksetzen.h"
#include "support/test_umgebung.h"

#include <QSignalSpy>
#include <QtTest>

namespace ea = Event_auswertung;
using Grund_funktionen::add_bio_daten_zu_cmdr;
using Grund_funktionen::extrahiere_organic;

namespace {

// Makes an analysis that is ready for filing, with its flag, value and time set, which
// extrahiere_organic() leaves unset.
ed_item_kgb_cb_uc_ptr analyse(qint64 zeit, qint64 wert, const QString& art = QStringLiteral("$Codex_Ent_Bacterial_01_Name"))
{
    auto item = std::make_shared<ed_item_kgb_cb_uc>();
    item->e_species_gen = art;
    item->m_wert = wert;
    item->m_time = zeit;
    item->flag_bkz_gescannt = true;
    return item;
}

// Files an analysis at `zeit` as the dispatcher would (its current event time set).
void ablegen(qint64 zeit, qint64 wert, qint64 cmdr_index = 0, qint64 interne_id = -1)
{
    // The time stands both in the global and in the item; setting both alike keeps the tests
    // independent of which one the filing reads.
    ea::m_aktuelle_event_zeit = zeit;
    add_bio_daten_zu_cmdr(cmdr_index, interne_id, analyse(zeit, wert));
}

// Compares the type exactly, so it finds a group the filing made itself but not one spelled "bio".
// Returns null when there is none, which some tests expect.
ed_kgb_cb_uc_ptr bio_gruppe(qint64 cmdr_index = 0)
{
    for (const auto& g : std::as_const(ea::cl_cmdrs.at(cmdr_index)->cl_items_kgb_etc)) {
        if (g->e_typ == QStringLiteral("BIO"))
            return g;
    }
    return {};
}

// Keeps the group's own item order, so comparing the result checks the sorting as well as the
// content.
QList<qint64> zeiten(const ed_kgb_cb_uc_ptr& g)
{
    QList<qint64> z;
    for (const auto& i : std::as_const(g->cl_items))
        z.append(i->m_time);
    return z;
}

}

// The tests cover two steps that meet in one item type: reading the organic names from a journal
// line, and filing an analysis with a commander. init() sets up two commanders, the first already
// holding a group of another kind. The filing tests go through ablegen() and then look at the
// group's times, its sum and the change signal, so a wrong place, a double entry and a missing
// refresh each show up separately.
class tst_organische_daten : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { korvane_test::init_test_umgebung(); }
    void init()
    {
        Grund_funktionen::alle_module_zuruecksetzen();
        // The internal id equals the list index for both commanders, so a test that means to tell
        // them apart has to pass an index and an id that differ.
        for (qint64 id : {0, 1}) {
            auto c = std::make_shared<ed_cmdr>();
            c->w_interne_id = id;
            c->name = QStringLiteral("Cmdr %1").arg(id);
            ea::cl_cmdrs.append(c);
        }
        // A group of another kind stands before the organic one.
        auto kgb = std::make_shared<ed_kgb_cb_uc>();
        kgb->e_typ = QStringLiteral("KGB");
        ea::cl_cmdrs.first()->cl_items_kgb_etc.append(kgb);
    }

    void namen_aus_der_zeile_data()
    {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<QStringList>("felder"); // genus code, genus name, species code, species name
        const QString kopf = QStringLiteral("{ timestamp:2023-04-10T19:42:07Z, event:ScanOrganic, ScanType:Analyse, ");
        // The codes end before their semicolon and the display names before the comma. The later
        // fields of the line, such as Variant, leave the four results alone.
        QTest::newRow("vollständig")
            << kopf + QStringLiteral("Genus:$Codex_Ent_Bacterial_Genus_Name;, Genus_Localised:Bacterium, "
                                     "Species:$Codex_Ent_Bacterial_01_Name;, Species_Localised:Bacterium Aurasus, "
                                     "Variant:$Codex_Ent_Bacterial_01_F_Name;, SystemAddress:1, Body:4 }")
            << QStringList{"$Codex_Ent_Bacterial_Genus_Name", "Bacterium", "$Codex_Ent_Bacterial_01_Name",
                           "Bacterium Aurasus"};
        // A field that is missing gives an empty string, and the three others are still read.
        QTest::newRow("ohne Species_Localised")
            << kopf + QStringLiteral("Genus:$G;, Genus_Localised:Stratum, Species:$S;, Body:4 }")
            << QStringList{"$G", "Stratum", "$S", ""};
        // With no comma after the last name the text runs to the end of the line, so the closing
        // brace belongs to the expected result.
        QTest::newRow("Anzeigename am Zeilenende behält die Klammer")
            << kopf + QStringLiteral("Genus:$G;, Genus_Localised:Stratum, Species:$S;, Species_Localised:Stratum Tectonicas }")
            << QStringList{"$G", "Stratum", "$S", "Stratum Tectonicas }"};
        // Line breaks inside a name are removed and blanks around it trimmed, so the text up to
        // the comma becomes "Frumida". The comma always ends a name, which is why "A, B" yields
        // "A".
        QTest::newRow("Komma im Namen, Leerraum und Zeilenumbrüche")
            << kopf + QStringLiteral("Genus:  $G;, Genus_Localised:  Fru\r\nmida , x, Species:$S;, Species_Localised:A, B }")
            << QStringList{"$G", "Frumida", "$S", "A"};
        // Each field is searched for on its own, so the overlong genus code does not disturb the
        // other three.
        QTest::newRow("Genus ohne Semikolon läuft bis zum nächsten")
            << kopf + QStringLiteral("Genus:$G, Genus_Localised:Osseus, Species:$S;, Species_Localised:Osseus X }")
            << QStringList{"$G, Genus_Localised:Osseus, Species:$S", "Osseus", "$S", "Osseus X }"};
    }
    void namen_aus_der_zeile()
    {
        QFETCH(QString, zeile);
        QFETCH(QStringList, felder);
        const auto item = extrahiere_organic(zeile);
        // The inner parentheses are needed: the preprocessor would otherwise split the macro's
        // arguments at the commas in the braces.
        QCOMPARE((QStringList{item->e_genus_gen, item->e_genus_local, item->e_species_gen, item->e_species_local}),
                 felder);
        QCOMPARE(item->m_wert, 0);
        QCOMPARE(item->m_time, 0);
        QVERIFY(!item->flag_bkz_gescannt);
    }

    void erste_analyse_legt_die_gruppe_an()
    {
        QSignalSpy gutscheine(&aenderungs_meldungen::missionen(), &missions_meldungen::gutscheine_geaendert);
        // Times are whole numbers of the form year, month, day, hour, minute, second, so 19:42:07
        // on 10 April 2023 is 20230410194207. Comparing the numbers compares the times, but their
        // difference is no count of seconds.
        ablegen(20230410194207, 1658500);
        const auto& gruppen = ea::cl_cmdrs.first()->cl_items_kgb_etc;
        // The group of the other kind from init() plus the new one, which is appended at the end.
        QCOMPARE(gruppen.size(), 2);
        const auto g = gruppen.last();
        QCOMPARE(g->e_typ, QStringLiteral("BIO"));
        QCOMPARE(g->w_fraktion_id, -1);
        QCOMPARE(g->m_fid, -1);
        // Zero means no sale so far, so the sale gate lets the first analysis through.
        QCOMPARE(g->m_letztes_abgabe_datum, 0);
        QCOMPARE(zeiten(g), QList<qint64>{20230410194207});
        QCOMPARE(g->m_ges_summe, 1658500);
        QCOMPARE(gutscheine.size(), 1);
    }

    // Time order, once per event time whatever the species, and a replay refreshes the views.
    void reihenfolge_und_wiederholung()
    {
        QSignalSpy gutscheine(&aenderungs_meldungen::missionen(), &missions_meldungen::gutscheine_geaendert);
        ablegen(20230410120000, 100);
        ablegen(20230410140000, 300);
        // Belongs between two items already filed, and the next call goes before the first, so
        // both kinds of insertion are covered besides appending.
        ablegen(20230410130000, 200);
        ablegen(20230410090000, 50);
        const auto g = bio_gruppe();
        QCOMPARE(zeiten(g), (QList<qint64>{20230410090000, 20230410120000, 20230410130000, 20230410140000}));
        QCOMPARE(g->m_ges_summe, 650);

        ea::m_aktuelle_event_zeit = 20230410130000;
        // Same time but another species and value: the time alone decides, so the count stays at 4
        // and the sum at 650. The signal is still sent, the fifth after four filings.
        add_bio_daten_zu_cmdr(0, -1, analyse(20230410130000, 9999, QStringLiteral("$Codex_Ent_Anderes_Name")));
        QCOMPARE(g->cl_items.size(), 4);
        QCOMPARE(g->m_ges_summe, 650);
        QCOMPARE(gutscheine.size(), 5);
    }

    // Analyses at or before the last sale are not filed again; one a second later is.
    void verkaufs_sperre_data()
    {
        QTest::addColumn<qint64>("zeit");
        QTest::addColumn<bool>("abgelegt");
        QTest::newRow("vor dem Verkauf") << qint64(20230410115959) << false;
        // The gate includes the moment of the sale itself, so an equal time counts as sold.
        QTest::newRow("zur Zeit des Verkaufs") << qint64(20230410120000) << false;
        QTest::newRow("eine Sekunde danach") << qint64(20230410120001) << true;
    }
    void verkaufs_sperre()
    {
        QFETCH(qint64, zeit);
        QFETCH(bool, abgelegt);
        auto g = std::make_shared<ed_kgb_cb_uc>();
        // Small letters on purpose: if the filing compared the type exactly, it would add a third
        // group.
        g->e_typ = QStringLiteral("bio");
        g->m_letztes_abgabe_datum = 20230410120000;
        ea::cl_cmdrs.first()->cl_items_kgb_etc.append(g);
        ablegen(zeit, 1000);
        QCOMPARE(ea::cl_cmdrs.first()->cl_items_kgb_etc.size(), 2); // the group of another case is used
        QCOMPARE(g->cl_items.size(), abgelegt ? 1 : 0);
        QCOMPARE(g->m_ges_summe, abgelegt ? 1000 : 0);
    }

    void ohne_zeit_wird_nichts_abgelegt()
    {
        // The group is still created at time 0; just the item is refused, so the sum stays 0.
        ablegen(0, 1000);
        const auto g = bio_gruppe();
        QVERIFY(g);
        QVERIFY(g->cl_items.isEmpty());
        QCOMPARE(g->m_ges_summe, 0);
    }

    void befehlshaber_nach_interner_id()
    {
        // Index 0 and id 1 name different commanders, and the id wins. With the default id of -1
        // the index decides.
        ablegen(20230410120000, 1000, 0, 1);
        QVERIFY(!bio_gruppe(0));
        QCOMPARE(bio_gruppe(1)->m_ges_summe, 1000);
    }

    void unbekannter_befehlshaber_ist_ein_fehler_data()
    {
        QTest::addColumn<qint64>("index");
        QTest::addColumn<qint64>("interne_id");
        QTest::newRow("kein Kommandant") << qint64(-1) << qint64(-1);
        QTest::newRow("Index zu groß") << qint64(2) << qint64(-1);
        // The index is valid here, yet an unknown id must throw and not fall back to commander 0.
        QTest::newRow("unbekannte interne Id") << qint64(0) << qint64(7);
    }
    void unbekannter_befehlshaber_ist_ein_fehler()
    {
        QFETCH(qint64, index);
        QFETCH(qint64, interne_id);
        ea::m_aktuelle_event_zeit = 20230410120000;
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, add_bio_daten_zu_cmdr(index, interne_id, analyse(20230410120000, 1)));
        // The failed call must leave no trace: the first commander keeps the one group from
        // init(), the second still has none.
        QCOMPARE(ea::cl_cmdrs.at(0)->cl_items_kgb_etc.size(), 1);
        QVERIFY(ea::cl_cmdrs.at(1)->cl_items_kgb_etc.isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_organische_daten)
#include "tst_organische_daten.moc"

/*
 * Drives the loading code for missions, commanders and projects and checks where each record ends
 * up. The first tests hand single objects straight to mission_einordnen and cdr_einordnen, while
 * the later ones pass whole record texts through import_aller_daten and look at the lists it
 * filled. Much of the state involved is global, so each test calls sauberer_start before it
 * touches anything. Tests that register their own readers or load steps also hold a
 * register_sicherung, declared ahead of the first registration.
 */
#include "core/aenderungs_meldungen.h"
#include "core/ed_cmdr.h"
#include "core/ed_kolonisierung.h"
#include "core/ed_kgb_cb_uc.h"
#include "core/ed_mission.h"
#include "core/gel_item.h"
#include "journal/event_auswertung.h"
#include "store/cmdr_saetze.h"
#include "store/speicher_intern.h"
#include "speicher_test_hilfe.h"

#include <QSignalSpy>
#include <QtTest>

using namespace korvane_test;
using namespace speicher_test;

namespace {

// Fills in just the name, the account id and the internal number, the three values the tests vary;
// the rest of the commander keeps its defaults.
std::shared_ptr<ed_cmdr> cmdr(const QString& name, const QString& fid, qint64 id)
{
    auto c = std::make_shared<ed_cmdr>();
    c->name = name;
    c->e_fid = fid;
    c->w_interne_id = id;
    return c;
}

}

// What happens to a commander, a mission or a project once its record was read.
class tst_saetze_beim_laden : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { init_test_umgebung(); }

    // Dates are decimal numbers of the form yyyyMMddHHmmss, so a plain comparison orders them by
    // time. The row names count from 8 March 2025: three days back is 5 March, ten days back is 26
    // February, and the seven-day limit is 1 March.
    void missionen_im_sieben_tage_fenster_data()
    {
        QTest::addColumn<qint64>("ablauf");
        QTest::addColumn<qint64>("abgabe");
        QTest::addColumn<int>("ziel"); // 0 dropped, 1 open, 2 booked again
        // The limit is 20250301000000.
        QTest::newRow("abgelaufen, nie abgegeben") << qint64(20250222000000) << qint64(0) << 0;
        // A delivery inside the window rescues a mission whose expiry lies before the limit.
        QTest::newRow("abgelaufen, vor drei Tagen abgegeben") << qint64(20250222000000) << qint64(20250305000000) << 2;
        QTest::newRow("laeuft noch, offen") << qint64(20250320000000) << qint64(0) << 1;
        // The limit itself still counts as inside: an expiry equal to it stays open, while
        // 20250228235959, one second less, is dropped.
        QTest::newRow("Ablauf genau an der Grenze") << qint64(20250301000000) << qint64(0) << 1;
        QTest::newRow("Ablauf eine Sekunde davor") << qint64(20250228235959) << qint64(0) << 0;
        QTest::newRow("Abgabe genau an der Grenze") << qint64(20250222000000) << qint64(20250301000000) << 2;
        // The delivery lies before the limit, but the expiry after it keeps the mission. Having a
        // delivery time at all makes it a finished mission, not an open one.
        QTest::newRow("vor zehn Tagen abgegeben, laeuft noch") << qint64(20250320000000) << qint64(20250226000000) << 2;
    }
    void missionen_im_sieben_tage_fenster()
    {
        QFETCH(qint64, ablauf);
        QFETCH(qint64, abgabe);
        QFETCH(int, ziel);
        TestOrdner o;
        sauberer_start(o);
        auto m = std::make_shared<ed_mission>();
        m->id = 4711;
        m->m_ablauf_datum = ablauf;
        m->m_abgabe_zeit = abgabe;
        QList<ed_mission_ptr> aktive;
        // The result only says whether the mission was kept, so targets 1 and 2 both give true;
        // the two lists below tell them apart. Open missions go into the caller's list, finished
        // ones into a global list that has to be empty at the start of each row for these sizes to
        // hold.
        QCOMPARE(dea::mission_einordnen(m, aktive), ziel != 0);
        QCOMPARE(aktive.size(), ziel == 1 ? 1 : 0);
        QCOMPARE(dea::cl_geladene_beendete_missionen.size(), ziel == 2 ? 1 : 0);
    }

    void geloeschte_mission_zeigt_auf_die_geladene()
    {
        TestOrdner o;
        sauberer_start(o);
        // The deleted item knows its mission by number only. Sorting in the loaded mission with
        // the same number 4711 must set the pointer, and the later comparison asks for the very
        // same object, not an equal copy.
        auto item = std::make_shared<gel_item>();
        item->id = 4711;
        item->w_typ = gel_item::k_mission;
        zvf::cl_gel_items = {item};
        auto m = std::make_shared<ed_mission>();
        m->id = 4711;
        m->m_ablauf_datum = 20250320000000;
        QList<ed_mission_ptr> aktive;
        QVERIFY(dea::mission_einordnen(m, aktive));
        QCOMPARE(item->mission, m);
        QCOMPARE(aktive.size(), 1);
    }

    void befehlshaber_wiedererkennen()
    {
        TestOrdner o;
        sauberer_start(o);
        QList<std::shared_ptr<ed_cmdr>> cmdrs;
        dea::lese_zustand z;
        // Any value other than -1 serves here, so that the reset done by a commander record
        // becomes visible.
        z.gutschein_gruppe = 4;
        QCOMPARE(dea::cdr_einordnen(cmdrs, cmdr(QStringLiteral("Eins"), QStringLiteral("F100"), 1), z), 0);
        QCOMPARE(z.gutschein_gruppe, qint64(-1));
        // Same account id in other letter case, then another id with the same name: the same one.
        QCOMPARE(dea::cdr_einordnen(cmdrs, cmdr(QStringLiteral("Anders"), QStringLiteral("f100"), 7), z), 0);
        // The reading state takes the number of the record just read, 7, although the matched
        // commander was first stored with 1.
        QCOMPARE(z.cmdr_id, qint64(7));
        QCOMPARE(dea::cdr_einordnen(cmdrs, cmdr(QStringLiteral("EINS"), QStringLiteral("F999"), 8), z), 0);
        // Neither the account id nor the name is known, so this one is appended and gets index 1.
        QCOMPARE(dea::cdr_einordnen(cmdrs, cmdr(QStringLiteral("Zwei"), QStringLiteral("F200"), 2), z), 1);
        QCOMPARE(cmdrs.size(), 2);
        // A match by account id leaves the stored name alone: "Anders" did not replace "Eins".
        QCOMPARE(cmdrs.at(0)->name, QStringLiteral("Eins"));
        QVERIFY(!zvf::flag_debug_build);
    }

    void entwickler_konto()
    {
        TestOrdner o;
        sauberer_start(o);
        QList<std::shared_ptr<ed_cmdr>> cmdrs;
        dea::lese_zustand z;
        dea::cdr_einordnen(cmdrs, cmdr(QStringLiteral("Leer"), QString(), 1), z);
        QVERIFY(!zvf::flag_debug_build);
        int eingeschaltet = 0;
        dea::register_sicherung sicherung;
        // The step counts its calls through a reference to the local counter, to show that it runs
        // exactly once.
        dea::lade_schritt_eintragen(dea::lade_moment::entwickler_konto, [&] { ++eingeschaltet; });
        // Must be set before the commander is sorted in, since the comparison happens during that
        // call; "F42" against "f42" shows that letter case is ignored.
        zvf::e_entwickler_fid = QStringLiteral("F42");
        dea::cdr_einordnen(cmdrs, cmdr(QStringLiteral("Dev"), QStringLiteral("f42"), 2), z);
        QVERIFY(zvf::flag_debug_build);
        QVERIFY(zvf::flag_eigener_cmdr);
        QCOMPARE(eingeschaltet, 1);
    }

    void befehlshaber_saetze()
    {
        TestOrdner o;
        sauberer_start(o);
        Event_auswertung::setze_zustand_zurueck();
        dea::register_sicherung sicherung;
        // Stand-ins for the commander store: a commander from "CDR", a voucher group from "CKC".
        const auto befehlshaber = dea::daten_block::befehlshaber;
        dea::satz_leser_eintragen(QStringLiteral("CDR"), befehlshaber,
                                  [](const QString&, const QString& rest, const QString&, dea::lese_zustand& z) {
                                      const QStringList f = rest.split(QLatin1Char('\t'));
                                      dea::cdr_einordnen(Event_auswertung::cl_cmdrs,
                                                         cmdr(f.value(1), f.value(2), f.value(0).toLongLong()), z);
                                  });
        dea::satz_leser_eintragen(QStringLiteral("CKC"), befehlshaber,
                                  [](const QString&, const QString&, const QString&, dea::lese_zustand& z) {
                                      auto& gruppen = Event_auswertung::cl_cmdrs.at(z.cmdr_index)->cl_items_kgb_etc;
                                      gruppen.append(std::make_shared<ed_kgb_cb_uc>());
                                      // Points at the group just appended, so that the "KUC" lines
                                      // after it land there.
                                      z.gutschein_gruppe = gruppen.size() - 1;
                                  });
        dea::befehlshaber_suche_eintragen({.nach_nummer =
                                               [](qint64 id) {
                                                   for (qsizetype i = 0; i < Event_auswertung::cl_cmdrs.size(); ++i) {
                                                       if (Event_auswertung::cl_cmdrs.at(i)->w_interne_id == id)
                                                           return qint64(i);
                                                   }
                                                   return qint64(-1);
                                               },
                                           .nach_name = [](const QString&) { return qint64(-1); }});
        dea::cmdr_saetze_anbinden();
        // Of the four "KUC" lines two are stored. The first comes before any voucher group exists,
        // and the last follows a record of commander 9, whom the search does not find. The "CST:3"
        // line after that still reaches commander 3.
        dea::import_aller_daten(QStringLiteral("CDR:3\tEins\tF1\r\n"
                                               "KUC:TME:1\r\n"
                                               "CPS:3\tLave\tSol\r\n"
                                               "CLT:3\t20250305120000\r\n"
                                               "CKC:3\r\n"
                                               "KUC:TME:20250305120000\tVAL:5\tBUN:Planet:A 1\tFLG:1\r\n"
                                               "KUC:\r\n"
                                               "CST:9\tfremd\r\n"
                                               "KUC:TME:2\r\n"
                                               "CST:3\tStatistik"));
        QCOMPARE(Event_auswertung::cl_cmdrs.size(), 1);
        const ed_cmdr& c = *Event_auswertung::cl_cmdrs.at(0);
        QCOMPARE(c.e_position, QStringLiteral("Lave"));
        QCOMPARE(c.e_fc_pos, QStringLiteral("Sol"));
        QCOMPARE(c.m_lst_upd_time, qint64(20250305120000));
        QCOMPARE(c.e_statistic, QStringLiteral("Statistik"));
        QCOMPARE(c.cl_items_kgb_etc.size(), 1);
        const auto& items = c.cl_items_kgb_etc.at(0)->cl_items;
        QCOMPARE(items.size(), 2);
        QCOMPARE(items.at(0)->m_time, qint64(20250305120000));
        QCOMPARE(items.at(0)->m_wert, qint64(5));
        // The value holds a colon of its own, so only the first one may separate it from its key.
        QCOMPARE(items.at(0)->e_body, QStringLiteral("Planet:A 1"));
        // An empty "KUC:" line still makes an item, with the value 0.
        QCOMPARE(items.at(1)->m_wert, qint64(0));

        // A commander record without its field is skipped with its line named, and kept.
        QSignalSpy fehler(&aenderungs_meldungen::spiel_zustand(),
                          &spiel_zustand_meldungen::fehler_zeile);
        dea::import_aller_daten(QStringLiteral("CDR:3\tEins\tF1\r\nCPS:3\tnur"));
        // The spy was created after the first import, so the count covers the second one alone.
        QCOMPARE(fehler.size(), 1);
        QVERIFY(fehler.at(0).at(0).toString().contains(QStringLiteral("Zeile 2")));
        QCOMPARE(dea::cl_unbekannte_zeilen, QStringList{QStringLiteral("CPS:3\tnur")});
        Event_auswertung::setze_zustand_zurueck();
    }

    // Projects stand in the order of their records, with or without goods still needed.
    void projekte_reihenfolge()
    {
        TestOrdner o;
        sauberer_start(o);
        // The import fills this local list through the registered reader, so it has to outlive the
        // import call.
        QList<std::shared_ptr<ed_aktive_kolonisierungen>> liste;
        dea::kolonisation_saetze_anbinden(liste);
        // Three records of the same "F1" stay three projects. "fertig" has no goods field and
        // still keeps its first place; sorting by name or by open need would move it.
        dea::import_aller_daten(QStringLiteral("AKD:F1\t1:fertig\r\nAKD:F1\t1:A\t6:steel:5\r\n"
                                               "AKD:F1\t1:B\t6:gold:1"));
        QStringList namen;
        for (const auto& p : liste)
            namen << p->e_system_name;
        QCOMPARE(namen, (QStringList{QStringLiteral("fertig"), QStringLiteral("A"), QStringLiteral("B")}));
    }
};

QTEST_GUILESS_MAIN(tst_saetze_beim_laden)
#include "tst_saetze_beim_laden.moc"

// Vouchers, bonds and combat zones through the journal dispatcher with the program's wiring:
// lines read again count once while two lines of one second both count, the hand-in of a
// faction the journal does not name, the zone level table, and how a zone ends.

#include "bgs/gutscheine.h"
#include "bgs/kampfzonen.h"
#include "core/basiczusatzfunktionen.h"
#include "core/aenderungs_meldungen.h"
#include "core/ed_cmdr.h"
#include "core/ed_kgb_cb_uc.h"
#include "core/ed_mission.h"
#include "core/fraktions_tabelle.h"
#include "core/pseudo_mission_id.h"
#include "journal/journal_test_hilfe.h"
#include "support/ereignis_test_hilfe.h"
#include "support/test_umgebung.h"

#include <QtTest>

namespace ea = Event_auswertung;
namespace gf = Grund_funktionen;
using korvane_test::ereignis_aus_zeile;

namespace {

// Builds one journal line without quotes. The date is fixed to 2025-03-14, so a caller passes the
// clock time alone, and 12:05:00 shows up in the checks as 20250314120500. The three-argument
// arg() fills its places in one pass, so a percent sign inside rest is not expanded again.
QString zeile(const QString& zeit, const QString& event, const QString& rest)
{
    return QStringLiteral("{ timestamp:2025-03-14T%1Z, event:%2, %3 }").arg(zeit, event, rest);
}

// One faction makes up the whole bounty, so the same amount fills Reward and TotalReward. The
// chained arg() calls depend on order: the first puts the faction into %1, the second the amount
// into both %2.
QString kopfgeld(const QString& zeit, const QString& fraktion, int betrag)
{
    return zeile(zeit, QStringLiteral("Bounty"),
                 QStringLiteral("Rewards:[ { Faction:%1, Reward:%2 } ], Target:krait, TotalReward:%2, "
                                "VictimFaction:Pirates").arg(fraktion).arg(betrag));
}

// fuer becomes the faction that pays the bond and gegen the one fought. The two-argument arg()
// takes %1 and %2 in one pass and leaves %3 for the amount, which is why the amount may stand
// first in the text.
QString bond(const QString& zeit, const QString& fuer, const QString& gegen, int betrag)
{
    return zeile(zeit, QStringLiteral("FactionKillBond"),
                 QStringLiteral("Reward:%3, AwardingFaction:%1, VictimFaction:%2").arg(fuer, gegen).arg(betrag));
}

// The system name also names its faction: a jump to Alpha brings "Alpha Partei", the same faction
// the bonds in the zone tests are earned for.
QString sprung(const QString& zeit, const QString& system, int adresse)
{
    return zeile(zeit, QStringLiteral("FSDJump"),
                 QStringLiteral("StarSystem:%1, SystemAddress:%2, StarPos:[1,2,3], Population:10, "
                                "Factions:[ { Name:%1 Partei, FactionState:None } ], SystemFaction:{ Name:%1 Partei }")
                     .arg(system)
                     .arg(adresse));
}

// Finds the current commander's first group with this type and faction number. The pointer refers
// to the live group, so a test that keeps it sees later bookings and hand-ins without looking it
// up again. It needs a current commander, which init() sets up.
ed_kgb_cb_uc_ptr gruppe(const QString& typ, const QString& fraktion)
{
    const qint64 nr = Suchen::Fraktions_nr_ermitteln(fraktion);
    for (const auto& g : std::as_const(ea::aktueller_cmdr()->cl_items_kgb_etc)) {
        if (g && g->e_typ == typ && g->w_fraktion_id == nr)
            return g;
    }
    // No such group. Callers that dereference the result at once rely on a voucher having been
    // booked before.
    return nullptr;
}

// The ids keep the order in which the missions ended, so one comparison with a list checks number,
// order and identity together.
QList<qint64> beendete_ids()
{
    QList<qint64> ids;
    for (const auto& m : std::as_const(ea::c_beendete_missionen))
        ids.append(m->id);
    return ids;
}

}

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. The program state under test is global, so the tests depend on init() and
// not on each other's order.
class tst_gutscheine : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { korvane_test::init_test_umgebung(); }
    // Runs before every test and again before every data row. After the reset it puts in one new
    // commander as the current one. Vouchers are kept in that commander's list, so each row starts
    // without groups.
    void init()
    {
        journal_test::sauberer_zustand();
        ea::cl_cmdrs = {std::make_shared<ed_cmdr>()};
        ea::w_aktueller_cmdr_index = 0;
        ea::e_aktueller_cmdr = QStringLiteral("Tester");
        ea::w_aktuelle_interne_cmdr_id = 0;
    }

    void wiedergelesene_zeilen_zaehlen_einmal();
    void kopfgeld_felder_data();
    void kopfgeld_felder();
    void handler_nur_aus_dem_ereignis();
    void abgabe_ohne_fraktion_data();
    void abgabe_ohne_fraktion();
    void abgabe_ohne_fraktion_am_64_bit_rand_data();
    void abgabe_ohne_fraktion_am_64_bit_rand();
    void aeltere_abgabe_laesst_neue_gruppe_data();
    void aeltere_abgabe_laesst_neue_gruppe();
    void kampfzonen_stufe_data();
    void kampfzonen_stufe();
    void sprung_beendet_die_zone_im_alten_system();
    void tod_verwirft_die_zone();
};

// The line number is what tells a repeated line from a second voucher. The same text with the same
// number is a re-read and must not count, while two bounties of one second with the numbers 100
// and 101 are two vouchers.
void tst_gutscheine::wiedergelesene_zeilen_zaehlen_einmal()
{
    const QList<QString> zeilen{
        kopfgeld(QStringLiteral("12:00:00"), QStringLiteral("Alpha Partei"), 500),
        // a second kill in the same second: its own line, its own voucher
        kopfgeld(QStringLiteral("12:00:00"), QStringLiteral("Alpha Partei"), 300),
        bond(QStringLiteral("12:01:00"), QStringLiteral("Alpha Partei"), QStringLiteral("Alpha Union"), 1000),
        bond(QStringLiteral("12:01:00"), QStringLiteral("Alpha Partei"), QStringLiteral("Alpha Union"), 2000),
        // bounties and bonds of two factions handed in within one second
        zeile(QStringLiteral("12:05:00"), QStringLiteral("RedeemVoucher"),
              QStringLiteral("Type:bounty, Amount:800, Factions:[ { Faction:Alpha Partei, Amount:800 } ]")),
        zeile(QStringLiteral("12:05:00"), QStringLiteral("RedeemVoucher"),
              QStringLiteral("Type:CombatBond, Amount:3000, Faction:Alpha Partei")),
        zeile(QStringLiteral("12:05:00"), QStringLiteral("RedeemVoucher"),
              QStringLiteral("Type:CombatBond, Amount:50, Faction:Alpha Union")),
    };
    // Only the four voucher lines are fed here. The hand-ins wait until the totals have been
    // checked, because they would empty the groups.
    for (qsizetype i = 0; i < 4; ++i) {
        ea::event_auswertung(zeilen.at(i), 100 + i);
        ea::event_auswertung(zeilen.at(i), 100 + i); // read again at once
    }
    // 500 + 300 = 800 although each line was fed twice; the bonds give 1000 + 2000 = 3000 in the
    // same way.
    QCOMPARE(gruppe(ed_kgb_cb_uc::k_kopfgeld, QStringLiteral("Alpha Partei"))->m_ges_summe, qint64(800));
    QCOMPARE(gruppe(ed_kgb_cb_uc::k_kopfgeld, QStringLiteral("Alpha Partei"))->cl_items.size(), 2);
    QCOMPARE(gruppe(ed_kgb_cb_uc::k_kampfbonds, QStringLiteral("Alpha Partei"))->m_ges_summe, qint64(3000));

    // Two full replays, now with the hand-ins. In the second pass the vouchers come again after
    // their groups were emptied at 12:05:00. Being older than that hand-in, they must not fill the
    // groups again, or the totals checked below would not be 0.
    for (int durchgang = 0; durchgang < 2; ++durchgang) {
        for (qsizetype i = 0; i < zeilen.size(); ++i)
            ea::event_auswertung(zeilen.at(i), 100 + i);
    }
    // The hand-ins are entries 4 to 6 of the list, so they carry the line numbers 104 to 106. All
    // three share one second, and the line number alone keeps their ids apart. Three ids after two
    // passes show that a replay adds no second record.
    const qint64 zeit = 20250314120500;
    QCOMPARE(beendete_ids(), (QList<qint64>{pseudo_mission_id(zeit, 104), pseudo_mission_id(zeit, 105),
                                            pseudo_mission_id(zeit, 106)}));
    QCOMPARE(ea::c_beendete_missionen.at(0)->missions_typ, missions_typ_code::kopfgeld);
    QCOMPARE(ea::c_beendete_missionen.at(0)->m_bezahlung, qint64(800));
    QCOMPARE(ea::c_beendete_missionen.at(1)->missions_typ, missions_typ_code::kampfbonds);
    // No bond was ever earned for Alpha Union here, it was only the faction fought. Its hand-in
    // over 50 is still booked as a finished mission of its own.
    QCOMPARE(ea::c_beendete_missionen.at(2)->quell_fraktion, QStringLiteral("Alpha Union"));
    // An emptied group stays in the commander's list with total 0 and remembers the hand-in time.
    // That is why gruppe() still finds it here.
    for (const QString& typ : {ed_kgb_cb_uc::k_kopfgeld, ed_kgb_cb_uc::k_kampfbonds}) {
        const auto g = gruppe(typ, QStringLiteral("Alpha Partei"));
        QCOMPARE(g->m_ges_summe, qint64(0));
        QVERIFY(g->cl_items.isEmpty());
        QCOMPARE(g->m_letztes_abgabe_datum, zeit);
    }
}

// The voucher handlers work from the event they are given alone: the dispatcher's record holds
// another event, yet vouchers, the zone and the hand-in take time and line from their own events.
void tst_gutscheine::kopfgeld_felder_data()
{
    // A row holds only the part of the line after the event name. The expected values are no
    // columns, because the test works them out from the same line with the field split.
    QTest::addColumn<QString>("rest");
    QTest::newRow("zwei fraktionen")
        << QStringLiteral("Rewards:[ { Faction:Alpha Partei, Reward:500 }, { Faction:Beta Union, Reward:70 } ], Target:krait, "
                          "TotalReward:570, VictimFaction:Pirates");
    // The breaks fall inside a name, an amount, the keyword Faction and the target, so the handler
    // has to treat each of these places as the field split does.
    QTest::newRow("zeilenenden im feld")
        << QStringLiteral("Rewards:[ { Faction:Alpha\r Partei, Reward:5\n00 }, { Fac\rtion:Beta Union, Reward:70 }\r\n ], "
                          "Target:kr\rait, TotalReward:570");
    QTest::newRow("gross und klein") << QStringLiteral("REWARDS:[ { FACTION:Alpha Partei, REWARD:9 } ], TARGET:Anaconda");
    // Target and closing bracket are missing; what follows the last entry is only the brace that
    // zeile() adds.
    QTest::newRow("ohne ziel und ende") << QStringLiteral("Rewards:[ { Faction:Alpha Partei, Reward:12 }");
    // The field split takes what stands between the first and the second "Rewards:" and cuts it at
    // the first "]". This leaves Alpha Partei with 3 as the entry to expect, not the one from the
    // second list.
    QTest::newRow("zweimal belohnungen")
        << QStringLiteral("Rewards:[ { Faction:Alpha Partei, Reward:3 } ], Target:x, Rewards:[ { Faction:Beta Union, Reward:4 } ]");
}

// A bounty's fields (its factions, each one's reward, the target) are those the nested field
// split of the line gives, for odd lines too: line ends inside, other letter case, no end.
void tst_gutscheine::kopfgeld_felder()
{
    QFETCH(QString, rest);
    const QString z = zeile(QStringLiteral("12:00:00"), QStringLiteral("Bounty"), rest);
    namespace bzf = Basiczusatzfunktionen;
    // One shape for both sides: the values expected from the line and the values booked by the
    // handler.
    struct erwartet {
        qint64 fraktion;
        qint64 wert;
        QString ziel;
    };
    QList<erwartet> erwartete;
    const QString ziel = bzf::mynthfield(bzf::mynthfield(z, "Target:", 2), ",", 1).trimmed();
    // The text before the first "Faction:" is no entry and is dropped. Keeping empty parts matters
    // for that step: the split then returns at least one element, so removeFirst() has something
    // to remove even when the list is empty.
    QStringList eintraege = bzf::mynthfield(bzf::mynthfield(z, "Rewards:", 2), "]", 1)
                                .split(QStringLiteral("Faction:"), Qt::KeepEmptyParts, Qt::CaseInsensitive);
    eintraege.removeFirst();
    // From "Alpha Partei, Reward:500 }, { " the name is the text up to the first comma and the
    // amount the text between "Reward:" and "}". All entries of a line share its one target.
    for (const QString& eintrag : std::as_const(eintraege))
        erwartete.append({Suchen::Fraktions_nr_ermitteln(bzf::mynthfield(eintrag, ",", 1).trimmed()),
                          gf::gutschein_betrag(bzf::mynthfield(bzf::mynthfield(eintrag, "Reward:", 2), "}", 1)), ziel});
    // Without this check a row that yields no entries would pass by comparing nothing with
    // nothing.
    QVERIFY(!erwartete.isEmpty());

    ea::event_bounty(ereignis_aus_zeile(z, 5));
    // Collects the vouchers group by group. The comparison below goes by position, so it expects
    // the groups in the order in which the line names their factions.
    QList<erwartet> gebucht;
    for (const auto& g : std::as_const(ea::aktueller_cmdr()->cl_items_kgb_etc)) {
        for (const auto& item : std::as_const(g->cl_items))
            gebucht.append({g->w_fraktion_id, item->m_wert, item->e_body});
    }
    // A failed QCOMPARE leaves the test, so the index loop below runs only when both lists have
    // the same length.
    QCOMPARE(gebucht.size(), erwartete.size());
    for (qsizetype i = 0; i < gebucht.size(); ++i) {
        QCOMPARE(gebucht.at(i).fraktion, erwartete.at(i).fraktion);
        QCOMPARE(gebucht.at(i).wert, erwartete.at(i).wert);
        QCOMPARE(gebucht.at(i).ziel, erwartete.at(i).ziel);
    }
}

// The handlers are called directly, each with its own line number. A foreign event is put into the
// dispatcher first, so a handler that read time or line from there would fail the checks on
// m_time, w_zeile and the ids.
void tst_gutscheine::handler_nur_aus_dem_ereignis()
{
    korvane_test::anderes_ereignis_im_dispatcher();
    ea::event_bounty(ereignis_aus_zeile(kopfgeld(QStringLiteral("12:00:00"), QStringLiteral("Alpha Partei"), 500), 20));
    ea::event_bounty(ereignis_aus_zeile(kopfgeld(QStringLiteral("12:00:00"), QStringLiteral("Alpha Partei"), 300), 21));
    ea::event_factionKillBound(ereignis_aus_zeile(
        bond(QStringLiteral("12:01:00"), QStringLiteral("Alpha Partei"), QStringLiteral("Alpha Union"), 1000), 22));

    const auto kgb = gruppe(ed_kgb_cb_uc::k_kopfgeld, QStringLiteral("Alpha Partei"));
    QVERIFY(kgb);
    QCOMPARE(kgb->m_ges_summe, qint64(800));
    QCOMPARE(kgb->cl_items.size(), 2);
    QCOMPARE(kgb->cl_items.at(1)->m_time, qint64(20250314120000));
    QCOMPARE(kgb->cl_items.at(1)->w_zeile, qint64(21));
    const auto cb = gruppe(ed_kgb_cb_uc::k_kampfbonds, QStringLiteral("Alpha Partei"));
    QVERIFY(cb);
    QCOMPARE(cb->cl_items.first()->m_time, qint64(20250314120100));
    QCOMPARE(cb->cl_items.first()->w_zeile, qint64(22));

    ea::event_redeem_voucher(ereignis_aus_zeile(
        zeile(QStringLiteral("12:05:00"), QStringLiteral("RedeemVoucher"),
              QStringLiteral("Type:bounty, Amount:800, Factions:[ { Faction:Alpha Partei, Amount:800 } ]")),
        30));
    // The id is built from the hand-in's own time and line number 30, not from the vouchers it
    // pays out.
    QCOMPARE(beendete_ids(), QList<qint64>{pseudo_mission_id(20250314120500, 30)});
    const ed_mission& abgabe = *ea::c_beendete_missionen.first();
    QCOMPARE(abgabe.m_abgabe_zeit, qint64(20250314120500));
    QVERIFY(abgabe.c_abgabe_zeit);
    QCOMPARE(abgabe.c_abgabe_zeit->m_datum_zeit, qint64(20250314120500));
    // kgb was fetched before the hand-in, so this also shows that the existing group is emptied in
    // place and not replaced.
    QVERIFY(kgb->cl_items.isEmpty());
    QCOMPARE(kgb->m_letztes_abgabe_datum, qint64(20250314120500));

    // The zone takes its id from its first bond and ends at the event that ends it.
    ea::event_beende_kampfzone(ereignis_aus_zeile(
        zeile(QStringLiteral("12:10:00"), QStringLiteral("SupercruiseEntry"), QStringLiteral("StarSystem:Alpha")), 31));
    QCOMPARE(beendete_ids(), (QList<qint64>{pseudo_mission_id(20250314120500, 30), pseudo_mission_id(20250314120100, 22)}));
    const ed_mission& zone = *ea::c_beendete_missionen.last();
    QCOMPARE(zone.missions_typ, missions_typ_code::raumkampfzone);
    QCOMPARE(zone.m_start_time, qint64(20250314120100));
    QCOMPARE(zone.m_abgabe_zeit, qint64(20250314121000));
    QCOMPARE(zone.c_abgabe_zeit->m_datum_zeit, qint64(20250314121000));
}

void tst_gutscheine::abgabe_ohne_fraktion_data()
{
    QTest::addColumn<qint64>("summe");
    QTest::addColumn<int>("betrag");
    QTest::addColumn<bool>("geleert");
    // broker 25 %: a total of 1000 is worth 750, and a difference below 100 cr matches
    QTest::newRow("651") << qint64(1000) << 651 << true;
    // 1000 less 25 % is 750, and 849 is 99 away from it, so the group is emptied. The next two
    // rows are exactly 100 away on either side and must not match.
    QTest::newRow("849") << qint64(1000) << 849 << true;
    QTest::newRow("650: exactly 100 off") << qint64(1000) << 650 << false;
    QTest::newRow("850: exactly 100 off") << qint64(1000) << 850 << false;
    // 1001 less 25 % is 750.75. The fraction is cut from the difference and not from the value:
    // cutting the value to 750 first would give -100 for a hand-in of 850 and no match.
    QTest::newRow("1001 with 850: -99.25 cut to -99") << qint64(1001) << 850 << true;
    QTest::newRow("1001 with 851: -100.25 cut to -100") << qint64(1001) << 851 << false;
}

// The total is set by hand after booking a single 1 cr bounty. The group's one voucher no longer
// adds up to it, so a match shows that the hand-in is compared with the total.
void tst_gutscheine::abgabe_ohne_fraktion()
{
    QFETCH(qint64, summe);
    QFETCH(int, betrag);
    QFETCH(bool, geleert);
    ea::event_auswertung(kopfgeld(QStringLiteral("11:00:00"), QStringLiteral("Alpha Partei"), 1), 1);
    const auto g = gruppe(ed_kgb_cb_uc::k_kopfgeld, QStringLiteral("Alpha Partei"));
    g->m_ges_summe = summe;
    // Placed after the booking so that only messages caused by the hand-in are recorded.
    QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);

    ea::event_auswertung(zeile(QStringLiteral("12:00:00"), QStringLiteral("RedeemVoucher"),
                               QStringLiteral("Type:bounty, Amount:%1, Factions:[ { Faction:, Amount:%1 } ], "
                                              "BrokerPercentage:25.000000").arg(betrag)),
                         2);

    QCOMPARE(g->m_ges_summe, geleert ? 0 : summe);
    QCOMPARE(g->cl_items.isEmpty(), geleert);
    const QString meldung = QStringLiteral("Abgabe KGB: Fraktion fehlt im Logfile oder nicht erkannt");
    // Exactly one message appears in either case. The longer text says that no group could be
    // cleared.
    QCOMPARE(korvane_test::texte(fehlerzeile),
             QStringList{geleert ? meldung : meldung + QStringLiteral(" und konnte interne KGB nicht löschen")});
    // Even a hand-in that finds its group by the amount ends no mission, since the line gives no
    // faction to book it for.
    QVERIFY(ea::c_beendete_missionen.isEmpty());
}

// A hand-in without a broker whose faction the journal does not name finds its group by the
// whole amount, also near the 64-bit limit: bounties within 100 cr of the group's value, bonds at
// exactly its value; amounts a double holds as one tell apart.
void tst_gutscheine::abgabe_ohne_fraktion_am_64_bit_rand_data()
{
    QTest::addColumn<bool>("kampfbonds");
    QTest::addColumn<qint64>("summe");
    QTest::addColumn<qint64>("betrag");
    QTest::addColumn<bool>("geleert");
    // Near this limit neighbouring doubles are 1024 apart. As doubles, max and max - 150 would be
    // the same number, and the row 150 cr below would match by mistake.
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    for (const bool bonds : {false, true}) {
        const char* art = bonds ? "Kampfbonds" : "Kopfgelder";
        QTest::addRow("%s: 2^63 - 1 ganz", art) << bonds << max << max << true;
        QTest::addRow("%s: 1 cr unter 2^63 - 1", art) << bonds << max << max - 1 << !bonds;
        QTest::addRow("%s: 150 cr unter 2^63 - 1", art) << bonds << max << max - 150 << false;
        // 2^53 + 1 is the first whole number a double cannot hold and would turn into 2^53. The
        // bounty row matches anyway, being 1 cr off. The bond row must not match, because bonds
        // ask for the exact amount.
        QTest::addRow("%s: 2^53 + 1 gegen 2^53", art) << bonds << qint64(9007199254740993LL) << qint64(9007199254740992LL)
                                                      << !bonds;
    }
}

void tst_gutscheine::abgabe_ohne_fraktion_am_64_bit_rand()
{
    QFETCH(bool, kampfbonds);
    QFETCH(qint64, summe);
    QFETCH(qint64, betrag);
    QFETCH(bool, geleert);
    ea::event_auswertung(kampfbonds ? bond(QStringLiteral("11:00:00"), QStringLiteral("Alpha Partei"), QStringLiteral("Alpha Union"), 1)
                                    : kopfgeld(QStringLiteral("11:00:00"), QStringLiteral("Alpha Partei"), 1),
                         1);
    const auto g = gruppe(kampfbonds ? ed_kgb_cb_uc::k_kampfbonds : ed_kgb_cb_uc::k_kopfgeld, QStringLiteral("Alpha Partei"));
    QVERIFY(g);
    g->m_ges_summe = summe;
    // The two kinds leave the faction open in different places: bonds in a single empty field,
    // bounties in a list entry with an empty name. There is no broker share, so the amount is
    // compared uncut.
    const QString abgabe = kampfbonds ? QStringLiteral("Type:CombatBond, Amount:%1, Faction:").arg(betrag)
                                      : QStringLiteral("Type:bounty, Amount:%1, Factions:[ { Faction:, Amount:%1 } ]").arg(betrag);
    ea::event_auswertung(zeile(QStringLiteral("12:00:00"), QStringLiteral("RedeemVoucher"), abgabe), 2);
    QCOMPARE(g->m_ges_summe, geleert ? 0 : summe);
}

// A hand-in read again over stored data that is older than a group made after it, in each of its
// forms: the group keeps its vouchers and the time it got when it was made, its voucher's time
// minus 1. The same hand-in after the voucher empties the group at its own time.
void tst_gutscheine::aeltere_abgabe_laesst_neue_gruppe_data()
{
    QTest::addColumn<QString>("typ");
    QTest::addColumn<QString>("gutschein");
    QTest::addColumn<QString>("abgabe");
    const QString kgb = kopfgeld(QStringLiteral("12:00:00"), QStringLiteral("Alpha Partei"), 500);
    // Neither 1000 nor 200 fits the group's 500, yet the hand-in at 13:00 is expected to empty it.
    // In a list with a named faction beside the empty one the amount does not decide.
    QTest::newRow("Liste mit leerer Fraktion")
        << QString(ed_kgb_cb_uc::k_kopfgeld) << kgb
        << QStringLiteral("Type:bounty, Amount:1200, Factions:[ { Faction:, Amount:1000 }, { Faction:Beta Partei, Amount:200 } ]");
    QTest::newRow("nur leere Fraktion, Betrag passt")
        << QString(ed_kgb_cb_uc::k_kopfgeld) << kgb << QStringLiteral("Type:bounty, Amount:500, Factions:[ { Faction:, Amount:500 } ]");
    QTest::newRow("benannte Fraktion")
        << QString(ed_kgb_cb_uc::k_kopfgeld) << kgb
        << QStringLiteral("Type:bounty, Amount:500, Factions:[ { Faction:Alpha Partei, Amount:500 } ]");
    QTest::newRow("Kampfbonds ohne Fraktion, Betrag passt")
        << QString(ed_kgb_cb_uc::k_kampfbonds)
        << bond(QStringLiteral("12:00:00"), QStringLiteral("Alpha Partei"), QStringLiteral("Alpha Union"), 500)
        << QStringLiteral("Type:CombatBond, Amount:500, Faction:");
    // Codex vouchers keep one group of no faction, and any codex hand-in pays all of it.
    QTest::newRow("Codex")
        << QString(ed_kgb_cb_uc::k_codex)
        << zeile(QStringLiteral("12:00:00"), QStringLiteral("CodexEntry"),
                 QStringLiteral("EntryID:2100101, Name:$Codex_Ent_Stratum_01_Name;, Name_Localised:Stratum Excutitus, "
                                "System:Alpha, SystemAddress:11, VoucherAmount:500"))
        << QStringLiteral("Type:codex, Amount:500");
}

void tst_gutscheine::aeltere_abgabe_laesst_neue_gruppe()
{
    QFETCH(QString, typ);
    QFETCH(QString, gutschein);
    QFETCH(QString, abgabe);
    ea::event_auswertung(gutschein, 10);
    // The codex group belongs to no faction, so gruppe() cannot look it up by name. value(0) gives
    // a null pointer on an empty list, which the next check catches.
    const auto g = typ == ed_kgb_cb_uc::k_codex ? ea::aktueller_cmdr()->cl_items_kgb_etc.value(0)
                                                 : gruppe(typ, QStringLiteral("Alpha Partei"));
    QVERIFY(g);
    QCOMPARE(g->e_typ, typ);
    // Plain subtraction on the digits gives 20250314119999. That is no real clock time, but it
    // sorts just before the voucher, so the voucher counts as newer than the group's last hand-in.
    const qint64 gemacht = 20250314120000 - 1;
    QCOMPARE(g->m_letztes_abgabe_datum, gemacht);

    // The hand-in of 11:00 lies before the group was made. If it were applied, the voucher of
    // 12:00 would be lost and the group's time would move backwards.
    ea::event_auswertung(zeile(QStringLiteral("11:00:00"), QStringLiteral("RedeemVoucher"), abgabe), 5);
    QCOMPARE(g->m_letztes_abgabe_datum, gemacht);
    QCOMPARE(g->m_ges_summe, qint64(500));
    QCOMPARE(g->cl_items.size(), 1);
    // Read again, the voucher is still not taken twice.
    ea::event_auswertung(gutschein, 10);
    QCOMPARE(g->m_ges_summe, qint64(500));

    ea::event_auswertung(zeile(QStringLiteral("13:00:00"), QStringLiteral("RedeemVoucher"), abgabe), 20);
    QCOMPARE(g->m_ges_summe, qint64(0));
    QVERIFY(g->cl_items.isEmpty());
    QCOMPARE(g->m_letztes_abgabe_datum, qint64(20250314130000));
}

void tst_gutscheine::kampfzonen_stufe_data()
{
    // Meaning of the inputs as the rows use them: spec_ops is -1 for none, 0 for seen and 1 for
    // destroyed; angekuendigt is -1 when no level was announced. The resulting level is 0 for
    // unknown, 1 low, 2 medium and 3 high. An empty description means the text is not checked.
    QTest::addColumn<bool>("boden");
    QTest::addColumn<qint64>("kills");
    QTest::addColumn<qint64>("spec_ops");
    QTest::addColumn<qint64>("angekuendigt");
    QTest::addColumn<qint64>("marke");
    QTest::addColumn<qint64>("belohnung");
    QTest::addColumn<qint64>("stufe");
    QTest::addColumn<qint64>("spec_ops_marke");
    QTest::addColumn<QString>("beschreibung");
    const QString a = QStringLiteral("für A gegen B");
    QTest::newRow("4 kills") << false << qint64(4) << qint64(-1) << qint64(-1) << qint64(0) << qint64(0) << qint64(0)
                             << qint64(0) << "unbekannt Raumkampfzone " + a + " gewonnen(?)";
    // With nothing but kills to go by, a space zone is low from 5, medium from 10 and high from
    // 14. The rows sit on both sides of each step.
    QTest::newRow("5 kills") << false << qint64(5) << qint64(-1) << qint64(-1) << qint64(0) << qint64(0) << qint64(1)
                             << qint64(0) << "Leichte Raumkampfzone " + a + " gewonnen";
    QTest::newRow("9 kills") << false << qint64(9) << qint64(-1) << qint64(-1) << qint64(0) << qint64(0) << qint64(1)
                             << qint64(0) << QString();
    QTest::newRow("10 kills") << false << qint64(10) << qint64(-1) << qint64(-1) << qint64(0) << qint64(0) << qint64(2)
                              << qint64(0) << QString();
    QTest::newRow("13 kills") << false << qint64(13) << qint64(-1) << qint64(-1) << qint64(0) << qint64(0) << qint64(2)
                              << qint64(0) << QString();
    QTest::newRow("14 kills") << false << qint64(14) << qint64(-1) << qint64(-1) << qint64(0) << qint64(0) << qint64(3)
                              << qint64(0) << QString();
    // 20 kills alone would mean high, but the announced level wins.
    QTest::newRow("announced medium, 20 kills") << false << qint64(20) << qint64(-1) << qint64(2) << qint64(0)
                                                << qint64(0) << qint64(2) << qint64(0) << QString();
    QTest::newRow("announced low, capital ship marker") << false << qint64(6) << qint64(-1) << qint64(1) << qint64(3)
                                                        << qint64(0) << qint64(1) << qint64(0) << QString();
    // Apart from the SpecOps value the inputs equal those of the row before. Destroyed SpecOps
    // lift the zone from low to high, even against the announced level.
    QTest::newRow("announced low, SpecOps destroyed") << false << qint64(6) << qint64(1) << qint64(1) << qint64(3)
                                                      << qint64(0) << qint64(3) << qint64(2)
                                                      << "Hohe Raumkampfzone " + a + " mit SpecOps gewonnen";
    // 3 kills alone would leave the level unknown. SpecOps that were only seen make it medium, and
    // the text marks the doubt with question marks.
    QTest::newRow("SpecOps seen only, 3 kills") << false << qint64(3) << qint64(0) << qint64(-1) << qint64(0)
                                                << qint64(0) << qint64(2) << qint64(1)
                                                << "Mittlere Raumkampfzone " + a + " (mit SpecOps)?? gewonnen";
    // On the ground only the reward counts. Kills, SpecOps and the announced level all point
    // higher here, yet 15000 gives low and no SpecOps mark. One credit more, in the next row, is
    // medium.
    QTest::newRow("ground 15000") << true << qint64(40) << qint64(1) << qint64(3) << qint64(3) << qint64(15000)
                                  << qint64(1) << qint64(0) << "Leichte Bodenkampfzone " + a + " gewonnen";
    QTest::newRow("ground 15001") << true << qint64(1) << qint64(-1) << qint64(-1) << qint64(0) << qint64(15001)
                                  << qint64(2) << qint64(0) << QString();
    QTest::newRow("ground 60000") << true << qint64(1) << qint64(-1) << qint64(-1) << qint64(0) << qint64(60000)
                                  << qint64(3) << qint64(0) << QString();
}

void tst_gutscheine::kampfzonen_stufe()
{
    QFETCH(bool, boden);
    QFETCH(qint64, kills);
    QFETCH(qint64, spec_ops);
    QFETCH(qint64, angekuendigt);
    QFETCH(qint64, marke);
    QFETCH(qint64, belohnung);
    QFETCH(qint64, stufe);
    QFETCH(qint64, spec_ops_marke);
    QFETCH(QString, beschreibung);
    const auto s = gf::kampfzonen_stufe_ermitteln(boden, kills, spec_ops, angekuendigt, marke, belohnung);
    QCOMPARE(s.stufe, stufe);
    QCOMPARE(s.spec_ops, spec_ops_marke);
    if (!beschreibung.isEmpty())
        QCOMPARE(gf::kampfzonen_beschreibung(boden, s, QStringLiteral("A"), QStringLiteral("B")), beschreibung);
}

// The zone is closed by the jump, but it belongs to the system being left. It therefore has to be
// booked before the jump replaces the current system, or it would be filed under Beta.
void tst_gutscheine::sprung_beendet_die_zone_im_alten_system()
{
    const QList<QString> zeilen{
        sprung(QStringLiteral("12:00:00"), QStringLiteral("Alpha"), 111),
        bond(QStringLiteral("12:10:00"), QStringLiteral("Alpha Partei"), QStringLiteral("Alpha Union"), 20000),
        bond(QStringLiteral("12:10:30"), QStringLiteral("Alpha Partei"), QStringLiteral("Alpha Union"), 35000),
        sprung(QStringLiteral("12:20:00"), QStringLiteral("Beta"), 222),
    };
    for (int durchgang = 0; durchgang < 2; ++durchgang) {
        for (qsizetype i = 0; i < zeilen.size(); ++i)
            ea::event_auswertung(zeilen.at(i), 10 + i);
    }
    // The first bond has index 1 and so line number 11, which gives the zone its id. A second pass
    // over the same lines adds no second zone.
    QCOMPARE(beendete_ids(), QList<qint64>{pseudo_mission_id(20250314121000, 11)});
    const auto& zone = *ea::c_beendete_missionen.first();
    QCOMPARE(zone.missions_typ, missions_typ_code::raumkampfzone);
    QCOMPARE(zone.quell_system, QStringLiteral("Alpha"));
    QCOMPARE(zone.ziel_system, QStringLiteral("Alpha"));
    QCOMPARE(zone.quell_system_nr, qint64(111));
    QCOMPARE(zone.m_abgabe_zeit, qint64(20250314122000));
    QCOMPARE(zone.quell_fraktion, QStringLiteral("Alpha Partei"));
    QCOMPARE(zone.ziel_fraction, QStringLiteral("Alpha Union"));
    // Two bonds are two kills, below the 5 a low zone needs, so the level stays unknown and the
    // win is marked with a question mark.
    QCOMPARE(zone.e_missions_name, QStringLiteral("unbekannt Raumkampfzone für Alpha Partei gegen Alpha Union gewonnen(?)"));
    QCOMPARE(ea::w_rkz_anz_zerstoerter_ziele, qint64(0));
    QCOMPARE(ea::e_aktuelles_system, QStringLiteral("Beta"));
}

// After a death the open zone is dropped and not booked. The later SupercruiseEntry, an event that
// ends a running zone, must then find nothing to finish.
void tst_gutscheine::tod_verwirft_die_zone()
{
    ea::event_auswertung(sprung(QStringLiteral("12:00:00"), QStringLiteral("Alpha"), 111), 1);
    ea::event_auswertung(bond(QStringLiteral("12:10:00"), QStringLiteral("Alpha Partei"), QStringLiteral("Alpha Union"), 20000), 2);
    QCOMPARE(ea::w_rkz_anz_zerstoerter_ziele, qint64(1));
    ea::event_auswertung(zeile(QStringLiteral("12:11:00"), QStringLiteral("Died"), QStringLiteral("KillerName:Homer")), 3);
    QCOMPARE(ea::w_rkz_anz_zerstoerter_ziele, qint64(0));
    QCOMPARE(ea::e_rkz_allied_fra, QString());
    ea::event_auswertung(zeile(QStringLiteral("12:15:00"), QStringLiteral("SupercruiseEntry"), QStringLiteral("StarSystem:Alpha")), 4);
    QVERIFY(ea::c_beendete_missionen.isEmpty());
    // the bond of the lost ship is gone with it
    QCOMPARE(gruppe(ed_kgb_cb_uc::k_kampfbonds, QStringLiteral("Alpha Partei"))->m_ges_summe, qint64(0));
}

// Runs the tests with a core application and no GUI. The moc include after it is needed because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_gutscheine)
#include "tst_gutscheine.moc"

// Missions from acceptance to their end: replays book each mission once, completions without a
// seen acceptance, failures, abandonments, finishing by hand, expiry, the stored sale
// multipliers and the look-ups the booking uses.

#include "bgs/missionen.h"
#include "bgs/tick_ergebnis_dump.h"
#include "core/aenderungs_meldungen.h"
#include "journal/seitenfenster.h"
#include "core/ed_cmdr.h"
#include "core/ed_mission.h"
#include "core/ed_systeme.h"
#include "core/ed_tick_ergebnis.h"
#include "core/fenster_positionen.h"
#include "core/gel_item.h"
#include "core/grund_funktionen_ereignis.h"
#include "core/grund_funktionen_zeit.h"
#include "core/grund_funktionen_zustand.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/event_auswertung.h"
#include "core/verkaufs_multiplikatoren.h"
#include "support/ereignis_test_hilfe.h"
#include "support/test_umgebung.h"
#include "trade/handel.h"
#include "programm/module_zuruecksetzen.h"
#include "store/datei_ein_und_ausgabe.h"

#include <QRegularExpression>
#include <QtTest>

namespace zvf = zentrale_variablen_festlegungen;
namespace ea = Event_auswertung;
using korvane_test::ereignis_aus_zeile;

namespace {

// Real journal lines (quotes removed).
const QString k_annahme = QStringLiteral(
    "{ timestamp:2023-04-17T14:42:08Z, event:MissionAccepted, Faction:Official Iah Bulu Freedom Party, "
    "Name:Mission_AltruismCredits, LocalisedName:Donate 300,000 Cr to the cause, Donation:300000, "
    "Expiry:2023-04-17T18:12:54Z, Wing:false, Influence:++, Reputation:+, MissionID:924409814 }");
// Belongs to the acceptance above: same MissionID, 19 seconds later. The money is donated and
// there is no Reward. The system address is the one init() registers as Iah Bulu, and "++" is the
// influence of 2 the tests expect.
const QString k_abschluss = QStringLiteral(
    "{ timestamp:2023-04-17T14:42:27Z, event:MissionCompleted, Faction:Official Iah Bulu Freedom Party, "
    "Name:Mission_AltruismCredits_name, MissionID:924409814, Donation:300000, Donated:300000, FactionEffects:[ { "
    "Faction:Official Iah Bulu Freedom Party, Effects:[ { Effect:$MISSIONUTIL_Interaction_Summary_EP_up;, "
    "Effect_Localised:The economic status of $#MinorFaction; has improved in the $#System; system., Trend:UpGood } ], "
    "Influence:[ { SystemAddress:2868635706801, Trend:UpGood, Influence:++ } ], ReputationTrend:UpGood, Reputation:+ } ] }");
// The target faction's effects come before the giver's, so an entry has to be matched by faction
// name and not by position. The address 2868635706801 in the second entry is the giver's system.
const QString k_kurier = QStringLiteral(
    "{ timestamp:2023-04-17T16:18:58Z, event:MissionCompleted, Faction:Dingos of Duwali, Name:Mission_Courier_name, "
    "MissionID:924420505, TargetFaction:Nationals of BD+43 2989, DestinationSystem:BD+43 2989, "
    "DestinationStation:Levi-Strauss Hub, Reward:70000, FactionEffects:[ { Faction:Nationals of BD+43 2989, Effects:[ ], "
    "Influence:[ { SystemAddress:2007863694042, Trend:UpGood, Influence:++ } ], ReputationTrend:UpGood, Reputation:++ }, "
    "{ Faction:Dingos of Duwali, Effects:[ ], Influence:[ { SystemAddress:2868635706801, Trend:UpGood, Influence:++ } ], "
    "ReputationTrend:UpGood, Reputation:++ } ] }");
// Has no TargetFaction, a reward with a fraction, and a system address that init() does not
// register. The system's name can therefore come only from DestinationSystem.
const QString k_sammeln = QStringLiteral(
    "{ timestamp:2020-09-21T16:25:30Z, event:MissionCompleted, Faction:Noblemen of Quilmes, "
    "Name:Mission_Collect_CivilLiberty_name, MissionID:632725897, Commodity:$PerformanceEnhancers_Name;, Count:36, "
    "DestinationSystem:Nona, DestinationStation:Savinykh Orbital, Reward:606282.9, FactionEffects:[ { "
    "Faction:Noblemen of Quilmes, Effects:[ ], Influence:[ { SystemAddress:358730404570, Trend:UpGood, Influence:+ } ], "
    "ReputationTrend:UpGood, Reputation:++ } ] }");

// An on-foot massacre: the target faction is the one fought, and the game's effects name only
// the giver, with one influence entry.
const QString k_massaker_annahme = QStringLiteral(
    "{ timestamp:2023-04-20T11:32:54Z, event:MissionAccepted, Faction:Iah Bulu Purple Advanced & Co, "
    "Name:Mission_OnFoot_Onslaught_Offline_MB, LocalisedName:Exterminate scavengers at Fujimoto Astrophysics Site, "
    "TargetFaction:Tai Qing Alliance Bond, DestinationSystem:Dharipai, DestinationSettlement:Fujimoto Astrophysics Site, "
    "Expiry:2023-04-20T19:41:54Z, Wing:false, Influence:++, Reputation:++, Reward:370654, MissionID:924797220 }");
// The target faction appears only in TargetFaction, never under FactionEffects. The one influence
// entry, "++", is for the giver.
const QString k_massaker_abschluss = QStringLiteral(
    "{ timestamp:2023-04-20T14:52:28Z, event:MissionCompleted, Faction:Iah Bulu Purple Advanced & Co, "
    "Name:Mission_OnFoot_Onslaught_Offline_MB_name, MissionID:924797220, TargetFaction:Tai Qing Alliance Bond, "
    "DestinationSystem:Dharipai, DestinationSettlement:Fujimoto Astrophysics Site, Reward:310654, FactionEffects:[ { "
    "Faction:Iah Bulu Purple Advanced & Co, Effects:[  ], Influence:[ { SystemAddress:2868635706801, Trend:UpGood, "
    "Influence:++ } ], ReputationTrend:UpGood, Reputation:++ } ] }");

// Takes the complete timestamp, because the tests here lie in different years. All three places
// are filled in one pass, so rest may contain percent signs.
QString zeile(const QString& zeit, const QString& event, const QString& rest)
{
    return QStringLiteral("{ timestamp:%1, event:%2, %3 }").arg(zeit, event, rest);
}

// QList::value() returns a null pointer for an index outside the list. A mission that was not
// found thus fails a check for null and does not crash the test.
ed_mission_ptr aktive(qint64 id)
{
    return ea::c_aktive_missionen.value(Suchen::Index_zu_aktiver_mission_suchen(id));
}

// The same look-up for finished missions. Comparing its result with a kept pointer also shows
// whether the very same object was moved there.
ed_mission_ptr beendete(qint64 id)
{
    return ea::c_beendete_missionen.value(Suchen::Index_zu_erledigter_mission_suchen(id));
}

} // namespace

// Most tests build an event from a line and call the handler directly. Missions, ticks, commanders
// and stored decisions live in global lists, which init() resets before every test and every data
// row.
class tst_missionen : public QObject {
    Q_OBJECT

private slots:
    // Runs once before all tests; the texts are set up here and not again in init().
    void initTestCase()
    {
        korvane_test::init_test_umgebung();
        Textdaten::definiere_texte();
    }

    // The reset has to come first, because the values set after it are meant to last for the test.
    // The one registered system lets address 2868635706801 be turned into a name, while other
    // addresses stay unknown. No commander is added, so a test that needs one appends it itself.
    void init()
    {
        Grund_funktionen::alle_module_zuruecksetzen();
        ea::e_aktueller_cmdr = QStringLiteral("Tester");
        ea::w_aktuelle_interne_cmdr_id = 0;
        auto s = std::make_shared<ed_systeme>();
        s->m_system_id = 2868635706801;
        s->e_name = QStringLiteral("Iah Bulu");
        Grund_funktionen::Systeme.append(s);
    }

    void annahme_data()
    {
        QTest::addColumn<QString>("rest");
        QTest::addColumn<qint64>("menge");
        QTest::addColumn<QString>("ziel_system");
        QTest::addColumn<QString>("ziel_station");
        QTest::addColumn<qint64>("ablauf");
        // Passengers are stored as a negative amount, 4 people as -4, which keeps them apart from
        // cargo in the same field.
        QTest::newRow("passengers") << "Name:Mission_Sightseeing, LocalisedName:Tour, PassengerCount:4, Expiry:2025-05-03T09:00:00Z, MissionID:5"
                                    << qint64(-4) << "" << "" << qint64(20250503090000);
        // Without an Expiry field the mission runs out one day after it was accepted: 1 May 10:00
        // becomes 2 May 10:00.
        QTest::newRow("count, no expiry: one day") << "Name:Mission_Delivery, LocalisedName:Liefern, Count:36, MissionID:5"
                                                   << qint64(36) << "" << "" << qint64(20250502100000);
        // An expiry that is present but too short to be a time gives 0. The one-day default is
        // only for a missing field.
        QTest::newRow("short expiry") << "Name:Mission_Delivery, LocalisedName:Liefern, Expiry:ab, MissionID:5"
                                      << qint64(0) << "" << "" << qint64(0);
        // Two rules in one row: of several destination systems only the part before the separator
        // is kept, and a settlement takes the place of the station.
        QTest::newRow("several destinations, settlement")
            << "Name:Mission_Rescue, LocalisedName:Retten, DestinationSystem:Sol$MISSIONUTIL_MULTIPLE_FINAL_SEPARATOR;Ross, "
               "DestinationStation:Abe Port, DestinationSettlement:Camp, Expiry:2025-05-03T09:00:00Z, MissionID:5"
            << qint64(0) << "Sol" << "Camp" << qint64(20250503090000);
    }

    void annahme()
    {
        QFETCH(QString, rest);
        QFETCH(qint64, menge);
        QFETCH(QString, ziel_system);
        QFETCH(QString, ziel_station);
        QFETCH(qint64, ablauf);
        // The row's text follows a fixed giver, and every row uses mission id 5, so one look-up
        // serves them all.
        ea::event_mission_accepted(ereignis_aus_zeile(
            zeile(QStringLiteral("2025-05-01T10:00:00Z"), QStringLiteral("MissionAccepted"),
                  QStringLiteral("Faction:Quelle, ") + rest)));
        const ed_mission_ptr m = aktive(5);
        QVERIFY(m);
        QCOMPARE(m->w_zu_liefernde_menge, menge);
        QCOMPARE(m->ziel_system, ziel_system);
        QCOMPARE(m->ziel_station, ziel_station);
        QCOMPARE(m->m_ablauf_datum, ablauf);
        QCOMPARE(m->quell_fraktion, QStringLiteral("Quelle"));
        QCOMPARE(m->e_cmdr, QStringLiteral("Tester"));
    }

    // Replaying the same lines (start-up, recompute) leaves one record and finishes it once.
    void wiederholung_bucht_einmal()
    {
        // The display signal is recorded from the start. Its count at the end shows that the
        // second completion did not trigger another redraw.
        QSignalSpy beendete_dar(&aenderungs_meldungen::missionen(), &missions_meldungen::beendete_darstellen);
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        Grund_funktionen::missions_update_flag = true;
        for (int runde = 0; runde < 2; ++runde) {
            ea::event_mission_accepted(ereignis_aus_zeile(k_annahme));
        }
        QCOMPARE(ea::c_aktive_missionen.size(), 1);
        const ed_mission_ptr m = ea::c_aktive_missionen.first();
        // A donation is money paid out, so 300000 is stored as -300000. The number of plus signs
        // gives influence and reputation: "++" is 2 and "+" is 1.
        QVERIFY(m->flag_spende);
        QCOMPARE(m->m_bezahlung, qint64(-300000));
        QCOMPARE(m->w_mission_inf, qint64(2));
        QCOMPARE(m->w_mission_rep, qint64(1));
        QCOMPARE(zvf::e_alle_fraktionen.size(), 1);
        // Each round feeds the completion and then the acceptance once more. An acceptance read
        // after its completion must not open the mission again, or the active list would not be
        // empty below.
        for (int runde = 0; runde < 2; ++runde) {
            ea::event_mission_completed(ereignis_aus_zeile(k_abschluss));
            ea::event_mission_accepted(ereignis_aus_zeile(k_annahme));
        }
        QVERIFY(ea::c_aktive_missionen.isEmpty());
        QCOMPARE(ea::c_beendete_missionen.size(), 1);
        // Compares pointers: the accepted mission itself moves to the finished list, it is not
        // replaced by a new record built from the completion.
        QCOMPARE(ea::c_beendete_missionen.first(), m);
        QCOMPARE(beendete_dar.count(), 1);
        QCOMPARE(m->m_abgabe_zeit, qint64(20230417144227));
        QCOMPARE(m->w_quell_system_inf, qint64(2));
        // The completion carries only the address; the name comes from the system registered in
        // init().
        QCOMPARE(m->quell_system, QStringLiteral("Iah Bulu"));
    }

    // A handler works from the event it is given alone: the dispatcher's record holds another
    // event (another time, line and live flag), and nothing of it reaches the mission.
    void handler_nur_aus_dem_ereignis()
    {
        QSignalSpy aktive_dar(&aenderungs_meldungen::missionen(), &missions_meldungen::aktive_darstellen);
        // Comes before the first handler call, so every time checked below must have come from the
        // event passed in.
        korvane_test::anderes_ereignis_im_dispatcher();
        ea::event_mission_accepted(ereignis_aus_zeile(k_annahme, 12));
        const ed_mission_ptr m = aktive(924409814);
        QVERIFY(m);
        // The start time is kept twice, as a number and as a time object. Both are checked because
        // each could be filled from a different source.
        QCOMPARE(m->m_start_time, qint64(20230417144208));
        QVERIFY(m->c_start_zeit);
        QCOMPARE(m->c_start_zeit->m_datum_zeit, qint64(20230417144208));
        QCOMPARE(m->m_ablauf_datum, qint64(20230417181254));
        QCOMPARE(m->quell_fraktion, QStringLiteral("Official Iah Bulu Freedom Party"));

        // Only a live event redraws the active missions at once: the dispatcher's flag says live,
        // the event does not.
        const QString depot = zeile(QStringLiteral("2023-04-17T14:42:20Z"), QStringLiteral("CargoDepot"),
                                    QStringLiteral("MissionID:924409814, UpdateType:Deliver, ItemsDelivered:3"));
        // The delivery is booked although the event is not live. Only the redraw depends on the
        // live flag, which is the third argument of the next call.
        ea::event_CargoDepot(ereignis_aus_zeile(depot, 13));
        QCOMPARE(m->w_gelieferte_menge, qint64(3));
        QCOMPARE(aktive_dar.count(), 0);
        ea::event_CargoDepot(ereignis_aus_zeile(depot, 13, true));
        QCOMPARE(aktive_dar.count(), 1);

        ea::event_mission_completed(ereignis_aus_zeile(k_abschluss, 14));
        // Booking the depot events in between must not have replaced the record: it is still the
        // object created by the acceptance.
        QCOMPARE(beendete(924409814), m);
        QCOMPARE(m->m_abgabe_zeit, qint64(20230417144227));
        QVERIFY(m->c_abgabe_zeit);
        QCOMPARE(m->c_abgabe_zeit->m_datum_zeit, qint64(20230417144227));
        QCOMPARE(m->w_quell_system_inf, qint64(2));
        QVERIFY(ea::c_aktive_missionen.isEmpty());
    }

    void abschluss_ohne_annahme_data()
    {
        QTest::addColumn<QString>("abschluss");
        QTest::addColumn<QString>("quell_system");
        QTest::addColumn<QString>("quell_station");
        QTest::addColumn<qint64>("quell_nr");
        QTest::addColumn<QString>("ziel_system");
        QTest::addColumn<qint64>("bezahlung");
        // The giver's own influence entry supplies the source system. The line says nothing about
        // the station where the mission was taken, so that field stays empty.
        QTest::newRow("target faction, source system known") << k_kurier << "Iah Bulu" << "" << qint64(2868635706801)
                                                             << "BD+43 2989" << qint64(70000);
        // Without a target faction the place of the hand-in is taken as the source, with its
        // station, and the target stays empty. The reward 606282.9 is cut to 606282, not rounded
        // up.
        QTest::newRow("no target faction: handed in at the destination")
            << k_sammeln << "Nona" << "Savinykh Orbital" << qint64(358730404570) << "" << qint64(606282);
        QString unbekannt = k_kurier;
        unbekannt.replace(QStringLiteral("2868635706801"), QStringLiteral("77"));
        QTest::newRow("target faction, source system unknown")
            << unbekannt << "n.n. SystemNr.: 77" << "" << qint64(77) << "BD+43 2989" << qint64(70000);
    }

    void abschluss_ohne_annahme()
    {
        QFETCH(QString, abschluss);
        QFETCH(QString, quell_system);
        QFETCH(QString, quell_station);
        QFETCH(qint64, quell_nr);
        QFETCH(QString, ziel_system);
        QFETCH(qint64, bezahlung);
        ea::event_mission_completed(ereignis_aus_zeile(abschluss));
        QCOMPARE(ea::c_beendete_missionen.size(), 1);
        const ed_mission_ptr m = ea::c_beendete_missionen.first();
        QCOMPARE(m->quell_system, quell_system);
        QCOMPARE(m->quell_station, quell_station);
        QCOMPARE(m->quell_system_nr, quell_nr);
        QCOMPARE(m->ziel_system, ziel_system);
        QCOMPARE(m->m_bezahlung, bezahlung);
        QCOMPARE(m->e_cmdr, QStringLiteral("Tester"));
        // The rows differ in influence, "++" against "+", so only a positive value is asked for.
        QVERIFY(m->w_quell_system_inf > 0);
    }

    // The effects of a massacre name only its giver: the target faction gets no influence and no
    // booked row, with the mission accepted before or not seen at all.
    void massaker_ohne_effekt_fuer_das_ziel_data()
    {
        // Both ways lead through the same completion line. Without the acceptance the whole record
        // is built from that line, the target faction included.
        QTest::addColumn<bool>("mit_annahme");
        QTest::newRow("accepted") << true;
        QTest::newRow("completion alone") << false;
    }
    void massaker_ohne_effekt_fuer_das_ziel()
    {
        QFETCH(bool, mit_annahme);
        // This is the only tick, and it starts on 19 April, before the completion on 20 April.
        // What the mission books must land here, and the local pointer lets the test inspect it
        // afterwards.
        auto tick = std::make_shared<ed_tick_ergebnis>();
        tick->w_last_tick = 20230419140000;
        ea::c_ticks = {tick};
        zvf::bgs_aufdatieren_flag = true;
        if (mit_annahme)
            ea::event_mission_accepted(ereignis_aus_zeile(k_massaker_annahme));
        ea::event_mission_completed(ereignis_aus_zeile(k_massaker_abschluss));
        const ed_mission_ptr m = beendete(924797220);
        QVERIFY(m);
        QCOMPARE(m->ziel_fraction, QStringLiteral("Tai Qing Alliance Bond"));
        QCOMPARE(m->w_quell_system_inf, qint64(2));
        // The target faction is known by name and still has influence 0. It must not inherit the
        // giver's value when the effects do not mention it.
        QCOMPARE(m->w_ziel_system_inf, qint64(0));
        const QStringList zeilen = ea::tick_ergebnisse_als_zeilen();
        // One row means that only the giver was booked. The tabs around the 2 in the next check
        // make sure it is a whole column and not part of a longer number.
        QCOMPARE(zeilen.size(), 1);
        QVERIFY2(zeilen.first().contains(QStringLiteral("\tIah Bulu Purple Advanced & Co\t2\t")), qPrintable(zeilen.first()));
        // Not even an empty entry: the result list would show it under "SystemNr.: 0".
        QVERIFY(!tick->e_fraktions_liste.contains(QStringLiteral("Tai Qing Alliance Bond")));
        // The name list and the faction entries are separate, so the faction is looked for in
        // both. The loop also rejects null entries.
        for (const bgs_fraktion_ptr& f : std::as_const(tick->c_fraktionen))
            QVERIFY(f && f->name != QStringLiteral("Tai Qing Alliance Bond"));
    }

    // An abandoned mission stays out on replays; its later failure is finished as a failure and
    // its abandonment entry goes.
    void aufgeben_dann_scheitern()
    {
        // This line alone carries the localised name, the influence and the reputation. The
        // failure line further down has none of them, so the values checked at the end must have
        // survived the abandonment.
        const QString annahme = zeile(QStringLiteral("2025-05-01T10:00:00Z"), QStringLiteral("MissionAccepted"),
                                      QStringLiteral("Faction:Q, Name:Mission_Delivery, LocalisedName:Liefern, "
                                                     "Influence:++, Reputation:+, Reward:1000, MissionID:7"));
        ea::event_mission_accepted(ereignis_aus_zeile(annahme));
        ea::event_mission_abandoned(ereignis_aus_zeile(
            zeile(QStringLiteral("2025-05-01T11:00:00Z"), QStringLiteral("MissionAbandoned"),
                  QStringLiteral("Name:Mission_Delivery, MissionID:7"))));
        // The mission leaves the active list but is not forgotten: an entry remains that blocks
        // replays. It is marked as not to be saved.
        QVERIFY(ea::c_aktive_missionen.isEmpty());
        QCOMPARE(zvf::cl_gel_items.size(), 1);
        QVERIFY(zvf::cl_gel_items.first()->flag_do_not_save);

        ea::event_mission_accepted(ereignis_aus_zeile(annahme));
        QVERIFY(ea::c_aktive_missionen.isEmpty());
        // A completion for an abandoned mission is ignored, as its acceptance was. Only a failure
        // gets through.
        ea::event_mission_completed(ereignis_aus_zeile(
            zeile(QStringLiteral("2025-05-01T11:30:00Z"), QStringLiteral("MissionCompleted"),
                  QStringLiteral("Faction:Q, Name:Mission_Delivery, MissionID:7, Reward:1000"))));
        QVERIFY(ea::c_beendete_missionen.isEmpty());

        const ereignis gescheitert =
            ereignis_aus_zeile(zeile(QStringLiteral("2025-05-01T12:00:00Z"), QStringLiteral("MissionFailed"),
                                     QStringLiteral("Name:Mission_Delivery, MissionID:7, Fine:500")));
        ea::event_mission_failed(gescheitert);
        // The entry has to go when the failure is booked, because it would otherwise go on
        // blocking this id.
        QVERIFY(zvf::cl_gel_items.isEmpty());
        const ed_mission_ptr m = beendete(7);
        QVERIFY(m);
        QVERIFY(!m->flag_erfolgreich);
        // A failure turns the accepted "++" and "+" into -2 and -1. The mission's own influence
        // keeps its sign, so the original promise can still be read from the record.
        QCOMPARE(m->w_quell_system_inf, qint64(-2));
        QCOMPARE(m->w_quell_system_rep, qint64(-1));
        QCOMPARE(m->w_mission_inf, qint64(2));
        // Nothing is paid for a failure: neither the promised reward of 1000 nor the fine of 500
        // ends up in the payment.
        QCOMPARE(m->m_bezahlung, qint64(0));
        QCOMPARE(m->e_missions_name, QStringLiteral("FAILED MISSION - Liefern"));
        QCOMPARE(m->m_abgabe_zeit, qint64(20250501120000));
        // The second failure finds the mission already finished and adds nothing.
        ea::event_mission_failed(gescheitert);
        QCOMPARE(ea::c_beendete_missionen.size(), 1);
    }

    void umleitung_und_frachtdepot()
    {
        QSignalSpy aktive_dar(&aenderungs_meldungen::missionen(), &missions_meldungen::aktive_darstellen);
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        // Puts the commander at Heim in Sol before the mission is accepted. The redirection below
        // points back to this place.
        ea::e_aktuelle_station = QStringLiteral("Heim");
        ea::e_aktuelles_system = QStringLiteral("Sol");
        ea::event_mission_accepted(ereignis_aus_zeile(
            zeile(QStringLiteral("2025-05-01T10:00:00Z"), QStringLiteral("MissionAccepted"),
                  QStringLiteral("Faction:Q, Name:Mission_Salvage, LocalisedName:Bergen, DestinationSystem:Ross, "
                                 "DestinationStation:Fern, Count:12, MissionID:8"))));
        ea::event_mission_redirected(ereignis_aus_zeile(
            zeile(QStringLiteral("2025-05-01T11:00:00Z"), QStringLiteral("MissionRedirected"),
                  QStringLiteral("MissionID:8, Name:Mission_Salvage, NewDestinationStation:HEIM, "
                                 "NewDestinationSystem:Sol, OldDestinationStation:Fern"))));
        const ed_mission_ptr m = aktive(8);
        QVERIFY(m);
        // The new destination is written HEIM and still counts as Heim. Since the mission now
        // leads back to where it was taken, the target fields are cleared and not filled with the
        // home station.
        QCOMPARE(m->ziel_station, QString());
        QCOMPARE(m->ziel_system, QString());

        // Picking up cargo also reports ItemsDelivered, but only an update of type Deliver may
        // change the delivered amount.
        ea::event_CargoDepot(ereignis_aus_zeile(
            zeile(QStringLiteral("2025-05-01T11:05:00Z"), QStringLiteral("CargoDepot"),
                  QStringLiteral("MissionID:8, UpdateType:Collect, ItemsDelivered:3"))));
        QCOMPARE(m->w_gelieferte_menge, qint64(0));
        ea::event_CargoDepot(ereignis_aus_zeile(
            zeile(QStringLiteral("2025-05-01T11:06:00Z"), QStringLiteral("CargoDepot"),
                  QStringLiteral("MissionID:8, UpdateType:Deliver, ItemsDelivered:12, TotalItemsToDeliver:12"))));
        QCOMPARE(m->w_gelieferte_menge, qint64(12));
        // Neither depot event is live, so the active missions are not redrawn.
        QCOMPARE(aktive_dar.count(), 0);
    }

    void von_hand_beenden_data()
    {
        QTest::addColumn<bool>("erfolg");
        QTest::addColumn<qint64>("ablauf");
        QTest::addColumn<QList<qint64>>("werte"); // source inf, source rep, target inf, hand-in time, flag
        // Success books the influence for both sides and is dated by the test clock, since the
        // expiry is still ahead.
        QTest::newRow("success, not yet expired")
            << true << qint64(20250602000000) << QList<qint64>{2, 1, 2, 20250601120000, 1};
        // Failure turns the giver's values negative and gives the target nothing. The clock stands
        // after the expiry, so the hand-in is dated back to it and not to the moment of the
        // decision.
        QTest::newRow("failure after expiry: handed in at expiry")
            << false << qint64(20250531000000) << QList<qint64>{-2, -1, 0, 20250531000000, -1};
    }

    void von_hand_beenden()
    {
        QFETCH(bool, erfolg);
        QFETCH(qint64, ablauf);
        QFETCH(QList<qint64>, werte);
        // Fixes the program's time for this test; the expected hand-in time of the success row is
        // exactly this moment.
        korvane_test::TestUhr uhr(QStringLiteral("2025-06-01 12:00:00"));
        QSignalSpy beendete_dar(&aenderungs_meldungen::missionen(), &missions_meldungen::beendete_darstellen);
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        auto m = std::make_shared<ed_mission>();
        m->id = 9;
        m->ziel_fraction = QStringLiteral("Z");
        m->w_mission_inf = 2;
        m->w_mission_rep = 1;
        m->m_bezahlung = -500000;
        m->m_ablauf_datum = ablauf;
        m->e_cmdr = QStringLiteral("Tester");
        ea::c_aktive_missionen.append(m);
        // No mission has id 10. The call must leave the list as it is, and the count of 1 at the
        // end shows that it triggers no redraw either.
        ea::event_manuell_mission_beenden(10, erfolg);
        QCOMPARE(ea::c_aktive_missionen.size(), 1);
        ea::event_manuell_mission_beenden(9, erfolg);
        QVERIFY(ea::c_aktive_missionen.isEmpty());
        QCOMPARE(beendete(9), m);
        // All results are compared as one list. The 99 stands in for a missing decision entry: it
        // fails the comparison without touching a null pointer.
        QCOMPARE(QList<qint64>({m->w_quell_system_inf, m->w_quell_system_rep, m->w_ziel_system_inf, m->m_abgabe_zeit,
                                zvf::cl_gel_items.value(0) ? zvf::cl_gel_items.first()->w_flag : 99}),
                 werte);
        // A completed donation stays paid, while a failed one costs nothing.
        QCOMPARE(m->m_bezahlung, erfolg ? qint64(-500000) : qint64(0));
        QVERIFY(!Grund_funktionen::missions_update_flag);
        QCOMPARE(beendete_dar.count(), 1);

        // At the next start the finished missions are re-booked; the stored decision holds.
        ea::c_beendete_missionen.clear();
        // Stands for the record a new start would rebuild: a separate object with the same id. The
        // check below compares pointers, so the finished list must receive the mission kept with
        // the stored decision and not this copy.
        auto geladen = std::make_shared<ed_mission>(*m);
        ea::beende_mission(geladen);
        QCOMPARE(beendete(9), m);
    }

    // A failure decided by hand before the last save (no mission stored with it) is applied
    // to the re-booked record once.
    void gespeicherter_fehlschlag()
    {
        // Built by hand to look like an entry read back from storage: id, type, decision and date,
        // but no mission attached. Its date is the hand-in time expected later.
        auto item = std::make_shared<gel_item>();
        item->id = 11;
        item->w_typ = gel_item::k_mission;
        item->w_flag = gel_item::k_fehlschlag;
        item->m_datum = 20250501000000;
        zvf::cl_gel_items.append(item);
        auto m = std::make_shared<ed_mission>();
        m->id = 11;
        m->w_mission_inf = 3;
        // Begins with influence for the target, so the 0 below shows that the failure takes it
        // away.
        m->w_ziel_system_inf = 3;
        m->e_cmdr = QStringLiteral("Tester");
        // The same object goes through two starts. The result must be worked out from the mission
        // influence of 3 each time. Negating the current value would turn -3 back into 3 on the
        // second round.
        for (int start = 0; start < 2; ++start) {
            ea::c_beendete_missionen.clear();
            ea::beende_mission(m);
            QCOMPARE(m->w_quell_system_inf, qint64(-3));
            QCOMPARE(m->w_ziel_system_inf, qint64(0));
            QCOMPARE(m->m_abgabe_zeit, qint64(20250501000000));
        }
        // A discarded mission is not listed as finished at all, in contrast to a failed one.
        item->w_flag = gel_item::k_verworfen;
        ea::c_beendete_missionen.clear();
        ea::beende_mission(m);
        QVERIFY(ea::c_beendete_missionen.isEmpty());
    }

    // The stored record of a mission finished by hand keeps the moment it was finished; a record
    // without it (written by an older version) still books the failure at the expiry.
    void von_hand_beendet_gespeichert_data()
    {
        QTest::addColumn<bool>("mit_abgabezeit");
        QTest::addColumn<qint64>("abgabe");
        // With the stored time the failure keeps 1 June 12:00, when it was decided. Without it the
        // next row falls back on the expiry, 2 June.
        QTest::newRow("Satz mit Abgabezeit") << true << qint64(20250601120000);
        QTest::newRow("Satz einer älteren Version") << false << qint64(20250602000000);
    }
    void von_hand_beendet_gespeichert()
    {
        QFETCH(bool, mit_abgabezeit);
        QFETCH(qint64, abgabe);
        korvane_test::TestUhr uhr(QStringLiteral("2025-06-01 12:00:00"));
        // Places the seven-day limit before all dates used in this test.
        zvf::w_datumzeit_vor_sieben_tagen = 20250525000000;
        auto m = std::make_shared<ed_mission>();
        m->id = 12;
        m->w_mission_inf = 2;
        m->m_ablauf_datum = 20250602000000;
        m->e_cmdr = QStringLiteral("Tester");
        ea::c_aktive_missionen.append(m);
        ea::event_manuell_mission_beenden(12, false);
        QCOMPARE(m->m_abgabe_zeit, qint64(20250601120000));
        // The line starts with its kind, then come the type and the date, here the expiry. The
        // exact beginning matters, because the import below is given the text without the first
        // four characters "GLI:".
        QString satz = Datei_ein_und_ausgabe::export_geloeschte_items();
        QVERIFY(satz.startsWith(QStringLiteral("GLI:0:20250602000000\t")));
        // Takes out field 7 with its leading tab, so the line looks like one that never held the
        // hand-in time.
        if (!mit_abgabezeit)
            satz.remove(QRegularExpression(QStringLiteral("\t7:[0-9]+")));

        // The next start: the record read back without its mission, the mission from the journal.
        zvf::cl_gel_items.clear();
        // Both lists are emptied so that the decision can come only from the text.
        ea::c_beendete_missionen.clear();
        Datei_ein_und_ausgabe::import_geloeschte_items(satz.mid(4));
        QCOMPARE(zvf::cl_gel_items.size(), 1);
        // The entry comes back without a mission. Booking therefore has to apply the decision to
        // the object it is given, and this is why the finished mission is later expected to be
        // wieder itself.
        QVERIFY(!zvf::cl_gel_items.first()->mission);
        auto wieder = std::make_shared<ed_mission>();
        wieder->id = 12;
        wieder->w_mission_inf = 2;
        // Matches neither expected value, so the test notices if the journal's time is left in
        // place.
        wieder->m_abgabe_zeit = 20250601180000;
        wieder->e_cmdr = QStringLiteral("Tester");
        ea::beende_mission(wieder);
        QCOMPARE(beendete(12), wieder);
        QCOMPARE(wieder->m_abgabe_zeit, abgabe);
        QCOMPARE(wieder->w_quell_system_inf, qint64(-2));
    }

    void abgelaufene_bereinigen()
    {
        zvf::w_datumzeit_vor_sieben_tagen = 20250501000000;
        // Covers no expiry at all, one second before the limit, exactly on it, and long before it.
        // Only the one exactly on the limit stays: older missions are removed, and so are those
        // with expiry 0.
        for (qint64 ablauf : {qint64(0), qint64(20250430235959), qint64(20250501000000), qint64(20250101000000)}) {
            auto m = std::make_shared<ed_mission>();
            // The ids only have to differ, and the expiry plus 1 gives each mission its own.
            m->id = ablauf + 1;
            m->m_ablauf_datum = ablauf;
            ea::c_aktive_missionen.append(m);
        }
        Grund_funktionen::abgelaufene_missionen_bereinigen();
        QCOMPARE(ea::c_aktive_missionen.size(), 1);
        QCOMPARE(ea::c_aktive_missionen.first()->m_ablauf_datum, qint64(20250501000000));
    }

    void verkaufs_multiplikatoren()
    {
        zvf::w_datumzeit_vor_sieben_tagen = 20250501000000;
        // Entries are separated by tabs and hold time, id and factor. Of the four, the one a
        // second before the limit is dropped, and the empty piece between two tabs is skipped.
        // Three remain, two of them with the same time but different ids, so the time alone is not
        // enough as a key.
        Grund_funktionen::verkauf_mtpl_indexe_erstellen(
            QStringLiteral("20250502100000;-7;0.5\t20250430235959;-1;0.2\t\t20250501000000;-3;0.25\t20250502100000;-8;0.75"));
        QCOMPARE(zvf::e_verk_multipl.size(), 3);
        QCOMPARE(Suchen::suche_vergangene_verk_multipl(20250501000000, -3), 0.25);
        QCOMPARE(Suchen::suche_vergangene_verk_multipl(20250502100000, -8), 0.75);
        // A pair that is not stored gives the neutral factor 1.0. The dropped entry had 0.2.
        QCOMPARE(Suchen::suche_vergangene_verk_multipl(20250430235959, -1), 1.0);
        // An older sale evaluated late in the run is still found.
        Grund_funktionen::verkauf_mtpl_eintragen(20250501120000, -4, 0.6);
        QCOMPARE(Suchen::suche_vergangene_verk_multipl(20250501120000, -4), 0.6);
        QCOMPARE(Suchen::suche_vergangene_verk_multipl(20250502100000, -7), 0.5);
        // Pseudo-mission ids have 19 digits; neighbouring ids must not be taken for each other.
        Grund_funktionen::verkauf_mtpl_eintragen(20250503070409, -2025050307040923400, 0.3);
        // At this size neighbouring doubles are 256 apart, so as doubles the two ids would be one
        // number and this look-up would return 0.3.
        QCOMPARE(Suchen::suche_vergangene_verk_multipl(20250503070409, -2025050307040923401), 1.0);
        QCOMPARE(Suchen::suche_vergangene_verk_multipl(20250503070409, -2025050307040923400), 0.3);
        // Building the index again replaces what was there, including the entries added one by
        // one; it does not add to it.
        Grund_funktionen::verkauf_mtpl_indexe_erstellen(QString());
        QVERIFY(zvf::e_verk_multipl.isEmpty());
    }

    void tick_suche()
    {
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        QCOMPARE(Suchen::suche_tick(20250501000000), qint64(-1));
        auto neu = std::make_shared<ed_tick_ergebnis>();
        neu->w_last_tick = 20250502000000;
        auto alt = std::make_shared<ed_tick_ergebnis>();
        alt->w_last_tick = 20250501000000;
        alt->w_next_tick = 20250502000000;
        // The list runs from the newest tick to the oldest, so the indexes expected below count
        // backwards in time.
        ea::c_ticks = {neu, alt};
        QCOMPARE(Suchen::suche_tick(20250501000000), qint64(1));
        // This moment is both the end of the old tick and the start of the new one. It belongs to
        // the new one: a tick includes its start and excludes its end.
        QCOMPARE(Suchen::suche_tick(20250502000000), qint64(0));
        QCOMPARE(Suchen::suche_tick(20250430000000), qint64(-1));

        alt->c_fraktionen = {std::make_shared<bgs_fraktion>(), std::make_shared<bgs_fraktion>()};
        // The search adds what it does not find. A system with neither address nor name is entered
        // under a name made from its number, and its new index is returned.
        QCOMPARE(Suchen::Suche_system_in_tick(0, QString(), 1, 0), qint64(0));
        QCOMPARE(alt->c_fraktionen.at(0)->c_systeme.at(0)->system_name, QStringLiteral("SystemNr.: 0"));
        // The registered address gets its name and becomes the second system of this faction. The
        // repeated call returns the same index and adds nothing.
        QCOMPARE(Suchen::Suche_system_in_tick(2868635706801, QString(), 1, 0), qint64(1));
        QCOMPARE(Suchen::Suche_system_in_tick(2868635706801, QString(), 1, 0), qint64(1));
        // Address 5 is unknown, but the name decides, with outer spaces and letter case ignored.
        // No third entry is made.
        QCOMPARE(Suchen::Suche_system_in_tick(5, QStringLiteral(" iah bulu "), 1, 0), qint64(1));
        // The last argument selects another faction of the same tick. Each faction has its own
        // system list, so counting starts at 0 again.
        QCOMPARE(Suchen::Suche_system_in_tick(2868635706801, QStringLiteral("Iah Bulu"), 1, 1), qint64(0));
        // The tick's own list of names is shared by the factions and holds each name once,
        // although Iah Bulu was entered for both.
        QCOMPARE(alt->e_system_liste, QStringList({QStringLiteral("SystemNr.: 0"), QStringLiteral("Iah Bulu")}));
        // A faction index of -1 or a tick index beyond the two ticks gives -1 and a message. The
        // message names the system if a name was passed, otherwise its number.
        QCOMPARE(Suchen::Suche_system_in_tick(42, QString(), 1, -1), qint64(-1));
        QCOMPARE(Suchen::Suche_system_in_tick(1, QStringLiteral("Sol"), 7, 0), qint64(-1));
        QCOMPARE(korvane_test::texte(fehlerzeile),
                 QStringList({QStringLiteral("Sternensystem nicht gefunden: ED id: 42"),
                              QStringLiteral("Sternensystem nicht gefunden: Sol")}));
    }

    void liste_sortieren()
    {
        // A row consists of its cells and a separate sort key. Two rows share the key 9, so their
        // order shows how ties are handled.
        QList<Grund_funktionen::listen_zeile> zeilen = {
            {{QStringLiteral(""), QStringLiteral("9")}, QStringLiteral("9")},
            {{QStringLiteral("a"), QStringLiteral("10")}, QStringLiteral("10")},
            {{QStringLiteral("b"), QStringLiteral("9")}, QStringLiteral("9")},
        };
        QCOMPARE(Grund_funktionen::list_box_sort(zeilen, false), qint64(1));
        QCOMPARE(zeilen.at(0).zellen.at(1), QStringLiteral("10"));
        // The two rows with equal keys keep their order in the first call.
        QCOMPARE(zeilen.at(1).zellen.at(0), QString());
        // The second direction gives the exact reverse of the first result: 10 moves to the end,
        // and the two tied rows swap as well. The return values 1 and -1 tell the directions
        // apart.
        QCOMPARE(Grund_funktionen::list_box_sort(zeilen, true), qint64(-1));
        QCOMPARE(zeilen.at(0).zellen.at(0), QStringLiteral("b"));
        QCOMPARE(zeilen.at(2).zellen.at(1), QStringLiteral("10"));
    }

    void waren_im_markt()
    {
        QSignalSpy oeffnen(&Seitenfenster::fenster_steuerung(), &Seitenfenster::steuerung::oeffnen);
        QSignalSpy waren(&Seitenfenster::fenster_steuerung(), &Seitenfenster::steuerung::missions_waren_zeilen);
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        ea::e_aktueller_market = QStringLiteral(
            "{ timestamp:2025-05-01T10:00:00Z, event:Market, Items:[ { id:1, Name:$gold_name;, Name_Localised:Gold, "
            "Stock:150000, Demand:0 }, { id:2, Name:$tea_name;, Name_Localised:Tea, Stock:0, Demand:5 } ] }");
        // Puts a mission straight into the active list. The source station S plus id makes it
        // recognisable in the result, and cmdr decides which commander it belongs to.
        auto mission = [](qint64 id, const QString& ware, qint64 soll, qint64 geliefert, qint64 cmdr) {
            auto m = std::make_shared<ed_mission>();
            m->id = id;
            m->e_commody = ware;
            m->w_zu_liefernde_menge = soll;
            m->w_gelieferte_menge = geliefert;
            m->w_interne_cmdr_id = cmdr;
            m->quell_station = QStringLiteral("S%1").arg(id);
            ea::c_aktive_missionen.append(m);
        };
        // Tea is wanted but its stock is 0, so there is nothing to report and the window's rows
        // are not sent.
        mission(1, QStringLiteral("$tea_name;"), 10, 0, 0);
        Suchen::ermittele_ob_benoetigte_commodies_vorhanden();
        QCOMPARE(waren.count(), 0);

        // The two gold missions need 99990 and 20 - 10 = 10, together 100000, just enough for the
        // short form 100K. Mission 4 belongs to commander 1 while commander 0 is current, so its
        // 500 are left out. Counting them would still print 100K, but would add a line for S4.
        mission(2, QStringLiteral("$gold_name;"), 99990, 0, 0);
        mission(3, QStringLiteral("$gold_name;"), 20, 10, 0);
        mission(4, QStringLiteral("$gold_name;"), 500, 0, 1);
        QCOMPARE(Suchen::benoetigte_waren_im_markt(),
                 QStringList({QStringLiteral("Gold\t100K\t150K//S2\t99990\r\nS3\t10")}));
        // Now a needed good is on sale: the window is opened, its rows are sent once, and the flag
        // records that it is open.
        Suchen::ermittele_ob_benoetigte_commodies_vorhanden();
        QCOMPARE(oeffnen.count(), 1);
        QCOMPARE(oeffnen.at(0).at(0).value<Seitenfenster::fenster>(), Seitenfenster::fenster::missions_waren);
        QVERIFY(zvf::flag_window_waren_vorh_open);
        QCOMPARE(waren.count(), 1);

        // A stock beyond any whole number stays at the limit, as every amount read does: no
        // undefined conversion, and offered as the largest stock there is.
        ea::e_aktueller_market.replace(QStringLiteral("Stock:150000"), QStringLiteral("Stock:1e20"));
        QCOMPARE(Suchen::benoetigte_waren_im_markt(),
                 QStringList({QStringLiteral("Gold\t100K\t9223372036854776K//S2\t99990\r\nS3\t10")}));
    }

    // Each of a line's two amounts in thousands (rounded, halves up) where it passes 99999, else
    // in plain digits: a small stock beside a large need keeps its figure. The mission's own line
    // keeps its plain amount.
    void waren_im_markt_tausende_data()
    {
        // The expected line starts with the good, the total needed and the stock. After the double
        // slash follows the source station with the open amount.
        QTest::addColumn<qint64>("benoetigt");
        QTest::addColumn<qint64>("bestand");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("Bedarf gross, Bestand klein") << qint64(250000) << qint64(77) << QStringLiteral("Gold\t250K\t77//S1\t250000");
        QTest::newRow("Bedarf gross, Bestand mittel") << qint64(100000) << qint64(1500) << QStringLiteral("Gold\t100K\t1500//S1\t100000");
        QTest::newRow("Bestand gross") << qint64(5000) << qint64(150000) << QStringLiteral("Gold\t5000\t150K//S1\t5000");
        // 100499 is below the half and becomes 100K, while 150500 is exactly on it and goes up to
        // 151K.
        QTest::newRow("beide gross") << qint64(100499) << qint64(150500) << QStringLiteral("Gold\t100K\t151K//S1\t100499");
        // 99999 is the largest amount still written out; the row with 100000 shows the first that
        // is shortened.
        QTest::newRow("an der Grenze") << qint64(99999) << qint64(99999) << QStringLiteral("Gold\t99999\t99999//S1\t99999");
        QTest::newRow("klein") << qint64(12) << qint64(5000) << QStringLiteral("Gold\t12\t5000//S1\t12");
        // Thousands from the whole number: a double would round a need near the 64-bit limit up.
        QTest::newRow("Bedarf 2^63 - 1") << std::numeric_limits<qint64>::max() << qint64(5000)
                                         << QStringLiteral("Gold\t9223372036854776K\t5000//S1\t9223372036854775807");
        // A stock at the 64-bit limit is shown as one, not taken for none.
        QTest::newRow("Bestand 2^63 - 1") << qint64(250000) << std::numeric_limits<qint64>::max()
                                          << QStringLiteral("Gold\t250K\t9223372036854776K//S1\t250000");
        // Ends in 499 and must round down to 775K. A double would turn the number into 2^63 and
        // show 776K.
        QTest::newRow("Bedarf knapp unter einem halben K") << qint64(9223372036854775499LL) << qint64(5000)
                                                           << QStringLiteral("Gold\t9223372036854775K\t5000//S1\t9223372036854775499");
    }
    void waren_im_markt_tausende()
    {
        QFETCH(qint64, benoetigt);
        QFETCH(qint64, bestand);
        QFETCH(QString, zeile);
        ea::e_aktueller_market = QStringLiteral(
            "{ timestamp:2025-05-01T10:00:00Z, event:Market, Items:[ { id:1, Name:$gold_name;, Name_Localised:Gold, "
            "Stock:%1, Demand:0 } ] }").arg(bestand);
        auto m = std::make_shared<ed_mission>();
        m->id = 1;
        m->e_commody = QStringLiteral("$gold_name;");
        m->w_zu_liefernde_menge = benoetigt;
        m->quell_station = QStringLiteral("S1");
        // Only missions of the current commander are counted, so the mission gets that commander's
        // id and does not depend on a default.
        m->w_interne_cmdr_id = ea::w_aktuelle_interne_cmdr_id;
        ea::c_aktive_missionen.append(m);
        QCOMPARE(Suchen::benoetigte_waren_im_markt(), QStringList{zeile});
    }

    // A reward counts once: the commander's update time moves to the event, so a replay of the
    // same or an older completion leaves the snapshot alone.
    void material_belohnung()
    {
        auto cmdr = std::make_shared<ed_cmdr>();
        // The commander's data is from midnight, older than both rewards, so the time of an event
        // alone decides nothing until the first reward has moved it.
        cmdr->m_lst_upd_time = 20250501000000;
        ea::cl_cmdrs.append(cmdr);
        const ereignis belohnung = ereignis_aus_zeile(
            zeile(QStringLiteral("2025-05-01T10:00:00Z"), QStringLiteral("MissionCompleted"),
                  QStringLiteral("MissionID:1, MaterialsReward:[ { Name:Iron, Category:Raw, Category_Localised:Roh ] ")));
        ea::auswertung_material_belohnung(belohnung);
        QCOMPARE(cmdr->m_lst_upd_time, qint64(20250501000000)); // no current commander yet
        // The commander was in the list before, but without an index none was current. The same
        // event is passed again and now takes effect.
        ea::w_aktueller_cmdr_index = 0;
        ea::auswertung_material_belohnung(belohnung);
        QCOMPARE(cmdr->m_lst_upd_time, qint64(20250501100000));
        // This event is an hour older than the reward already counted. Taking it would set the
        // update time back and let the 10:00 reward count again on a replay.
        ea::auswertung_material_belohnung(ereignis_aus_zeile(
            zeile(QStringLiteral("2025-05-01T09:00:00Z"), QStringLiteral("MissionCompleted"),
                  QStringLiteral("MissionID:2, MaterialsReward:[ ]"))));
        QCOMPARE(cmdr->m_lst_upd_time, qint64(20250501100000));
    }

    void kurz_codes_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("code");
        // bounty and its upper-case twin in the next row give the same code, so the match ignores
        // letter case.
        QTest::newRow("bounty") << "bounty" << "KGB";
        QTest::newRow("BOUNTY") << "BOUNTY" << "KGB";
        QTest::newRow("codex") << "CodexEntry" << "CDX";
        QTest::newRow("organic") << "ScanOrganic" << "BIO";
        // Names without a code of their own are cut to three characters. Shorter ones, down to an
        // empty name, come back unchanged.
        QTest::newRow("short") << "ab" << "ab";
        QTest::newRow("other") << "Trade" << "Tra";
        QTest::newRow("empty") << "" << "";
    }

    void kurz_codes()
    {
        QFETCH(QString, art);
        QFETCH(QString, code);
        QCOMPARE(Grund_funktionen::Bounty_etc_zu_three_ltr(art), code);
    }
};

// No GUI is started, since the tests check windows only through recorded signals. The moc include
// has to follow because the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(tst_missionen)
#include "tst_missionen.moc"

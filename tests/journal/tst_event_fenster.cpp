/*
 * Feeds journal lines, built as text, into `ea::event_auswertung` and checks what they leave
 * behind: the global state in `ea`, `rb` and `zvf`, the commander records, and the notices sent
 * through Qt signals. Most tests first set a `TestUhr`, since the gap between clock and timestamp
 * decides whether a line counts as live or as replayed. They then put known values into the
 * globals, attach signal spies, evaluate the line and compare. The later carrier tests also move
 * the clock, drive the jump countdown by hand, and export or import the data file to see which
 * position before a jump request is kept.
 */
#include "journal/event_auswertung.h"
#include "core/aenderungs_meldungen.h"
#include "journal/seitenfenster.h"

#include "core/ed_cmdr.h"
#include "journal_test_hilfe.h"
#include "store/cmdr_saetze.h"
#include "store/fc_sprung_countdown.h"
#include "store/routen_zustand.h"
#include "support/test_umgebung.h"

#include <QtTest>

using namespace korvane_test;
namespace ea = Event_auswertung;
namespace gf = Grund_funktionen;
namespace rb = Routenbearbeitung;
namespace zvf = zentrale_variablen_festlegungen;
using Seitenfenster::fenster;

namespace {

// The three times belong together. With the clock at 18:22:25, `k_live` is two seconds old and
// counts as live, while `k_alt` is more than six hours old and counts as replayed. Moving one of
// them means checking the others, and also the numbers worked out from them in the data tables.
const QString k_jetzt = QStringLiteral("2025-03-14 18:22:25");
const QString k_live = QStringLiteral("2025-03-14T18:22:23Z");
const QString k_alt = QStringLiteral("2025-03-14T12:00:00Z");

// These are the texts `Seitenfenster::name` gives for the windows, not the names of the enum
// values: `fenster::missions_waren`, for instance, reads "missions_waren_im_markt". The close
// requests and the open flags are both compared through them.
const QString k_kompass = QStringLiteral("kompass_Window");
const QString k_waren = QStringLiteral("missions_waren_im_markt");
const QString k_bio = QStringLiteral("Bio_daten_planet");
const QString k_prospektor = QStringLiteral("Anzeige_prospektor");
const QString k_kolonisation = QStringLiteral("kolonisations_fenster");

// Both the setup and the check after an event walk this list. A window added to the enum but not
// here would be neither opened nor checked by these tests.
const fenster k_alle_fenster[] = {fenster::kompass, fenster::missions_waren, fenster::bio_daten_planet,
                                  fenster::prospektor, fenster::kolonisation};

// Builds a line in the form the evaluation is given here, without quotes around keys and values.
// An empty `rest` also drops the comma before it: `zeile(k_alt, "Undocked")` gives "{
// timestamp:2025-03-14T12:00:00Z, event:Undocked }". The three-argument `arg` fills all places in
// one pass, so a "%1" inside `rest` would stay as it is.
QString zeile(const QString& zeit, const QString& event, const QString& rest = {})
{
    return QStringLiteral("{ timestamp:%1, event:%2%3 }")
        .arg(zeit, event, rest.isEmpty() ? QString() : QStringLiteral(", ") + rest);
}

// The new record goes to the end of the list but the index is set to 0, so it becomes the current
// commander only when the list was empty before. The returned pointer shares the record with the
// list, which lets a test read what the evaluation wrote. `zeit` is a number of the form
// yyyyMMddhhmmss; 0 is older than any event.
std::shared_ptr<ed_cmdr> aktueller_cmdr_mit_zeit(qint64 zeit)
{
    auto c = std::make_shared<ed_cmdr>();
    c->name = QStringLiteral("Tester");
    c->m_lst_upd_time = zeit;
    ea::cl_cmdrs.append(c);
    ea::w_aktueller_cmdr_index = 0;
    return c;
}

// The notices one evaluated line may send, caught while the test runs.
struct meldungs_spione {
    // A spy counts from the moment it is built, so the struct has to exist before the line is
    // evaluated. The counts add up until the end of the test and are not reset between two lines.
    QSignalSpy fehlerzeile{&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile};
    QSignalSpy statuszeile{&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::status};
    QSignalSpy schliessen{&Seitenfenster::fenster_steuerung(), &Seitenfenster::steuerung::schliessen};
    QSignalSpy bio_timer{&Seitenfenster::fenster_steuerung(), &Seitenfenster::steuerung::bio_schliess_timer_starten};
    QSignalSpy market{&aenderungs_meldungen::kolonisation(), &kolonisations_meldungen::market_kennzeichnen};
    QSignalSpy beladung{&aenderungs_meldungen::kolonisation(), &kolonisations_meldungen::beladung_auffrischen};
    QSignalSpy kapazitaet_spion{&aenderungs_meldungen::kolonisation(), &kolonisations_meldungen::ladungskapazitaet_geaendert};
};

// The names of the windows the controller was asked to close, in order.
QStringList geschlossene(const QSignalSpy& spion)
{
    // The requests are turned into names so that a failed comparison prints readable window names.
    // The order of the signals is kept, which makes the expected lists in the tables depend on it
    // too.
    QStringList namen;
    for (const QList<QVariant>& argumente : spion)
        namen.append(Seitenfenster::name(argumente.value(0).value<fenster>()));
    return namen;
}

void alle_fenster_offen(bool offen)
{
    for (fenster f : k_alle_fenster)
        Seitenfenster::offen(f) = offen;
}

void koerper_setzen()
{
    // Each value differs from the one that stands for "none" after a reset: 7 against -1 for the
    // body, 90 against 999 for the course, 12.5 and -3.0 against 999 for the coordinates, 120 and
    // 1500000 against -1 for height and radius. That is how a test tells a kept value from a
    // cleared one.
    ea::e_akt_body = QStringLiteral("Alpha 1 a");
    rb::w_akt_body_id = 7;
    ea::d_akt_height = 120.0;
    ea::d_akt_lat = 12.5;
    ea::d_akt_lng = -3.0;
    rb::w_akt_kurs = 90;
    rb::d_akt_planet_radius = 1500000.0;
}

ed_route_ptr fc_route(int ziele)
{
    // The targets are named by their index from 0 on, so a test can see from a name which one was
    // picked: index 2 is "Ziel 2".
    auto r = std::make_shared<ed_route>();
    for (int i = 0; i < ziele; ++i) {
        auto z = std::make_shared<ed_routen_item>();
        z->e_name = QStringLiteral("Ziel %1").arg(i);
        r->cl_sprung_ziele.append(z);
    }
    return r;
}

}

// Qt Test calls the private slots by name. A slot ending in `_data` fills the table for the slot
// of the same name without the ending, which then runs once for each row and reads its columns
// with `QFETCH`. The column names in the two must match exactly.
class tst_event_fenster : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each row, not just once per test function. The state under test is
    // global, so without the reset one row would start with what the row before it left. The
    // windows are closed last, and a test opens the ones it needs.
    void init()
    {
        init_test_umgebung();
        journal_test::sauberer_zustand();
        alle_fenster_offen(false);
    }

    void fenster_schliessen_data();
    void fenster_schliessen();
    void start_jump_position_data();
    void start_jump_position();
    void leave_body_data();
    void leave_body();
    void normaler_raum();
    void stationsreset_data();
    void stationsreset();
    void undocked_und_shutdown_data();
    void undocked_und_shutdown();
    void sprung_abgebrochen_data();
    void sprung_abgebrochen();
    void sprung_nennt_den_carrier_data();
    void sprung_nennt_den_carrier();
    void sprung_zweier_besitzer_data();
    void sprung_zweier_besitzer();
    void nachgespielte_anfrage_und_abbruchfrist_data();
    void nachgespielte_anfrage_und_abbruchfrist();
    void abbruchfrist_ueber_neustart_data();
    void abbruchfrist_ueber_neustart();
    void carrier_stats_data();
    void carrier_stats();
    void carrier_jump_data();
    void carrier_jump();
    void entwickler_spur_data();
    void entwickler_spur();
    void cmdr_wechsel_data();
    void cmdr_wechsel();
};

// Which side windows an event closes: only open ones, and most only for live events.
void tst_event_fenster::fenster_schliessen_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<bool>("live");
    QTest::addColumn<bool>("offen");
    QTest::addColumn<QStringList>("geschlossen");
    const QString sj = QStringLiteral("StartJump");
    // The lists give the order of the close requests as well as their content, since whole lists
    // are compared: StartJump asks for the compass, the mission goods, the bio window and then the
    // prospector. The colonisation window is open in this row too and must stay so.
    QTest::newRow("StartJump live") << sj << true << true << QStringList{k_kompass, k_waren, k_bio, k_prospektor};
    // The compass is the exception among the replayed rows of this table: a replayed jump still
    // closes it, while the other windows stay open.
    QTest::newRow("StartJump wiedergegeben") << sj << false << true << QStringList{k_kompass};
    // A window that is already closed gets no close request, even for a live event that would
    // close it if it were open.
    QTest::newRow("StartJump live, alle zu") << sj << true << false << QStringList();
    QTest::newRow("SupercruiseEntry live") << QStringLiteral("SupercruiseEntry") << true << true
                                           << QStringList{k_prospektor};
    QTest::newRow("SupercruiseEntry wiedergegeben") << QStringLiteral("SupercruiseEntry") << false << true
                                                    << QStringList();
    QTest::newRow("Disembark live") << QStringLiteral("Disembark") << true << true << QStringList{k_waren};
    QTest::newRow("Disembark wiedergegeben") << QStringLiteral("Disembark") << false << true << QStringList();
    QTest::newRow("Undocked live") << QStringLiteral("Undocked") << true << true << QStringList{k_waren};
    QTest::newRow("Undocked wiedergegeben") << QStringLiteral("Undocked") << false << true << QStringList();
    QTest::newRow("Shutdown live") << QStringLiteral("Shutdown") << true << true
                                   << QStringList{k_kompass, k_bio, k_waren};
    QTest::newRow("Shutdown live, alle zu") << QStringLiteral("Shutdown") << true << false << QStringList();
    QTest::newRow("Shutdown wiedergegeben") << QStringLiteral("Shutdown") << false << true << QStringList();
    // Leaving a body closes nothing at once, though all five windows are open here. What it does
    // instead, planning a later close, is checked in `leave_body`.
    QTest::newRow("LeaveBody live") << QStringLiteral("LeaveBody") << true << true << QStringList();
    QTest::newRow("RedeemVoucher live") << QStringLiteral("RedeemVoucher") << true << true << QStringList{k_waren};
    QTest::newRow("RedeemVoucher wiedergegeben") << QStringLiteral("RedeemVoucher") << false << true
                                                 << QStringList();
}

void tst_event_fenster::fenster_schliessen()
{
    QFETCH(QString, event);
    QFETCH(bool, live);
    QFETCH(bool, offen);
    QFETCH(QStringList, geschlossen);
    // The clock has to stand before the line is evaluated, because the age of the line is measured
    // against it.
    TestUhr uhr(k_jetzt);
    meldungs_spione spione;
    alle_fenster_offen(offen);
    // The same jump type goes along with each event of the table, so the StartJump rows need no
    // text of their own.
    ea::event_auswertung(zeile(live ? k_live : k_alt, event, QStringLiteral("JumpType:Hyperspace")));
    QCOMPARE(geschlossene(spione.schliessen), geschlossen);
    // The open flags are checked as well as the requests: a window named in the list must now be
    // marked closed, and one not named must keep the state it began with. With all windows closed
    // at the start, all flags must still be false.
    for (fenster f : k_alle_fenster)
        QCOMPARE(Seitenfenster::offen(f), offen && !geschlossen.contains(Seitenfenster::name(f)));
    QCOMPARE(spione.fehlerzeile.count(), 0);
}

void tst_event_fenster::start_jump_position_data()
{
    QTest::addColumn<bool>("live");
    QTest::addColumn<bool>("kompass");
    QTest::addColumn<bool>("bio");
    QTest::addColumn<QString>("sprungart");
    QTest::addColumn<bool>("position_weg");
    QTest::addColumn<bool>("body_weg");
    QTest::addColumn<QString>("zustand");
    const QString hyper = QStringLiteral("JumpType:Hyperspace, StarSystem:Beta");
    const QString sc = QStringLiteral("JumpType:Supercruise");
    const QString hyper_text = QStringLiteral(" Hyperraum Sprung");
    // Position and body go with the window that is closed. The compass closes on a replayed jump
    // too and takes both with it. The bio window takes only the body, and only when the jump is
    // live: in the second row it is open, but the line is replayed, so both are kept.
    QTest::newRow("Kompass offen, wiedergegeben") << false << true << false << hyper << true << true << hyper_text;
    QTest::newRow("Kompass zu, wiedergegeben") << false << false << true << hyper << false << false << hyper_text;
    QTest::newRow("Bio-Fenster offen, live") << true << false << true << sc << false << true
                                             << QStringLiteral(" Sprung in den Supercruise");
    // Without an open window, even a live jump leaves position and body as they were.
    QTest::newRow("alles zu, live") << true << false << false << sc << false << false
                                    << QStringLiteral(" Sprung in den Supercruise");
}

void tst_event_fenster::start_jump_position()
{
    QFETCH(bool, live);
    QFETCH(bool, kompass);
    QFETCH(bool, bio);
    QFETCH(QString, sprungart);
    QFETCH(bool, position_weg);
    QFETCH(bool, body_weg);
    QFETCH(QString, zustand);
    TestUhr uhr(k_jetzt);
    meldungs_spione spione;
    koerper_setzen();
    Seitenfenster::offen(fenster::kompass) = kompass;
    Seitenfenster::offen(fenster::bio_daten_planet) = bio;
    // Both prospector values start filled so that clearing them shows. Whether they are cleared
    // depends on `live` alone: the last row clears them with no window open, and the first keeps
    // them although the compass closes.
    zvf::e_prospector_ergebnisse = {QStringLiteral("Gold 20%")};
    zvf::w_anz_launched_prosp_drohnen = 3;

    ea::event_auswertung(zeile(live ? k_live : k_alt, QStringLiteral("StartJump"), sprungart));

    QCOMPARE(ea::e_aktueller_zustand, zustand);
    QCOMPARE(ea::e_akt_body.isEmpty(), body_weg);
    // The reset values differ by field: -1 for body number, height and radius, and 999 for course,
    // latitude and longitude, a number no real angle reaches. Zero would not do for the angles,
    // since it is a real course and a real coordinate.
    QCOMPARE(rb::w_akt_body_id, body_weg ? -1 : 7);
    QCOMPARE(rb::w_akt_kurs, position_weg ? 999 : 90);
    QCOMPARE(rb::d_akt_planet_radius, position_weg ? -1.0 : 1500000.0);
    QCOMPARE(ea::d_akt_height, position_weg ? -1.0 : 120.0);
    QCOMPARE(ea::d_akt_lat, position_weg ? 999.0 : 12.5);
    QCOMPARE(ea::d_akt_lng, position_weg ? 999.0 : -3.0);
    // The prospector results belong to the field just left, but only a live jump leaves it.
    QCOMPARE(zvf::e_prospector_ergebnisse.isEmpty(), live);
    QCOMPARE(zvf::w_anz_launched_prosp_drohnen, live ? 0 : 3);
}

void tst_event_fenster::leave_body_data()
{
    QTest::addColumn<QString>("zeit");
    QTest::addColumn<bool>("route_aktiv");
    QTest::addColumn<bool>("kompass");
    QTest::addColumn<bool>("bio");
    QTest::addColumn<qint64>("schliesszeit");
    QTest::addColumn<bool>("body_bleibt");
    // Thirty seconds after the clock, not after the event: 18:22:25 plus 30 s is 18:22:55, whereas
    // the event itself is from 18:22:23.
    const qint64 in_30_s = 20250314182255LL;
    QTest::newRow("live") << k_live << false << false << false << in_30_s << false;
    // While a waypoint route is being flown no close time is set for the course window, though the
    // line is live. The body is forgotten all the same.
    QTest::newRow("Route wird abgeflogen") << k_live << true << false << false << qint64(-1) << false;
    // 15 s counts as live, but is older than the ten seconds the compass allows.
    QTest::newRow("15 s alt") << QStringLiteral("2025-03-14T18:22:10Z") << false << false << false << qint64(-1)
                              << false;
    // The timer for the bio window starts for a replayed line too; it depends on the window being
    // open, not on the age of the line. The open bio window does not keep the body, unlike the
    // open compass in the next row.
    QTest::newRow("alte Datei, Bio-Fenster offen") << k_alt << false << false << true << qint64(-1) << false;
    QTest::newRow("Kompass offen behält den Körper") << k_live << false << true << false << in_30_s << true;
}

void tst_event_fenster::leave_body()
{
    QFETCH(QString, zeit);
    QFETCH(bool, route_aktiv);
    QFETCH(bool, kompass);
    QFETCH(bool, bio);
    QFETCH(qint64, schliesszeit);
    QFETCH(bool, body_bleibt);
    TestUhr uhr(k_jetzt);
    meldungs_spione spione;
    koerper_setzen();
    // The route flag and the two window flags are set directly, before the line is evaluated,
    // because the evaluation reads them to decide on the close time, the timer and the body.
    rb::flag_wp_route_ist_aktiv = route_aktiv;
    Seitenfenster::offen(fenster::kompass) = kompass;
    Seitenfenster::offen(fenster::bio_daten_planet) = bio;

    ea::event_auswertung(zeile(zeit, QStringLiteral("LeaveBody"), QStringLiteral("Body:Alpha 1 a, BodyID:7")));

    // A close time of -1 means that no close is planned. The time is a number of the form
    // yyyyMMddhhmmss, like the update time of a commander.
    QCOMPARE(rb::m_kursfenster_close_time, schliesszeit);
    QCOMPARE(spione.bio_timer.count(), bio ? 1 : 0);
    QCOMPARE(ea::e_akt_body, body_bleibt ? QStringLiteral("Alpha 1 a") : QString());
    QCOMPARE(rb::w_akt_body_id, body_bleibt ? 7 : -1);
    QCOMPARE(spione.schliessen.count(), 0);
}

void tst_event_fenster::normaler_raum()
{
    // The reset in `init` leaves the flag set, and this first check makes sure of it; otherwise
    // the last check could pass without SupercruiseExit doing anything. Both lines carry the old
    // timestamp, so the flag follows replayed lines as well.
    QVERIFY(rb::flag_im_normalen_raum);
    ea::event_auswertung(zeile(k_alt, QStringLiteral("SupercruiseEntry")));
    QVERIFY(!rb::flag_im_normalen_raum);
    ea::event_auswertung(zeile(k_alt, QStringLiteral("SupercruiseExit")));
    QVERIFY(rb::flag_im_normalen_raum);
}

void tst_event_fenster::stationsreset_data()
{
    QTest::addColumn<bool>("alles");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fenster_offen");
    QTest::addColumn<bool>("text_geleert");
    QTest::addColumn<QStringList>("geschlossen");
    const QString markt = QStringLiteral("{ timestamp:2025-03-14T12:00:00Z, event:Market, MarketID:1 }");
    const QString andere = QStringLiteral("{ timestamp:2025-03-14T12:00:00Z, event:Docked, StationName:Hub }");
    // The shown text is cleared when it is a Market line, not because a window is open or closed.
    // A reset of the station alone closes no window, although all five are open in this row.
    QTest::newRow("Station, Markt angezeigt") << false << markt << true << true << QStringList();
    QTest::newRow("Station, andere Zeile") << false << andere << false << false << QStringList();
    // The full reset closes the compass and the bio window and leaves the other three open, among
    // them the colonisation window, which is only told to remove its marks.
    QTest::newRow("alles, Fenster offen") << true << markt << true << true << QStringList{k_kompass, k_bio};
    QTest::newRow("alles, Fenster zu") << true << andere << false << false << QStringList();
}

void tst_event_fenster::stationsreset()
{
    QFETCH(bool, alles);
    QFETCH(QString, text);
    QFETCH(bool, fenster_offen);
    QFETCH(bool, text_geleert);
    QFETCH(QStringList, geschlossen);
    meldungs_spione spione;
    zvf::e_text_darstellung = text;
    QSignalSpy geleert(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::text_darstellung_geleert);
    alle_fenster_offen(fenster_offen);
    ea::e_aktuelle_station = QStringLiteral("Hub");
    ea::e_aktueller_market = QStringLiteral("{ timestamp:x, event:Market }");
    ea::e_aktuelle_markt_id = QStringLiteral("1");
    // The index starts at 0, a valid entry, so that the reset to -1 can be seen. The same goes for
    // the current commander, whose index is set to 0 by the helper below and goes to -1 in the
    // full reset only.
    ea::w_akt_fc_cmdr_index = 0;
    zvf::flag_station_is_fc = true;
    aktueller_cmdr_mit_zeit(0);
    ea::e_aktuelles_system = QStringLiteral("Alpha");
    ea::m_aktuelles_system_nr = 111;
    ea::e_akt_body = QStringLiteral("Alpha 1");

    ea::loesche_zusatzdaten(alles);

    QVERIFY(ea::e_aktuelle_station.isEmpty());
    QVERIFY(ea::e_aktueller_market.isEmpty());
    QVERIFY(ea::e_aktuelle_markt_id.isEmpty());
    QCOMPARE(ea::w_akt_fc_cmdr_index, -1);
    QVERIFY(!zvf::flag_station_is_fc);
    QCOMPARE(geleert.count(), text_geleert ? 1 : 0);
    QCOMPARE(zvf::e_text_darstellung.isEmpty(), text_geleert || text.isEmpty());
    // The colonisation window is asked to take its market marks off only while it is open, and it stays open.
    QCOMPARE(spione.market.count(), fenster_offen ? 1 : 0);
    QCOMPARE(geschlossene(spione.schliessen), geschlossen);
    QCOMPARE(Seitenfenster::offen(fenster::kolonisation), fenster_offen);
    // The full reset drops the current commander and the name of the system, but the number of the
    // system and the name of the body stay in both kinds of reset. Code that runs after a reset
    // may therefore still find 111 and "Alpha 1" next to an empty system name.
    QCOMPARE(ea::w_aktueller_cmdr_index, alles ? -1 : 0);
    QCOMPARE(ea::e_aktuelles_system, alles ? QString() : QStringLiteral("Alpha"));
    QCOMPARE(ea::m_aktuelles_system_nr, 111);
    QCOMPARE(ea::e_akt_body, QStringLiteral("Alpha 1"));
}

// Undocked and Shutdown raise the commander's update time, never lower it; Shutdown keeps the
// station and marks the file finished, replayed or live.
void tst_event_fenster::undocked_und_shutdown_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<qint64>("record_zeit");
    QTest::addColumn<qint64>("danach");
    // The time of `k_alt` as a number. Year, month, day and time are all of fixed width, so
    // comparing the numbers compares the times: 20250301000000 is lower and gets raised to this
    // value, 20250315000000 is higher and stays.
    const qint64 ereignis = 20250314120000LL;
    QTest::newRow("Undocked, älterer Record") << QStringLiteral("Undocked") << 20250301000000LL << ereignis;
    QTest::newRow("Undocked, neuerer Record") << QStringLiteral("Undocked") << 20250315000000LL << 20250315000000LL;
    QTest::newRow("Shutdown, älterer Record") << QStringLiteral("Shutdown") << 20250301000000LL << ereignis;
    QTest::newRow("Shutdown, neuerer Record") << QStringLiteral("Shutdown") << 20250315000000LL << 20250315000000LL;
}

void tst_event_fenster::undocked_und_shutdown()
{
    QFETCH(QString, event);
    QFETCH(qint64, record_zeit);
    QFETCH(qint64, danach);
    TestUhr uhr(k_jetzt);
    meldungs_spione spione;
    auto cmdr = aktueller_cmdr_mit_zeit(record_zeit);
    ea::e_aktuelle_station = QStringLiteral("Hub");
    ea::e_aktueller_zustand = QStringLiteral(" gedockt");
    gf::e_game_mode = QStringLiteral("Spielmodus: Open");

    ea::event_auswertung(zeile(k_alt, event));

    QCOMPARE(cmdr->m_lst_upd_time, danach);
    const bool shutdown = event == u"Shutdown";
    // Undocked must not mark the file as finished. It clears the station and changes the state
    // text; Shutdown leaves both alone, so the two events are checked against opposite values from
    // here on.
    QCOMPARE(zvf::flag_datei_abgeschlossen, shutdown);
    QCOMPARE(ea::e_aktuelle_station, shutdown ? QStringLiteral("Hub") : QString());
    QCOMPARE(ea::e_aktueller_zustand, shutdown ? QStringLiteral(" gedockt") : QStringLiteral(" im normalen Raum"));
    // A replayed shutdown leaves the game mode shown.
    QCOMPARE(gf::e_game_mode, QStringLiteral("Spielmodus: Open"));
    QCOMPARE(spione.statuszeile.count(), 0);
}

void tst_event_fenster::sprung_abgebrochen_data()
{
    QTest::addColumn<bool>("live");
    QTest::addColumn<bool>("route");
    QTest::addColumn<qint64>("index");
    QTest::addColumn<qint64>("neuer_index");
    QTest::addColumn<qint64>("record_zeit");
    QTest::addColumn<bool>("zurueck");
    QTest::addColumn<QString>("marken");
    const qint64 alt = 20250301000000LL;
    // The cancelled target loses its mark and the targets after it theirs; the route logic then
    // makes the first open target from 1 on the next one (the start keeps its mark).
    QTest::newRow("live, Index 5") << true << true << qint64(5) << qint64(4) << alt << true << "11110000";
    // Index 0 and index -1 have no target before them. Both end alike: the start keeps its mark,
    // all others lose theirs, and the index moves to 1 rather than below the start of the list.
    QTest::newRow("live, Index 0") << true << true << qint64(0) << qint64(1) << alt << true << "10000000";
    QTest::newRow("live, Index -1") << true << true << qint64(-1) << qint64(1) << alt << true << "10000000";
    QTest::newRow("live, keine Route") << true << false << qint64(5) << qint64(5) << alt << true << "11111111";
    // A replayed cancel puts the carrier's position back but does not touch the route, neither
    // index nor marks.
    QTest::newRow("wiedergegeben") << false << true << qint64(5) << qint64(5) << alt << true << "11111111";
    // The record is from 15 March and the line from 14 March, so the line is too old to change it
    // and the position stays at "Ziel".
    QTest::newRow("Record neuer") << false << true << qint64(5) << qint64(5) << 20250315000000LL << false << "11111111";
}

void tst_event_fenster::sprung_abgebrochen()
{
    QFETCH(bool, live);
    QFETCH(bool, route);
    QFETCH(qint64, index);
    QFETCH(qint64, neuer_index);
    QFETCH(qint64, record_zeit);
    QFETCH(bool, zurueck);
    QFETCH(QString, marken);
    TestUhr uhr(k_jetzt);
    meldungs_spione spione;
    auto cmdr = aktueller_cmdr_mit_zeit(record_zeit);
    cmdr->e_fc_pos = QStringLiteral("Ziel");
    // As the request keeps it: in the run and in the commander's record.
    rb::e_alte_fc_position = QStringLiteral("Start");
    cmdr->e_alte_fc_pos = QStringLiteral("Start");
    const auto fc = fc_route(8);
    // All marks are set first, so each mark the cancel takes away shows up as a 0 in the
    // comparison.
    for (const auto& ziel : fc->cl_sprung_ziele)
        ziel->flag_erreicht = true;
    // The route is in place in each row, also in the one without an active route. There the flag
    // alone must keep the cancel from changing index and marks.
    rb::cl_fc_routen = {fc};
    ea::w_akt_fc_route = 0;
    rb::flag_fc_route_ist_aktiv = route;
    rb::w_akt_fc_sprung_ziel_index = index;
    QSignalSpy haken(&aenderungs_meldungen::routen(), &routen_meldungen::fc_haken_geaendert);

    ea::event_auswertung(zeile(live ? k_live : k_alt, QStringLiteral("CarrierJumpCancelled"),
                               QStringLiteral("CarrierID:3700000001")));

    QCOMPARE(cmdr->e_fc_pos, zurueck ? QStringLiteral("Start") : QStringLiteral("Ziel"));
    // A position not put back stays saved for a later line.
    QCOMPARE(rb::e_alte_fc_position, zurueck ? QString() : QStringLiteral("Start"));
    QCOMPARE(rb::w_akt_fc_sprung_ziel_index, neuer_index);
    // One character per target, in route order, so a failure shows at once which mark is wrong.
    QString stand;
    for (const auto& ziel : fc->cl_sprung_ziele)
        stand += ziel->flag_erreicht ? u'1' : u'0';
    QCOMPARE(stand, marken);
    // Once for the cleared mark, once for the carried marks.
    QCOMPARE(haken.count(), live && route ? 2 : 0);
}

// The jump window names the carrier by its callsign, also after a restart during a pending jump,
// when the run has seen neither the request nor live statistics: the record of the commander
// owning the carrier of the line's "CarrierID" knows it. A carrier no record knows is "FC".
void tst_event_fenster::sprung_nennt_den_carrier_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("carrier_id");
    QTest::addColumn<QStringList>("anzeige"); // the first line after the event, then after 61 s
    const QString abbruch = QStringLiteral("CarrierJumpCancelled");
    const QString anfrage = QStringLiteral("CarrierJumpRequest");
    // The cooldown is counted from the clock, not from the line: a full 01:00 remains although the
    // cancel is two seconds old. This first text names no carrier. The callsign comes only with
    // the text at the end, which is why the test looks a second time after 61 s.
    QTest::newRow("Abbruch, eigener Carrier")
        << abbruch << "3700000004"
        << QStringList{QStringLiteral("Ende Abkühlung in: 01:00"), QStringLiteral("DOR-404 Abkühlungsphase beendet")};
    QTest::newRow("Abbruch, unbekannter Carrier")
        << abbruch << "3700000009"
        << QStringList{QStringLiteral("Ende Abkühlung in: 01:00"), QStringLiteral("FC Abkühlungsphase beendet")};
    // The departure at 18:37:23 is 14:58 after the clock's 18:22:25, and 61 s later 13:57 remain.
    // Both moments lie before 18:27:23, ten minutes before the departure, so the text still says
    // that a cancel is possible.
    QTest::newRow("Anfrage, eigener Carrier")
        << anfrage << "3700000004"
        << QStringList{QStringLiteral("DOR-404 springt in: 14:58 Sprungabbruch möglich"),
                       QStringLiteral("DOR-404 springt in: 13:57 Sprungabbruch möglich")};
    QTest::newRow("Anfrage, unbekannter Carrier")
        << anfrage << "3700000009"
        << QStringList{QStringLiteral("FC springt in: 14:58 Sprungabbruch möglich"),
                       QStringLiteral("FC springt in: 13:57 Sprungabbruch möglich")};
}

void tst_event_fenster::sprung_nennt_den_carrier()
{
    QFETCH(QString, event);
    QFETCH(QString, carrier_id);
    QFETCH(QStringList, anzeige);
    TestUhr uhr(k_jetzt);
    AufzeichnendeDienste dienste;
    // As the start after the restart left it: the record knows the carrier and the position
    // before the request, the run knows nothing of the jump.
    auto cmdr = aktueller_cmdr_mit_zeit(0);
    cmdr->m_fid = 5004;
    // The number matches the "3700000004" of the table rows for the own carrier. The rows with
    // "3700000009" find no record with that number and must fall back to "FC", even though the
    // current commander has a callsign.
    cmdr->cl_fc_daten->id = 3700000004;
    cmdr->cl_fc_daten->e_callsign = QStringLiteral("DOR-404");
    cmdr->e_fc_pos = QStringLiteral("Azalai");
    cmdr->e_alte_fc_pos = QStringLiteral("Iah Bulu");
    QSignalSpy spion(&aenderungs_meldungen::routen(), &routen_meldungen::fc_sprung_anzeige);

    ea::event_auswertung(zeile(k_live, event,
                               QStringLiteral("CarrierType:FleetCarrier, CarrierID:%1, SystemName:Sol, "
                                              "DepartureTime:2025-03-14T18:37:23Z")
                                   .arg(carrier_id)));
    QVERIFY(!spion.isEmpty());
    // The last notice is taken because evaluating one line may send more than one; the last is
    // what stays on display.
    QStringList gezeigt{spion.last().at(0).toString()};
    // The clock is moved and the countdown called directly, so the test sees the text of 61 s
    // later without waiting for a timer.
    uhr.weiter(61);
    rb::fc_jump_bearbeiten(QString());
    gezeigt.append(spion.last().at(0).toString());
    QCOMPARE(gezeigt, anzeige);
}

// Two commanders who own a carrier each, the player switching between them while a jump is
// pending: each carrier keeps its own position before its request. A cancel puts back the
// cancelling commander's, not the one of the other commander's later request; the end of the
// cancel window forgets the position of the commander whose carrier jumps, not of whoever is
// current by then.
void tst_event_fenster::sprung_zweier_besitzer_data()
{
    QTest::addColumn<QString>("ablauf");
    QTest::addColumn<QString>("jake_pos");
    QTest::addColumn<QString>("jake_alt");
    QTest::addColumn<QString>("alixis_alt");
    QTest::newRow("Abbruch nach der Anfrage des anderen")
        << "abbruch" << QStringLiteral("Sol") << QString() << QStringLiteral("Lave");
    QTest::newRow("Ende der Abbruchfrist nach dem Wechsel")
        << "frist" << QStringLiteral("Azalai") << QString() << QStringLiteral("Lave");
}

void tst_event_fenster::sprung_zweier_besitzer()
{
    QFETCH(QString, ablauf);
    QFETCH(QString, jake_pos);
    QFETCH(QString, jake_alt);
    QFETCH(QString, alixis_alt);
    TestUhr uhr(k_jetzt);
    AufzeichnendeDienste dienste;
    // Adds a commander with a carrier without making them current. The order of the calls gives
    // the indexes used below: Jake is 0 and Alixis is 1.
    const auto besitzer = [](const char* name, qint64 fid, qint64 carrier, const char* pos) {
        auto c = std::make_shared<ed_cmdr>();
        c->name = QLatin1String(name);
        c->m_fid = fid;
        c->cl_fc_daten->id = carrier;
        c->e_fc_pos = QLatin1String(pos);
        ea::cl_cmdrs.append(c);
        return c;
    };
    const auto jake = besitzer("Jake Larson", 5001, 3700000001, "Sol");
    const auto alixis = besitzer("Alixis Erra", 5002, 3700000002, "Lave");
    // Makes the commander at `index` current and then sends the request, as if that player were
    // logged in. The request moves the carrier's position to the target and saves the one before
    // it in the record: for Jake, "Sol" is saved and "Azalai" becomes the position.
    const auto anfrage = [&](qint64 index, const char* carrier, const char* ziel) {
        ea::w_aktueller_cmdr_index = index;
        ea::event_auswertung(zeile(k_live, QStringLiteral("CarrierJumpRequest"),
                                   QStringLiteral("CarrierType:FleetCarrier, CarrierID:%1, SystemName:%2, "
                                                  "DepartureTime:2025-03-14T18:37:23Z")
                                       .arg(QLatin1String(carrier), QLatin1String(ziel))));
    };
    anfrage(0, "3700000001", "Azalai");
    QCOMPARE(jake->e_alte_fc_pos, QStringLiteral("Sol"));
    if (ablauf == u"abbruch") {
        // Alixis's request is now the latest, so a single position shared by both would read
        // "Lave". Jake's cancel has to bring back "Sol" from his own record instead, and must
        // leave Alixis's carrier at "Leesti".
        anfrage(1, "3700000002", "Leesti");
        QCOMPARE(alixis->e_alte_fc_pos, QStringLiteral("Lave"));
        ea::w_aktueller_cmdr_index = 0;
        uhr.weiter(1);
        ea::event_auswertung(zeile(QStringLiteral("2025-03-14T18:22:24Z"), QStringLiteral("CarrierJumpCancelled"),
                                   QStringLiteral("CarrierType:FleetCarrier, CarrierID:3700000001")));
        QCOMPARE(alixis->e_fc_pos, QStringLiteral("Leesti"));
    } else {
        // Alixis logged in while Jake's carrier counts down, past the end of the cancel window.
        ea::w_aktueller_cmdr_index = 1;
        // Alixis makes no request in this run, so her saved position is set by hand. It has to
        // survive the end of Jake's cancel window although she is the current commander by then.
        alixis->e_alte_fc_pos = QStringLiteral("Lave");
        // 300 s after 18:22:25 is 18:27:25, two seconds past the end of the cancel window at
        // 18:27:23. The countdown then forgets Jake's saved position, and his carrier stays at
        // "Azalai".
        uhr.weiter(300);
        rb::fc_jump_bearbeiten(QString());
        QVERIFY(rb::e_alte_fc_position.isEmpty());
    }
    QCOMPARE(jake->e_fc_pos, jake_pos);
    QCOMPARE(jake->e_alte_fc_pos, jake_alt);
    QCOMPARE(alixis->e_alte_fc_pos, alixis_alt);
}

// A request read again (a first start, a rebuild) keeps the position before it for a cancel
// later in the journals, whenever they are read. The data file keeps it only while the jump can
// still be cancelled, as one live read holds it: its countdown forgets it ten minutes before the
// departure (without a departure time, 310 s after the request).
void tst_event_fenster::nachgespielte_anfrage_und_abbruchfrist_data()
{
    QTest::addColumn<QString>("jetzt");
    QTest::addColumn<QString>("abflug"); // empty: the line has none
    QTest::addColumn<QString>("gespeichert");
    const QString vorher = QStringLiteral("Sol");
    // Ten minutes before the departure at 12:15:00 is 12:05:00. One second earlier the position is
    // still saved; at that very second it is already gone. Without a departure time the limit is
    // 310 s after 12:00:00, so 12:05:09 still keeps it and 12:05:10 does not.
    QTest::newRow("eine Sekunde vor der Frist") << "2025-03-14 12:04:59" << "2025-03-14T12:15:00Z" << vorher;
    QTest::newRow("an der Frist") << "2025-03-14 12:05:00" << "2025-03-14T12:15:00Z" << QString();
    QTest::newRow("Tage danach") << "2025-03-17 09:00:00" << "2025-03-14T12:15:00Z" << QString();
    QTest::newRow("ohne Abflugzeit, davor") << "2025-03-14 12:05:09" << "" << vorher;
    QTest::newRow("ohne Abflugzeit, danach") << "2025-03-14 12:05:10" << "" << QString();
}

void tst_event_fenster::nachgespielte_anfrage_und_abbruchfrist()
{
    QFETCH(QString, jetzt);
    QFETCH(QString, abflug);
    QFETCH(QString, gespeichert);
    TestUhr uhr(jetzt);
    auto cmdr = aktueller_cmdr_mit_zeit(0);
    cmdr->e_fid = QStringLiteral("F5001");
    cmdr->e_position = QStringLiteral("Sol");
    cmdr->e_fc_pos = QStringLiteral("Sol");
    // Exports all commander data and reads the fourth tab-separated field of the CPS record. If
    // there is not exactly one such record, the count comes back as text, so the failure says what
    // was wrong. An empty result means that no position is saved.
    const auto gespeicherte_alte_position = [] {
        const QStringList saetze = Datei_ein_und_ausgabe::export_cmdrs().split(QStringLiteral("\r\n")).filter(QRegularExpression(QStringLiteral("^CPS:")));
        return saetze.size() == 1 ? saetze.front().split(u'\t').value(3) : QStringLiteral("%1 CPS-Sätze").arg(saetze.size());
    };
    // Written at noon, read later: not live.
    ea::event_auswertung(zeile(QStringLiteral("2025-03-14T12:00:00Z"), QStringLiteral("CarrierJumpRequest"),
                               QStringLiteral("CarrierType:FleetCarrier, CarrierID:3700000001, SystemName:Azalai")
                                   + (abflug.isEmpty() ? QString() : QStringLiteral(", DepartureTime:") + abflug)));
    QCOMPARE(cmdr->e_fc_pos, QStringLiteral("Azalai"));
    QCOMPARE(cmdr->e_alte_fc_pos, QStringLiteral("Sol"));
    // No countdown runs for a replayed request, so nothing can clear the position when the cancel
    // window ends. The export has to work out by itself from the clock whether the window is still
    // open.
    QVERIFY(!rb::flag_timer_fc_an);
    // Only the exported text depends on the clock. The record in memory still holds "Sol", as
    // checked above, and that is what the cancel below needs.
    QCOMPARE(gespeicherte_alte_position(), gespeichert);

    // Cancelled a minute after the request, as the journals go on.
    ea::event_auswertung(zeile(QStringLiteral("2025-03-14T12:01:00Z"), QStringLiteral("CarrierJumpCancelled"),
                               QStringLiteral("CarrierType:FleetCarrier, CarrierID:3700000001")));
    // The position comes back in each row, also where the export had already left it out. Days
    // later, the cancel in the journal still finds the value in memory.
    QCOMPARE(cmdr->e_fc_pos, QStringLiteral("Sol"));
    QCOMPARE(gespeicherte_alte_position(), QString());
}

void tst_event_fenster::carrier_stats_data()
{
    QTest::addColumn<QString>("zeit");
    QTest::addColumn<QString>("typ");
    QTest::addColumn<qint64>("record_zeit");
    QTest::addColumn<qint64>("cmdr_zeile");
    QTest::addColumn<QString>("kennung");
    QTest::addColumn<bool>("verwaltung");
    QTest::addColumn<bool>("record");
    QTest::addColumn<bool>("ladung_editor");
    const qint64 alt = 20250301000000LL;
    const QString fcl = QStringLiteral("FCL");
    // The four expected results have different conditions. The management fields and the clipboard
    // need a live line, the record only one that is not older than itself, and the notice for the
    // cargo editor also a selection of category "FCL" on a row other than 0. The rows below each
    // take away one of these.
    QTest::newRow("live, Ladung gezeigt") << k_live << QStringLiteral("FleetCarrier") << alt << qint64(3) << fcl
                                          << true << true << true;
    QTest::newRow("wiedergegeben") << k_alt << QStringLiteral("FleetCarrier") << alt << qint64(3) << fcl << false
                                   << true << true;
    // Statistics of a squadron carrier change nothing, although the line is live and the record is
    // older: neither the management fields nor the commander's own carrier status may take them
    // over.
    QTest::newRow("Staffel-Carrier") << k_live << QStringLiteral("SquadronCarrier") << alt << qint64(3) << fcl
                                     << false << false << false;
    QTest::newRow("Record neuer") << k_alt << QStringLiteral("FleetCarrier") << 20250315000000LL << qint64(3) << fcl
                                  << false << false << false;
    QTest::newRow("Auswahl Zeile 0") << k_alt << QStringLiteral("FleetCarrier") << alt << qint64(0) << fcl << false
                                     << true << false;
    QTest::newRow("andere Kategorie") << k_alt << QStringLiteral("FleetCarrier") << alt << qint64(3)
                                      << QStringLiteral("MAT") << false << true << false;
}

void tst_event_fenster::carrier_stats()
{
    QFETCH(QString, zeit);
    QFETCH(QString, typ);
    QFETCH(qint64, record_zeit);
    QFETCH(qint64, cmdr_zeile);
    QFETCH(QString, kennung);
    QFETCH(bool, verwaltung);
    QFETCH(bool, record);
    QFETCH(bool, ladung_editor);
    TestUhr uhr(k_jetzt);
    AufzeichnendeDienste plattform;
    meldungs_spione spione;
    zvf::w_cmdr_daten_auswahl_zeile = cmdr_zeile;
    zvf::e_cmdr_daten_auswahl_kennung = kennung;
    QSignalSpy tritium(&aenderungs_meldungen::routen(), &routen_meldungen::tritium_werte_geaendert);
    QSignalSpy kolonisation_fc(&aenderungs_meldungen::kolonisation(), &kolonisations_meldungen::fc_beladung_geaendert);
    QSignalSpy fc_ladung(&aenderungs_meldungen::cmdr(), &cmdr_meldungen::fc_beladung_geaendert);
    auto cmdr = aktueller_cmdr_mit_zeit(record_zeit);
    // The common tail of every line finds the position unchanged and leaves the record alone.
    ea::e_aktuelles_system = QStringLiteral("Alpha");
    cmdr->e_position = QStringLiteral("Alpha ");
    // Index 2 of an active route with four targets: live statistics must put exactly "Ziel 2" on
    // the clipboard.
    rb::cl_fc_routen = {fc_route(4)};
    ea::w_akt_fc_route = 0;
    rb::flag_fc_route_ist_aktiv = true;
    rb::w_akt_fc_sprung_ziel_index = 2;
    Seitenfenster::offen(fenster::kolonisation) = true;

    // The callsign has a space on both sides here and is expected without them, as "XYZ-123".
    const QString werte = QStringLiteral("CarrierID:3700000001, CarrierType:%1, Callsign: XYZ-123 , Name:Unser Schiff");
    const QString z = zeile(zeit, QStringLiteral("CarrierStats"), werte.arg(typ));
    ea::event_auswertung(z);

    QCOMPARE(ea::e_akt_mngmt_fc_id, verwaltung ? QStringLiteral("3700000001") : QString());
    QCOMPARE(ea::e_akt_mngmt_fc_cs, verwaltung ? QStringLiteral("XYZ-123") : QString());
    QCOMPARE(plattform.texte(QStringLiteral("in_zwischenablage")),
             verwaltung ? QStringList{QStringLiteral("Ziel 2")} : QStringList());
    QCOMPARE(cmdr->e_fc_status, record ? z : QString());
    // The expected time is the day plus the clock time as digits: 20250314000000 + 182223 gives
    // 20250314182223 for the live line, and + 120000 gives noon for the replayed one. When the
    // record is not updated it must keep the time it started with.
    QCOMPARE(cmdr->m_lst_upd_time, record ? 20250314000000LL + (zeit == k_live ? 182223 : 120000) : record_zeit);
    QCOMPARE(tritium.count(), record ? 1 : 0);
    QCOMPARE(kolonisation_fc.count(), record ? 1 : 0);
    QCOMPARE(fc_ladung.count(), ladung_editor ? 1 : 0);
}

void tst_event_fenster::carrier_jump_data()
{
    QTest::addColumn<QString>("zeit");
    QTest::addColumn<QString>("rest");
    const QString system = QStringLiteral("StarSystem:Alpha, SystemAddress:111, StarPos:[1,2,3]");
    const QString station = QStringLiteral("Docked:true, StationName:X9Z-1T2, StationType:FleetCarrier, ");
    QTest::newRow("live") << k_live << station + system;
    QTest::newRow("wiedergegeben") << k_alt << station + system;
    // Here the station name is the last value, so it ends at the closing bracket and not at a
    // comma. The row also has neither "Docked" nor "StationType", and the carrier must still
    // become the station.
    QTest::newRow("Name als letzter Schlüssel") << k_alt << system + QStringLiteral(", StationName:X9Z-1T2");
}

// The carrier jumped with the commander docked on it: after the jump handling cleared the
// station, the carrier is the station again.
void tst_event_fenster::carrier_jump()
{
    QFETCH(QString, zeit);
    QFETCH(QString, rest);
    TestUhr uhr(k_jetzt);
    meldungs_spione spione;
    // An old station is set so that the check can tell a station taken from the line from one that
    // was just left standing.
    ea::e_aktuelle_station = QStringLiteral("Alte Station");
    ea::event_auswertung(zeile(zeit, QStringLiteral("CarrierJump"), rest));
    QCOMPARE(ea::e_aktuelle_station, QStringLiteral("X9Z-1T2"));
    QCOMPARE(ea::e_aktueller_zustand, QStringLiteral(" gedockt"));
    QCOMPARE(ea::e_aktuelles_system, QStringLiteral("Alpha"));
    QCOMPARE(spione.fehlerzeile.count(), 0);
}

void tst_event_fenster::entwickler_spur_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("rest");
    QTest::addColumn<bool>("fenster_offen");
    const QString route = QStringLiteral("Route:[ { StarSystem:Alpha, SystemAddress:111 } ]");
    const QString markt = QStringLiteral("MarketID:1234567890, StationName:Hub, StationType:Orbis");
    QTest::newRow("NavRoute, Fenster offen") << QStringLiteral("NavRoute") << route << true;
    QTest::newRow("NavRoute, Fenster zu") << QStringLiteral("NavRoute") << route << false;
    QTest::newRow("Market, Fenster offen") << QStringLiteral("Market") << markt << true;
    QTest::newRow("Market, Fenster zu") << QStringLiteral("Market") << markt << false;
}

void tst_event_fenster::entwickler_spur()
{
    QFETCH(QString, event);
    QFETCH(QString, rest);
    QFETCH(bool, fenster_offen);
    TestUhr uhr(k_jetzt);
    meldungs_spione spione;
    aktueller_cmdr_mit_zeit(0);
    // This flag stands for the open window: with it on, evaluating the line sends exactly one
    // replacement notice, and with it off none.
    zvf::flag_interne_daten_zeigen = fenster_offen;
    QSignalSpy spur(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::interne_daten_ersetzt);

    ea::event_auswertung(zeile(k_live, event, rest));

    QCOMPARE(spur.size(), fenster_offen ? 1 : 0);
    // The expected text is the beginning of the line up to just before "event:", including the
    // comma and the space. The notice is read only when one is expected, because `first()` must
    // not be called on an empty list.
    if (fenster_offen)
        QCOMPARE(spur.first(), (QVariantList{0, QStringLiteral("{ timestamp:2025-03-14T18:22:23Z, ")}));
    Datei_ein_und_ausgabe::zusatz_daten_zuruecksetzen();
}

// A change of commander refreshes the colonisation window's loading, replayed too; the cargo
// capacity notice belongs to the live change only.
void tst_event_fenster::cmdr_wechsel_data()
{
    QTest::addColumn<bool>("live");
    QTest::addColumn<bool>("kolonisation");
    QTest::addColumn<int>("auffrischen");
    QTest::addColumn<int>("kapazitaet");
    QTest::newRow("live, Fenster offen") << true << true << 1 << 1;
    QTest::newRow("wiedergegeben, Fenster offen") << false << true << 1 << 0;
    // With the colonisation window closed neither notice is sent, even for a live change, as there
    // is nothing to refresh.
    QTest::newRow("live, Fenster zu") << true << false << 0 << 0;
}

void tst_event_fenster::cmdr_wechsel()
{
    QFETCH(bool, live);
    QFETCH(bool, kolonisation);
    QFETCH(int, auffrischen);
    QFETCH(int, kapazitaet);
    TestUhr uhr(k_jetzt);
    meldungs_spione spione;
    // The commander is only added to the list and not made current, so the line really is a
    // change. `aktueller_cmdr_mit_zeit` would set the index to 0 beforehand, and the check of the
    // index would then prove nothing.
    auto c = std::make_shared<ed_cmdr>();
    c->name = QStringLiteral("Neu");
    c->e_fid = QStringLiteral("F77");
    ea::cl_cmdrs.append(c);
    Seitenfenster::offen(fenster::kolonisation) = kolonisation;

    ea::event_auswertung(zeile(live ? k_live : k_alt, QStringLiteral("Commander"),
                               QStringLiteral("FID:F77, Name:Neu")));

    QCOMPARE(ea::w_aktueller_cmdr_index, 0);
    QCOMPARE(spione.beladung.count(), auffrischen);
    QCOMPARE(spione.kapazitaet_spion.count(), kapazitaet);
    // The same commander again changes nothing.
    ea::event_auswertung(zeile(live ? k_live : k_alt, QStringLiteral("Commander"),
                               QStringLiteral("FID:F77, Name:neu")));
    // The count covers both lines, so an unchanged number means that the second one sent nothing.
    // That line writes the name as "neu" with a small letter, yet with the same FID it is not
    // taken for another commander.
    QCOMPARE(spione.beladung.count(), auffrischen);
    QCOMPARE(spione.fehlerzeile.count(), 0);
}

// A restart while a jump is pending: the request at 21:32:27 is read (live, or later by a way of
// reading), the program saves and starts again at 21:32:40, and reads the request again as a
// replay does. What it saves at `ende` holds the position before the request exactly while the
// jump can still be cancelled, as one live read holds it: the restart knows the jump's departure
// from the data file, though no countdown runs for it. A data file of an older program names no
// departure: the moment is unknown, and the position is kept for a cancel.
void tst_event_fenster::abbruchfrist_ueber_neustart_data()
{
    QTest::addColumn<QString>("gelesen"); // when the request is read: within 20 s it is live
    QTest::addColumn<QString>("abflug");  // empty: the line has none (it departs 910 s after it)
    QTest::addColumn<QString>("ende");
    QTest::addColumn<bool>("alte_datei");
    QTest::addColumn<QString>("gespeichert");
    const QString live = QStringLiteral("2025-03-14 21:32:30");
    const QString abflug = QStringLiteral("2025-03-14T21:43:27Z");
    const QString vorher = QStringLiteral("Sol");
    // Ten minutes before the departure at 21:43:27 is 21:33:27. Saving at 21:33:45 is after that
    // and at 21:33:26 just before it; the third row hits the limit exactly and no longer keeps the
    // position.
    QTest::newRow("live, Ende nach der Frist") << live << abflug << "2025-03-14 21:33:45" << false << QString();
    QTest::newRow("live, Ende vor der Frist") << live << abflug << "2025-03-14 21:33:26" << false << vorher;
    QTest::newRow("nachgelesen, Ende an der Frist") << "2025-03-14 21:32:50" << abflug << "2025-03-14 21:33:27" << false << QString();
    // Without a departure time the limit is 310 s after the request: 21:32:27 plus 5:10 is
    // 21:37:37. These two rows lie one second before it and right on it.
    QTest::newRow("ohne Abflugzeit, Ende vor der Frist") << live << "" << "2025-03-14 21:37:36" << false << vorher;
    QTest::newRow("ohne Abflugzeit, Ende an der Frist") << live << "" << "2025-03-14 21:37:37" << false << QString();
    QTest::newRow("Datei eines älteren Programms") << live << abflug << "2025-03-14 21:33:45" << true << vorher;
}

void tst_event_fenster::abbruchfrist_ueber_neustart()
{
    QFETCH(QString, gelesen);
    QFETCH(QString, abflug);
    QFETCH(QString, ende);
    QFETCH(bool, alte_datei);
    QFETCH(QString, gespeichert);
    AufzeichnendeDienste dienste;
    TestUhr uhr(gelesen);
    auto cmdr = aktueller_cmdr_mit_zeit(0);
    cmdr->e_fid = QStringLiteral("F5001");
    cmdr->m_fid = 225001;
    cmdr->w_interne_id = 0;
    cmdr->e_position = QStringLiteral("Sol");
    cmdr->e_fc_pos = QStringLiteral("Sol");
    const QString anfrage = zeile(QStringLiteral("2025-03-14T21:32:27Z"), QStringLiteral("CarrierJumpRequest"),
                                  QStringLiteral("CarrierType:FleetCarrier, CarrierID:3700000001, SystemName:Azalai")
                                      + (abflug.isEmpty() ? QString() : QStringLiteral(", DepartureTime:") + abflug));
    // Returns the whole CPS record and not just the saved position, because the text is also put
    // into the data file that the restart reads.
    const auto cps = [] {
        const QStringList saetze = Datei_ein_und_ausgabe::export_cmdrs().split(QStringLiteral("\r\n")).filter(QRegularExpression(QStringLiteral("^CPS:")));
        return saetze.size() == 1 ? saetze.front() : QStringLiteral("%1 CPS-Sätze").arg(saetze.size());
    };
    const QString journal = QStringLiteral("Journal.2025-03-14T213000.01.log");
    ea::event_auswertung(anfrage, 5, journal);
    QCOMPARE(cmdr->e_alte_fc_pos, QStringLiteral("Sol"));

    uhr.setze(QDateTime(QDate(2025, 3, 14), QTime(21, 32, 40), QTimeZone::utc()));
    // At 21:32:40 the cancel window is open in each row, so the file written here has to contain
    // "Sol" in its fourth field. The rows differ only in what is saved at the end.
    QString datei = cps();
    QCOMPARE(datei.split(u'\t').value(3), QStringLiteral("Sol"));
    // Keeps fields 0 to 4. The saved position in field 3 stays, while what follows, the departure
    // among it, falls away as in a file of an older program.
    if (alte_datei)
        datei = datei.section(u'\t', 0, 4);
    // The two records before the CPS record are written by hand: the commander with FID F5001 and
    // internal number 0, and the time of the request, 21:32:27, as digits. The internal number is
    // the same as the one set on the record above, so the CPS record finds its commander.
    const QString kopf = QStringLiteral("CDR:Tester\tF5001\t0\r\nCLT:0\t20250314213227\r\n");
    journal_test::sauberer_zustand();
    Datei_ein_und_ausgabe::import_aller_daten(kopf + datei);
    QCOMPARE(ea::cl_cmdrs.size(), qsizetype(1));
    ea::w_aktueller_cmdr_index = 0;
    // Read again after the restart, as the week's recompute and "Bestehende Daten ergänzen" do;
    // the saved progress of the journal says the line was read.
    ea::c_gelesene_zeilen.gelesen_bis(journal, 5);
    ea::cmdr_stand_als_gelesen_merken();
    // The same line with the same number and journal name as the first time. The first reading had
    // already moved the carrier to "Azalai"; if this one saved that as the position before the
    // jump, the rows expecting "Sol" at the end would fail.
    ea::event_auswertung(anfrage, 5, journal);
    // Read through the list on purpose: `cmdr` still points to the record from before the restart,
    // not to the one the import made.
    QCOMPARE(ea::cl_cmdrs.front()->e_fc_pos, QStringLiteral("Azalai"));

    // `fromString` gives a local time. `setTimeZone` keeps the digits and only declares them to be
    // UTC, so the clock fits the "Z" times of the lines whatever the time zone of the machine.
    QDateTime t = QDateTime::fromString(ende, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    t.setTimeZone(QTimeZone::utc());
    uhr.setze(t);
    QCOMPARE(cps().split(u'\t').value(3), gespeichert);
}

// Runs the tests with a `QCoreApplication`, so neither a screen nor widgets are needed. The class
// with `Q_OBJECT` is defined in a source file and not in a header, which is why its generated moc
// code has to be included below.
QTEST_GUILESS_MAIN(tst_event_fenster)
#include "tst_event_fenster.moc"

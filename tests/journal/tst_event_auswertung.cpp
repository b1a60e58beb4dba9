/*
 * Feeds journal lines to the evaluator and compares what they leave behind: the state in ea, zvf
 * and gf, the registers of commanders and systems, and the messages sent as signals. Single lines
 * go straight to ea::event_auswertung; whole files are put into gf::geladene_dateien and replayed
 * by ea::event_auswertung_von_files1, which goes on after the index kept in each file's
 * m_letzte_zeile. Because that state is global, init() runs before each test and each data row,
 * and a test sets its commander, flags and clock before it evaluates a line. Where the age of a
 * line matters, a TestUhr fixes the present moment. A spy on fehler_zeile tells a line that was
 * refused on purpose from one whose handler failed.
 */
#include "journal/event_auswertung.h"
#include "bgs/mission_zu_text.h"
#include "bgs/suchen_missionen.h"
#include "core/aenderungs_meldungen.h"
#include "colonisation/kolonisation_daten_zustand.h"
#include "core/uhr.h"
#include "journal/kolonisation_zustand.h"
#include "journal/event_intern.h"
#include "journal/event_register.h"

#include "core/cl_datei.h"
#include "core/ed_cmdr.h"
#include "core/ed_mission.h"
#include "core/ed_systeme.h"
#include "core/grund_funktionen_zeit.h"
#include "core/protokoll.h"
#include "journal/journal_dateien.h"
#include "journal_test_hilfe.h"
#include "support/test_umgebung.h"

#include <QDir>
#include <QPointer>
#include <QFile>
#include <QtTest>

#include <functional>
#include <memory>

using namespace korvane_test;
namespace ea = Event_auswertung;
namespace gf = Grund_funktionen;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

// The present moment for tests in which the age of a line counts. It is compared with the UTC
// stamps of the lines without any shift: a line of 18:22:06Z is 19 s old. Moving it changes the
// meaning of the rows in live_flag, zusatzdatei_anfrage and spielernachricht.
const QString k_jetzt = QStringLiteral("2025-03-14 18:22:25");

// A quote-stripped journal line of `event` at `zeit` (ISO, UTC) with the further keys `rest`.
QString zeile(const QString& zeit, const QString& event, const QString& rest = {})
{
    // All three texts go in with one arg() call, so a "%1" inside them would not be taken for a
    // place to fill. The comma belongs to `rest` and is left out with it: an empty one gives "{
    // timestamp:T, event:Shutdown }".
    return QStringLiteral("{ timestamp:%1, event:%2%3 }").arg(zeit, event, rest.isEmpty() ? QString() : QStringLiteral(", ") + rest);
}

// Adds a commander to the register but does not make it the current one; a test that needs that
// sets ea::w_aktueller_cmdr_index itself.
std::shared_ptr<ed_cmdr> neuer_cmdr(const QString& name)
{
    auto c = std::make_shared<ed_cmdr>();
    c->name = name;
    // Taken before the append, so the id equals the commander's index in cl_cmdrs: the first gets
    // 0, the second 1.
    c->w_interne_id = ea::cl_cmdrs.size();
    ea::cl_cmdrs.append(c);
    return c;
}

// What a handler does to the receiver of "letztes_event" in the middle of a read-in.
std::function<void()> t_verbindungs_wechsel;
// A plain function, since the handler is registered by its address and a capturing lambda has
// none. What it should do is therefore kept in t_verbindungs_wechsel, which the tests fill with a
// lambda over their own locals.
void verbindung_wechseln(const ereignis&)
{
    // Empty outside the tests that set it; calling an empty std::function would throw.
    if (t_verbindungs_wechsel)
        t_verbindungs_wechsel();
}

// Arrival in a system with two factions, one of them controlling. The values are picked for what
// they show: the population 1234.9 has a fraction that must be cut off, and -25.5 and 0.03125 have
// exact binary forms, so reading them loses nothing.
const QString k_jump_a = QStringLiteral(
    "StarSystem:Alpha, SystemAddress:111, StarPos:[-25.5,0.03125,100], Population:1234.9, "
    "Factions:[ { Name:Alpha Partei, FactionState:None }, { Name:Alpha Union, FactionState:None } ], "
    "SystemFaction:{ Name:Alpha Partei, FactionState:None }");
// A second system with its own address, also with a controlling faction, so that a first visit
// puts it at the front of gf::Systeme. Its SystemFaction carries no FactionState.
const QString k_jump_b = QStringLiteral(
    "StarSystem:Beta, SystemAddress:222, StarPos:[1,2,3], Population:10, "
    "Factions:[ { Name:Beta Front, FactionState:None } ], SystemFaction:{ Name:Beta Front }");

}

// Qt Test calls the private slots in the order of their declaration. A slot whose name ends in
// _data is not a test of its own: it supplies the rows for the slot of the same name, which then
// runs once for each row.
class tst_event_auswertung : public QObject {
    Q_OBJECT

private slots:
    // Called by Qt Test before each test function and again before each data row. The tests count
    // on the empty start: erste_ankunft_und_register adds one system by hand and expects exactly
    // two after the jump.
    void init()
    {
        init_test_umgebung();
        journal_test::sauberer_zustand();
    }

    void live_flag_data();
    void live_flag();
    void missions_tor_data();
    void missions_tor();
    void cmdr_record_tor_data();
    void cmdr_record_tor();
    void zusatzdatei_anfrage_data();
    void zusatzdatei_anfrage();
    void spielernachricht_data();
    void spielernachricht();
    void fehler_im_handler_wird_gemeldet();
    void fehler_mit_datei_und_zeile_im_protokoll();
    void event_zeile_mit_leerraum_wird_ausgewertet();
    void zeit_objekt_der_zeile();
    void zeitstempel_text_jeder_sekunde();
    void letztes_event_folgt_den_verbindungen_data();
    void letztes_event_folgt_den_verbindungen();
    void erste_ankunft_und_register();
    void neues_system_vor_dem_aktuellen_ist_ein_wechsel();
    void einfuegen_haelt_aktuelles_system_data();
    void einfuegen_haelt_aktuelles_system();
    void fleet_carrier_erkennung();
    void region_nur_mit_schluessel();
    void region_nur_der_spiel_regionen_data();
    void region_nur_der_spiel_regionen();
    void wiedergabe_setzt_nach_gespeicherter_zeile_fort();
    void echte_datei_ohne_fehler();
    void mengen_jenseits_des_bereichs_data();
    void mengen_jenseits_des_bereichs();
};

// The limit lies between 19 and 20 seconds: against 18:22:25 the stamp 18:22:06 still counts as
// live, 18:22:05 no longer does. A stamp ahead of the clock, here by 7 min 35 s, is live as well,
// so the age is not taken as an absolute distance.
void tst_event_auswertung::live_flag_data()
{
    QTest::addColumn<QString>("zeit");
    QTest::addColumn<bool>("live");
    QTest::newRow("19 s alt") << QStringLiteral("2025-03-14T18:22:06Z") << true;
    QTest::newRow("20 s alt") << QStringLiteral("2025-03-14T18:22:05Z") << false;
    QTest::newRow("Zukunft") << QStringLiteral("2025-03-14T18:30:00Z") << true;
    QTest::newRow("gestern") << QStringLiteral("2025-03-13T18:22:25Z") << false;
}

// Music serves only as a carrier for the time stamp; the flag is looked at after the whole line
// has been evaluated.
void tst_event_auswertung::live_flag()
{
    QFETCH(QString, zeit);
    QFETCH(bool, live);
    // Must stand before the evaluation, because the flag comes from comparing the line's time with
    // the clock at that moment.
    TestUhr uhr(k_jetzt);
    ea::event_auswertung(zeile(zeit, QStringLiteral("Music"), QStringLiteral("MusicTrack:NoTrack")));
    QCOMPARE(ea::flag_akt_event_zeit_ist_jetzt, live);
}

// Times are numbers of the form yyyyMMddHHmmss, so they can be compared as plain integers. The
// mark in missions_tor is 20250307000000: an event of 20250228120000 lies before it and gets
// through only if no mission end is known, if the end lies after the mark, or if all data is asked
// for.
void tst_event_auswertung::missions_tor_data()
{
    QTest::addColumn<bool>("ohne_buchung");
    QTest::addColumn<bool>("alle_daten");
    QTest::addColumn<qint64>("event_zeit");
    QTest::addColumn<qint64>("mission_ende");
    QTest::addColumn<bool>("offen");
    QTest::newRow("gestern") << false << false << 20250313120000LL << ea::k_kein_ende << true;
    QTest::newRow("zwei Wochen alt, keine Annahme") << false << false << 20250228120000LL << ea::k_kein_ende << true;
    QTest::newRow("alte Annahme, endet nach der Marke") << false << false << 20250228120000LL << 20250310000000LL << true;
    // Event and end both lie before the mark, 20250228 and 20250301 against 20250307, and this
    // closes the gate. The next row has the same times and is opened by alle_daten alone.
    QTest::newRow("alte Annahme, endet vor der Marke") << false << false << 20250228120000LL << 20250301000000LL << false;
    QTest::newRow("alte Annahme, alle Daten") << false << true << 20250228120000LL << 20250301000000LL << true;
    // Yesterday's event, no known end and alle_daten set would each open the gate; the rebuild
    // flag outweighs them all.
    QTest::newRow("Neuaufbau sperrt") << true << true << 20250313120000LL << ea::k_kein_ende << false;
}

// Asks the gate directly, without evaluating a line: the five values it is tested on are set by
// hand. m_aktuelle_event_zeit and m_aktuelle_Mission_end_zeit would otherwise carry whatever the
// last line left.
void tst_event_auswertung::missions_tor()
{
    QFETCH(bool, ohne_buchung);
    QFETCH(bool, alle_daten);
    QFETCH(qint64, event_zeit);
    QFETCH(qint64, mission_ende);
    QFETCH(bool, offen);
    zvf::w_datumzeit_vor_sieben_tagen = 20250307000000LL;
    zvf::flag_keine_tick_daten_auswerten = ohne_buchung;
    zvf::flag_alle_daten_auswerten = alle_daten;
    ea::m_aktuelle_event_zeit = event_zeit;
    ea::m_aktuelle_Mission_end_zeit = mission_ende;
    QCOMPARE(ea::zweige::missions_tor_offen(), offen);
}

// The record of a commander may only move forward in time. record_zeit is the time of what is
// already stored; the line is taken when it is not older than that.
void tst_event_auswertung::cmdr_record_tor_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<qint64>("record_zeit");
    QTest::addColumn<bool>("ohne_buchung");
    QTest::addColumn<bool>("gespeichert");
    // the line's time is 2025-03-14 12:00:00
    QTest::newRow("Rank, älter als der Record") << QStringLiteral("Rank") << 20250314120001LL << false << false;
    // Equal times count as new enough. The limit is exact to the second: a record of 12:00:01
    // turns the line of 12:00:00 away, one of 12:00:00 lets it in.
    QTest::newRow("Rank, gleiche Zeit") << QStringLiteral("Rank") << 20250314120000LL << false << true;
    QTest::newRow("Rank, neuer") << QStringLiteral("Rank") << 20250301000000LL << false << true;
    // With a record time of 0 the comparison would let the line in, so it is the rebuild flag
    // alone that keeps it out here.
    QTest::newRow("Rank, Neuaufbau") << QStringLiteral("Rank") << 0LL << true << false;
    QTest::newRow("Backpack, gleiche Zeit") << QStringLiteral("Backpack") << 20250314120000LL << false << true;
    QTest::newRow("Backpack, älter") << QStringLiteral("Backpack") << 20250314120001LL << false << false;
    // The event name is matched without regard to case: "statistics" has to reach the same handler
    // as "Statistics".
    QTest::newRow("Statistics, klein geschrieben") << QStringLiteral("statistics") << 0LL << false << true;
}

// Evaluates one line against a commander whose record already has a time, then looks whether the
// field of that event holds the line.
void tst_event_auswertung::cmdr_record_tor()
{
    QFETCH(QString, event);
    QFETCH(qint64, record_zeit);
    QFETCH(bool, ohne_buchung);
    QFETCH(bool, gespeichert);
    QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
    auto cmdr = neuer_cmdr(QStringLiteral("Tester"));
    cmdr->m_lst_upd_time = record_zeit;
    ea::w_aktueller_cmdr_index = 0;
    zvf::flag_keine_tick_daten_auswerten = ohne_buchung;
    // One line serves all three events; it carries both Combat and Items so that it has content
    // for whichever name is put in.
    const QString z = zeile(QStringLiteral("2025-03-14T12:00:00Z"), event, QStringLiteral("Combat:3, Items:[ { Name:x } ]"));
    ea::event_auswertung(z);
    // Each event is stored in a field of its own. The last branch takes every other name, which in
    // these rows is "statistics" in lower case.
    const QString gesehen = event == u"Rank" ? cmdr->e_rank : event == u"Backpack" ? cmdr->e_back_pack : cmdr->e_statistic;
    // The line is stored word for word, so comparing it with the field tells stored from refused.
    QCOMPARE(gesehen == z, gespeichert);
    // A line that comes too late is passed over in silence; it is not an error.
    QCOMPARE(fehlerzeile.count(), 0);
}

// The rows show that the two events have different limits: a Market line still asks for its
// companion file at 30 s but not at 90 s, while a NavRoute line asks at 5 s and no longer at 25 s.
// NavRoute also needs a current commander, which Market does not. A request is one text with tabs
// between its parts: the event, the time as a number, the market id and one part more.
void tst_event_auswertung::zusatzdatei_anfrage_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("zeit");
    QTest::addColumn<QString>("rest");
    QTest::addColumn<bool>("mit_cmdr");
    QTest::addColumn<QString>("anfrage");
    const QString markt = QStringLiteral("MarketID:1234567890, StationName:Hub, StationType:Orbis, StarSystem:Alpha");
    const QString route = QStringLiteral("Route:[ { StarSystem:Alpha } ]");
    QTest::newRow("Market 30 s alt") << QStringLiteral("Market") << QStringLiteral("2025-03-14T18:21:55Z") << markt << false
                                     << QStringLiteral("Market\t20250314182155\t1234567890\t-1");
    QTest::newRow("Market 90 s alt") << QStringLiteral("Market") << QStringLiteral("2025-03-14T18:20:55Z") << markt << true
                                     << QString();
    // NavRoute has no market, so 0 stands in the place of the id and the last part is empty. The
    // tab before it is still there and belongs to the expected text.
    QTest::newRow("NavRoute live") << QStringLiteral("NavRoute") << QStringLiteral("2025-03-14T18:22:20Z") << route << true
                                   << QStringLiteral("NavRoute\t20250314182220\t0\t");
    QTest::newRow("NavRoute ohne Kommandant") << QStringLiteral("NavRoute") << QStringLiteral("2025-03-14T18:22:20Z")
                                              << route << false << QString();
    QTest::newRow("NavRoute 25 s alt") << QStringLiteral("NavRoute") << QStringLiteral("2025-03-14T18:22:00Z") << route
                                       << true << QString();
}

void tst_event_auswertung::zusatzdatei_anfrage()
{
    QFETCH(QString, event);
    QFETCH(QString, zeit);
    QFETCH(QString, rest);
    QFETCH(bool, mit_cmdr);
    QFETCH(QString, anfrage);
    TestUhr uhr(k_jetzt);
    QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
    // Only some rows get a commander; in the others the register stays empty, which is what closes
    // the way for "NavRoute ohne Kommandant".
    if (mit_cmdr) {
        neuer_cmdr(QStringLiteral("Tester"));
        ea::w_aktueller_cmdr_index = 0;
    }
    ea::event_auswertung(zeile(zeit, event, rest));
    // An empty expected text means that no request was left at all.
    QCOMPARE(zvf::e_zusatzdaten, anfrage);
    // A Market line does more than ask for the file: it also sets the station's market id and
    // type. Orbis is no carrier, so the flag for one has to be off.
    if (event == u"Market" && !anfrage.isEmpty()) {
        QCOMPARE(ea::e_aktuelle_markt_id, QStringLiteral("1234567890"));
        QCOMPARE(ea::e_akt_stations_typ, QStringLiteral("Orbis"));
        QVERIFY(!zvf::flag_station_is_fc);
    }
    Datei_ein_und_ausgabe::zusatz_daten_zuruecksetzen();
}

// The choice is a step, not a set of bits: 0 does nothing, 1 gives a sound, 2 speaks the sender, 3
// speaks the sender and then the text. Only the player channel counts, in either spelling of its
// first letter, and only a live line: the replayed row is 22 min 25 s old and stays silent even
// with 3.
void tst_event_auswertung::spielernachricht_data()
{
    QTest::addColumn<qint64>("auswahl");
    QTest::addColumn<QString>("kanal");
    QTest::addColumn<QString>("zeit");
    QTest::addColumn<QStringList>("gesprochen");
    QTest::addColumn<int>("toene");
    const QString live = QStringLiteral("2025-03-14T18:22:20Z");
    QTest::newRow("Ton") << qint64(1) << QStringLiteral("player") << live << QStringList() << 1;
    QTest::newRow("Absender") << qint64(2) << QStringLiteral("Player") << live
                              << QStringList{QStringLiteral("Nachricht von Kira")} << 0;
    QTest::newRow("Absender und Text") << qint64(3) << QStringLiteral("player") << live
                                       << QStringList{QStringLiteral("Nachricht von Kira"), QStringLiteral("Hallo da")} << 0;
    QTest::newRow("lokaler Kanal") << qint64(3) << QStringLiteral("local") << live << QStringList() << 0;
    QTest::newRow("abgeschaltet") << qint64(0) << QStringLiteral("player") << live << QStringList() << 0;
    QTest::newRow("wiedergegeben") << qint64(3) << QStringLiteral("player") << QStringLiteral("2025-03-14T18:00:00Z")
                                   << QStringList() << 0;
    // Without a speech engine the error line names the sender, and the message is not tried.
    QTest::newRow("ohne Sprachausgabe") << qint64(3) << QStringLiteral("player") << live
                                        << QStringList{QStringLiteral("Nachricht von Kira")} << 0;
}

// The platform services are replaced by a recorder, so the test can count sounds and read the
// spoken texts in their order.
void tst_event_auswertung::spielernachricht()
{
    QFETCH(qint64, auswahl);
    QFETCH(QString, kanal);
    QFETCH(QString, zeit);
    QFETCH(QStringList, gesprochen);
    QFETCH(int, toene);
    TestUhr uhr(k_jetzt);
    AufzeichnendeDienste plattform;
    // This row is recognised by its tag. Renaming the row means changing the text here too, or
    // speech would be answered as usual and the row would fail.
    const bool stumm = QByteArray(QTest::currentDataTag()) == "ohne Sprachausgabe";
    if (stumm)
        plattform.antworte(QStringLiteral("sprich"), false);
    QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
    zvf::w_flag_ton_auswahl = auswahl;
    ea::event_auswertung(zeile(zeit, QStringLiteral("ReceiveText"),
                               QStringLiteral("From:Kira, Message:Hallo da, Channel:") + kanal));
    // Order matters: the sender comes before the text. When speech fails, the attempt for the
    // sender is still recorded, but no second one follows.
    QCOMPARE(plattform.texte(QStringLiteral("sprich")), gesprochen);
    QCOMPARE(korvane_test::texte(fehlerzeile),
             stumm ? QStringList{QStringLiteral("Keine Sprachausgabe, nicht gesprochen: \"Nachricht von Kira\"")}
                   : QStringList{});
    // The sound index stands at its default, the system beep.
    QCOMPARE(plattform.anzahl(QStringLiteral("piep")) + plattform.anzahl(QStringLiteral("spiele_ton")), toene);
}

// An error inside a handler ends only the line it belongs to. The Location line fails and is
// reported once; the Docked line after it must be evaluated as if nothing had happened.
void tst_event_auswertung::fehler_im_handler_wird_gemeldet()
{
    QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
    TestUhr uhr(k_jetzt);
    // A StarPos with two coordinates fails inside the arrival handler: the error line names the
    // event, the log also the reason.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                           "^Fehler bei Auswertung von Event: Location: StarPos mit weniger als drei")));
    // The message awaited above has to be announced before this call, and Qt Test fails the test
    // if it never comes. That proves the reason reached the log, while the signal below carries
    // only the event's name.
    ea::event_auswertung(zeile(QStringLiteral("2025-03-14T12:00:00Z"), QStringLiteral("Location"),
                               QStringLiteral("StarSystem:Gamma, SystemAddress:333, StarPos:[1,2]")));
    QCOMPARE(korvane_test::texte(fehlerzeile), QStringList{QStringLiteral("Fehler bei Auswertung von Event: Location")});
    ea::event_auswertung(zeile(QStringLiteral("2025-03-14T12:00:01Z"), QStringLiteral("Docked"),
                               QStringLiteral("StationName:Tarn Gateway, StationType:Coriolis, StarSystem:Gamma, "
                                              "SystemAddress:333, StationFaction:{ Name:Gamma Rat }")));
    // Still the one error of the Location line: Docked added none.
    QCOMPARE(fehlerzeile.count(), 1);
    QCOMPARE(ea::e_aktuelle_station, QStringLiteral("Tarn Gateway"));
    QCOMPARE(ea::e_aktuelle_stations_fraktion, QStringLiteral("Gamma Rat"));
    // Put together from system, station and state. The two blanks before "gedockt" are part of the
    // text.
    QCOMPARE(ea::e_aktuelle_position, QStringLiteral("Gamma Tarn Gateway  gedockt"));
}

// Replays a file with two broken lines and reads back the log: each error has to name the file,
// the line's index and the line itself, cut if it is long.
void tst_event_auswertung::fehler_mit_datei_und_zeile_im_protokoll()
{
    QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
    TestOrdner ordner;
    // The log goes to a temporary folder; without a log that was opened there would be nothing to
    // compare further down.
    QVERIFY(Protokoll::einrichten(ordner.pfad()));
    TestUhr uhr(k_jetzt);
    // A StarPos with two coordinates fails inside the arrival handler.
    auto datei = std::make_shared<cl_datei>();
    datei->e_datei_name = QStringLiteral("Journal.2025-03-14T120000.01.log");
    // Long enough that the entry must be cut; the last check looks for this run of 600 characters
    // as a whole.
    const QString lang = QString(600, u'x');
    // Entry 0 is empty and stands for no event, so the index of a line in this list is the number
    // the log gives: the first event is "Zeile 1".
    datei->events = {QString(),
                     zeile(QStringLiteral("2025-03-14T12:00:00Z"), QStringLiteral("Location"),
                           QStringLiteral("StarSystem:Gamma, SystemAddress:333, StarPos:[1,2]")),
                     zeile(QStringLiteral("2025-03-14T12:00:01Z"), QStringLiteral("Location"),
                           QStringLiteral("StarSystem:Gamma, SystemAddress:333, StarPos:[1,2], Info:") + lang)};
    // The index of the last line already evaluated. 0 means that only the empty entry is done, and
    // the replay starts at 1.
    datei->m_letzte_zeile = 0;
    gf::geladene_dateien = {datei};
    // Each call covers a single message, so two broken lines need two calls.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Fehler bei Auswertung von Event: Location")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Fehler bei Auswertung von Event: Location")));
    ea::event_auswertung_von_files1();
    // Ends the logging before the file is read, so that the entries are complete on disk.
    Protokoll::beenden();

    const QString grund = QStringLiteral("StarPos mit weniger als drei Koordinaten");
    // The user sees the short form twice, once for each broken line, without file or reason.
    QCOMPARE(korvane_test::texte(fehlerzeile), QStringList(2, QStringLiteral("Fehler bei Auswertung von Event: Location")));
    QFile log(ordner.datei(QStringLiteral("Korvane.log")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QStringList eintraege = QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // One entry per error: neither the reason nor the quoted line may bring in a line break, or
    // the split would give more than two.
    QCOMPARE(eintraege.size(), 2);
    // Only the end is compared, since what stands before the category is free to vary. The short
    // line is quoted in full.
    QVERIFY2(eintraege.at(0).endsWith(QStringLiteral("korvane.journal: Fehler bei Auswertung von Event: Location: ") + grund
                                      + QStringLiteral(" (Datei Journal.2025-03-14T120000.01.log, Zeile 1, ")
                                      + datei->events.at(1) + u')'),
             qPrintable(eintraege.at(0)));
    // A long line is cut, so one broken line cannot fill the log.
    QVERIFY2(eintraege.at(1).contains(QStringLiteral(", Zeile 2, { timestamp:2025-03-14T12:00:01Z")), qPrintable(eintraege.at(1)));
    // The mark of a cut stands inside the closing bracket, so a shortened entry can be told from a
    // whole one.
    QVERIFY(eintraege.at(1).endsWith(QStringLiteral(" …)")));
    QVERIFY(!eintraege.at(1).contains(lang));
}

// Runs text as it stands in a file, with quotes and CRLF, through the splitter and then the
// evaluator. The second event starts with a blank and a tab; if the two stages disagreed on what
// an event is, it would be split off and then be ignored.
void tst_event_auswertung::event_zeile_mit_leerraum_wird_ausgewertet()
{
    QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
    TestUhr uhr(k_jetzt);
    // What the splitter takes as an event, the dispatcher evaluates: blanks before the "{" too.
    const QByteArray text = "{\"timestamp\":\"2025-03-14T12:00:00Z\", \"event\":\"Music\", \"MusicTrack\":\"NoTrack\"}\r\n"
                            " \t{ \"timestamp\":\"2025-03-14T12:06:00Z\", \"event\":\"Docked\", "
                            "\"StationName\":\"Beta Hub\", \"StationType\":\"Orbis\", \"StarSystem\":\"Beta\", "
                            "\"SystemAddress\":222, \"StationFaction\":{ \"Name\":\"Beta Front\" } }\r\n";
    auto datei = std::make_shared<cl_datei>();
    datei->e_datei_name = QStringLiteral("Journal.2025-03-14T120000.01.log");
    datei->events = Datei_ein_und_ausgabe::journal_events_aus_text(text);
    // The empty entry 0 and two events. The line end after the last event adds no further entry.
    QCOMPARE(datei->events.size(), 3);
    gf::geladene_dateien = {datei};
    ea::event_auswertung_von_files1();
    QCOMPARE(ea::e_aktuelle_station, QStringLiteral("Beta Hub"));
    // The last event being Docked, with the station set, shows that the indented line was really
    // evaluated and not just counted.
    QCOMPARE(zvf::e_letztes_bearbeites_event, QStringLiteral("Docked"));
    QCOMPARE(fehlerzeile.count(), 0);
}

// The date object is made only when asked for, yet always holds the time of the line being
// evaluated: shared by the lines of one second, new for the next second, and never an object set
// directly before (as the rebuild and tests do) that happens to follow a line of the same second.
void tst_event_auswertung::zeit_objekt_der_zeile()
{
    ea::event_auswertung(zeile(QStringLiteral("2025-03-14T18:00:00Z"), QStringLiteral("ShieldState"), QStringLiteral("ShieldsUp:true")), 0, {});
    // Reading the variable is what asks for the object. Keeping the pointer here also lets the
    // later steps check whether it is the same object and whether it was left alone.
    const o_datum_ptr erstes = ea::c_aktuelle_event_zeit;
    QVERIFY(erstes);
    QCOMPARE(erstes->m_datum_zeit, qint64(20250314180000));
    QCOMPARE(erstes->e_zeit, QStringLiteral("18:00:00"));

    ea::event_auswertung(zeile(QStringLiteral("2025-03-14T18:00:00Z"), QStringLiteral("ShieldState"), QStringLiteral("ShieldsUp:false")), 1, {});
    // Compares the pointers, not the times: two lines of one second share one object. The
    // conversion gives both sides the same type.
    QCOMPARE(o_datum_ptr(ea::c_aktuelle_event_zeit), erstes);

    // Seven seconds on, a new object is due. The first one is still held by `erstes` and must keep
    // 18:00:00, so it may not be overwritten with the new time.
    ea::event_auswertung(zeile(QStringLiteral("2025-03-14T18:00:07Z"), QStringLiteral("ShieldState"), QStringLiteral("ShieldsUp:true")), 2, {});
    QCOMPARE(ea::c_aktuelle_event_zeit->m_datum_zeit, qint64(20250314180007));
    QCOMPARE(erstes->m_datum_zeit, qint64(20250314180000));

    // Puts a foreign object in place, as a rebuild does. The line that follows has the same
    // second, 18:00:07, as the last one evaluated; if only the second were compared, nothing would
    // seem to have changed and the year 2020 would stay.
    ea::c_aktuelle_event_zeit = gf::erstelle_zeit_objekt(QStringLiteral("2020-01-01T00:00:00Z"));
    QCOMPARE(ea::c_aktuelle_event_zeit->m_datum_zeit, qint64(20200101000000));
    ea::event_auswertung(zeile(QStringLiteral("2025-03-14T18:00:07Z"), QStringLiteral("ShieldState"), QStringLiteral("ShieldsUp:false")), 3, {});
    // The line's own time wins over the object set by hand.
    QCOMPARE(ea::c_aktuelle_event_zeit->m_datum_zeit, qint64(20250314180007));

    // A line in another layout is read by the general routines, with the same result.
    ea::event_auswertung(QStringLiteral("{timestamp:2025-03-14T18:00:09Z,event:ShieldState,ShieldsUp:true}"), 4, {});
    // The line has no blanks after "{" and the commas, unlike those built by zeile(). Time, event
    // name and time object must come out just the same.
    QCOMPARE(ea::m_aktuelle_event_zeit, qint64(20250314180009));
    QCOMPARE(zvf::e_letztes_bearbeites_event, QStringLiteral("ShieldState"));
    QCOMPARE(ea::c_aktuelle_event_zeit->m_datum_zeit, qint64(20250314180009));
}

// The time text of a new second is written into the room of an earlier one where nobody holds
// that any more: a text someone took keeps its second, and each line's time object is its own.
void tst_event_auswertung::zeitstempel_text_jeder_sekunde()
{
    QStringList gesehen;        // the time text at each line, as a text of its own
    QList<qint64> zeiten;       // its time object's time
    QStringList genommen;       // texts held on to as they are
    QList<o_datum_ptr> objekte; // time objects held on to
    int zeile_nr = 0;
    // Runs inside the handler of each line, the moment at which the time text and the object have
    // to fit the line being evaluated.
    t_verbindungs_wechsel = [&] {
        // Builds a new string from the characters. An ordinary copy of a QString shares its buffer
        // and counts as a holder, which would keep the evaluator from using the room again and
        // hide the very case under test.
        gesehen << QString(gf::e_aktuelle_event_zeit.constData(), gf::e_aktuelle_event_zeit.size());
        zeiten << ea::c_aktuelle_event_zeit->m_datum_zeit;
        // Some texts and objects are held on to, the others let go at once.
        if (zeile_nr++ % 3 == 0) {
            // Here the sharing is wanted: from now on this buffer has a second holder, and the
            // texts of later seconds must not be written into it.
            genommen << gf::e_aktuelle_event_zeit;
            objekte << ea::c_aktuelle_event_zeit;
        }
    };
    // From here on the Music lines of the replay reach verbindung_wechseln and through it the
    // lambda above.
    const ea::handler_auf_zeit handler(u"Music", &verbindung_wechseln);
    QByteArray text;
    QStringList erwartet;
    QList<qint64> erwartete_zeiten;
    // Gives 12 lines for 8 seconds: even seconds have one, odd ones two. The stamp has room for
    // one digit, so k must stay below 10.
    for (int k = 0; k < 8; ++k) {
        const QString stempel = QStringLiteral("2025-03-14T18:00:0%1Z").arg(k);
        // Every second second has two lines: the text of a second then stays.
        for (int mal = 0; mal < 1 + k % 2; ++mal) {
            text += "{ \"timestamp\":\"" + stempel.toLatin1() + "\", \"event\":\"Music\", \"MusicTrack\":\"NoTrack\" }\r\n";
            erwartet << stempel;
            // The numeric form of the same second: k = 3 gives 20250314180003.
            erwartete_zeiten << 20250314180000 + k;
        }
    }
    auto datei = std::make_shared<cl_datei>();
    datei->e_datei_name = QStringLiteral("Journal.2025-03-14T180000.01.log");
    datei->events = Datei_ein_und_ausgabe::journal_events_aus_text(text);
    gf::geladene_dateien = {datei};
    ea::event_auswertung_von_files1();
    // The lambda holds references to locals of this test, so it must not outlive it.
    t_verbindungs_wechsel = nullptr;
    QCOMPARE(gesehen, erwartet);
    QCOMPARE(zeiten, erwartete_zeiten);
    QStringList erwartet_genommen;
    // Every third line was held on to, beginning with the first: indices 0, 3, 6 and 9, which are
    // the seconds 0, 2, 4 and 6. Had a held text been overwritten, it would now show a later
    // second.
    for (qsizetype i = 0; i < erwartet.size(); i += 3)
        erwartet_genommen << erwartet.at(i);
    QCOMPARE(genommen, erwartet_genommen);
    QCOMPARE(objekte.size(), erwartet_genommen.size());
    for (qsizetype i = 0; i < objekte.size(); ++i)
        QCOMPARE(objekte.at(i)->m_datum_zeit, erwartete_zeiten.at(3 * i));
}

// Whether anyone shows the last event is asked for every line and kept between them: a receiver
// connected, disconnected or destroyed while the lines are read (by a handler of the line in
// between) gets every line after the change that the old way of asking Qt for each line gave it.
void tst_event_auswertung::letztes_event_folgt_den_verbindungen_data()
{
    // The three lines are ShieldState, Music and Shutdown, and the change is made while Music is
    // being handled. The signal for a line goes out before its handler runs, so a change during
    // Music shows its effect from Shutdown on.
    QTest::addColumn<bool>("vorher_verbunden");
    QTest::addColumn<QString>("wechsel"); // done by the handler of the second line
    QTest::addColumn<QStringList>("gezeigt");
    const QStringList alle{QStringLiteral("ShieldState"), QStringLiteral("Music"), QStringLiteral("Shutdown")};
    QTest::newRow("ohne Empfänger") << false << QString() << QStringList();
    QTest::newRow("von Anfang an") << true << QString() << alle;
    // Too late for Music itself, whose signal has already gone out: only Shutdown is received.
    QTest::newRow("verbunden während des Lesens") << false << QStringLiteral("verbinden") << alle.mid(2);
    // Music was still announced before its handler cut the connection, so two names arrive.
    QTest::newRow("getrennt während des Lesens") << true << QStringLiteral("trennen") << alle.first(2);
    QTest::newRow("Empfänger zerstört") << true << QStringLiteral("zerstoeren") << alle.first(2);
    // The answer is "connected" before and after, yet the connection is a new one. No line may be
    // lost between the two, and none may arrive twice.
    QTest::newRow("getrennt und wieder verbunden") << true << QStringLiteral("neu") << alle;
    // A receiver of the status signal belongs to the same sender but must not be taken for one of
    // letztes_event.
    QTest::newRow("anderes Signal verbunden") << false << QStringLiteral("anderes") << QStringList();
}

// Replays three lines and changes the connection in the middle one, then compares the names the
// receiver got.
void tst_event_auswertung::letztes_event_folgt_den_verbindungen()
{
    QFETCH(bool, vorher_verbunden);
    QFETCH(QString, wechsel);
    QFETCH(QStringList, gezeigt);
    auto& meldungen = aenderungs_meldungen::spiel_zustand();
    QStringList empfangen;
    // Held by a pointer so that the handler can destroy it during the replay. As it is the context
    // object of the connection, Qt ends the connection along with it.
    auto empfaenger = std::make_unique<QObject>();
    QMetaObject::Connection verbindung;
    const auto verbinden = [&] {
        verbindung = QObject::connect(&meldungen, &spiel_zustand_meldungen::letztes_event, empfaenger.get(),
                                      [&empfangen](const QString& name, const QString&) { empfangen << name; });
    };
    QMetaObject::Connection andere;
    if (vorher_verbunden)
        verbinden();
    // The row's text picks the action; an empty one, in the rows without a change, matches no
    // branch.
    t_verbindungs_wechsel = [&] {
        if (wechsel == u"verbinden")
            verbinden();
        else if (wechsel == u"trennen")
            QObject::disconnect(verbindung);
        else if (wechsel == u"zerstoeren")
            empfaenger.reset();
        else if (wechsel == u"neu")
            QObject::disconnect(verbindung), verbinden();
        else if (wechsel == u"anderes")
            andere = QObject::connect(&meldungen, &spiel_zustand_meldungen::status, [](const QString&) {});
    };
    // Makes Music the line whose handler carries out the change.
    const ea::handler_auf_zeit handler(u"Music", &verbindung_wechseln);
    // Asked once before the lines, so that what was kept then would have to be given up.
    QCOMPARE(meldungen.letztes_event_verbunden(), vorher_verbunden);
    const QByteArray text = "{ \"timestamp\":\"2025-03-14T12:00:00Z\", \"event\":\"ShieldState\", \"ShieldsUp\":true }\r\n"
                            "{ \"timestamp\":\"2025-03-14T12:00:01Z\", \"event\":\"Music\", \"MusicTrack\":\"NoTrack\" }\r\n"
                            "{ \"timestamp\":\"2025-03-14T12:00:02Z\", \"event\":\"Shutdown\" }\r\n";
    auto datei = std::make_shared<cl_datei>();
    datei->e_datei_name = QStringLiteral("Journal.2025-03-14T120000.01.log");
    datei->events = Datei_ein_und_ausgabe::journal_events_aus_text(text);
    // The empty entry 0 and the three events.
    QCOMPARE(datei->events.size(), 4);
    gf::geladene_dateien = {datei};
    ea::event_auswertung_von_files1();
    // Must be emptied before the locals it refers to are gone.
    t_verbindungs_wechsel = nullptr;
    // In rows that never made this connection the handle is empty, and disconnecting it just
    // returns false. The same goes for the next call.
    QObject::disconnect(andere);
    QObject::disconnect(verbindung);
    QCOMPARE(empfangen, gezeigt);
    // Nobody is left: the answer kept during the lines is not kept beyond them.
    QVERIFY(!meldungen.letztes_event_verbunden());
}

// Follows a system from its first arrival to a second one. The first creates an entry and moves
// the others, the second must find that entry again and change it without adding another.
void tst_event_auswertung::erste_ankunft_und_register()
{
    QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
    // Already in the register, so it can be seen where the new system is put: in front of it.
    auto alt = std::make_shared<ed_systeme>();
    alt->e_name = QStringLiteral("Altes");
    alt->m_system_id = 5;
    gf::Systeme.append(alt);

    ea::event_auswertung(zeile(QStringLiteral("2025-03-14T12:00:00Z"), QStringLiteral("FSDJump"), k_jump_a));
    QCOMPARE(gf::Systeme.size(), 2);
    // Refers to the place in the list and is used again after the second line. That works because
    // the second arrival inserts nothing; an insertion would put another system at index 0.
    const auto& a = gf::Systeme.at(0);
    QCOMPARE(a->e_name, QStringLiteral("Alpha"));
    QCOMPARE(a->m_system_id, 111);
    // 1234.9 is cut to 1234, not rounded to 1235.
    QCOMPARE(a->w_system_population, 1234);
    QCOMPARE(a->d_x_pos, -25.5);
    QCOMPARE(a->d_y_pos, 0.03125);
    QCOMPARE(a->d_z_pos, 100.0);
    QCOMPARE(a->e_system_fraktion, QStringLiteral("Alpha Partei"));
    QCOMPARE(a->c_fraktionen.size(), 2);
    // The old entry has moved from index 0 to 1 and is otherwise as before.
    QCOMPARE(gf::Systeme.at(1)->e_name, QStringLiteral("Altes"));
    // The current index points to the new entry and not to the one that stood at 0 before.
    QCOMPARE(ea::w_aktueller_system_index, 0);
    QCOMPARE(ea::e_aktuelles_system, QStringLiteral("Alpha"));
    QCOMPARE(ea::m_aktuelles_system_nr, 111);
    QCOMPARE(ea::e_aktuelle_system_fraktion, QStringLiteral("Alpha Partei"));
    QCOMPARE(ea::e_aktueller_zustand, QStringLiteral(" im Hyperjump"));

    // Again, with one faction gone and one new: the entry is updated in place.
    ea::event_auswertung(zeile(QStringLiteral("2025-03-14T12:10:00Z"), QStringLiteral("Location"),
                               QStringLiteral("StarSystem:ALPHA, SystemAddress:111, StarPos:[0,0,0], Docked:false, "
                                              "Factions:[ { Name:Alpha Partei, FactionState:None }, { Name:Neue Liga, FactionState:None } ], "
                                              "SystemFaction:{ Name:Alpha Partei }")));
    QCOMPARE(gf::Systeme.size(), 2);
    // The second line spells the name ALPHA, but the entry with address 111 is reused and keeps
    // its first spelling.
    QCOMPARE(a->e_name, QStringLiteral("Alpha"));
    // The list follows the latest line: Alpha Union is dropped and Neue Liga taken in, so the
    // count stays at 2 and is not 3.
    QCOMPARE(a->c_fraktionen.size(), 2);
    QCOMPARE(a->c_fraktionen.at(1)->e_name, QStringLiteral("Neue Liga"));
    // Docked:false leads to the state "in space", where the jump before had left the hyperjump
    // state.
    QCOMPARE(ea::e_aktueller_zustand, QStringLiteral(" im All"));
    QCOMPARE(fehlerzeile.count(), 0);
}

void tst_event_auswertung::neues_system_vor_dem_aktuellen_ist_ein_wechsel()
{
    // The current system stands at index 0; a first visit to a system with a controlling
    // faction lands at index 0 too and must still count as a change.
    ea::event_auswertung(zeile(QStringLiteral("2025-03-14T12:00:00Z"), QStringLiteral("FSDJump"), k_jump_a));
    // Set by hand as a sign: the body belongs to the old system and has to be emptied when the
    // system changes.
    ea::e_akt_body = QStringLiteral("Alpha 1");
    ea::event_auswertung(zeile(QStringLiteral("2025-03-14T12:05:00Z"), QStringLiteral("FSDJump"), k_jump_b));
    // The index is 0 before and after the jump, although it now means Beta. Comparing the indices
    // alone would therefore miss the change.
    QCOMPARE(ea::w_aktueller_system_index, 0);
    QCOMPARE(ea::e_aktuelles_system, QStringLiteral("Beta"));
    QCOMPARE(ea::m_aktuelles_system_nr, 222);
    QCOMPARE(ea::e_aktuelle_system_fraktion, QStringLiteral("Beta Front"));
    // Empty only if the arrival was treated as a change of system.
    QVERIFY(ea::e_akt_body.isEmpty());
    // Back to Alpha, now at index 1.
    ea::event_auswertung(zeile(QStringLiteral("2025-03-14T12:10:00Z"), QStringLiteral("FSDJump"), k_jump_a));
    // Beta's entry pushed Alpha from 0 to 1. Alpha is known by now, so nothing is inserted and the
    // index goes to its present place.
    QCOMPARE(ea::w_aktueller_system_index, 1);
    QCOMPARE(ea::e_aktuelles_system, QStringLiteral("Alpha"));
}

// An insertion at or before the current place moves the current system back by one, and the index
// has to go with it. One behind it changes nothing.
void tst_event_auswertung::einfuegen_haelt_aktuelles_system_data()
{
    QTest::addColumn<qint64>("aktuell");
    QTest::addColumn<qint64>("position");
    QTest::addColumn<qint64>("erwartet");
    QTest::addColumn<QString>("name_danach");
    // Register [A, B, C]; the current index names an entry or, at its start value, nothing.
    QTest::newRow("vorne, aktuell dahinter") << qint64(1) << qint64(0) << qint64(2) << QStringLiteral("B");
    // Inserting at index 1 pushes B from 1 to 2. Leaving the index at 1 would make the new system
    // the current one.
    QTest::newRow("auf dem aktuellen Platz") << qint64(1) << qint64(1) << qint64(2) << QStringLiteral("B");
    QTest::newRow("hinter dem aktuellen") << qint64(1) << qint64(2) << qint64(1) << QStringLiteral("B");
    // Position 3 equals the size of the register, which means appending; C stays at 2.
    QTest::newRow("am Ende") << qint64(2) << qint64(3) << qint64(2) << QStringLiteral("C");
    // -1 means that no system is current. It is less than any position and must not be counted up
    // to 0, which would name an entry.
    QTest::newRow("keiner aktuell") << qint64(-1) << qint64(0) << qint64(-1) << QString();
}

void tst_event_auswertung::einfuegen_haelt_aktuelles_system()
{
    QFETCH(qint64, aktuell);
    QFETCH(qint64, position);
    QFETCH(qint64, erwartet);
    QFETCH(QString, name_danach);
    for (const char* name : {"A", "B", "C"}) {
        auto s = std::make_shared<ed_systeme>();
        s->e_name = QString::fromLatin1(name);
        // Fills the register through the function under test, each time at the end.
        ea::system_einfuegen(gf::Systeme.size(), s);
    }
    // Set only after the three entries are in, so that filling the register cannot move it.
    ea::w_aktueller_system_index = aktuell;
    auto neu = std::make_shared<ed_systeme>();
    neu->e_name = QStringLiteral("Neu");
    ea::system_einfuegen(position, neu);
    QCOMPARE(gf::Systeme.size(), 4);
    QCOMPARE(gf::Systeme.at(position)->e_name, QStringLiteral("Neu"));
    QCOMPARE(ea::w_aktueller_system_index, erwartet);
    // Skipped when no system is current: there is no entry at -1 to look up.
    if (!name_danach.isEmpty())
        QCOMPARE(gf::Systeme.at(erwartet)->e_name, name_danach);
}

// A carrier is assigned to a commander in two ways: by the market id, if it equals the stored
// carrier id, or by the callsign used as the station's name. The position is then noted for that
// commander, who need not be the current one.
void tst_event_auswertung::fleet_carrier_erkennung()
{
    QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
    auto ich = neuer_cmdr(QStringLiteral("Ich"));
    auto besitzer = neuer_cmdr(QStringLiteral("Besitzer"));
    // The two commanders are known by different marks: the first only by callsign, the second only
    // by id. Each Docked line below can thus match just one of them.
    ich->cl_fc_daten->e_callsign = QStringLiteral("ABC-123");
    besitzer->cl_fc_daten->id = 3700000001LL;
    ea::w_aktueller_cmdr_index = 0;

    const QString fremd = QStringLiteral("StationName:XYZ-999, StationType:FleetCarrier, MarketID:3700000001, "
                                         "StarSystem:Alpha, SystemAddress:111, StationFaction:{ Name:FleetCarrier }");
    ea::event_auswertung(zeile(QStringLiteral("2025-03-14T12:00:00Z"), QStringLiteral("Docked"), fremd));
    QVERIFY(zvf::flag_station_is_fc);
    // Found through MarketID 3700000001, the id of the second commander, while commander 0 is the
    // current one. The callsign XYZ-999 is known to neither.
    QCOMPARE(ea::w_akt_fc_cmdr_index, 1);
    QCOMPARE(besitzer->e_fc_pos, QStringLiteral("Alpha"));
    QCOMPARE(ea::e_aktuelle_station, QStringLiteral("Fleetcarrier XYZ-999"));
    // The faction name "FleetCarrier" stands for no real faction and is not kept.
    QVERIFY(ea::e_aktuelle_stations_fraktion.isEmpty());
    QCOMPARE(ea::e_akt_stations_typ, QStringLiteral("FleetCarrier"));

    const QString eigen = QStringLiteral("StationName:ABC-123, StationType:FleetCarrier, MarketID:3700000002, "
                                         "StarSystem:Beta, SystemAddress:222");
    ea::event_auswertung(zeile(QStringLiteral("2025-03-14T12:30:00Z"), QStringLiteral("Docked"), eigen));
    // Here the id 3700000002 is unknown and the callsign ABC-123 decides.
    QCOMPARE(ea::w_akt_fc_cmdr_index, 0);
    QCOMPARE(ich->e_fc_pos, QStringLiteral("Beta"));
    QCOMPARE(ea::e_aktuelle_station, QStringLiteral("Fleetcarrier ABC-123"));

    // An older line never moves a carrier position back.
    ea::event_auswertung(zeile(QStringLiteral("2025-03-14T11:00:00Z"), QStringLiteral("Docked"), fremd));
    QCOMPARE(besitzer->e_fc_pos, QStringLiteral("Alpha"));
    QCOMPARE(fehlerzeile.count(), 0);
}

// A region stays known until the system changes: a codex entry without a Region key leaves it, a
// jump clears it.
void tst_event_auswertung::region_nur_mit_schluessel()
{
    const QString mit = QStringLiteral("Name:$Codex_Ent_X;, Region:$Codex_RegionName_18;, System:Alpha");
    ea::event_auswertung(zeile(QStringLiteral("2025-03-14T12:00:00Z"), QStringLiteral("CodexEntry"), mit));
    // The code is the region's number plus 100: 18 becomes "118".
    QCOMPARE(ea::e_akt_gal_reg_nr, QStringLiteral("118"));
    ea::event_auswertung(zeile(QStringLiteral("2025-03-14T12:01:00Z"), QStringLiteral("CodexEntry"),
                               QStringLiteral("Name:$Codex_Ent_Y;")));
    QCOMPARE(ea::e_akt_gal_reg_nr, QStringLiteral("118"));
    ea::event_auswertung(zeile(QStringLiteral("2025-03-14T12:02:00Z"), QStringLiteral("FSDJump"), k_jump_b));
    // The jump leads to another system, whose region is not yet known.
    QVERIFY(ea::e_akt_gal_reg_nr.isEmpty());
}

// The region number of a codex entry: the game's regions 1 to 42 give the codes 101 to 142; a
// number outside them, however large, leaves the region as it was (unknown, or the one named
// before).
void tst_event_auswertung::region_nur_der_spiel_regionen_data()
{
    // `vorher` is the region code before the line, `nummer` the text put into the region key,
    // `region` the code expected afterwards.
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<QString>("nummer");
    QTest::addColumn<QString>("region");
    QTest::newRow("Region 18") << QString() << QStringLiteral("18") << QStringLiteral("118");
    QTest::newRow("erste Region") << QString() << QStringLiteral("1") << QStringLiteral("101");
    // The upper end, 42 giving 142, and at the same time a known region that is replaced by a
    // valid one.
    QTest::newRow("letzte Region") << QStringLiteral("118") << QStringLiteral("42") << QStringLiteral("142");
    QTest::newRow("Region 0") << QString() << QStringLiteral("0") << QString();
    QTest::newRow("nach der letzten") << QString() << QStringLiteral("43") << QString();
    QTest::newRow("negativ") << QString() << QStringLiteral("-3") << QString();
    QTest::newRow("ohne Nummer") << QString() << QString() << QString();
    // This number still fits 64 bits, but adding 100 to it would not. The range has to be checked
    // before the sum is made.
    QTest::newRow("größte 64-Bit-Zahl") << QString() << QStringLiteral("9223372036854775807") << QString();
    // Does not fit 64 bits at all, so it already fails as a number.
    QTest::newRow("über 64 Bit") << QString() << QStringLiteral("99999999999999999999999") << QString();
    QTest::newRow("bekannte Region bleibt") << QStringLiteral("118") << QStringLiteral("9223372036854775807")
                                            << QStringLiteral("118");
}

void tst_event_auswertung::region_nur_der_spiel_regionen()
{
    QFETCH(QString, vorher);
    QFETCH(QString, nummer);
    QFETCH(QString, region);
    // Set directly, so each row decides on its own whether a region was known before the codex
    // entry.
    ea::e_akt_gal_reg_nr = vorher;
    ea::event_auswertung(zeile(QStringLiteral("2025-03-14T12:00:00Z"), QStringLiteral("CodexEntry"),
                               QStringLiteral("Name:$Codex_Ent_X;, Region:$Codex_RegionName_%1;, System:Alpha").arg(nummer)));
    QCOMPARE(ea::e_akt_gal_reg_nr, region);
}

// Replays a file of which one line was evaluated earlier, then replays it again. It shows where
// the replay starts, what is written back into the file object and that a second run does nothing.
void tst_event_auswertung::wiedergabe_setzt_nach_gespeicherter_zeile_fort()
{
    QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
    auto datei = std::make_shared<cl_datei>();
    datei->e_datei_name = QStringLiteral("Journal.2025-03-14T120000.01.log");
    datei->e_cmdr = QStringLiteral("Tester");
    // State kept with the file from the earlier run. The replay has to carry on from it, since the
    // line that set it is not evaluated again.
    datei->e_akt_system = QStringLiteral("Alpha");
    datei->events = {QString(),
                     zeile(QStringLiteral("2025-03-14T12:00:00Z"), QStringLiteral("FSDJump"), k_jump_a),
                     zeile(QStringLiteral("2025-03-14T12:05:00Z"), QStringLiteral("FSDJump"), k_jump_b),
                     zeile(QStringLiteral("2025-03-14T12:06:00Z"), QStringLiteral("Docked"),
                           QStringLiteral("StationName:Beta Hub, StationType:Orbis, StarSystem:Beta, SystemAddress:222, "
                                          "StationFaction:{ Name:Beta Front }")),
                     zeile(QStringLiteral("2025-03-14T12:09:00Z"), QStringLiteral("Shutdown"))};
    // Index 1, the jump to Alpha, counts as done, so the replay begins with the jump to Beta at
    // index 2.
    datei->m_letzte_zeile = 1;
    gf::geladene_dateien = {datei};

    ea::event_auswertung_von_files1();

    // Line 1 was evaluated before: Alpha is never registered.
    QCOMPARE(gf::Systeme.size(), 1);
    QCOMPARE(gf::Systeme.at(0)->e_name, QStringLiteral("Beta"));
    // The index of the last entry; the list has five with the empty one at 0.
    QCOMPARE(datei->m_letzte_zeile, 4);
    // Set by the Shutdown line at the end of the file.
    QVERIFY(datei->flag_beendet);
    // None of the replayed lines names a commander, so the stored name must survive.
    QCOMPARE(datei->e_cmdr, QStringLiteral("Tester"));
    // Station, system and faction reached at the end are written back into the file object, ready
    // for a later run.
    QCOMPARE(datei->e_akt_system, QStringLiteral("Beta"));
    QCOMPARE(datei->e_akt_station, QStringLiteral("Beta Hub"));
    QCOMPARE(datei->e_akt_station_fraktion, QStringLiteral("Beta Front"));
    QCOMPARE(ea::cl_aktueller_dateifile, datei);

    // A second replay finds nothing new.
    gf::Systeme.clear();
    // The register was emptied just before, so a jump evaluated a second time would show up as an
    // entry. With m_letzte_zeile at 4 there is nothing left after it.
    ea::event_auswertung_von_files1();
    QVERIFY(gf::Systeme.isEmpty());
    QCOMPARE(fehlerzeile.count(), 0);
}

// A recorded journal as a counterpart to the short lines made up above: it must run through
// without a single error line.
void tst_event_auswertung::echte_datei_ohne_fehler()
{
    QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
    KORVANE_ECHTE_DATEN(journal_ordner(), "Journal.2023-04-17T123711.01.log");
    const QString pfad = journal_ordner() + QStringLiteral("Journal.2023-04-17T123711.01.log");
    const auto datei = journal_test::journal_datei_laden(pfad);
    QVERIFY2(datei, qPrintable(pfad));
    // Keeps the test from passing on a file that was read as empty or nearly so.
    QVERIFY(datei->events.size() > 100);
    gf::geladene_dateien = {datei};

    ea::event_auswertung_von_files1();

    QCOMPARE(korvane_test::texte(fehlerzeile), QStringList());
    // The replay went to the very end and did not stop at some line on the way.
    QCOMPARE(datei->m_letzte_zeile, datei->events.size() - 1);
    QVERIFY(!ea::cl_cmdrs.isEmpty());
    QVERIFY(!gf::Systeme.isEmpty());
    QVERIFY(!datei->e_akt_system.isEmpty());
}

// Damaged lines whose amounts, summed or multiplied, pass the Int64 range: each figure stays at
// the limit it passed (as a number too long for the range does when it is read), the line's
// other entries still count, and nothing fails. Under the sanitizers a wrapped sum would abort.
void tst_event_auswertung::mengen_jenseits_des_bereichs_data()
{
    // Each row gives the journal lines, the name of a probe that says which figure to look at, its
    // expected text, and the error message if one is due. The probes are the branches at the end
    // of mengen_jenseits_des_bereichs.
    QTest::addColumn<QStringList>("zeilen");
    QTest::addColumn<QString>("sonde");
    QTest::addColumn<QString>("erwartet");
    QTest::addColumn<QString>("meldung"); // what the error line tells, if anything
    // 2^63 - 1, the largest qint64. Adding anything above 0 to it would wrap round to a negative
    // number.
    const QString max = QStringLiteral("9223372036854775807");
    const auto t = [](const char* uhrzeit) { return QStringLiteral("2025-04-09T%1Z").arg(QLatin1String(uhrzeit)); };
    // One contribution that names the same good twice, so its two amounts have to be added before
    // they are booked against the project.
    const auto beitrag = [&](const QString& a, const QString& b) {
        return QStringLiteral("{\"timestamp\":\"%1\",\"event\":\"ColonisationContribution\",\"MarketID\":3958981890,"
                              "\"Contributions\":[{\"Name\":\"$cmmcomposite_name;\",\"Name_Localised\":\"CMM Composite\",\"Amount\":%2},"
                              "{\"Name\":\"$cmmcomposite_name;\",\"Name_Localised\":\"CMM Composite\",\"Amount\":%3}]}")
            .arg(t("20:40:10"), a, b);
    };
    // Fills the ship's hold with the largest count. "%2" stands in the text twice, and arg()
    // replaces both, so the total and the single good agree.
    const QString ladung = QStringLiteral(
        "{ \"timestamp\":\"%1\", \"event\":\"Cargo\", \"Vessel\":\"Ship\", \"Count\":%2, \"Inventory\":[ "
        "{ \"Name\":\"cmmcomposite\", \"Name_Localised\":\"CMM Composite\", \"Count\":%2, \"Stolen\":0 } ] }")
                               .arg(t("20:30:00"), max);
    const QString min = QStringLiteral("-9223372036854775808");
    // The own carrier's status: its cargo, free and reserved space in t.
    const auto carrier_status = [&](const QString& ladung_t, const QString& frei_t) {
        return QStringLiteral("{ \"timestamp\":\"%1\", \"event\":\"CarrierStats\", \"CarrierID\":3700000009, \"Callsign\":\"KRV-009\", "
                              "\"Name\":\"JAMESONS TRAEGER\", \"DockingAccess\":\"all\", \"FuelLevel\":900, \"SpaceUsage\":{ "
                              "\"TotalCapacity\":25000, \"Crew\":0, \"Cargo\":%2, \"CargoSpaceReserved\":0, \"ShipPacks\":0, "
                              "\"ModulePacks\":0, \"FreeSpace\":%3 } }")
            .arg(t("20:20:00"), ladung_t, frei_t);
    };
    const auto schiff_voll = [&](const char* uhrzeit) {
        return QStringLiteral("{ \"timestamp\":\"%1\", \"event\":\"Cargo\", \"Vessel\":\"Ship\", \"Count\":%2, \"Inventory\":[ "
                              "{ \"Name\":\"cmmcomposite\", \"Name_Localised\":\"CMM Composite\", \"Count\":%2, \"Stolen\":0 } ] }")
            .arg(t(uhrzeit), max);
    };
    const auto transfer = [&](const char* uhrzeit, const QString& anzahl, const char* richtung) {
        return QStringLiteral("{ \"timestamp\":\"%1\", \"event\":\"CargoTransfer\", \"Transfers\":[ "
                              "{ \"Type\":\"cmmcomposite\", \"Type_Localised\":\"CMM Composite\", \"Count\":%2, "
                              "\"Direction\":\"%3\" } ] }")
            .arg(t(uhrzeit), anzahl, QLatin1String(richtung));
    };
    // Two of these pass the limit, though each alone fits. Taken from the largest value, one
    // leaves 223372036854775807; the second would lead to -8776627963145224193, the figure named
    // in the message of the carrier row.
    const QString neun_trillionen = QStringLiteral("9000000000000000000");
    // The key of the amount depends on the kind of mission: PassengerCount for sightseeing, Count
    // for the others.
    const auto mission = [&](const char* uhrzeit, qint64 id, const char* art, const QString& menge) {
        // arg() fills the lowest number still open, so the order of the chained calls matters:
        // time and kind first, then the id in both places of "%3", and the key and the amount
        // last.
        return QStringLiteral("{ \"timestamp\":\"%1\", \"event\":\"MissionAccepted\", \"Faction\":\"Jameson Partei\", "
                              "\"Name\":\"%2\", \"LocalisedName\":\"Auftrag %3\", \"Commodity\":\"$gold_name;\", "
                              "\"Commodity_Localised\":\"Gold\", \"%4\":%5, \"Expiry\":\"2025-04-12T20:00:00Z\", "
                              "\"Wing\":false, \"Influence\":\"++\", \"Reputation\":\"+\", \"Reward\":10000, \"MissionID\":%3 }")
            .arg(t(uhrzeit), QLatin1String(art))
            .arg(id)
            .arg(QLatin1String(std::string_view(art).find("Sightseeing") != std::string_view::npos ? "PassengerCount" : "Count"), menge);
    };
    // A delivery report for a mission accepted before; the id ties the two lines together. Only
    // ItemsDelivered varies.
    const auto geliefert = [&](const char* uhrzeit, qint64 id, const QString& menge) {
        return QStringLiteral("{ \"timestamp\":\"%1\", \"event\":\"CargoDepot\", \"MissionID\":%2, \"UpdateType\":\"Deliver\", "
                              "\"CargoType\":\"Gold\", \"Count\":5, \"StartMarketID\":0, \"EndMarketID\":3958981890, "
                              "\"ItemsCollected\":0, \"ItemsDelivered\":%3, \"TotalItemsToDeliver\":10, \"Progress\":0.000000 }")
            .arg(t(uhrzeit))
            .arg(id)
            .arg(menge);
    };
    // 5016 and the largest value are added and stay at the largest value. That is more than the
    // 6000 the project needs, so the good is done and drops out of the list; steel, which the line
    // does not name, keeps its 900.
    QTest::newRow("Beitrag, eine Ware zweimal bis über den Rand")
        << QStringList{ladung, beitrag(QStringLiteral("5016"), max)} << "projekt" << "steel:900" << QString();
    // The same sums with a stamp from 2023, long before the week that the test's clock looks back
    // on: the contribution must be booked all the same.
    QTest::newRow("Beitrag aus einem anderen Jahr, eine Ware zweimal bis über den Rand")
        << QStringList{QStringLiteral(
               "{\"timestamp\":\"2023-11-29T18:20:10Z\",\"event\":\"ColonisationContribution\",\"MarketID\":3958981890,"
               "\"Contributions\":[{\"Name\":\"$cmmcomposite_name;\",\"Name_Localised\":\"CMM Composite\",\"Amount\":5016},"
               "{\"Name\":\"$cmmcomposite_name;\",\"Name_Localised\":\"CMM Composite\",\"Amount\":9223372036854775807}]}")}
        << "projekt" << "steel:900" << QString();
    // The other direction: the sum stays at the lowest value, and 6000 less that would lie above
    // the top, so the need stands at the largest value.
    QTest::newRow("Beitrag, eine Ware zweimal unter den Rand")
        << QStringList{beitrag(QStringLiteral("-5016"), QStringLiteral("-9223372036854775808"))} << "projekt"
        << "cmmcomposite:9223372036854775807;steel:900" << QString();
    // Still needed is the required amount less the provided one: the largest value less -5 would
    // pass the top and stays at it. The depot's list replaces the project's, which is why
    // cmmcomposite is gone.
    QTest::newRow("Depot, Bedarf am Rand, Lieferung negativ")
        << QStringList{QStringLiteral("{\"timestamp\":\"%1\",\"event\":\"ColonisationConstructionDepot\",\"MarketID\":3958981890,"
                                      "\"ConstructionProgress\":0.1,\"ConstructionComplete\":false,\"ConstructionFailed\":false,"
                                      "\"ResourcesRequired\":[{\"Name\":\"$steel_name;\",\"Name_Localised\":\"Steel\","
                                      "\"RequiredAmount\":%2,\"ProvidedAmount\":-5,\"Payment\":100}]}")
                           .arg(t("20:40:00"), max)}
        << "projekt" << "steel:9223372036854775807" << QString();
    // A negative count turns the direction round: the full ship would gain and stays at the top,
    // while the carrier, set to a cargo of 0 by the first line, would fall below 0. That is
    // reported and not booked in silence.
    QTest::newRow("Frachttransfer am unteren Rand")
        << QStringList{carrier_status(QStringLiteral("0"), QStringLiteral("25000")), ladung, QStringLiteral("{ \"timestamp\":\"%1\", \"event\":\"CargoTransfer\", \"Transfers\":[ "
                                              "{ \"Type\":\"cmmcomposite\", \"Type_Localised\":\"CMM Composite\", "
                                              "\"Count\":-9223372036854775808, \"Direction\":\"tocarrier\" } ] }")
                                   .arg(t("20:35:00"))}
        << "schiff" << "Gesamt:9223372036854775807\tcmmcomposite:9223372036854775807"
        << "Die Ladung des Carriers wäre unter 0 gefallen (-9223372036854775807)";
    // The carrier's sums: its good and its cargo, each twice near the top, stay at it; the free
    // space, less than the transfers, is told.
    QTest::newRow("Frachttransfer zum Carrier zweimal über den Rand")
        << QStringList{carrier_status(neun_trillionen, max), schiff_voll("20:30:00"), transfer("20:31:00", neun_trillionen, "tocarrier"),
                       schiff_voll("20:32:00"), transfer("20:33:00", neun_trillionen, "tocarrier")}
        << "carrier" << "cmmcomposite:9223372036854775807 | Ladung 9223372036854775807 | frei 0"
        << "Der freie Platz des Carriers wäre unter 0 gefallen (-8776627963145224193)";
    // The free space grows by what leaves the carrier, up to the top.
    QTest::newRow("Frachttransfer zum Schiff über den Rand des freien Platzes")
        << QStringList{carrier_status(max, max), transfer("20:31:00", neun_trillionen, "toship")}
        << "carrier" << " | Ladung 223372036854775807 | frei 9223372036854775807" << QString();
    // The stock offered in the carrier's market is added to its cargo and taken from its free
    // space: 9000000000000000000 twice stays at the top, and the largest value less one of them
    // leaves 223372036854775807.
    QTest::newRow("Markt des Carriers über den Rand")
        << QStringList{carrier_status(neun_trillionen, max),
                       QStringLiteral("fc_markt:{ MarketID:3700000009, Items:[ { id:1, Name:$cmmcomposite_name;, Stock:%1, Demand:0 } ] }")
                           .arg(neun_trillionen)}
        << "carrier" << "cmmcomposite:9000000000000000000 | Ladung 9223372036854775807 | frei 223372036854775807" << QString();
    // Still to deliver: the amount less a delivery reported below 0, and a passengers' count at
    // the bottom, which turned round is above the top.
    QTest::newRow("Mission, Lieferung unter 0")
        << QStringList{mission("20:31:00", 901, "Mission_Collect", max), geliefert("20:32:00", 901, QStringLiteral("-5"))}
        << "mission" << "Noch zu liefern: 9223372036854775807" << QString();
    // The row for passengers uses the same figure "still to deliver", but reaches it from a count
    // whose opposite, 2^63, is one more than a qint64 can hold.
    QTest::newRow("Passagiermission am unteren Rand")
        << QStringList{mission("20:31:00", 902, "Mission_Sightseeing", min)} << "mission"
        << "Noch zu liefern: 9223372036854775807" << QString();
    // The amount a good's missions still need in the market: each mission's rest (one less a
    // delivery below 0), summed over the missions.
    QTest::newRow("Missionswaren im Markt über den Rand")
        << QStringList{mission("20:31:00", 903, "Mission_Collect", max), geliefert("20:32:00", 903, QStringLiteral("-5")),
                       mission("20:33:00", 904, "Mission_Collect", QStringLiteral("5"))}
        << "markt" << "9223372036854776K" << QString();
    // The snapshot sets the stock, the collected amount is added to it. Both are
    // 9000000000000000000, so the count has to stop at the largest value.
    QTest::newRow("Material gesammelt über den Rand")
        << QStringList{QStringLiteral("{ \"timestamp\":\"%1\", \"event\":\"Materials\", \"Raw\":[ { \"Name\":\"iron\", \"Count\":9000000000000000000 } ], "
                                      "\"Manufactured\":[ ], \"Encoded\":[ ] }")
                           .arg(t("20:30:00")),
                       QStringLiteral("{ \"timestamp\":\"%1\", \"event\":\"MaterialCollected\", \"Category\":\"Raw\", \"Name\":\"iron\", "
                                      "\"Count\":9000000000000000000 }")
                           .arg(t("20:31:00"))}
        << "material" << "Count:9223372036854775807" << QString();
    // The body count alone is at the limit and nothing is added to it; it must come through with
    // its last digit intact.
    QTest::newRow("Systemscan, Körper am Rand")
        << QStringList{QStringLiteral("{ \"timestamp\":\"%1\", \"event\":\"FSSDiscoveryScan\", \"Progress\":0.250000, "
                                      "\"BodyCount\":%2, \"NonBodyCount\":0, "
                                      "\"SystemName\":\"Col 285 Sector GF-F b12-5\", \"SystemAddress\":1 }")
                           .arg(t("20:33:00"), max)}
        << "koerper" << max << QString();
    // Too long for 64 bits already when it is read, so it counts as the largest value; the 5 other
    // bodies added to it must not make it wrap.
    QTest::newRow("Systemscan, Körper über 2^63")
        << QStringList{QStringLiteral("{ \"timestamp\":\"%1\", \"event\":\"FSSDiscoveryScan\", \"Progress\":0.250000, "
                                      "\"BodyCount\":99999999999999999999, \"NonBodyCount\":5, "
                                      "\"SystemName\":\"Col 285 Sector GF-F b12-5\", \"SystemAddress\":1 }")
                           .arg(t("20:33:00"))}
        << "koerper" << max << QString();
    // A snapshot's count at the limit, or above 2^53, counted on from every digit of it.
    for (const auto& [bestand, danach] : {std::pair(max, max), std::pair(QStringLiteral("9007199254740993"), QStringLiteral("9007199254740994"))})
        QTest::addRow("Material gesammelt, Bestand %s", qPrintable(bestand))
            << QStringList{QStringLiteral("{ \"timestamp\":\"%1\", \"event\":\"Materials\", \"Raw\":[ { \"Name\":\"iron\", \"Count\":%2 } ], "
                                          "\"Manufactured\":[ ], \"Encoded\":[ ] }")
                               .arg(t("20:30:00"), bestand),
                           QStringLiteral("{ \"timestamp\":\"%1\", \"event\":\"MaterialCollected\", \"Category\":\"Raw\", \"Name\":\"iron\", "
                                          "\"Count\":1 }")
                               .arg(t("20:31:00"))}
            << "material" << QStringLiteral("Count:") + danach << QString();
    // Here both parts fit and only their sum passes the limit.
    QTest::newRow("Systemscan, Körper und andere über den Rand")
        << QStringList{QStringLiteral("{ \"timestamp\":\"%1\", \"event\":\"FSSDiscoveryScan\", \"Progress\":0.250000, "
                                      "\"BodyCount\":9000000000000000000, \"NonBodyCount\":9000000000000000000, "
                                      "\"SystemName\":\"Col 285 Sector GF-F b12-5\", \"SystemAddress\":1 }")
                           .arg(t("20:33:00"))}
        << "koerper" << max << QString();
    // The proceeds less the cost: 100 cr less the largest amount, not a wrapped product.
    QTest::newRow("Verkauf, Menge mal Einkaufspreis über den Rand")
        << QStringList{QStringLiteral("{ \"timestamp\":\"%1\", \"event\":\"MarketSell\", \"MarketID\":3958981890, \"Type\":\"steel\", "
                                      "\"Count\":%2, \"SellPrice\":10, \"TotalSale\":100, \"AvgPricePaid\":%2 }")
                           .arg(t("20:32:00"), max)}
        << "verkauf" << "-9223372036854775707" << QString();
    // The proceeds at the top less a cost below the bottom: the largest amount, not a wrapped
    // difference or product.
    QTest::newRow("Verkauf, Erlös am Rand weniger Kosten unter dem Rand")
        << QStringList{QStringLiteral("{ \"timestamp\":\"%1\", \"event\":\"MarketSell\", \"MarketID\":3958981890, \"Type\":\"steel\", "
                                      "\"Count\":2, \"SellPrice\":10, \"TotalSale\":%2, \"AvgPricePaid\":-4611686018427387905 }")
                           .arg(t("20:32:00"), max)}
        << "verkauf" << max << QString();

    // Amounts of a sale, a reward or a hand-in near the Int64 limit, as the journal writes them:
    // every digit kept (a double holds 15 to 17), and one beyond the range booked at the limit,
    // never as 0.
    const QString nahe = QStringLiteral("9223372036854775000");
    // Twenty nines, about eleven times the largest qint64. It can only be read as the limit or as
    // a failure, and a failure would book 0.
    const QString darueber = QStringLiteral("99999999999999999999");
    // BaseValue and Bonus are kept small on purpose: the result has to come from TotalEarnings and
    // not from their sum of 100.
    const auto erkundung = [&](const QString& erloes) {
        return QStringLiteral("{ \"timestamp\":\"%1\", \"event\":\"MultiSellExplorationData\", \"Discovered\":[ "
                              "{ \"SystemName\":\"Col 285 Sector GF-F b12-5\", \"NumBodies\":3 } ], \"BaseValue\":100, "
                              "\"Bonus\":0, \"TotalEarnings\":%2 }")
            .arg(t("20:35:00"), erloes);
    };
    // A detour over a double would show here: near 2^63 doubles are 1024 apart, and
    // 9223372036854775000 would turn into 9223372036854774784.
    QTest::newRow("Erkundungsdaten, Erlös nahe der Grenze") << QStringList{erkundung(nahe)} << "verkauf" << nahe << QString();
    QTest::newRow("Erkundungsdaten, Erlös an der Grenze") << QStringList{erkundung(max)} << "verkauf" << max << QString();
    QTest::newRow("Erkundungsdaten, Erlös über der Grenze") << QStringList{erkundung(darueber)} << "verkauf" << max << QString();
    // Completes the mission of the given id. The key is passed in as well, so one text can serve
    // different kinds of payment.
    const auto abgeschlossen = [&](qint64 id, const char* schluessel, const QString& betrag) {
        return QStringLiteral("{ \"timestamp\":\"%1\", \"event\":\"MissionCompleted\", \"Faction\":\"Jameson Partei\", "
                              "\"Name\":\"Mission_Collect_name\", \"LocalisedName\":\"Auftrag %2\", \"MissionID\":%2, "
                              "\"Commodity\":\"$gold_name;\", \"Commodity_Localised\":\"Gold\", \"Count\":5, \"%3\":%4, "
                              "\"FactionEffects\":[ ] }")
            .arg(t("20:36:00"))
            .arg(id)
            .arg(QLatin1String(schluessel), betrag);
    };
    // The mission is accepted first and then completed under the same id, 906. The reward of the
    // completion is the one that counts; the acceptance had named 10000.
    QTest::newRow("Mission, Belohnung nahe der Grenze")
        << QStringList{mission("20:31:00", 906, "Mission_Collect", QStringLiteral("5")), abgeschlossen(906, "Reward", nahe)}
        << "verkauf" << nahe << QString();
    QTest::newRow("Mission, Belohnung über der Grenze")
        << QStringList{mission("20:31:00", 907, "Mission_Collect", QStringLiteral("5")), abgeschlossen(907, "Reward", darueber)}
        << "verkauf" << max << QString();
    // With a purchase price of 0 nothing is taken off, so the result is the proceeds as read, at
    // the limit.
    QTest::newRow("Verkauf, Erlös über der Grenze")
        << QStringList{QStringLiteral("{ \"timestamp\":\"%1\", \"event\":\"MarketSell\", \"MarketID\":3958981890, \"Type\":\"steel\", "
                                      "\"Count\":2, \"SellPrice\":10, \"TotalSale\":%2, \"AvgPricePaid\":0 }")
                           .arg(t("20:32:00"), darueber)}
        << "verkauf" << max << QString();
    // The amount stands in the line twice, as a total and for the one faction. It must be booked
    // once: added together, the two would end at the limit and not at this figure.
    QTest::newRow("Kopfgelder eingelöst, Betrag nahe der Grenze")
        << QStringList{QStringLiteral("{ \"timestamp\":\"%1\", \"event\":\"RedeemVoucher\", \"Type\":\"bounty\", \"Amount\":%2, "
                                      "\"Factions\":[ { \"Faction\":\"Jameson Partei\", \"Amount\":%2 } ] }")
                           .arg(t("20:37:00"), nahe)}
        << "verkauf" << nahe << QString();
}

// Builds one fixed starting position, evaluates the row's lines on top of it and reads a single
// figure through the probe the row names.
void tst_event_auswertung::mengen_jenseits_des_bereichs()
{
    QFETCH(QStringList, zeilen);
    QFETCH(QString, sonde);
    QFETCH(QString, erwartet);
    QFETCH(QString, meldung);
    TestUhr uhr(QStringLiteral("2025-04-10 12:00:00"));
    // The mark for "seven days ago", matching the clock set above. The rows' lines of 2025-04-09
    // lie after it.
    zvf::w_datumzeit_vor_sieben_tagen = 20250403000000;
    QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
    // The project the contributions and depot lines refer to; they find it by the market id, so
    // this has to match the MarketID in the rows.
    auto p = std::make_shared<ed_aktive_kolonisierungen>();
    p->e_system_name = QStringLiteral("Col 285 Sector GF-F b12-5");
    p->e_station_name = QStringLiteral("ColonisationShip");
    p->e_market_id = QStringLiteral("3958981890");
    p->e_waren = {QStringLiteral("cmmcomposite:6000"), QStringLiteral("steel:900")};
    Kolonisation::cl_aktive_kolonisationen.append(p);
    // Brings the evaluator to a state in which the rows make sense: a commander, a loaded game
    // with a ship, and a dock at the project's market in the system with address 1.
    const QStringList anfang{
        QStringLiteral("{ \"timestamp\":\"2025-04-09T20:00:00Z\", \"event\":\"Commander\", \"FID\":\"F5550001\", \"Name\":\"Jameson\" }"),
        QStringLiteral("{ \"timestamp\":\"2025-04-09T20:00:01Z\", \"event\":\"LoadGame\", \"FID\":\"F5550001\", \"Commander\":\"Jameson\", "
                       "\"Horizons\":true, \"Odyssey\":true, \"Ship\":\"Type9\", \"ShipID\":3, \"GameMode\":\"Solo\", "
                       "\"Credits\":1000000, \"Loan\":0, \"CargoCapacity\":720 }"),
        QStringLiteral("{ \"timestamp\":\"2025-04-09T20:00:02Z\", \"event\":\"Location\", \"Docked\":true, "
                       "\"StationName\":\"$EXT_PANEL_ColonisationShip:#index=1;\", \"StationName_Localised\":\"System Colonisation Ship\", "
                       "\"StationType\":\"SurfaceStation\", \"MarketID\":3958981890, \"StarSystem\":\"Col 285 Sector GF-F b12-5\", "
                       "\"SystemAddress\":1, \"StarPos\":[ 1.00000, 2.00000, 3.00000 ] }")};
    // As the loader takes them from a journal file; a line "fc_markt:" is the carrier's market
    // file as the companion-file reader hands it on, after the journal's lines.
    QStringList journal = anfang;
    // Held back from the journal lines, since the market file does not come in as an event but
    // through a signal of its own.
    QString fc_markt;
    for (const QString& z : std::as_const(zeilen)) {
        if (z.startsWith(QLatin1String("fc_markt:")))
            fc_markt = z.mid(9);
        else
            journal.append(z);
    }
    const journal_zeilen geladen = Datei_ein_und_ausgabe::journal_zeilen_aus_bytes(journal.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
    // One entry for each line plus the empty one at 0, as in the files above.
    QCOMPARE(geladen.size(), journal.size() + 1);
    // Starts at 1 to pass over that empty entry. The lines depend on each other, so they go in
    // strictly in their order.
    for (qsizetype i = 1; i < geladen.size(); ++i)
        ea::event_auswertung(geladen, i);
    // Only after the loop: the signal carries the current commander's index, which the Commander
    // and LoadGame lines set, and the carrier must be known from its CarrierStats line.
    if (!fc_markt.isEmpty())
        emit aenderungs_meldungen::journal().fc_markt_datei_gelesen(fc_markt, ea::w_aktueller_cmdr_index);
    const QStringList fehler = korvane_test::texte(fehlerzeile);
    // Where no message is expected, any error line fails the row. Otherwise there must be exactly
    // one, and the expected text need only be part of it.
    if (meldung.isEmpty())
        QCOMPARE(fehler, QStringList());
    else
        QVERIFY2(fehler.size() == 1 && fehler.front().contains(meldung), qPrintable(fehler.join(u'\n')));
    // value() gives a null pointer for an index outside the list, so a start that went wrong ends
    // at the next check and not in an access out of range.
    const auto cmdr = ea::cl_cmdrs.value(ea::w_aktueller_cmdr_index);
    QVERIFY(cmdr);
    if (sonde == u"projekt") {
        // The whole list is compared, so a good that should have dropped out or stayed unchanged
        // is checked along with the one that was booked.
        QCOMPARE(p->e_waren.join(u';'), erwartet);
    } else if (sonde == u"material") {
        QVERIFY2(cmdr->e_materials.contains(erwartet), qPrintable(cmdr->e_materials));
    } else if (sonde == u"koerper") {
        // 1 is the SystemAddress used in the scan lines and in the starting Location.
        const ed_systeme_ptr system = journal_test::kartografie_von(*cmdr, 1).bei_adresse;
        QVERIFY(system);
        // Compared as text, because the expected values of all probes share one column of strings.
        QCOMPARE(QString::number(system->w_total_body_count), erwartet);
    } else if (sonde == u"schiff") {
        QCOMPARE(cmdr->e_ship_cargo, erwartet);
    } else if (sonde == u"carrier") {
        const ed_carrier& fc = *cmdr->cl_fc_daten;
        // The three figures a transfer or the market must keep in step. With no goods on board the
        // text begins with the blank before the first bar, as the row for the transfer to the ship
        // expects.
        QCOMPARE(QStringLiteral("%1 | Ladung %2 | frei %3").arg(fc.e_cargo.join(u';')).arg(fc.w_cargo_space).arg(fc.w_free_space), erwartet);
    } else if (sonde == u"mission") {
        QCOMPARE(ea::c_aktive_missionen.size(), 1);
        // The separator between the columns of the text made next; the section() call below splits
        // at a tab and needs the same one.
        zvf::k_txt_tab = QStringLiteral("\t");
        // section() counts from 0, so this is the fifth column. It holds the mission's name and,
        // on its last line, the amount still to deliver.
        const QString name = Grund_funktionen::Mission_zu_text(*ea::c_aktive_missionen.front(), 1).section(u'\t', 4, 4);
        QVERIFY2(name.endsWith(u'\n' + erwartet), qPrintable(name));
    } else if (sonde == u"markt") {
        // Puts the market in place by hand, with gold on sale, so that the need of the gold
        // missions has something to meet.
        ea::e_aktueller_market = QStringLiteral(
            "{ timestamp:2025-04-09T20:40:00Z, event:Market, Items:[ { id:1, Name:$gold_name;, Name_Localised:Gold, Stock:150, Demand:0 } ] }");
        const QStringList waren = Suchen::benoetigte_waren_im_markt();
        // Two missions want the same good, which gives one entry with their sum and not two.
        QCOMPARE(waren.size(), 1);
        // The second column is the need in thousands, rounded: 9223372036854775807 divided by 1000
        // is 9223372036854775.807 and is shown as 9223372036854776K.
        QCOMPARE(waren.front().section(u'\t', 1, 1), erwartet);
    } else if (sonde == u"verkauf") {
        QVERIFY(!ea::c_beendete_missionen.isEmpty());
        // Sales, rewards and vouchers all end up as finished entries whose payment is read here.
        // For a sale it is the proceeds less count times purchase price: 100 less a cost held at
        // the largest value gives -9223372036854775707.
        QCOMPARE(QString::number(ea::c_beendete_missionen.back()->m_bezahlung), erwartet);
    } else {
        // A misspelt probe in a row would otherwise compare nothing and pass.
        QFAIL(qPrintable(QStringLiteral("unbekannte Sonde ") + sonde));
    }
}

// Supplies main() with a QCoreApplication, so the tests run without a display. The .moc file has
// to be included after it because the class with Q_OBJECT is defined in a source file and not in a
// header.
QTEST_GUILESS_MAIN(tst_event_auswertung)
#include "tst_event_auswertung.moc"

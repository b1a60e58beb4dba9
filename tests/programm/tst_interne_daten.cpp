// The developer window's logic: the sample replay through the real dispatcher, the simulated
// carrier jump, the systems with planets with their dump and export, the account-id
// conversions, the relay listener against a local server and the scheduler's timing report.

#include "../journal/journal_test_hilfe.h"
#include "support/test_umgebung.h"

#include "core/aenderungs_meldungen.h"
#include "core/datei_ein_und_ausgabe_zustand.h"
#include "core/ed_cmdr.h"
#include "core/ed_kgb_cb_uc.h"
#include "core/event_auswertung_zustand.h"
#include "programm/interne_daten.h"
#include "programm/interne_daten_zustand.h"
#include "programm/periodische_auswertung.h"
#include "programm/relay_hoerer.h"
#include "routes/status_datei.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QThread>

namespace ea = Event_auswertung;
namespace id = Interne_daten;
namespace zvf = zentrale_variablen_festlegungen;
using namespace korvane_test;

namespace {

// Builds a body with only the fields the cases vary. Everything else keeps the defaults of
// ed_body, which the dump and export cases then see as 0, 1 or empty text.
ed_body_ptr koerper(const QString& name, qint64 nummer, double masse, qint64 max_wert = 0)
{
    auto b = std::make_shared<ed_body>();
    b->e_name = name;
    b->w_body_id = nummer;
    b->d_masse = masse;
    b->w_max_wert = max_wert;
    return b;
}

// A commander with one group of `typ` whose items hold the given systems.
std::shared_ptr<ed_cmdr> cmdr_mit(const QString& name, const QString& typ, const QList<ed_systeme_ptr>& systeme)
{
    // The systems are held by shared pointer, so one system can hang under several commanders at
    // once; systeme_mit_planeten() depends on this.
    auto c = std::make_shared<ed_cmdr>();
    c->name = name;
    auto g = std::make_shared<ed_kgb_cb_uc>();
    g->e_typ = typ;
    for (const auto& s : systeme) {
        auto item = std::make_shared<ed_item_kgb_cb_uc>();
        item->cl_system = s;
        g->cl_items.append(item);
    }
    c->cl_items_kgb_etc.append(g);
    return c;
}

// The body list is indexed by body id, not by order of insertion, and ids nobody uses hold a null
// pointer. Code that walks the list must therefore expect nulls.
ed_systeme_ptr system_mit(const QString& name, const QList<ed_body_ptr>& bodies)
{
    auto s = std::make_shared<ed_systeme>();
    s->e_name = name;
    for (const auto& b : bodies) {
        // Pads only as far as needed. With ids 12, 3 and 5 the first body grows the list to 13
        // slots and the other two drop into slots already there. The id must not be negative, and
        // a second body with the same id would replace the first.
        while (s->bodies.size() <= b->w_body_id)
            s->bodies.append(nullptr);
        s->bodies[b->w_body_id] = b;
    }
    return s;
}

}

// The cases work on the program's global state (commanders, current system, flags), so none may
// rely on what another left behind. A slot ending in _data supplies the rows for the slot of the
// same name, which Qt Test runs once per row, with init() before each run.
class tst_interne_daten : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { init_test_umgebung(); }
    void init()
    {
        // The reset comes first so that it cannot undo the flag set after it. Saving has to start
        // out armed, because the question about test data is checked by whether it turns this flag
        // off.
        journal_test::sauberer_zustand();
        zvf::flag_alle_daten_speichern = true;
    }

    // After n presses of "Event ausführen" the program's state is that of the game having
    // written the first n sample lines just now.
    void wiedergabe_zustand_data();
    void wiedergabe_zustand();
    void wiedergabe_bis_zum_ende();
    void wiedergabe_ohne_lauf_nimmt_bereich0();
    void unvollstaendige_zeilen_werden_abgewiesen();
    void testdaten_fragen_einmal_und_sperren_speichern();
    void test_knopf_ohne_cmdr();

    void fc_sprung_zeilen();
    void fc_sprung_durch_den_dispatcher();

    void systeme_mit_planeten();
    void koerper_reihenfolge_und_dump();
    void export_schwelle_und_fremde_zeilen();

    void kontonummern_data();
    void kontonummern();
    void zeit_test_data();
    void zeit_test();
    void roh_daten();

    void relay_empfaengt_nur();
    void relay_erster_fehlschlag_ohne_neuversuch();
    void relay_neuversuch_nach_verlust_mit_pause();

    void scheduler_zeitbericht();
    void statusdatei_spur();
};

// The first column is the number of presses, the others are the state expected after them. An
// empty text means that the sample lines so far have not set that value.
void tst_interne_daten::wiedergabe_zustand_data()
{
    QTest::addColumn<int>("druecke");
    QTest::addColumn<QString>("cmdr");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("station");
    QTest::addColumn<QString>("callsign");
    QTest::addColumn<QString>("fc_ladung");
    QTest::newRow("Commander") << 2 << "Wendel Aurich" << "" << "" << "" << "";
    QTest::newRow("Location") << 5 << "Wendel Aurich" << "Wredguia TH-U c16-5" << "Fleetcarrier QZT-81K" << "" << "";
    QTest::newRow("CarrierStats") << 7 << "Wendel Aurich" << "Wredguia TH-U c16-5" << "Fleetcarrier QZT-81K" << "QZT-81K" << "";
    QTest::newRow("an der Station") << 9 << "Wendel Aurich" << "Wredguia TH-U c16-5" << "Brandt Hub" << "QZT-81K" << "";
    // Sold into the own carrier: polymers 784 + 31, steel 10 + 10 + 265; then 468 t of steel
    // transferred. At the end 10 t are bought back from the carrier and the second sale of 10 t
    // is written again.
    QTest::newRow("Stahl umgeladen") << 37 << "Wendel Aurich" << "Wredguia TH-U c16-5" << "Fleetcarrier QZT-81K"
                                     << "QZT-81K" << "polymers:815;steel:753";
    // The steel adds up over the last three rows: 10 + 10 + 265 = 285 from sales, plus 468
    // transferred gives 753 after press 37, minus 10 bought back gives 743 after press 38, plus 10
    // sold again gives 753 after press 39.
    QTest::newRow("zurückgekauft") << 38 << "Wendel Aurich" << "Wredguia TH-U c16-5" << "Fleetcarrier QZT-81K"
                                   << "QZT-81K" << "polymers:815;steel:743";
    QTest::newRow("alles") << 39 << "Wendel Aurich" << "Wredguia TH-U c16-5" << "Fleetcarrier QZT-81K" << "QZT-81K"
                           << "polymers:815;steel:753";
}

void tst_interne_daten::wiedergabe_zustand()
{
    QFETCH(int, druecke);
    // The replayed lines get their time stamp from this clock, so it has to exist before the first
    // step.
    TestUhr uhr(QStringLiteral("2025-06-01 12:00:00"));
    AufzeichnendeDienste dienste;
    id::event_wiedergabe w;
    w.laden();
    // The game writes its lines seconds apart; evaluations that keep only newer data rely on it.
    for (int i = 0; i < druecke; ++i) {
        // Hands in the sample line the counter points at, as the window would show it. The step
        // itself moves the counter on, so the loop variable only counts presses.
        w.schritt(w.e_test_daten().value(w.w_event_counter()), false);
        uhr.weiter(2);
    }
    QFETCH(QString, cmdr);
    QFETCH(QString, system);
    QFETCH(QString, station);
    QFETCH(QString, callsign);
    QFETCH(QString, fc_ladung);
    const qint64 index = ea::w_aktueller_cmdr_index;
    // Checked before the access below, since at() needs a valid index and a negative one means
    // that no commander is current.
    QVERIFY(index >= 0);
    const auto c = ea::cl_cmdrs.at(index);
    QCOMPARE(c->name, cmdr);
    QCOMPARE(ea::e_aktuelles_system, system);
    QCOMPARE(ea::e_aktuelle_station, station);
    QCOMPARE(c->cl_fc_daten->e_callsign, callsign);
    // The order in which goods entered the carrier is not part of the expectation, so the entries,
    // each of the form name:tonnes, are sorted before they are joined and compared.
    QStringList ladung = c->cl_fc_daten->e_cargo;
    ladung.sort();
    QCOMPARE(ladung.join(u';'), fc_ladung);
}

void tst_interne_daten::wiedergabe_bis_zum_ende()
{
    TestUhr uhr(QStringLiteral("2025-06-01 12:00:00"));
    AufzeichnendeDienste dienste;
    // Both spies are created before the run so that they also catch signals sent while loading and
    // during the first steps.
    QSignalSpy bereich(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::interne_daten_ersetzt);
    QSignalSpy fehler(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
    id::event_wiedergabe w;
    w.laden();
    QCOMPARE(w.e_test_daten().size(), 39);
    QCOMPARE(w.w_event_counter(), 0);
    QVERIFY(w.e_test_daten().at(0).contains(u"event:Fileheader"));
    // Two sample lines occur twice on purpose: the 15th repeats the 9th and the 39th the 35th. The
    // cargo expected after the last press depends on the second of these pairs.
    QCOMPARE(w.e_test_daten().at(14), w.e_test_daten().at(8));
    QCOMPARE(w.e_test_daten().at(38), w.e_test_daten().at(34));
    // The clock stands still in this case, so one prefix fits all 39 lines.
    const QString praefix = QStringLiteral("{ timestamp:2025-06-01T12:00:00Z,");
    QStringList eingespielt;
    // While a run is active the step takes its line from the sample data and ignores the text
    // passed in, which is why a text that is no event at all can be given here.
    for (int i = 0; i < 39; ++i)
        eingespielt << w.schritt(QStringLiteral("vom Benutzer getippt"), false);
    for (int i = 0; i < 39; ++i) {
        QVERIFY2(eingespielt.at(i).startsWith(praefix), qPrintable(eingespielt.at(i).left(40)));
        // Skips the part that differs, the replaced time stamp: 12 characters of "{ timestamp:",
        // 20 of the time and 1 comma make 33. The remainder must be the sample line unchanged.
        QCOMPARE(eingespielt.at(i).mid(33), w.e_test_daten().at(i).mid(33));
    }
    // -1 means that no run is active. It is the same value a fresh object has without laden(), so
    // the step then reads the text area again.
    QCOMPARE(w.w_event_counter(), -1);
    QCOMPARE(bereich.last().at(1).toString(), QStringLiteral("Ende vorgefertigte Events"));
    // A further press replays nothing while the area shows the end text, whatever its case,
    // but still takes the check box over.
    QVERIFY(w.schritt(QStringLiteral("ENDE vorgefertigte events"), true).isEmpty());
    QVERIFY(ea::flag_on_foot);
    // Every line went through without an error of the dispatcher.
    QCOMPARE(texte(fehler), QStringList());
}

// Without laden() no run is active and the step replays the text it is given. A line pasted
// straight from a journal must work, so it is brought into the program's own form first.
void tst_interne_daten::wiedergabe_ohne_lauf_nimmt_bereich0()
{
    TestUhr uhr(QStringLiteral("2025-06-01 12:00:00"));
    id::event_wiedergabe w;
    const QString gepastet = QStringLiteral(
        "{ \"timestamp\":\"2020-01-01T00:00:00Z\", \"event\":\"Commander\", \"FID\":\"F42\", \"Name\":\"Quelle\" }");
    const QString zeile = w.schritt(gepastet, false);
    QVERIFY(zeile.startsWith(u"{ timestamp:2025-06-01T12:00:00Z,"));
    // The dispatcher works on lines without quotation marks, so they have to be gone from the
    // replayed line, and the old time stamp of 2020 is replaced by the current one.
    QVERIFY(!zeile.contains(u'"'));
    QCOMPARE(w.w_event_counter(), -1);
    QCOMPARE(ea::cl_cmdrs.value(ea::w_aktueller_cmdr_index)->name, QStringLiteral("Quelle"));
}

void tst_interne_daten::unvollstaendige_zeilen_werden_abgewiesen()
{
    TestUhr uhr(QStringLiteral("2025-06-01 12:00:00"));
    QSignalSpy fehler(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
    id::event_wiedergabe w;
    // Shorter than a time stamp: nothing is read from it.
    QVERIFY(w.schritt(QStringLiteral("{ event:Commander, Name:X }"), false).isEmpty());
    // A refused line returns an empty text and sends exactly one message to the error line; the
    // commander list stays untouched.
    QCOMPARE(fehler.size(), 1);
    QVERIFY(fehler.last().at(0).toString().contains(u"kürzer"));
    QVERIFY(ea::cl_cmdrs.isEmpty());
    // A long market line with no commander: nothing is booked, and the user is told why.
    const QString market = QStringLiteral("{ timestamp:2020-01-01T00:00:00Z, event:Market, MarketID:1, Items:[ ")
                           + QStringLiteral("{ Name:$steel_name;, Stock:10 }, ").repeated(40) + QStringLiteral(" ] }");
    // Guards the test data itself: 40 entries of 33 characters are already 1320, so the line stays
    // long even if its head or tail is edited.
    QVERIFY(market.size() > 1000);
    // Calls the replay function directly, without a replay object. Its result tells whether the
    // line was booked, and the error count rises from 1 to 2.
    QVERIFY(!id::zeile_einspielen(market));
    QCOMPARE(fehler.size(), 2);
    QVERIFY(fehler.last().at(0).toString().contains(u"kein Commander"));
}

void tst_interne_daten::testdaten_fragen_einmal_und_sperren_speichern()
{
    TestUhr uhr(QStringLiteral("2025-06-01 12:00:00"));
    AufzeichnendeDienste dienste;
    // The answer is set before the first step, because that step is what brings up the question.
    dienste.antworte(QStringLiteral("frage_ja_nein"), false);
    id::event_wiedergabe w;
    w.laden();
    w.schritt({}, false);
    w.schritt({}, false);
    // Two steps, one question: the answer holds for the steps that follow. A no both sets the lock
    // and clears the save flag, so neither of the two may be checked alone.
    QCOMPARE(dienste.anzahl(QStringLiteral("frage_ja_nein")), 1);
    QVERIFY(Datei_ein_und_ausgabe::flag_speichern_gesperrt);
    QVERIFY(!zvf::flag_alle_daten_speichern);

    // A yes keeps saving armed.
    journal_test::sauberer_zustand();
    // The second half needs the same start as init() gives. The recorded calls are emptied too, or
    // the count below would include the question from the first half.
    zvf::flag_alle_daten_speichern = true;
    dienste.leeren();
    dienste.antworte(QStringLiteral("frage_ja_nein"), true);
    // Uses the carrier jump instead of the sample replay, which shows that both ways of feeding in
    // test data ask the same question.
    id::fc_sprung_ausfuehren();
    QCOMPARE(dienste.anzahl(QStringLiteral("frage_ja_nein")), 1);
    QVERIFY(!Datei_ein_und_ausgabe::flag_speichern_gesperrt);
    QVERIFY(zvf::flag_alle_daten_speichern);
}

// The conversion itself needs no commander: the result is still returned, and the absence of one
// is told once on the error line. An empty text gives "0" and not an empty result.
void tst_interne_daten::test_knopf_ohne_cmdr()
{
    QSignalSpy fehler(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
    QCOMPARE(id::test_knopf(QStringLiteral("F123")), QStringLiteral("22123"));
    QCOMPARE(fehler.size(), 1);
    QCOMPARE(id::test_knopf(QString()), QStringLiteral("0"));
}

void tst_interne_daten::fc_sprung_zeilen()
{
    // The 700 ms are there to show that fractions of a second are cut off and not rounded up:
    // 12:00:05.700 is written as 12:00:05, and 30 s later as 12:00:35.
    const QDateTime jetzt = QDateTime(QDate(2025, 6, 1), QTime(12, 0, 5, 700), QTimeZone::utc());
    QCOMPARE(id::fc_sprung_zeile(jetzt, jetzt.addSecs(30)),
             QStringLiteral("{ timestamp:2025-06-01T12:00:05Z, event:CarrierJumpRequest, CarrierID:3700123456, "
                            "SystemName:Col 359 Sector MX-V b18-1, Body:Col 359 Sector MX-V b18-1 A, "
                            "SystemAddress:9467584849353, BodyID:2, DepartureTime:2025-06-01T12:00:35Z }"));
    // The whole line is compared, so field order, spaces and the empty lists count. The carrier id
    // must be the same as in the jump request, and the call sign is the one the dispatcher case
    // below finds in the global state.
    QCOMPARE(id::fc_stats_zeile(jetzt),
             QStringLiteral(
                 "{ timestamp:2025-06-01T12:00:05Z, event:CarrierStats, CarrierID:3700123456, Callsign:KVN-7TQ, "
                 "Name:KORVANE PRUEFSTAND, DockingAccess:all, AllowNotorious:false, FuelLevel:500, "
                 "JumpRangeCurr:500.000000, JumpRangeMax:500.000000, PendingDecommission:false, "
                 "SpaceUsage:{ TotalCapacity:25000, Crew:0, Cargo:0, CargoSpaceReserved:0, ShipPacks:0, "
                 "ModulePacks:0, FreeSpace:25000 }, Finance:{ CarrierBalance:0, ReserveBalance:0, "
                 "AvailableBalance:0, TaxRate:0 }, Crew:[ { CrewRole:BlackMarket, Activated:false }, "
                 "{ CrewRole:Captain, Activated:true, Enabled:true, CrewName:Ilse Brandt }, "
                 "{ CrewRole:Refuel, Activated:false }, { CrewRole:Repair, Activated:false }, "
                 "{ CrewRole:Rearm, Activated:false }, "
                 "{ CrewRole:Commodities, Activated:true, Enabled:true, CrewName:Jonas Weber }, "
                 "{ CrewRole:VoucherRedemption, Activated:false }, { CrewRole:Exploration, Activated:false }, "
                 "{ CrewRole:Shipyard, Activated:false }, { CrewRole:Outfitting, Activated:false }, "
                 "{ CrewRole:CarrierFuel, Activated:true, Enabled:true, CrewName:Mara Lenz } ], "
                 "ShipPacks:[  ], ModulePacks:[  ] }"));
}

void tst_interne_daten::fc_sprung_durch_den_dispatcher()
{
    TestUhr uhr(QStringLiteral("2025-06-01 12:00:00"));
    AufzeichnendeDienste dienste;
    id::fc_sprung_ausfuehren();
    // No commander is current: the managed carrier is set, no record changes.
    QCOMPARE(ea::e_akt_mngmt_fc_cs, QStringLiteral("KVN-7TQ"));
    // Id and call sign both come from the carrier lines, so this shows that the lines passed
    // through the evaluation and were not merely built.
    QCOMPARE(ea::e_akt_mngmt_fc_id, QStringLiteral("3700123456"));
    QVERIFY(ea::cl_cmdrs.isEmpty());
}

void tst_interne_daten::systeme_mit_planeten()
{
    const auto mit = system_mit(QStringLiteral("Alpha"), {koerper(QStringLiteral("Alpha A"), 0, 1)});
    const auto leer = system_mit(QStringLiteral("Leer"), {});
    // Alpha hangs under both commanders, but only the group of type "ucc" counts, and its lower
    // case must be accepted. Leer has no bodies and must not be listed.
    ea::cl_cmdrs = {cmdr_mit(QStringLiteral("Eins"), QStringLiteral("BIO"), {mit}),
                    cmdr_mit(QStringLiteral("Zwei"), QStringLiteral("ucc"), {leer, mit})};
    // The empty group in front moves the real one to position 1, so that commander, group and item
    // all have position 1. A group without type or items must be passed over without shifting the
    // numbers.
    ea::cl_cmdrs[1]->cl_items_kgb_etc.prepend(std::make_shared<ed_kgb_cb_uc>());
    QCOMPARE(id::systeme_mit_planeten(), QStringList{QStringLiteral("Alpha;1;1;1")});
    const auto zeile = id::lies_system_zeile(QStringLiteral("Alpha;1;1;1"));
    // The way back from the text line to the objects. The positions index the live lists, so a
    // line is valid only as long as commanders, groups and items are not inserted or removed.
    QVERIFY(zeile);
    QCOMPARE(zeile->system, mit);
    QCOMPARE(zeile->cmdr->name, QStringLiteral("Zwei"));
}

void tst_interne_daten::koerper_reihenfolge_und_dump()
{
    auto a1 = koerper(QStringLiteral("Alpha 1"), 12, 1.5, 1000000);
    auto a2 = koerper(QStringLiteral("Alpha 2"), 3, 2);
    auto beta = koerper(QStringLiteral("7 Beta"), 5, 3);
    // A negative current value must reach the dump as it is, neither cut to 0 nor replaced by the
    // maximum value.
    a2->w_wert = -5;
    const auto s = system_mit(QStringLiteral("S"), {a1, a2, beta, koerper(QStringLiteral("Ohne Masse"), 7, 0),
                                                    koerper(QString(), 8, 4)});
    QList<QString> namen;
    for (const auto& b : id::koerper_reihenfolge(*s))
        namen << b->e_name;
    // Only bodies with a name and a mass above 0 are left, in the order of their ids 3, 5, 12.
    // Neither the names nor the masses 2, 3 and 1.5 would give this order.
    QCOMPARE(namen, (QList<QString>{QStringLiteral("Alpha 2"), QStringLiteral("7 Beta"), QStringLiteral("Alpha 1")}));
    const QStringList zeilen = id::system_dump(*s).split(QStringLiteral("\r\n"));
    // Three bodies give exactly three parts, so the dump has no line end after its last row; one
    // would add an empty fourth part.
    QCOMPARE(zeilen.size(), 3);
    QCOMPARE(zeilen.at(0), QStringLiteral("Alpha 2, , 2, 0, 0, -5, 1, 1, 1, "));
    // The maximum value is written with the group separators of the current locale, so the
    // expectation is built the same way and does not depend on the machine's language.
    QCOMPARE(zeilen.at(2), QStringLiteral("Alpha 1, , 1.5, 0, ") + QLocale().toString(qint64(1000000))
                               + QStringLiteral(", 0, 1, 1, 1, "));
}

void tst_interne_daten::export_schwelle_und_fremde_zeilen()
{
    // The two values sit on either side of the threshold: 500000 is left out and 500001 is
    // exported, so the comparison is strictly greater.
    const auto s = system_mit(QStringLiteral("Gamma"), {koerper(QStringLiteral("Gamma 1"), 1, 1, 500000),
                                                        koerper(QStringLiteral("Gamma 2"), 2, 1, 500001)});
    ea::cl_cmdrs = {cmdr_mit(QStringLiteral("Eins"), QStringLiteral("UCC"), {s})};
    // The scheduler's timing rows share the list: they are no systems and must not stop the export.
    const QStringList zeilen = id::export_zeilen(
        {QStringLiteral("Wiederholzeit: 12.5"), QStringLiteral("Gamma;0;0;0"), QStringLiteral("Gamma;0;0;9")});
    // The heading plus one body. The timing row has no positions to read, and the last row names
    // item 9 in a group that holds only item 0; both are skipped without ending the export.
    QCOMPARE(zeilen.size(), 2);
    QCOMPARE(zeilen.at(0), QStringLiteral("System\tBody\tTyp\tMasse\tFaktor\tmax. Wert\takt. Wert\tmp Faktor\t"
                                          "fd Faktor\teffz. Faktor\tSignale\tCmdr"));
    // Unlike the dump, the export writes 500001 without group separators. The commander's name in
    // the last column is found through the positions in the row.
    QCOMPARE(zeilen.at(1), QStringLiteral("Gamma\tGamma 2\t\t1\t0\t500001\t0\t1\t1\t1\t\tEins"));
    // With nothing above the threshold no dialog is shown.
    AufzeichnendeDienste dienste;
    id::systeme_speichern({QStringLiteral("Wiederholzeit: 1.0")});
    QCOMPARE(dienste.anzahl(QStringLiteral("datei_speichern_dialog")), 0);
}

// To a number, the characters' values are added up: abc is 42 + 43 + 44 = 129, and A1 and 1A both
// give 10 + 49 = 59, so different texts can share a number. Back to text, the number is written in
// base 44 with "/" as zero and "Z" as 43: 129 = 2 * 44 + 41 gives "1X". Zero and negative numbers
// give an empty text.
void tst_interne_daten::kontonummern_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("zahl");
    QTest::addColumn<qint64>("rueck_zahl");
    QTest::addColumn<QString>("rueck_text");
    QTest::newRow("abc / 129") << "abc" << qint64(129) << qint64(129) << "1X";
    QTest::newRow("leer / 0") << "" << qint64(0) << qint64(0) << "";
    QTest::newRow("A1 / 1") << "A1" << qint64(59) << qint64(1) << "0";
    QTest::newRow("1A / 43") << "1A" << qint64(59) << qint64(43) << "Z";
    QTest::newRow("@ / 44") << "@" << qint64(64) << qint64(44) << "0/";
    QTest::newRow("a / -5") << "a" << qint64(42) << qint64(-5) << "";
    QTest::newRow("A / 44*44-1") << "A" << qint64(10) << qint64(44 * 44 - 1) << "ZZ";
    // The step to a third digit: 44 * 44 - 1 is twice the highest digit, "ZZ", and one more
    // becomes 1, 0, 0, written "0//".
    QTest::newRow("A / 44*44") << "A" << qint64(10) << qint64(44 * 44) << "0//";
}

void tst_interne_daten::kontonummern()
{
    QFETCH(QString, text);
    QFETCH(qint64, zahl);
    QFETCH(qint64, rueck_zahl);
    QFETCH(QString, rueck_text);
    QCOMPARE(id::mfid_aus_fid_berechnen(text), zahl);
    QCOMPARE(id::efid_aus_mfid_berechnen(rueck_zahl), rueck_text);
}

// The text is an offset in seconds from the current time, and the number at its start counts; a
// text without one is an offset of 0. Fractions are cut towards zero: -90.9 becomes -90 and gives
// 11:58:30, where rounding down would give 11:58:29.
void tst_interne_daten::zeit_test_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("leer") << "" << "20250601120000";
    QTest::newRow("Wort") << "abc" << "20250601120000";
    QTest::newRow("Stunde") << "3600" << "20250601130000";
    QTest::newRow("Tag zurück") << "-86400" << "20250531120000";
    QTest::newRow("abgeschnitten") << "90.9" << "20250601120130";
    QTest::newRow("abgeschnitten negativ") << "-90.9" << "20250601115830";
    QTest::newRow("Zahl mit Wort") << "60 Sekunden" << "20250601120100";
}

void tst_interne_daten::zeit_test()
{
    TestUhr uhr(QStringLiteral("2025-06-01 12:00:00"));
    QFETCH(QString, text);
    QFETCH(QString, erwartet);
    QCOMPARE(id::zeit_test(text), erwartet);
}

void tst_interne_daten::roh_daten()
{
    // The length is given because the data contain a zero byte, at which the array would otherwise
    // end. Line feeds stay as they are and other bytes that cannot be shown become \x and two
    // digits. The backslash is doubled so that one in the data cannot be mistaken for such an
    // escape.
    QCOMPARE(id::roh_daten_text(QByteArray("ab\\c\nd\r\x00\xff", 9)), QStringLiteral("ab\\\\c\nd\\x0d\\x00\\xff"));
}

void tst_interne_daten::relay_empfaengt_nur()
{
    QTcpServer server;
    // Without a port number the system picks a free one, so runs side by side do not collide;
    // serverPort() tells which it is.
    QVERIFY(server.listen(QHostAddress::LocalHost));
    relay_hoerer hoerer;
    QSignalSpy verbunden(&hoerer, &relay_hoerer::verbunden);
    QSignalSpy daten(&hoerer, &relay_hoerer::daten);
    QSignalSpy fehler(&hoerer, &relay_hoerer::fehler);
    hoerer.verbinden(QStringLiteral("127.0.0.1"), server.serverPort());
    // The listener connects from the event loop: wait in it, not in a blocking call.
    QTRY_VERIFY_WITH_TIMEOUT(server.hasPendingConnections(), 5000);
    QTcpSocket* gegenueber = server.nextPendingConnection();
    QTRY_COMPARE_WITH_TIMEOUT(verbunden.size(), 1, 5000);
    QCOMPARE(verbunden.first().at(0).value<quint16>(), server.serverPort());
    // A binary frame arrives as it was sent.
    const QByteArray rahmen("\x78\x9c\x00\x01zmq\xff", 8);
    // The frame holds a zero byte, so its length of 8 is given explicitly above, and the listener
    // must not treat the data as text.
    gegenueber->write(rahmen);
    gegenueber->flush();
    QVERIFY(daten.wait(5000));
    QByteArray alles;
    // TCP keeps no message borders, so one write may arrive in several signals; the pieces are
    // joined in the order they came.
    for (const auto& d : daten)
        alles += d.at(0).toByteArray();
    QTRY_COMPARE(alles.size() + (daten.size() > 1 ? 0 : 0), 8);
    // It sends nothing.
    QTest::qWait(50);
    // Anything the listener had sent would wait in the buffer of the server's socket. The pause
    // before it keeps the event loop running, so that it could have arrived.
    QCOMPARE(gegenueber->bytesAvailable(), qint64(0));

    // A dropped connection is reported and taken up again.
    gegenueber->abort();
    QVERIFY(fehler.wait(5000));
    QTRY_VERIFY_WITH_TIMEOUT(server.hasPendingConnections(), 5000);
    // A connection that had once been made is restored without a new call of verbinden(), in
    // contrast to a first attempt that fails.
    QTRY_COMPARE(verbunden.size(), 2);
    hoerer.trennen();
    // After trennen() no retry may be pending, or the listener would connect again behind the
    // user's back.
    QVERIFY(!hoerer.wartet_auf_neuversuch());
}

void tst_interne_daten::relay_erster_fehlschlag_ohne_neuversuch()
{
    // A port nobody listens on.
    QTcpServer frei;
    // Listening for a moment yields a port number that is free, and closing the server again makes
    // connections to it fail.
    QVERIFY(frei.listen(QHostAddress::LocalHost));
    const quint16 port = frei.serverPort();
    frei.close();
    relay_hoerer hoerer;
    QSignalSpy fehler(&hoerer, &relay_hoerer::fehler);
    hoerer.verbinden(QStringLiteral("127.0.0.1"), port);
    QVERIFY(fehler.wait(5000));
    QVERIFY(!fehler.first().at(0).toString().isEmpty());
    // Told once and left there: no retry, however long one waits.
    QVERIFY(!hoerer.wartet_auf_neuversuch());
    // Eight times the first pause is long enough for a retry to have shown itself, had one been
    // scheduled.
    QTest::qWait(relay_hoerer::k_erste_pause_ms * 8);
    QCOMPARE(fehler.size(), 1);
    // "Connect" again tries again, once.
    hoerer.verbinden(QStringLiteral("127.0.0.1"), port);
    QTRY_COMPARE_WITH_TIMEOUT(fehler.size(), 2, 5000);
    QTest::qWait(relay_hoerer::k_erste_pause_ms * 8);
    QCOMPARE(fehler.size(), 2);
}

void tst_interne_daten::relay_neuversuch_nach_verlust_mit_pause()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    const quint16 port = server.serverPort();
    relay_hoerer hoerer;
    QSignalSpy verbunden(&hoerer, &relay_hoerer::verbunden);
    QSignalSpy fehler(&hoerer, &relay_hoerer::fehler);
    hoerer.verbinden(QStringLiteral("127.0.0.1"), port);
    QTRY_VERIFY_WITH_TIMEOUT(server.hasPendingConnections(), 5000);
    QTcpSocket* gegenueber = server.nextPendingConnection();
    QTRY_COMPARE_WITH_TIMEOUT(verbunden.size(), 1, 5000);

    // The relay goes away: the lost connection and every refused retry are told, and the
    // pause between the retries grows.
    server.close();
    // Closing the server only ends the listening; the connection already accepted lives on and has
    // to be cut by itself. The server is closed first, so the retries find nobody there.
    gegenueber->abort();
    // Five messages are the lost connection and at least four refused retries, enough for the
    // pause to have grown past four times its first value. The second bound shows that it stops
    // growing at the longest pause.
    QTRY_VERIFY_WITH_TIMEOUT(fehler.size() >= 5, 10000);
    QVERIFY(hoerer.pause_ms() > relay_hoerer::k_erste_pause_ms * 4);
    QVERIFY(hoerer.pause_ms() <= relay_hoerer::k_laengste_pause_ms);

    // It comes back: the next retry finds it, and the pause starts small again.
    QVERIFY(server.listen(QHostAddress::LocalHost, port));
    // The listener may have just begun a pause of the longest length, so the wait allows for three
    // of them.
    QTRY_COMPARE_WITH_TIMEOUT(verbunden.size(), 2, relay_hoerer::k_laengste_pause_ms * 3);
    QCOMPARE(hoerer.pause_ms(), relay_hoerer::k_erste_pause_ms);

    // Lost once more, "Disconnect" during the retries ends them.
    QTRY_VERIFY(server.hasPendingConnections());
    gegenueber = server.nextPendingConnection();
    server.close();
    // The spy still holds the messages of the first loss, so the second one can only be recognised
    // by the count going up.
    const qsizetype vor_dem_verlust = fehler.size();
    gegenueber->abort();
    // Waits for both the message and the scheduled retry, so that trennen() has something to
    // cancel; called earlier, it would prove nothing about running retries.
    QTRY_VERIFY_WITH_TIMEOUT(fehler.size() > vor_dem_verlust && hoerer.wartet_auf_neuversuch(), 5000);
    hoerer.trennen();
    QVERIFY(!hoerer.wartet_auf_neuversuch());
    const qsizetype bisher = fehler.size();
    QTest::qWait(relay_hoerer::k_erste_pause_ms * 8);
    QCOMPARE(fehler.size(), bisher);
    QCOMPARE(verbunden.size(), 2);
}

void tst_interne_daten::scheduler_zeitbericht()
{
    namespace pa = Periodische_auswertung;
    auto& zustand = aenderungs_meldungen::spiel_zustand();
    QSignalSpy angehaengt(&zustand, &spiel_zustand_meldungen::interne_daten_angehaengt);
    QSignalSpy max_zeit(&zustand, &spiel_zustand_meldungen::interne_daten_max_zeit);
    pa::jobs.spielzeit = [] {
        QThread::msleep(3);
        return QStringLiteral("Uhr");
    };
    pa::jobs.fc_jump_bearbeiten = [] {};
    pa::jobs.lade_statusdaten = [] {};
    // Without the window, or without the box, nothing is measured.
    zvf::flag_debug_timerzeit_anzeigen = true;
    // Only the box is ticked here, the window is still closed. The same pass with both flags set
    // reports, so each flag alone is not enough.
    pa::lauf(1000);
    QCOMPARE(angehaengt.size(), 0);
    zvf::flag_interne_daten_zeigen = true;
    pa::lauf(2000);
    QCOMPARE(max_zeit.size(), 1);
    QVERIFY(max_zeit.last().at(0).toString().startsWith(u"Max: "));
    // The first argument of the signal is the number of the text area, the second the text. The
    // duration of a pass goes to area 1, the time between calls to area 0.
    const auto zeit = std::find_if(angehaengt.cbegin(), angehaengt.cend(), [](const QList<QVariant>& a) {
        return a.at(0).toInt() == 1 && a.at(1).toString().startsWith(u"Zeit: ");
    });
    QVERIFY(zeit != angehaengt.cend());
    QVERIFY2(zeit->at(1).toString().contains(u" ms - datumsanz"), qPrintable(zeit->at(1).toString()));
    QVERIFY(zeit->at(1).toString().endsWith(u"\r\n"));
    // The call time is looked for only after a second measured pass.
    pa::lauf(3000);
    QVERIFY(std::any_of(angehaengt.cbegin(), angehaengt.cend(), [](const QList<QVariant>& a) {
        return a.at(0).toInt() == 0 && a.at(1).toString().startsWith(u"Aufrufzeit: ");
    }));
}

void tst_interne_daten::statusdatei_spur()
{
    TestOrdner ordner;
    const QByteArray status = R"({ "timestamp":"2025-06-01T12:00:00Z", "event":"Status", "Flags":16777240 })";
    // The status path is redirected to a file in a temporary folder, so the loader reads this text
    // and not the one of an installed game.
    zvf::e_status_datei_pfad = ordner.schreibe(QStringLiteral("Status.json"), status);
    QSignalSpy spur(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::interne_daten_ersetzt);
    Routenbearbeitung::lade_statusdaten();
    QCOMPARE(spur.size(), 0);
    zvf::flag_interne_daten_zeigen = true;
    // The same unchanged file is loaded again, now with the window open and this flag set. The
    // trace must then come once and carry the file's text in full, with its quotation marks,
    // unlike the replayed event lines.
    Routenbearbeitung::flag_kompass_fenster_aufdatiern = true;
    Routenbearbeitung::lade_statusdaten();
    QCOMPARE(spur.size(), 1);
    QCOMPARE(spur.first().at(1).toString(), QString::fromUtf8(status));
}

// Starts an application without a graphical interface: the event loop that the relay cases need is
// there, a display is not required. The moc file is included below because the class with Q_OBJECT
// is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(tst_interne_daten)
#include "tst_interne_daten.moc"

// The tick sources against a real HTTP server on 127.0.0.1: start-up loading, the tick watch,
// one fetch at a time, the 18-hour rule, generated ticks and the user's deleted ticks.

#include "programm/anbindungen.h"
#include "programm/periodische_auswertung_zustand.h"
#include "bgs/tick_inara.h"
#include "core/aenderungs_meldungen.h"
#include "bgs/tick_liste.h"
#include "bgs/tick_quellen.h"
#include "core/gel_item.h"
#include "core/grund_funktionen_zeit.h"
#include "core/grund_funktionen_zustand.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/event_auswertung.h"
#include "support/http_test_server.h"
#include "support/test_umgebung.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTcpServer>
#include <QtTest>

#include <optional>

namespace zvf = zentrale_variablen_festlegungen;
namespace avf = Auswertung_von_files;
using korvane_test::TestUhr;

namespace {

// The paths the two tick sources request. The tests put their replies on them and later compare
// them with the server's request log.
const QString k_liste = QStringLiteral("/elite-ticks/bgs-ticks.txt");
const QString k_galaxie = QStringLiteral("/galtick.json");
const QString k_keine_verbindung = QStringLiteral("Keine Verbindung zu BGS-Webseiten. Konnte keine Ticks laden");
const QString k_generiert = QStringLiteral("Neuer Tick wurde automatisch generiert");

// "Now" in every test unless a test sets its own.
const QDateTime k_jetzt(QDate(2025, 3, 10), QTime(20, 0), QTimeZone::utc());

// Converts to UTC before the digits are taken, so the number does not depend on the zone of `t`.
// k_jetzt becomes 20250310200000.
qint64 stempel(const QDateTime& t) { return t.toUTC().toString(QStringLiteral("yyyyMMddHHmmss")).toLongLong(); }

// One stamp per line with CRLF, in the order given. The tests pass the newest tick first.
QByteArray liste(const QList<QDateTime>& ticks)
{
    QByteArray text;
    for (const QDateTime& t : ticks)
        text += QByteArray::number(stempel(t)) + "\r\n";
    return text;
}

// The reply has a single key with an ISO time. The fraction is fixed at .000, so ticks in the
// tests have whole seconds.
QByteArray galaxie(const QDateTime& t)
{
    return "{\"lastGalaxyTick\":\"" + t.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toLatin1()
        + ".000Z\"}";
}

// One stored tick as the sources leave it.
void setze_liste(const QList<QDateTime>& ticks)
{
    // Expects the newest tick first. Each further tick ends at the start of the one appended
    // before it, which keeps the links the way ordered insertion would leave them.
    Event_auswertung::c_ticks.clear();
    for (const QDateTime& t : ticks) {
        const auto tick = Grund_funktionen::tick_zum_zeitpunkt(t);
        if (!Event_auswertung::c_ticks.isEmpty())
            tick->w_next_tick = Event_auswertung::c_ticks.constLast()->w_last_tick;
        Event_auswertung::c_ticks.append(tick);
    }
}

QList<qint64> zeiten()
{
    QList<qint64> z;
    for (const auto& t : std::as_const(Event_auswertung::c_ticks))
        z.append(t->w_last_tick);
    return z;
}

// The mark is matched by the stamp, so `t` has to be exactly the time that a source or the
// generation will offer later.
void als_geloescht_merken(const QDateTime& t)
{
    auto item = std::make_shared<gel_item>();
    item->w_typ = gel_item::k_tick;
    item->id = stempel(t);
    zvf::cl_gel_items.append(item);
}

// A port on 127.0.0.1 on which nothing listens.
quint16 freier_port()
{
    // Port 0 lets the system choose a free port. The number is read before close(), because a
    // closed server no longer reports it. Connections to it are then refused.
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    const quint16 port = s.serverPort();
    s.close();
    return port;
}

}

// The fetches are asynchronous and their state is global. lade() and pruefe() start one and run
// the event loop until it ends, while init() restores the list, pop-up, marks, settings and server
// addresses beforehand. A test fixes the clock, sets the list, puts replies on m_server, runs a
// fetch, and then checks list, signals and request log.
class tst_tick_quellen : public QObject {
    Q_OBJECT

    korvane_test::HttpTestServer m_server;

    // Loads the tick times and waits until the loading has ended.
    static bool lade()
    {
        // The callback writes to this local. On a timeout the fetch is aborted before the function
        // returns, so no late call can reach a variable that is gone.
        bool fertig = false;
        Event_auswertung::lade_ticks([&fertig] { fertig = true; });
        if (QTest::qWaitFor([&fertig] { return fertig; }, 20000))
            return true;
        Event_auswertung::tick_abruf_abbrechen();
        return false;
    }
    // One call of the tick watch; its result once it has read the sources.
    static std::optional<qint64> pruefe()
    {
        // Empty when the watch refused to start or did not finish in 30 s. QVERIFY on the result
        // therefore tests that a value came, even if that value is 0 or negative.
        std::optional<qint64> rest;
        if (!Event_auswertung::checke_akt_ticks([&rest](qint64 ms) { rest = ms; }))
            return std::nullopt;
        if (!QTest::qWaitFor([&rest] { return rest.has_value(); }, 30000))
            Event_auswertung::tick_abruf_abbrechen();
        return rest;
    }

    // Points the three sources at one address: the test server, or a dead port when none of them
    // may answer.
    void quellen_auf(const QString& server)
    {
        avf::e_tick_liste_server = server;
        avf::e_galaxie_tick_server = server;
        avf::e_inara_server = server;
    }

private slots:
    void initTestCase()
    {
        korvane_test::init_test_umgebung();
        Textdaten::definiere_texte();
        QVERIFY(m_server.starte());
    }
    // Runs before each test function and each data row. The sources are directed to the test
    // server last, after the reset of the tick times, so that the addresses stand whatever the
    // reset changes.
    void init()
    {
        // The program's wiring: a test that records a hook sets its own over it.
        Grund_funktionen::alle_anbindungen_einrichten();
        m_server.leeren();
        Event_auswertung::c_ticks.clear();
        Event_auswertung::e_tick_pop_up_zeilen.clear();
        Event_auswertung::m_tick_pop_up_zeiten.clear();
        Grund_funktionen::w_akt_bgs_tick_index = -1;
        Event_auswertung::tick_zeiten_zuruecksetzen();
        zvf::cl_gel_items.clear();
        zvf::e_tick_systeme.clear();
        // The age in hours beyond which a missing tick is generated. Tests switch generation off
        // with a negative value or 0.
        zvf::w_tick_abstand = 32;
        zvf::f_start_flag = true;
        zvf::flag_interne_daten_zeigen = false;
        quellen_auf(m_server.adresse());
    }
    void cleanupTestCase() { Event_auswertung::tick_zeiten_zuruecksetzen(); }

    // ---- one fetch at a time ----

    // While the watch reads, a second watch call starts nothing and a loading asked for follows
    // the watch; its callers are told when it has ended.
    void ein_abruf_zur_zeit()
    {
        // The two ticks are 29 h apart, well over the 18 h a new tick needs.
        const QDateTime alt = k_jetzt.addSecs(-30 * 3600);
        const QDateTime neu = k_jetzt.addSecs(-3600);
        TestUhr uhr(k_jetzt);
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        QSignalSpy neuer_tick(&aenderungs_meldungen::ticks(), &tick_meldungen::neuer_tick);
        setze_liste({alt});
        // The 300 ms delay keeps the watch busy while the calls below are made.
        m_server.setze(k_galaxie, 200, galaxie(neu), 300);

        std::optional<qint64> rest;
        QVERIFY(Event_auswertung::checke_akt_ticks([&rest](qint64 ms) { rest = ms; }));
        QVERIFY(Event_auswertung::tick_abruf_laeuft());
        int zweite = 0;
        // A refused call returns false, its callback never runs (checked at the end), and it does
        // not raise the call counter.
        QVERIFY(!Event_auswertung::checke_akt_ticks([&zweite](qint64) { ++zweite; }));
        QCOMPARE(Event_auswertung::w_counter, qint64(1));
        bool geladen = false;
        // Unlike a second watch call, a loading is not refused but waits for its turn.
        Event_auswertung::lade_ticks([&geladen] { geladen = true; });
        // Nothing changes before the reply is there.
        QCOMPARE(zeiten(), QList<qint64>{stempel(alt)});

        QTRY_VERIFY(rest.has_value());
        // The loading began as the watch ended.
        QVERIFY(Event_auswertung::tick_abruf_laeuft());
        // The remaining time is 22 h minus the age of the newest tick. The new tick is 1 h old,
        // which leaves 21 h.
        QCOMPARE(*rest, qint64(21 * 3600) * 1000);
        QCOMPARE(zeiten(), (QList<qint64>{stempel(neu), stempel(alt)}));
        QCOMPARE(neuer_tick.count(), 1);
        QVERIFY(!geladen);
        // A loading blocks the watch in the same way as a running watch does.
        QVERIFY(!Event_auswertung::checke_akt_ticks([&zweite](qint64) { ++zweite; }));

        QTRY_VERIFY_WITH_TIMEOUT(geladen, 10000);
        QVERIFY(!Event_auswertung::tick_abruf_laeuft());
        QCOMPARE(zweite, 0);
        // The watch read the galaxy tick only; the loading then the list (missing) and the galaxy.
        QCOMPARE(m_server.anfragen, (QStringList{k_galaxie, k_liste, k_galaxie}));
        // The loading meets the same galaxy tick again and must not enter it twice.
        QCOMPARE(zeiten(), (QList<qint64>{stempel(neu), stempel(alt)}));
        QCOMPARE(korvane_test::texte(fehlerzeile), QStringList{});
    }

    // The reset ends a running fetch: the request is aborted, nobody waiting is called and the
    // list stays as it was.
    void zuruecksetzen_bricht_ab()
    {
        TestUhr uhr(k_jetzt);
        m_server.setze(k_liste, 200, liste({k_jetzt.addSecs(-3600)}), 300);
        bool geladen = false;
        Event_auswertung::lade_ticks([&geladen] { geladen = true; });
        // Waits until the server has the request, so that the reset hits a fetch in the middle of
        // its transfer.
        QTRY_COMPARE(m_server.anzahl_anfragen(k_liste), 1);

        Event_auswertung::tick_zeiten_zuruecksetzen();

        QVERIFY(!Event_auswertung::tick_abruf_laeuft());
        QTRY_COMPARE(m_server.abgebrochen, 1);
        // Longer than the 300 ms delay of the reply, so a late callback or a further request would
        // show up in the checks that follow.
        QTest::qWait(500);
        QVERIFY(!geladen);
        QVERIFY(Event_auswertung::c_ticks.isEmpty());
        QCOMPARE(m_server.anfragen, QStringList{k_liste});
    }

    // ---- start-up loading ----

    void laden_ohne_quellen_data()
    {
        // Four ways of having no usable source, all with the same outcome. The row "404" needs no
        // set-up of its own, because init() leaves the server without pages.
        QTest::addColumn<QString>("fall");
        QTest::newRow("404 mit Text") << "404";
        QTest::newRow("nicht erreichbar") << "weg";
        QTest::newRow("leere Antworten") << "leer";
        QTest::newRow("zu langsam") << "langsam";
    }
    void laden_ohne_quellen()
    {
        QFETCH(QString, fall);
        TestUhr uhr(k_jetzt);
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        QSignalSpy statuszeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::status);
        QSignalSpy neuer_tick(&aenderungs_meldungen::ticks(), &tick_meldungen::neuer_tick);
        if (fall == QLatin1String("weg")) {
            quellen_auf(QStringLiteral("http://127.0.0.1:%1").arg(freier_port()));
        } else if (fall == QLatin1String("leer")) {
            // A reply with status 200 but no content counts as no answer.
            m_server.setze(k_liste, 200, QByteArray());
            m_server.setze(k_galaxie, 200, QByteArray());
        } else if (fall == QLatin1String("langsam")) {
            // The replies need 1000 ms against a limit of 150 ms, so both sources time out even
            // though their contents would be good.
            avf::w_zeitlimit_tick_quellen_ms = 150;
            m_server.setze(k_liste, 200, liste({k_jetzt.addSecs(-3600)}), 1000);
            m_server.setze(k_galaxie, 200, galaxie(k_jetzt.addSecs(-3600)), 1000);
        }

        QVERIFY(lade());

        const QDateTime ersatz = k_jetzt.addSecs(-22 * 3600);
        QCOMPARE(zeiten(), QList<qint64>{stempel(ersatz)});
        QCOMPARE(Event_auswertung::c_ticks.at(0)->m_tick_datum_in_sek, qint64(-1));
        QCOMPARE(Event_auswertung::c_ticks.at(0)->w_next_tick, ed_tick_ergebnis::k_offenes_ende);
        // Both sources fail, but the user gets one message and not one per source.
        QCOMPARE(korvane_test::texte(fehlerzeile), QStringList{k_keine_verbindung});
        QCOMPARE(korvane_test::texte(statuszeile), QStringList{QStringLiteral("Lade Ticks")});
        // The pop-up holds the stand-in tick and has it chosen.
        QCOMPARE(Event_auswertung::m_tick_pop_up_zeiten, QList<qint64>{stempel(ersatz)});
        QCOMPARE(Event_auswertung::e_tick_pop_up_zeilen.size(), 1);
        QCOMPARE(Grund_funktionen::w_akt_bgs_tick_index, qint64(0));
        QCOMPARE(avf::m_letzte_tickzeit_in_ms, ersatz.toMSecsSinceEpoch());
    }

    // With no source answering, the notice stays, behind later error texts, until a source
    // answers; a watch call that finds none keeps it.
    void verbindungs_hinweis_bis_eine_quelle_antwortet()
    {
        TestUhr uhr(k_jetzt);
        QSignalSpy hinweis(&aenderungs_meldungen::ticks(), &tick_meldungen::verbindungs_hinweis);
        quellen_auf(QStringLiteral("http://127.0.0.1:%1").arg(freier_port()));
        QVERIFY(lade());
        QCOMPARE(korvane_test::texte(hinweis), QStringList{k_keine_verbindung});
        // The notice is put behind the other text with an en dash. An empty text gives the notice
        // alone, and a text that already starts with it is not given a second one.
        QCOMPARE(Event_auswertung::fehlerzeile_mit_tick_hinweis(QStringLiteral("Gutschein verfällt")),
                 QStringLiteral("Gutschein verfällt \u2013 ") + k_keine_verbindung);
        QCOMPARE(Event_auswertung::fehlerzeile_mit_tick_hinweis(QString()), k_keine_verbindung);
        QCOMPARE(Event_auswertung::fehlerzeile_mit_tick_hinweis(k_keine_verbindung + QStringLiteral(" und mehr")),
                 k_keine_verbindung + QStringLiteral(" und mehr"));

        // The call still returns a value, and the unchanged signal count shows that the notice is
        // not announced again.
        QVERIFY(pruefe());
        QCOMPARE(hinweis.size(), 1);
        QCOMPARE(Event_auswertung::e_tick_verbindungs_hinweis, k_keine_verbindung);

        // The galaxy tick answers (no new tick: two hours after the stand-in).
        quellen_auf(m_server.adresse());
        m_server.setze(k_galaxie, 200, galaxie(k_jetzt.addSecs(-20 * 3600)));
        QVERIFY(pruefe());
        // The second signal carries an empty text, which takes the notice back.
        QCOMPARE(korvane_test::texte(hinweis), (QStringList{k_keine_verbindung, QString()}));
        QVERIFY(Event_auswertung::e_tick_verbindungs_hinweis.isEmpty());
        QCOMPARE(Event_auswertung::fehlerzeile_mit_tick_hinweis(QStringLiteral("x")), QStringLiteral("x"));
    }

    void laden_leere_liste_data()
    {
        // The list source is enough on its own when it has plenty of lines: 20 lines give 8 ticks
        // and no galaxy request. With a single line the galaxy source is asked as well.
        QTest::addColumn<int>("zeilen");
        QTest::addColumn<int>("erwartet");
        QTest::addColumn<bool>("galaxie_gelesen");
        QTest::newRow("20 Zeilen") << 20 << 8 << false;
        QTest::newRow("eine Zeile") << 1 << 1 << true;
    }
    void laden_leere_liste()
    {
        QFETCH(int, zeilen);
        QFETCH(int, erwartet);
        QFETCH(bool, galaxie_gelesen);
        TestUhr uhr(k_jetzt);
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        QSignalSpy statuszeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::status);
        QSignalSpy neuer_tick(&aenderungs_meldungen::ticks(), &tick_meldungen::neuer_tick);
        QList<QDateTime> ticks;
        // The first tick is 5 h old and the rest follow at intervals of a day, newest first as in
        // a real list.
        for (int i = 0; i < zeilen; ++i)
            ticks.append(k_jetzt.addSecs(-5 * 3600 - qint64(i) * 86400));
        m_server.setze(k_liste, 200, liste(ticks));

        QVERIFY(lade());

        QCOMPARE(Event_auswertung::c_ticks.size(), erwartet);
        for (int i = 0; i < erwartet; ++i) {
            const auto& t = Event_auswertung::c_ticks.at(i);
            QCOMPARE(t->w_last_tick, stempel(ticks.at(i)));
            QCOMPARE(t->m_tick_datum_in_sek, ticks.at(i).toSecsSinceEpoch());
            // The newest tick stays open, and each other one ends at the line before it in the
            // source text.
            QCOMPARE(t->w_next_tick, i == 0 ? ed_tick_ergebnis::k_offenes_ende : stempel(ticks.at(i - 1)));
            QVERIFY(!t->flag_tick_not_internet);
        }
        QCOMPARE(m_server.anzahl_anfragen(k_galaxie) > 0, galaxie_gelesen);
        // The galaxy document of the one-line case is missing: that is reported.
        QCOMPARE(korvane_test::texte(fehlerzeile),
                 galaxie_gelesen ? QStringList{k_keine_verbindung} : QStringList{});
        QCOMPARE(avf::m_letzte_tickzeit_in_ms, ticks.at(0).toMSecsSinceEpoch());
    }

    void laden_nur_galaxie()
    {
        TestUhr uhr(k_jetzt);
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        QSignalSpy statuszeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::status);
        QSignalSpy neuer_tick(&aenderungs_meldungen::ticks(), &tick_meldungen::neuer_tick);
        const QDateTime tick = k_jetzt.addSecs(-3 * 3600);
        m_server.setze(k_galaxie, 200, galaxie(tick));
        QVERIFY(lade());
        QCOMPARE(zeiten(), QList<qint64>{stempel(tick)});
        // The list is missing here. One answering source is enough to keep the error line quiet.
        QCOMPARE(fehlerzeile.count(), 0);
    }

    // A source time outside the game's years or beyond the next tick period is dropped with
    // one line naming the source; a normal tick is taken.
    void tick_zeitfenster_data()
    {
        QTest::addColumn<bool>("ueber_liste");
        QTest::addColumn<QDateTime>("zeit");
        QTest::addColumn<bool>("angenommen");
        QTest::newRow("Galaxie 1012") << false << QDateTime(QDate(1012, 6, 30), QTime(15, 1, 2), QTimeZone::utc()) << false;
        QTest::newRow("Liste 1601") << true << QDateTime(QDate(1601, 1, 1), QTime(0, 0), QTimeZone::utc()) << false;
        QTest::newRow("Galaxie 1970") << false << QDateTime(QDate(1970, 1, 1), QTime(0, 0), QTimeZone::utc()) << false;
        QTest::newRow("Liste morgen + 1 Tag") << true << k_jetzt.addDays(2) << false;
        QTest::newRow("Galaxie normal") << false << k_jetzt.addSecs(-3 * 3600) << true;
        QTest::newRow("Liste normal") << true << k_jetzt.addSecs(-3 * 3600) << true;
    }
    void tick_zeitfenster()
    {
        QFETCH(bool, ueber_liste);
        QFETCH(QDateTime, zeit);
        QFETCH(bool, angenommen);
        TestUhr uhr(k_jetzt);
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        QSignalSpy statuszeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::status);
        if (ueber_liste)
            m_server.setze(k_liste, 200, zeit.toUTC().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + "\r\n");
        else
            m_server.setze(k_galaxie, 200, galaxie(zeit));
        // Guards against a bad time becoming the start of daily generation: from the year 1012 to
        // 2025 that would mean about 370,000 ticks.
        QElapsedTimer dauer;
        dauer.start();

        QVERIFY(lade());

        QVERIFY(dauer.elapsed() < 5000);
        // Without a source the stand-in and at most the ticks the seven days need.
        QVERIFY(Event_auswertung::c_ticks.size() <= 9);
        QCOMPARE(zeiten().contains(stempel(zeit)), angenommen);
        const QStringList texte = korvane_test::texte(fehlerzeile);
        if (angenommen) {
            // An error line about something else would be tolerated here, but none may complain
            // about the tick time.
            QVERIFY(texte.isEmpty() || !texte.constFirst().contains(QStringLiteral("Tickzeit")));
        } else {
            // Rejection and the lack of any other source are told in one line, which begins with
            // the name of the source at fault.
            QCOMPARE(texte.size(), 1);
            QVERIFY2(texte.constFirst().startsWith(ueber_liste ? QStringLiteral("Tick-Liste: unmögliche Tickzeit")
                                                               : QStringLiteral("Galaxie-Tick: unmögliche Tickzeit")),
                     qPrintable(texte.constFirst()));
        }
    }

    // After a long gap generation begins inside the seven days shown, on the old tick's time.
    void erzeugte_ticks_nach_langer_pause()
    {
        const QDateTime alt(QDate(2020, 1, 1), QTime(12, 0), QTimeZone::utc());
        TestUhr uhr(k_jetzt);
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        QSignalSpy statuszeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::status);
        setze_liste({alt});
        // The source repeats the known tick, so whatever else is in the list afterwards was
        // generated.
        m_server.setze(k_galaxie, 200, galaxie(alt));

        QVERIFY(lade());

        QVERIFY(Event_auswertung::c_ticks.size() <= 9);
        QVERIFY(Event_auswertung::c_ticks.size() >= 7);
        // The last entry is the tick of 2020, so the one before it is the oldest generated tick.
        // Within seven days of k_jetzt the first possible 12:00 is on 2025-03-04.
        const auto& erster_erzeugter = Event_auswertung::c_ticks.at(Event_auswertung::c_ticks.size() - 2);
        const QDateTime zeit = Grund_funktionen::tick_zeit_als_utc(erster_erzeugter->w_last_tick);
        QVERIFY(zeit >= k_jetzt.addDays(-7));
        QCOMPARE(zeit.time(), alt.time());
        // 115200 s are the 32 h of w_tick_abstand: generation runs until the newest tick is no
        // older than that.
        QVERIFY(k_jetzt.toSecsSinceEpoch() - Event_auswertung::c_ticks.constFirst()->m_tick_datum_in_sek <= 115200);
    }

    // A tick counts as new only strictly more than 18 hours after the newest, at start and in
    // the watch.
    void achtzehn_stunden_data()
    {
        QTest::addColumn<bool>("wache");
        QTest::addColumn<qint64>("abstand");
        QTest::addColumn<bool>("neu");
        // 64800 s are exactly 18 h and not yet enough; one second more is.
        QTest::newRow("Laden 64800") << false << qint64(64800) << false;
        QTest::newRow("Laden 64801") << false << qint64(64801) << true;
        QTest::newRow("Wache 64800") << true << qint64(64800) << false;
        QTest::newRow("Wache 64801") << true << qint64(64801) << true;
    }
    void achtzehn_stunden()
    {
        QFETCH(bool, wache);
        QFETCH(qint64, abstand);
        QFETCH(bool, neu);
        // At 20 h the old tick is too young for generation, and a candidate 18 h later is still 2
        // h in the past. The 18-hour rule alone decides the result.
        const QDateTime alt = k_jetzt.addSecs(-20 * 3600);
        const QDateTime kandidat = alt.addSecs(abstand);
        TestUhr uhr(k_jetzt);
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        QSignalSpy statuszeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::status);
        QSignalSpy neuer_tick(&aenderungs_meldungen::ticks(), &tick_meldungen::neuer_tick);
        setze_liste({alt});
        // Both sources name the same candidate, so the outcome does not depend on which of them is
        // read.
        m_server.setze(k_liste, 200, liste({kandidat, alt}));
        m_server.setze(k_galaxie, 200, galaxie(kandidat));

        if (wache)
            QVERIFY(pruefe());
        else
            QVERIFY(lade());

        QCOMPARE(zeiten(), neu ? (QList<qint64>{stempel(kandidat), stempel(alt)}) : QList<qint64>{stempel(alt)});
        if (neu)
            QCOMPARE(Event_auswertung::c_ticks.at(1)->w_next_tick, stempel(kandidat));
    }

    void erzeugte_ticks_beim_laden_data()
    {
        QTest::addColumn<qint64>("tick_abstand");
        QTest::addColumn<bool>("quellen_da");
        QTest::addColumn<bool>("erster_geloescht");
        QTest::addColumn<int>("erzeugt");
        QTest::addColumn<QStringList>("meldungen");
        QTest::newRow("an") << qint64(32) << true << false << 2 << QStringList{k_generiert};
        // The lost connection and the generation are joined into one line with " und ", so neither
        // message overwrites the other.
        QTest::newRow("an, ohne Quellen") << qint64(32) << false << false << 2
                                          << QStringList{k_keine_verbindung + QStringLiteral(" und ") + k_generiert};
        QTest::newRow("aus") << qint64(-32) << true << false << 0 << QStringList{};
        QTest::newRow("aus, Wert 0") << qint64(0) << true << false << 0 << QStringList{};
        // The user deleted the first tick generation would add: it stops there.
        QTest::newRow("erster gelöscht") << qint64(32) << true << true << 0 << QStringList{};
    }
    void erzeugte_ticks_beim_laden()
    {
        QFETCH(qint64, tick_abstand);
        QFETCH(bool, quellen_da);
        QFETCH(bool, erster_geloescht);
        QFETCH(int, erzeugt);
        QFETCH(QStringList, meldungen);
        // From 73 h, daily steps give ticks 49 h and 25 h old. The first is still beyond 32 h and
        // the second is not, so exactly two are generated.
        const QDateTime alt = k_jetzt.addSecs(-73 * 3600);
        TestUhr uhr(k_jetzt);
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        QSignalSpy statuszeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::status);
        QSignalSpy neuer_tick(&aenderungs_meldungen::ticks(), &tick_meldungen::neuer_tick);
        zvf::w_tick_abstand = tick_abstand;
        setze_liste({alt});
        if (quellen_da) {
            // The list also names a tick a day before the known one. The size check and the last
            // entry below show that it is not added behind it.
            m_server.setze(k_liste, 200, liste({alt, alt.addSecs(-86400)}));
            m_server.setze(k_galaxie, 200, galaxie(alt));
        } else {
            // The document is valid JSON but lacks the expected key, and the list is missing. This
            // counts as having no source.
            m_server.setze(k_galaxie, 200, "{\"anderer_schluessel\":\"2025-03-10T00:00:00.000Z\"}");
        }
        if (erster_geloescht)
            als_geloescht_merken(alt.addSecs(86400));

        QVERIFY(lade());

        QCOMPARE(Event_auswertung::c_ticks.size(), erzeugt + 1);
        for (int i = 0; i < erzeugt; ++i) {
            // The newest tick is at index 0, so the first generated one (i = 0) stands at erzeugt
            // - 1, right before the old tick. With two generated ticks that is index 1, then 0.
            const auto& t = Event_auswertung::c_ticks.at(erzeugt - 1 - i);
            const QDateTime zeit = alt.addSecs(qint64(i + 1) * 86400);
            QCOMPARE(t->w_last_tick, stempel(zeit));
            QCOMPARE(t->m_tick_datum_in_sek, zeit.toSecsSinceEpoch());
            QVERIFY(t->flag_tick_not_internet);
        }
        QCOMPARE(Event_auswertung::c_ticks.constLast()->w_last_tick, stempel(alt));
        QCOMPARE(korvane_test::texte(fehlerzeile), meldungen);
    }

    // Ticks the user deleted do not come back from a source, at start or in the watch.
    void geloeschter_tick_kommt_nicht_zurueck_data()
    {
        QTest::addColumn<bool>("wache");
        QTest::newRow("Laden") << false;
        QTest::newRow("Wache") << true;
    }
    void geloeschter_tick_kommt_nicht_zurueck()
    {
        QFETCH(bool, wache);
        // The old tick is 30 h old, so nothing is generated. The deleted one lies 24 h after it
        // and would pass the 18-hour rule, which leaves the deletion mark as the only reason to
        // keep it out.
        const QDateTime alt = k_jetzt.addSecs(-30 * 3600);
        const QDateTime geloescht = alt.addSecs(24 * 3600);
        TestUhr uhr(k_jetzt);
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        QSignalSpy statuszeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::status);
        QSignalSpy neuer_tick(&aenderungs_meldungen::ticks(), &tick_meldungen::neuer_tick);
        setze_liste({alt});
        als_geloescht_merken(geloescht);
        m_server.setze(k_liste, 200, liste({geloescht, alt}));
        m_server.setze(k_galaxie, 200, galaxie(geloescht));

        if (wache)
            QVERIFY(pruefe());
        else
            QVERIFY(lade());

        QCOMPARE(zeiten(), QList<qint64>{stempel(alt)});
        QCOMPARE(neuer_tick.count(), 0);
    }

    // ---- the tick watch ----

    void wache_ergebnis_data()
    {
        QTest::addColumn<qint64>("alter_sek");
        QTest::addColumn<int>("ms_bruchteil");
        QTest::addColumn<qint64>("ergebnis");
        // The result is 22 h minus the tick's age, in milliseconds: 22 h - 10 h = 12 h =
        // 43,200,000. Once the tick is overdue it turns negative, as with 22 h - 30 h = -8 h.
        QTest::newRow("10 h") << qint64(10 * 3600) << 0 << qint64(43'200'000);
        QTest::newRow("10 h und 250 ms") << qint64(10 * 3600) << 250 << qint64(43'199'750);
        QTest::newRow("30 h") << qint64(30 * 3600) << 0 << qint64(-28'800'000);
    }
    void wache_ergebnis()
    {
        QFETCH(qint64, alter_sek);
        QFETCH(int, ms_bruchteil);
        QFETCH(qint64, ergebnis);
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        QSignalSpy statuszeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::status);
        QSignalSpy neuer_tick(&aenderungs_meldungen::ticks(), &tick_meldungen::neuer_tick);
        setze_liste({k_jetzt.addSecs(-alter_sek)});
        // The clock has milliseconds while the tick has whole seconds, so 250 ms more on the clock
        // shorten the result by 250.
        TestUhr uhr(k_jetzt.addMSecs(ms_bruchteil));
        const std::optional<qint64> rest = pruefe();
        QVERIFY(rest);
        QCOMPARE(*rest, ergebnis);
        // No page is set, and 30 h is still under the 32 h limit, so the list must not grow, nor
        // does the watch report an error line.
        QCOMPARE(Event_auswertung::c_ticks.size(), 1);
        QCOMPARE(fehlerzeile.count(), 0);
    }

    void wache_galaxie_meldet_neuen_tick()
    {
        const QDateTime alt = k_jetzt.addSecs(-26 * 3600);
        const QDateTime neu = alt.addSecs(24 * 3600);
        TestUhr uhr(k_jetzt);
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        QSignalSpy statuszeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::status);
        QSignalSpy neuer_tick(&aenderungs_meldungen::ticks(), &tick_meldungen::neuer_tick);
        setze_liste({alt});
        // One more call without a new tick would be the third and ask for the estimate. The tick
        // found by the galaxy source has to set the count back to 0 instead.
        Event_auswertung::w_counter = 2;
        m_server.setze(k_galaxie, 200, galaxie(neu));
        // The list offers an even later tick, which must not matter: once the galaxy source has a
        // new tick, the list is not requested.
        m_server.setze(k_liste, 200, liste({neu.addSecs(3600)}));
        // The old tick is chosen; it moves one row down when the new one comes.
        Event_auswertung::tick_pop_up_belegen();
        // Chosen after the pop-up has been filled, so that index 0 names the old tick when the new
        // one arrives.
        Grund_funktionen::w_akt_bgs_tick_index = 0;
        QList<bool> neu_berechnet;
        // Reached as the program's wiring reaches the recompute; the job itself is this test's,
        // for this test only.
        auto& job = Periodische_auswertung::jobs.ticks_neu_berechnen;
        // Saves the wired job before it is replaced and restores it even when a failing check
        // leaves the function early. Inside the lambda `alt` is the saved job, not the old tick's
        // time.
        const auto zurueck = qScopeGuard([&job, alt = job] { job = alt; });
        job = [&neu_berechnet](bool alle) { neu_berechnet.append(alle); };

        const std::optional<qint64> rest = pruefe();
        QVERIFY(rest);

        QCOMPARE(zeiten(), (QList<qint64>{stempel(neu), stempel(alt)}));
        QCOMPARE(Event_auswertung::c_ticks.at(1)->w_next_tick, stempel(neu));
        QCOMPARE(m_server.anzahl_anfragen(k_liste), 0);
        QCOMPARE(Event_auswertung::w_counter, qint64(0));
        QCOMPARE(Event_auswertung::m_tick_pop_up_zeiten, (QList<qint64>{stempel(neu), stempel(alt)}));
        QCOMPARE(Grund_funktionen::w_akt_bgs_tick_index, qint64(1));
        // One new tick leads to one recompute, with the flag set.
        QCOMPARE(neu_berechnet, QList<bool>{true});
        // The expected text is built with the conversion helpers of the program, because the
        // pop-up and the message show a converted time and not the UTC stamp.
        const QString neu_angezeigt = Grund_funktionen::Integerzeit_zu_text(
            Grund_funktionen::zeitzone_umrechnen(QString::number(stempel(neu)), 1).toLongLong(), true);
        QCOMPARE(Event_auswertung::e_tick_pop_up_zeilen.value(0), neu_angezeigt);
        QCOMPARE(korvane_test::texte(neuer_tick), QStringList{QStringLiteral("Achtung neuer Tick am: ") + neu_angezeigt});
        // The new tick is 2 h old, so 22 h - 2 h = 20 h remain.
        QCOMPARE(*rest, qint64(20 * 3600) * 1000);
    }

    // Calls 1 and 2 without a new tick ask no estimate, call 3 does and takes its tick; after
    // that the count starts again.
    void wache_inara_jeder_dritte_aufruf()
    {
        const QDateTime alt = k_jetzt.addSecs(-20 * 3600);
        // 19 h after the newest tick, which passes the 18-hour rule. Measured from the last tick
        // time set below it is exactly 22 h, the first moment at which the estimate accepts a
        // change.
        const QDateTime geschaetzt = alt.addSecs(19 * 3600);
        TestUhr uhr(k_jetzt);
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        QSignalSpy statuszeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::status);
        QSignalSpy neuer_tick(&aenderungs_meldungen::ticks(), &tick_meldungen::neuer_tick);
        setze_liste({alt});
        // The estimate measures from the tick known at start, here three hours before the newest.
        avf::m_letzte_tickzeit_in_ms = alt.addSecs(-3 * 3600).toMSecsSinceEpoch();
        zvf::e_tick_systeme = {QStringLiteral("Sol")};
        const QString sol = QStringLiteral("/elite/starsystem/?search=Sol");
        // The first point is the oldest and is not read. The change of y from 4 to 5 puts the tick
        // at the last point, and 25 commanders are enough for the page to count.
        const QByteArray seite = "<h3>Traffic</h3><span class=\"tooltip \"Stand.\"> 25 Inara commanders</span>"
                                 "data: [{x: 1, y: 0, c: 0}, {x: "
            + QByteArray::number(geschaetzt.toMSecsSinceEpoch() - 3'600'000) + ", y: 4, c: 1}, {x: "
            + QByteArray::number(geschaetzt.toMSecsSinceEpoch()) + ", y: 5, c: 1}] options: {}";
        m_server.setze(sol, 200, seite);

        QVERIFY(pruefe());
        QVERIFY(pruefe());
        QCOMPARE(m_server.anzahl_anfragen(sol), 0);
        QCOMPARE(Event_auswertung::c_ticks.size(), 1);

        QVERIFY(pruefe());
        QCOMPARE(m_server.anzahl_anfragen(sol), 1);
        QCOMPARE(zeiten(), (QList<qint64>{stempel(geschaetzt), stempel(alt)}));
        QCOMPARE(Event_auswertung::c_ticks.at(0)->m_tick_datum_in_sek, geschaetzt.toSecsSinceEpoch());
        QCOMPARE(neuer_tick.count(), 1);

        // Calls four to six ask for the estimate once more, making two requests in total. It
        // yields the same time again, so the list stays at two ticks.
        for (int i = 0; i < 3; ++i)
            QVERIFY(pruefe());
        QCOMPARE(m_server.anzahl_anfragen(sol), 2);
        QCOMPARE(Event_auswertung::c_ticks.size(), 2);
    }

    void wache_erzeugt_einen_tick_data()
    {
        QTest::addColumn<qint64>("tick_abstand");
        QTest::addColumn<bool>("erzeugt");
        QTest::newRow("an") << qint64(32) << true;
        QTest::newRow("aus") << qint64(-32) << false;
    }
    void wache_erzeugt_einen_tick()
    {
        QFETCH(qint64, tick_abstand);
        QFETCH(bool, erzeugt);
        // 33 h is just past the 32 h limit, so one tick is due.
        const QDateTime alt = k_jetzt.addSecs(-33 * 3600);
        TestUhr uhr(k_jetzt);
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        QSignalSpy statuszeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::status);
        QSignalSpy neuer_tick(&aenderungs_meldungen::ticks(), &tick_meldungen::neuer_tick);
        zvf::w_tick_abstand = tick_abstand;
        setze_liste({alt});

        QVERIFY(pruefe());
        // After the first call the newest tick is 9 h old. The second call therefore must not
        // generate another, which the single signal below confirms.
        QVERIFY(pruefe());

        if (erzeugt) {
            QCOMPARE(zeiten(), (QList<qint64>{stempel(alt.addSecs(86400)), stempel(alt)}));
            QVERIFY(Event_auswertung::c_ticks.at(0)->flag_tick_not_internet);
            QCOMPARE(neuer_tick.count(), 1);
        } else {
            // With generation off and no source answering, an overdue tick is left as the newest
            // and no new tick is announced.
            QCOMPARE(zeiten(), QList<qint64>{stempel(alt)});
            QCOMPARE(neuer_tick.count(), 0);
        }
    }
};

QTEST_GUILESS_MAIN(tst_tick_quellen)
#include "tst_tick_quellen.moc"

// The Inara traffic chart reader and the tick estimate from the tick systems' pages, served by
// a real HTTP server on 127.0.0.1; the developer trace and the export "Tickdaten.txt".

#include "bgs/tick_inara.h"
#include "core/aenderungs_meldungen.h"
#include "bgs/tick_quellen.h"
#include "bgs/tick_web_lesen.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "support/http_test_server.h"
#include "support/test_umgebung.h"

#include <QtTest>

namespace zvf = zentrale_variablen_festlegungen;
namespace avf = Auswertung_von_files;
using korvane_test::AufzeichnendeDienste;

namespace {

// One chart point: x is a time in milliseconds since the epoch, y and c are the two values whose
// change marks a possible tick.
struct punkt {
    qint64 x;
    int y;
    int c;
};

// One series of chart points, oldest first. A field after c keeps the brackets out of c.
QByteArray reihe(const QList<punkt>& punkte)
{
    QByteArrayList teile;
    for (const punkt& p : punkte)
        teile.append("{x: " + QByteArray::number(p.x) + ", y: " + QByteArray::number(p.y)
                     + ", c: " + QByteArray::number(p.c) + ", r: 0}");
    return "data: [" + teile.join(", ") + "]";
}

// Builds the smallest page the reader accepts: a Traffic heading, the commander count inside the
// tooltip element, then the chart series. A different `kopf` lets a test move the tooltip away
// from the first heading.
QByteArray seite(int commander, const QByteArrayList& reihen, const QByteArray& kopf = "<h3>Traffic</h3>")
{
    return "<html>" + kopf + "<div class=\"tooltip \"Verkehr der letzten Tage.\">\n " + QByteArray::number(commander)
        + " Inara commanders</div><script>var chart = {datasets: [" + reihen.join(", ") + "], options: {}}</script>";
}

// A page whose chart changes at `zeit_ms` (the newest point differs from the one before).
QByteArray seite_mit_aenderung(qint64 zeit_ms, int commander)
{
    // Three points an hour apart. The older two are equal and the newest differs in y alone, so
    // the reader reports `zeit_ms` itself as the time of the change.
    return seite(commander, {reihe({{zeit_ms - 7'200'000, 1, 1}, {zeit_ms - 3'600'000, 1, 1}, {zeit_ms, 2, 1}})});
}

// The last known tick, which init() hands to the estimate. The offsets in the tests count from
// here, for example 22 h later is 2025-03-10 12:00:00 UTC.
const QDateTime k_letzter(QDate(2025, 3, 9), QTime(14, 0), QTimeZone::utc());
// One hour in milliseconds, so 22 * h is 79,200,000 ms.
constexpr qint64 h = 3'600'000;

// The developer table shows local time. Converting here with the machine's own zone keeps the
// expected text right wherever the test runs.
QString lokal(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms).toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString utc(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc()).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The name goes in unchanged. Where it holds spaces the caller must pass it percent-encoded, since
// the result is compared with the requests as the server recorded them.
QString pfad(const QString& system) { return QStringLiteral("/elite/starsystem/?search=") + system; }

}

// Chart texts go straight into the reader, while the estimates run through schaetze(), which
// drives a real fetch against m_server. The server and the globals for addresses, tick systems and
// last tick are shared by the tests, so init() puts them back before each test function and each
// data row.
class tst_tick_inara : public QObject {
    Q_OBJECT

    korvane_test::HttpTestServer m_server;

    // One estimate: reads the pages and waits for its result.
    static ed_tick_ergebnis_ptr schaetze(bool* beendet = nullptr)
    {
        // The fetch object and the locals its callback writes to live in this scope, so the wait
        // for the result has to happen here as well.
        avf::inara_tick_abruf abruf;
        bool fertig = false;
        ed_tick_ergebnis_ptr ergebnis;
        // When the start is refused the function leaves `beendet` untouched. Callers preset it to
        // false, so their check on it fails instead of taking the null result for a finished
        // estimate.
        if (!abruf.starte([&](const ed_tick_ergebnis_ptr& tick) {
                ergebnis = tick;
                fertig = true;
            }))
            return nullptr;
        // The result never comes inside the call.
        const bool sofort = fertig;
        const bool rechtzeitig = QTest::qWaitFor([&fertig] { return fertig; }, 30000);
        // A null tick is a valid answer, so `beendet` tells it apart from a timeout. It becomes
        // true only if the callback came within 30 s and not already during starte().
        if (beendet)
            *beendet = rechtzeitig && !sofort;
        return ergebnis;
    }

private slots:
    void initTestCase()
    {
        korvane_test::init_test_umgebung();
        Textdaten::definiere_texte();
        QVERIFY(m_server.starte());
    }
    // The reset comes before the assignments, so the server address and the last tick set here
    // hold whatever the reset changes. The extra-data fields are not touched here, so the tests
    // that open the developer window fill them themselves.
    void init()
    {
        m_server.leeren();
        Event_auswertung::tick_zeiten_zuruecksetzen();
        avf::e_inara_server = m_server.adresse();
        avf::m_letzte_tickzeit_in_ms = k_letzter.toMSecsSinceEpoch();
        zvf::flag_interne_daten_zeigen = false;
        zvf::e_tick_systeme.clear();
    }
    void cleanupTestCase() { Event_auswertung::tick_zeiten_zuruecksetzen(); }

    // The expected text has three tab-separated fields: time of the newest change, a grade, and
    // the commander count. In these rows the grade is 1 for one changed value, 2 for both, and 0
    // when the page counts 20 commanders or fewer.
    void diagramm_lesen_data()
    {
        QTest::addColumn<QByteArray>("seite");
        QTest::addColumn<QString>("ergebnis");
        // Between 2000 and 3000 y goes from 1 to 2 while c stays 1, so this series holds a change
        // of one value at 3000.
        const QByteArray aenderung = reihe({{1000, 0, 0}, {2000, 1, 1}, {3000, 2, 1}});
        QTest::newRow("leere Seite") << QByteArray() << QString();
        // Without a chart the time and the grade stay empty, while a missing commander count reads
        // as 0.
        QTest::newRow("ohne Verkehr und Diagramm") << QByteArray("<html>nichts</html>") << "\t\t0";
        // This row and the next fix the border of the grade: the same change gives 0 at 20
        // commanders and 1 at 21.
        QTest::newRow("20 Commander") << seite(20, {aenderung}) << "3000\t0\t20";
        QTest::newRow("21 Commander") << seite(21, {aenderung}) << "3000\t1\t21";
        QTest::newRow("beide Werte anders") << seite(25, {reihe({{1000, 0, 0}, {2000, 1, 1}, {3000, 2, 2}})})
                                            << "3000\t2\t25";
        // A single point has no neighbour to differ from, so there is no change even though the
        // count is read.
        QTest::newRow("ein Punkt") << seite(25, {reihe({{1000, 0, 0}})}) << "\t\t25";
        // The oldest point is never read, so its change is never found.
        QTest::newRow("Änderung am ältesten Punkt") << seite(25, {reihe({{1000, 9, 9}, {2000, 1, 1}, {3000, 1, 1}})})
                                                    << "\t\t25";
        // The last point read from the first series, 2000 with (1, 1), is carried over to the
        // second. There 9500 with (2, 1) differs in y alone, so the change is reported at the
        // carried point's time, 2000.
        QTest::newRow("zweite Reihe vergleicht mit der ersten")
            << seite(25, {reihe({{1000, 1, 1}, {2000, 1, 1}, {3000, 1, 1}}), reihe({{9000, 7, 7}, {9500, 2, 1}})})
            << "2000\t1\t25";
        // The point at 50000 is passed over although (9, 9) differs from both neighbours. That
        // leaves 3000 and 2000, which are equal, so no change is found.
        QTest::newRow("Punkt nach der Grenze übergangen")
            << seite(25, {reihe({{1000, 0, 0}, {2000, 1, 1}, {50000, 9, 9}, {3000, 1, 1}})}) << "\t\t25";
        // The change at 3000 is still found, but the count behind the second heading is not read.
        // It stays 0, and the grade drops to 0 with it.
        QTest::newRow("Tooltip nach zweitem Traffic")
            << seite(25, {aenderung}, "<h3>Traffic</h3><p>x</p><h3>Traffic</h3>") << "3000\t0\t0";
    }
    void diagramm_lesen()
    {
        // Inside this function `seite` is the fetched column and hides the page-building helper of
        // the same name.
        QFETCH(QByteArray, seite);
        QFETCH(QString, ergebnis);
        QCOMPARE(avf::Inara_sytem_tick_auswertung(QString::fromUtf8(seite)), ergebnis);
    }

    void adresse_kodiert_den_namen()
    {
        // The space must become %20. In the second name an unencoded & or # would cut the search
        // value short, and a bare + could be read as a space.
        QVERIFY(avf::inara_system_adresse(QStringLiteral("Wolf 397")).endsWith(QStringLiteral("?search=Wolf%20397")));
        QVERIFY(avf::inara_system_adresse(QStringLiteral("A&B #1+"))
                    .endsWith(QStringLiteral("?search=A%26B%20%231%2B")));
    }

    // Candidates relative to the last tick L: a change counts from L + 22 h; before that only
    // when at least six lie from L + 14 h on; pages on 11 commanders or fewer give none.
    void schaetzung_data()
    {
        QTest::addColumn<QList<qint64>>("aenderungen"); // ms after the last tick, one page each
        QTest::addColumn<QList<int>>("commander");
        QTest::addColumn<qint64>("erwartet"); // ms after the last tick; -1 empty result; -2 none

        // The window is inclusive at 22 h. The next row, one millisecond earlier, falls out of it
        // and is too lonely for the fallback.
        QTest::newRow("genau 22 h") << QList<qint64>{22 * h} << QList<int>{25} << 22 * h;
        QTest::newRow("1 ms vor 22 h") << QList<qint64>{22 * h - 1} << QList<int>{25} << qint64(-1);
        QTest::newRow("5 im Rückfallfenster") << QList<qint64>{15 * h, 16 * h, 17 * h, 18 * h, 19 * h}
                                              << QList<int>{25, 25, 25, 25, 25} << qint64(-1);
        // The sixth candidate opens the fallback window. The first two times are swapped, so the
        // expected 15 h shows that the earliest change wins and not the first page read.
        QTest::newRow("6 im Rückfallfenster") << QList<qint64>{16 * h, 15 * h, 17 * h, 18 * h, 19 * h, 20 * h}
                                              << QList<int>{25, 25, 25, 25, 25, 25} << 15 * h;
        // Past 22 h a single candidate is enough. Of several the earliest is taken, here 23 h from
        // the second page.
        QTest::newRow("drei nach 22 h") << QList<qint64>{25 * h, 23 * h, 24 * h} << QList<int>{25, 25, 25} << 23 * h;
        // A page with too few commanders gives no result at all (-2), unlike a page that counts
        // but has no change in a window (-1).
        QTest::newRow("11 Commander") << QList<qint64>{23 * h} << QList<int>{11} << qint64(-2);
        QTest::newRow("12 Commander") << QList<qint64>{23 * h} << QList<int>{12} << 23 * h;
        QTest::newRow("keine Seite") << QList<qint64>{} << QList<int>{} << qint64(-2);
    }
    void schaetzung()
    {
        QFETCH(QList<qint64>, aenderungen);
        QFETCH(QList<int>, commander);
        QFETCH(qint64, erwartet);
        QSignalSpy ersetzt(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::interne_daten_ersetzt);
        const qint64 l = k_letzter.toMSecsSinceEpoch();
        // One unreachable system besides the pages that answer.
        zvf::e_tick_systeme = {QStringLiteral("Fehlt")};
        // One page per entry, so both data columns must have the same length. The pages S0, S1 and
        // so on follow the unreachable system in the list.
        for (qsizetype i = 0; i < aenderungen.size(); ++i) {
            const QString system = QStringLiteral("S%1").arg(i);
            zvf::e_tick_systeme.append(system);
            m_server.setze(pfad(system), 200, seite_mit_aenderung(l + aenderungen.at(i), commander.at(i)));
        }

        bool beendet = false;
        const ed_tick_ergebnis_ptr tick = schaetze(&beendet);

        QVERIFY(beendet);
        // One page after the other, in the order of the tick systems.
        QStringList pfade;
        for (const QString& system : std::as_const(zvf::e_tick_systeme))
            pfade.append(pfad(system));
        // The exact sequence is compared, including the first request that finds no page: a failed
        // system must not stop the ones after it.
        QCOMPARE(m_server.anfragen, pfade);
        // The estimate reads the last tick time without moving it; the developer window, which is
        // closed here, gets no output either.
        QCOMPARE(avf::m_letzte_tickzeit_in_ms, l);
        QCOMPARE(ersetzt.count(), 0);
        if (erwartet == -2) {
            QVERIFY(!tick);
            return;
        }
        QVERIFY(tick);
        // The empty result is a real object whose two times are both -1, so a caller has to look
        // at the times and not just at the pointer.
        if (erwartet == -1) {
            QCOMPARE(tick->w_last_tick, qint64(-1));
            QCOMPARE(tick->m_tick_datum_in_sek, qint64(-1));
            return;
        }
        const QDateTime zeit = QDateTime::fromMSecsSinceEpoch(l + erwartet, QTimeZone::utc());
        // The same instant is held twice, as UTC digits and as epoch seconds. For 22 h these
        // digits are 20250310120000.
        QCOMPARE(tick->w_last_tick, zeit.toString(QStringLiteral("yyyyMMddHHmmss")).toLongLong());
        QCOMPARE(tick->m_tick_datum_in_sek, zeit.toSecsSinceEpoch());
        QCOMPARE(tick->w_next_tick, ed_tick_ergebnis::k_offenes_ende);
        QVERIFY(!tick->flag_tick_not_internet);
    }

    // Without tick systems nothing is read; the result, none, still comes from the event loop.
    void ohne_ticksysteme()
    {
        bool beendet = false;
        QVERIFY(!schaetze(&beendet));
        QVERIFY(beendet);
        QVERIFY(m_server.anfragen.isEmpty());
    }

    // Developer window open: the trace, the table, and its export through the save dialog.
    void entwickler_tabelle_und_export()
    {
        // Stands in for the platform services and records their calls. It must exist before the
        // estimate starts, because the save dialog is opened during that run.
        AufzeichnendeDienste plattform;
        QSignalSpy ersetzt(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::interne_daten_ersetzt);
        QSignalSpy angehaengt(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::interne_daten_angehaengt);
        korvane_test::TestOrdner ordner;
        zvf::flag_interne_daten_zeigen = true;
        const qint64 l = k_letzter.toMSecsSinceEpoch();
        // The page of "Kurz" has 10 characters and the page of "Elf" has 11. The table header
        // below starts with "Elf", so a 10-character page is left out and an 11-character page is
        // kept.
        zvf::e_tick_systeme = {QStringLiteral("Kurz"), QStringLiteral("Elf"), QStringLiteral("Sol"),
                               QStringLiteral("Wenig")};
        m_server.setze(pfad(QStringLiteral("Kurz")), 200, "0123456789");
        m_server.setze(pfad(QStringLiteral("Elf")), 200, "01234567890");
        m_server.setze(pfad(QStringLiteral("Sol")), 200, seite_mit_aenderung(l + 23 * h, 25));
        // With 5 commanders this page cannot supply the tick, yet the developer table still shows
        // its change, with grade 0.
        m_server.setze(pfad(QStringLiteral("Wenig")), 200, seite_mit_aenderung(l + 20 * h, 5));
        // Field 0 is empty, so all tick systems are read. "Speichern" in field 1 asks for the
        // export, whose dialog answer is queued on the next line.
        zvf::e_interne_daten_zusatzdaten = {QString(), QStringLiteral("Speichern")};
        plattform.antworte(QStringLiteral("datei_speichern_dialog"), ordner.datei(QStringLiteral("Tickdaten.txt")));

        const ed_tick_ergebnis_ptr tick = schaetze();

        QVERIFY(tick);
        // Epoch seconds, so the millisecond sum is divided by 1000. The time comes from "Sol", 23
        // h after the last tick.
        QCOMPARE(tick->m_tick_datum_in_sek, (l + 23 * h) / 1000);
        const QString tabelle = QStringLiteral("Elf\tSol\tWenig\r\n") + lokal(l + 23 * h)
            + QStringLiteral(" - 1 - 25\t") + lokal(l + 20 * h) + QStringLiteral(" - 0 - 5\t");
        // Two texts are replaced, the table in field 1 and the start of the trace in field 0. The
        // rest of the trace is appended line by line, and its last line has no line break.
        QCOMPARE(ersetzt.size(), 2);
        QCOMPARE(ersetzt.at(0), (QVariantList{1, tabelle}));
        QCOMPARE(ersetzt.at(1), (QVariantList{0, QStringLiteral("letzter_tick  ") + utc(l) + QStringLiteral(" Z\r\n")}));
        QCOMPARE(angehaengt.size(), 2);
        QCOMPARE(angehaengt.at(0).at(1).toString(),
                 QStringLiteral("tick + 22h ") + utc(l + 22 * h) + QStringLiteral(" Z\r\n"));
        QCOMPARE(angehaengt.at(1).at(1).toString(),
                 QStringLiteral("neuertick ") + utc(l + 23 * h) + QStringLiteral(" Z"));

        const auto dialog = plattform.aufrufe_von(QStringLiteral("datei_speichern_dialog"));
        QCOMPARE(dialog.size(), 1);
        QCOMPARE(dialog.at(0).argumente.at(1).toString(), QStringLiteral("Tickdaten.txt"));
        QCOMPARE(dialog.at(0).argumente.at(2).toString(), QStringLiteral("Tickdaten von Inaraauswertung speichern"));
        // The file has to hold exactly the text shown in the window, tabs and line breaks
        // included.
        QCOMPARE(QString::fromUtf8(ordner.lies(QStringLiteral("Tickdaten.txt"))), tabelle);
    }

    // Any text in extra-data field 0 makes the run a test of one system: only that page is read
    // and its change times shown. The name goes out as typed; a field of white space alone
    // stands for the default system, and is no empty field, which would read every tick system.
    void entwickler_einzelseite_data()
    {
        // `feld` is what the user typed and `ziel` the percent-encoded name expected in the
        // request. The blanks around " Sol " survive as %20 on both sides.
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("ziel");
        QTest::newRow("Name mit Leerzeichen") << QStringLiteral("Wolf 397") << QStringLiteral("Wolf%20397");
        QTest::newRow("Leerzeichen um den Namen") << QStringLiteral(" Sol ") << QStringLiteral("%20Sol%20");
        QTest::newRow("nur ein Leerzeichen") << QStringLiteral(" ") << QStringLiteral("Shinrarta%20Dezhra");
        QTest::newRow("nur Leerraum") << QStringLiteral("  \t ") << QStringLiteral("Shinrarta%20Dezhra");
    }

    void entwickler_einzelseite()
    {
        QFETCH(QString, feld);
        QFETCH(QString, ziel);
        AufzeichnendeDienste plattform;
        QSignalSpy ersetzt(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::interne_daten_ersetzt);
        zvf::flag_interne_daten_zeigen = true;
        zvf::e_tick_systeme = {QStringLiteral("Sol"), QStringLiteral("Colonia")};
        // Three hours after the last tick is far outside both windows of the estimate. The change
        // is shown all the same, because a run for one system lists change times without choosing
        // a tick.
        const qint64 zeit = k_letzter.toMSecsSinceEpoch() + 3 * h;
        m_server.setze(pfad(ziel), 200, seite_mit_aenderung(zeit, 30));
        // The list has one field, so there is no "Speichern" entry, and no save dialog may appear.
        zvf::e_interne_daten_zusatzdaten = {feld};

        bool beendet = false;
        // The run ends with no tick although the page holds a change: testing one system must not
        // feed a tick to the caller.
        QVERIFY(!schaetze(&beendet));
        QVERIFY(beendet);

        // "Sol" and "Colonia" are set as tick systems above and must not be asked.
        QCOMPARE(m_server.anfragen, QStringList{pfad(ziel)});
        QCOMPARE(ersetzt.size(), 1);
        QCOMPARE(ersetzt.at(0),
                 (QVariantList{1, QString::number(zeit) + QStringLiteral(" - ") + lokal(zeit)}));
        QCOMPARE(plattform.anzahl(QStringLiteral("datei_speichern_dialog")), 0);
    }
};

QTEST_GUILESS_MAIN(tst_tick_inara)
#include "tst_tick_inara.moc"

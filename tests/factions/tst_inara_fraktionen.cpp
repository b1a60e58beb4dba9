// The Inara faction pages and lists: the page reader, the presence evaluation and its sorting,
// the link rules, the faction route's clipboard, the page requests against a local server, the
// faction file and the system lists' import and export.

#include "factions/inara_fraktions_bearbeitung.h"
#include "bgs/fraktionen.h"
#include "core/aenderungs_meldungen.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "factions/fraktions_bearbeitung.h"
#include "factions/fraktions_eintraege.h"
#include "factions/fraktions_uebersicht_modell.h"
#include "factions/inara_abruf.h"
#include "factions/inara_fraktions_datei.h"
#include "factions/inara_seite.h"
#include "store/datei_ein_und_ausgabe.h"
#include "store/speicher_register.h"
#include "support/http_test_server.h"
#include "support/test_umgebung.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace ifb = Inara_fraktions_bearbeitung;
namespace zvf = zentrale_variablen_festlegungen;
namespace dea = Datei_ein_und_ausgabe;

namespace {

// A file that can't be opened gives an empty string, so a missing fixture shows up as a failed
// comparison in the test that uses it.
QString fixture(const QString& name)
{
    QFile f(korvane_test::testdaten_ordner() + QStringLiteral("/inara/") + name);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Lists the systems in the model's current row order, which is how the tests see the effect of
// filtering and sorting.
QStringList namen(const fraktions_uebersicht_modell& m)
{
    QStringList n;
    for (int i = 0; i < m.rowCount(); ++i)
        n << m.system(i);
    return n;
}

}

// Most tests run a stored presence page through web_tabelle_auswerten() and hand the result to the
// model or to fraktions_bearbeitung. The module's state lives in globals: the list of wanted
// systems, the saved entries, the server address and the time limit. init() therefore resets them
// before each test and data row. The request tests use a local server and a refusing port, and
// watch the signals of inara_abruf; the file tests work in a folder of their own.
class tst_inara_fraktionen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        korvane_test::init_test_umgebung();
        // The expected messages are compared word for word, so the program's texts have to be
        // defined before the first test.
        Textdaten::definiere_texte();
        QVERIFY(m_server.starte());
        QVERIFY(m_abgelehnt.port() > 0);
    }
    void init()
    {
        ifb::setze_zustand_zurueck();
        // Set after the reset, so the link tests always complete their paths with the same known
        // address. The request tests pass the local server's full address instead.
        ifb::e_inara_server = QStringLiteral("https://inara.cz");
        // Takes away the answers set by the previous test or row, so a request can't be served
        // with an old page.
        m_server.leeren();
    }
    void cleanupTestCase()
    {
        ifb::setze_zustand_zurueck();
        ifb::e_inara_server = ifb::k_vorgabe_inara_server;
    }

    void seite_lesen()
    {
        const ed_inara_webseite s = Inara_fraktionen::web_tabelle_auswerten(fixture(QStringLiteral("praesenz.html")));
        QCOMPARE(s.e_title, QStringLiteral("Brannoch Collective - Minor faction presence - Elite:Dangerous INARA"));
        QCOMPARE(s.e_inara_fraktion, QStringLiteral("Brannoch Collective"));
        // "Inara Link" is a fixed entry put before the page's own nine columns, so a heading
        // stands one place further on than its cell: "Inf" is heading 8 but cell 7.
        QCOMPARE(s.e_head_zeilen, (QStringList{"Inara Link", "Star system", "Government", "Allegiance", "Power",
                                               "Population", "Fac", "Sta", "Inf", "Updated"}));
        // Only the first table's body rows.
        QCOMPARE(s.e_tabelle_zeilen.size(), 6);
        // Rows are stored as text and split into cells only on request, so each check on a cell
        // goes through this call.
        const QList<inara_zelle> z = Inara_fraktionen::zellen_der_zeile(s.e_tabelle_zeilen.at(0));
        QCOMPARE(z.size(), 9);
        QCOMPARE(z.at(0).text, QStringLiteral("Achenar"));
        // The link is kept as the page has it, a bare path; inara_link() is what completes it.
        QCOMPARE(z.at(0).link, QStringLiteral("/elite/starsystem/8231/"));
        QVERIFY(!z.at(1).hat_link);
        // The marker in its span is passed over; the value beside it counts.
        QCOMPARE(z.at(7).text, QStringLiteral("12.5%"));
        // Tags in capitals, single quotes and entities.
        QCOMPARE(Inara_fraktionen::zellen_der_zeile(s.e_tabelle_zeilen.at(1)).at(0).link, QStringLiteral("/elite/starsystem/9912/"));
        QCOMPARE(Inara_fraktionen::zellen_der_zeile(s.e_tabelle_zeilen.at(2)).at(0).text,
                 QStringLiteral("Col 285 Sector AB-C d12-34"));
        QCOMPARE(Inara_fraktionen::zellen_der_zeile(s.e_tabelle_zeilen.at(4)).at(0).text, QStringLiteral("O'Connor's Rest"));

        // No table body: no rows, the head is read.
        const ed_inara_webseite ohne = Inara_fraktionen::web_tabelle_auswerten(fixture(QStringLiteral("ohne_tabellenkoerper.html")));
        QVERIFY(ohne.e_tabelle_zeilen.isEmpty());
        // The fixed entry plus two headings of the page.
        QCOMPARE(ohne.e_head_zeilen.size(), 3);
        QCOMPARE(ohne.e_inara_fraktion, QStringLiteral("Brannoch"));
        // No page: nothing but the fixed head entry.
        const ed_inara_webseite leer = Inara_fraktionen::web_tabelle_auswerten(QStringLiteral("<html>404</html>"));
        QCOMPARE(leer.e_head_zeilen, QStringList{"Inara Link"});
        QVERIFY(leer.e_inara_fraktion.isEmpty());
    }

    void praesenz_auswerten()
    {
        const ed_inara_webseite s = Inara_fraktionen::web_tabelle_auswerten(fixture(QStringLiteral("praesenz.html")));
        fraktions_uebersicht_modell m;
        // Attached before the model is filled, so it also checks the signals sent during the fill
        // and the later sorting, and reports a breach as a test failure.
        QAbstractItemModelTester pruefer(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The list mixes the cases: other letter case, a name not on the page, a blank at the end
        // and a name given twice.
        ifb::e_fraktion_systeme = {"zaonce", "Achenar", "Sol", "HIP 10716 ", "achenar"};
        m.inara_fraktionen_auswertung(s);
        // Page order; letter case ignored; blanks of a list entry count; a name matched once.
        QCOMPARE(namen(m), (QStringList{"Achenar", "Zaonce"}));
        // The evaluation uses the list up: a matched entry is removed and the rest stays. The
        // page's one Achenar row takes the first spelling, so the second "achenar" remains, as do
        // "Sol" and the name with the blank. A caller that evaluates another page has to fill the
        // list again.
        QCOMPARE(ifb::e_fraktion_systeme, (QStringList{"Sol", "HIP 10716 ", "achenar"}));
        // Two rows matched out of the six rows on the page, not out of the five names in the list.
        QCOMPARE(m.systeme_von_text(), QStringLiteral("2 von: 6 Systemen"));
        QCOMPARE(m.index(0, 0).data(fraktions_uebersicht_modell::k_rolle_link).toString(), QStringLiteral("/elite/starsystem/8231/"));
        QCOMPARE(m.index(0, 8).data().toString(), QStringLiteral("2 days ago"));
        // The link role answers for the system column; the government column beside it has none.
        QVERIFY(m.index(0, 1).data(fraktions_uebersicht_modell::k_rolle_link).toString().isEmpty());
    }

    // Ages are brought to minutes so that texts in either language sort together: 5 hours give 5 *
    // 60 = 300, 2 days give 2 * 1440 = 2880.
    void sortierung_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("minuten");
        QTest::newRow("now") << "now" << qint64(0);
        QTest::newRow("Jetzt") << "Jetzt" << qint64(0);
        QTest::newRow("Minuten") << "45 mins ago" << qint64(45);
        QTest::newRow("Stunden englisch") << "5 hours ago" << qint64(300);
        QTest::newRow("Stunden deutsch") << "Vor 5 Stunden" << qint64(300);
        QTest::newRow("Tage englisch") << "2 days ago" << qint64(2880);
        QTest::newRow("Tage deutsch") << "Vor 2 Tagen" << qint64(2880);
        // The unit is not converted, so the bare number counts: this age sorts as 2 minutes, ahead
        // of "45 mins ago".
        QTest::newRow("Monate zählen als Minuten") << "2 months ago" << qint64(2);
    }
    void sortierung()
    {
        QFETCH(QString, text);
        QFETCH(qint64, minuten);
        QCOMPARE(fraktions_uebersicht_modell::alter_in_minuten(text), minuten);
    }

    void zahlen_und_spalten_sortieren()
    {
        // In whole numbers both the point and the comma are thousands separators and are dropped.
        // For the influence below, the same two characters are decimal marks, so the two functions
        // can't stand in for each other.
        QCOMPARE(fraktions_uebersicht_modell::zahl_wert(QStringLiteral("1.234")), 1234);
        QCOMPARE(fraktions_uebersicht_modell::zahl_wert(QStringLiteral("1,234")), 1234);
        QCOMPARE(fraktions_uebersicht_modell::einfluss_wert(QStringLiteral("12.5%")), 12.5);
        QCOMPARE(fraktions_uebersicht_modell::einfluss_wert(QStringLiteral("12,5%")), 12.5);
        // A cell without a number counts as 0, so such rows have a defined place when sorted.
        QCOMPARE(fraktions_uebersicht_modell::einfluss_wert(QStringLiteral("-")), 0.0);
        QCOMPARE(fraktions_uebersicht_modell::einfluss_wert(QString()), 0.0);

        const ed_inara_webseite s = Inara_fraktionen::web_tabelle_auswerten(fixture(QStringLiteral("praesenz.html")));
        fraktions_uebersicht_modell m;
        QAbstractItemModelTester pruefer(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Names all six systems of the page, so no row is filtered out and the sorting is seen on
        // the full table.
        ifb::e_fraktion_systeme = {"Achenar", "Beta Hydri", "Col 285 Sector AB-C d12-34", "HIP 10716",
                                   "O'Connor's Rest", "Zaonce"};
        m.inara_fraktionen_auswertung(s);
        // Column 7 is the influence, compared as a number and not as text.
        m.sort(7, Qt::AscendingOrder);
        QCOMPARE(namen(m), (QStringList{"Zaonce", "O'Connor's Rest", "Beta Hydri", "Achenar",
                                        "Col 285 Sector AB-C d12-34", "HIP 10716"}));
        m.sort(8, Qt::AscendingOrder);
        // Equal ages ("Vor 2 Tagen", "2 days ago") keep their order among themselves, both ways.
        QCOMPARE(namen(m), (QStringList{"Col 285 Sector AB-C d12-34", "O'Connor's Rest", "HIP 10716", "Beta Hydri",
                                        "Zaonce", "Achenar"}));
        // Descending is not the ascending list turned round: Zaonce stays before Achenar both
        // ways. That order comes from the sort by influence above, since the page itself has
        // Achenar first. The sort must therefore be stable and start from the current order.
        m.sort(8, Qt::DescendingOrder);
        QCOMPARE(namen(m), (QStringList{"Zaonce", "Achenar", "Beta Hydri", "HIP 10716", "O'Connor's Rest",
                                        "Col 285 Sector AB-C d12-34"}));
        // Column 4 is the population, heading 5 less the fixed first entry.
        m.sort(4, Qt::DescendingOrder);
        QCOMPARE(m.system(0), QStringLiteral("Col 285 Sector AB-C d12-34"));
        QCOMPARE(m.system(5), QStringLiteral("O'Connor's Rest"));
    }

    void route_zwischenablage()
    {
        // Records the calls to the program's services in place of carrying them out, so the
        // clipboard texts can be counted at the end of the test.
        korvane_test::AufzeichnendeDienste dienste;
        const ed_inara_webseite s = Inara_fraktionen::web_tabelle_auswerten(fixture(QStringLiteral("praesenz.html")));
        fraktions_uebersicht_modell m;
        ifb::e_fraktion_systeme = {"Achenar", "Beta Hydri", "HIP 10716"};
        m.inara_fraktionen_auswertung(s);
        m.setze_route_modus(true);
        // With the route on, the first column offers a check state, and no system counts as
        // visited yet.
        QCOMPARE(m.index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        // The route switched on in a system of the list ticks it and copies the next.
        QCOMPARE(m.naechstes_sprungsystem(QStringLiteral("achenar")), QStringLiteral("Beta Hydri"));
        // A jump elsewhere copies the same system again; a jump out of order ticks its row.
        QCOMPARE(m.naechstes_sprungsystem(QStringLiteral("Sol")), QStringLiteral("Beta Hydri"));
        // Ticks the third row, but the search for the next system starts from the top again, so
        // the second row, still open, is returned once more.
        QCOMPARE(m.naechstes_sprungsystem(QStringLiteral("HIP 10716")), QStringLiteral("Beta Hydri"));
        // The marks stay while the route is off; with every row ticked the clipboard stays.
        m.setze_route_modus(false);
        // An invalid value, not an unticked one: with the route off the view draws no box at all.
        QVERIFY(!m.index(0, 0).data(Qt::CheckStateRole).isValid());
        m.setze_route_modus(true);
        QVERIFY(m.besucht(0));
        // This ticks the last open row. The empty result means that there is nothing left to copy,
        // so the list below has three texts for four calls.
        QCOMPARE(m.naechstes_sprungsystem(QStringLiteral("Beta Hydri")), QString());
        QCOMPARE(dienste.texte(QStringLiteral("in_zwischenablage")),
                 (QStringList{"Beta Hydri", "Beta Hydri", "Beta Hydri"}));
        // A new page starts unmarked with the route off.
        ifb::e_fraktion_systeme = {"Achenar"};
        // The list was filled again just before, since the first evaluation had removed its
        // matches.
        m.inara_fraktionen_auswertung(s);
        QVERIFY(!m.route_modus());
        QVERIFY(!m.besucht(0));
    }

    void link_pruefung_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("adresse");
        // A bare path is completed with the server address set in init(); a result that is an
        // empty string means the link was refused.
        QTest::newRow("Pfad") << "/elite/starsystem/8231/" << "https://inara.cz/elite/starsystem/8231/";
        // Appended to the site's address this would name the host "evil.example".
        QTest::newRow("at") << "@evil.example/x" << "https://inara.cz/@evil.example/x";
        // Two leading slashes make a link that keeps the scheme but names its own host, so it must
        // not be treated as a path.
        QTest::newRow("anderer Host") << "//evil.example/x" << "";
        QTest::newRow("volle fremde Adresse") << "https://evil.example/elite/" << "";
        // What stands before the @ is a user name, and the host comes after it. A comparison of
        // the link's beginning with the site's address would accept this one, so the parsed host
        // has to be compared.
        QTest::newRow("Benutzer im Host") << "https://inara.cz@evil.example/" << "";
        QTest::newRow("javascript") << "javascript:alert(1)" << "";
        QTest::newRow("nur Blanks") << "   " << "";
    }
    void link_pruefung()
    {
        QFETCH(QString, link);
        QFETCH(QString, adresse);
        QCOMPARE(ifb::inara_link(link).toString(), adresse);
    }

    // A link can be loaded when its host is the configured one and its faction number has at least
    // two digits.
    void ladbarer_link_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("ladbar");
        QTest::newRow("eine Ziffer") << "https://inara.cz/elite/minorfaction-presence/7" << false;
        QTest::newRow("zwei Ziffern") << "https://inara.cz/elite/minorfaction-presence/78/" << true;
        QTest::newRow("anderer Host") << "https://inara.de/elite/minorfaction-presence/78/" << false;
        // inara_link() would complete this path, but link_ist_ladbar() does not: it wants the full
        // address.
        QTest::newRow("nur Pfad") << "/elite/minorfaction-presence/78/" << false;
    }
    void ladbarer_link()
    {
        QFETCH(QString, link);
        QFETCH(bool, ladbar);
        QCOMPARE(ifb::link_ist_ladbar(link), ladbar);
    }

    // The page requests: a page, the error cases, and a late answer of an older request.
    // Every page the server sends is read, an error page too: it holds no faction table, so it
    // gives no rows and no line on the error line. Only a request without an answer is reported,
    // with the network error's number and its reason.
    void abruf_data()
    {
        // In the column tabellen_zeilen, -1 stands for no page delivered, so fehlgeschlagen is
        // expected; 0 stands for a page that was read but holds no faction rows.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<int>("verzoegerung");
        QTest::addColumn<int>("tabellen_zeilen");
        QTest::addColumn<QString>("fehlerzeile");
        QTest::newRow("gute Seite") << 200 << fixture(QStringLiteral("praesenz.html")).toUtf8() << 0 << 6 << "";
        QTest::newRow("404") << 404 << QByteArray("<html><title>404 Not Found</title>not found</html>") << 0 << 0 << "";
        QTest::newRow("429") << 429 << QByteArray("slow down") << 0 << 0 << "";
        // An answer without content counts as failed, whatever its status, but writes no error
        // line. The empty page with status 200 behaves the same.
        QTest::newRow("503 ohne Inhalt") << 503 << QByteArray() << 0 << -1 << "";
        QTest::newRow("leere Seite") << 200 << QByteArray() << 0 << -1 << "";
        // The answer takes 3000 ms against a limit of 500 ms, so the request is ended first. The 4
        // in the message is Qt's number for a timeout.
        QTest::newRow("zu langsam") << 200 << QByteArray("<html></html>") << 3000 << -1
                                    << "Webverbindungsfehler: 4 - Zeitüberschreitung: keine Antwort innerhalb von 500 ms";
    }
    void abruf()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, inhalt);
        QFETCH(int, verzoegerung);
        QFETCH(int, tabellen_zeilen);
        QFETCH(QString, fehlerzeile);
        // Set before the request starts, and short, so the slow row does not hold up the test run.
        ifb::w_zeitlimit_inara_seite_ms = 500;
        m_server.setze(QStringLiteral("/elite/minorfaction-presence/78/"), status, inhalt, verzoegerung);
        inara_abruf abruf;
        // The spies are connected before lese(), so no signal can be missed.
        QSignalSpy da(&abruf, &inara_abruf::seite_da);
        QSignalSpy fehler(&abruf, &inara_abruf::fehlgeschlagen);
        QSignalSpy zeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        abruf.lese(m_server.adresse() + QStringLiteral("/elite/minorfaction-presence/78/"));
        // Waits until one of the two signals has come. The sum must be exactly 1, so a request
        // that reported both a page and a failure would not pass.
        QTRY_COMPARE_WITH_TIMEOUT(da.size() + fehler.size(), 1, 5000);
        QCOMPARE(da.size(), tabellen_zeilen >= 0 ? 1 : 0);
        if (tabellen_zeilen >= 0) {
            // The page travels as the signal's first argument, wrapped in a QVariant by the spy.
            const auto seite = da.first().first().value<ed_inara_webseite>();
            QCOMPARE(seite.e_tabelle_zeilen.size(), tabellen_zeilen);
            if (tabellen_zeilen == 0)
                QCOMPARE(seite.e_head_zeilen, QStringList{QStringLiteral("Inara Link")});
        }
        // Checked in each row, so an unexpected error line fails the test just as a missing one
        // does.
        QCOMPARE(korvane_test::texte(zeile), fehlerzeile.isEmpty() ? QStringList() : QStringList{fehlerzeile});
    }

    void abruf_ohne_verbindung()
    {
        QSignalSpy zeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        inara_abruf abruf;
        QSignalSpy fehler(&abruf, &inara_abruf::fehlgeschlagen);
        // The port refuses connections, so the failure comes from the network layer without a
        // server answer. Qt's number for it is 1.
        abruf.lese(m_abgelehnt.adresse() + QStringLiteral("/elite/minorfaction-presence/78/"));
        QVERIFY(fehler.wait(5000));
        QCOMPARE(korvane_test::texte(zeile), QStringList{QStringLiteral("Webverbindungsfehler: 1 - Verbindung abgelehnt")});
    }

    void spaete_antwort_verworfen()
    {
        // The old request answers after 400 ms and the new one at once, so the old answer would
        // arrive second and replace the newer page if it were let through.
        m_server.setze(QStringLiteral("/alt/"), 200, fixture(QStringLiteral("praesenz.html")).toUtf8(), 400);
        m_server.setze(QStringLiteral("/neu/"), 200, fixture(QStringLiteral("ohne_tabellenkoerper.html")).toUtf8());
        inara_abruf abruf;
        QSignalSpy da(&abruf, &inara_abruf::seite_da);
        abruf.lese(m_server.adresse() + QStringLiteral("/alt/"));
        abruf.lese(m_server.adresse() + QStringLiteral("/neu/"));
        QVERIFY(da.wait(3000));
        // Longer than the 400 ms of the old answer, so a count of 1 afterwards means that it was
        // dropped and not just still under way.
        QTest::qWait(700);
        QCOMPARE(da.size(), 1);
        QCOMPARE(da.first().first().value<ed_inara_webseite>().e_inara_fraktion, QStringLiteral("Brannoch"));
        // Ended while a request runs (the window closing): nothing arrives afterwards.
        {
            inara_abruf kurz;
            QSignalSpy nichts(&kurz, &inara_abruf::seite_da);
            kurz.lese(m_server.adresse() + QStringLiteral("/alt/"));
            // The 600 ms that follow again outlast the delayed answer.
            kurz.abbrechen();
            QTest::qWait(600);
            QCOMPARE(nichts.size(), 0);
        }
    }

    void eingebauter_eintrag_rundreise()
    {
        const QString eingebaut = ifb::brannoch_eintrag();
        QVERIFY(ifb::brannoch_fraktionen_definieren(eingebaut));
        // An entry is one line of fields: display name, faction, link, the systems and an end
        // mark. Here that makes 3 + 99 + 1 = 103.
        QCOMPARE(ifb::e_fraktion_systeme.size(), 103);
        QCOMPARE(ifb::e_fraktion_systeme.first(), QStringLiteral("Kernsysteme der Brannoch"));
        QCOMPARE(ifb::e_fraktion_systeme.last(), QStringLiteral("fraktionsende:"));
        // Defining the entry also makes it the current one, so the faction and the link are set
        // along with the list.
        QCOMPARE(ifb::e_aktuelle_inara_fraktion, QStringLiteral("Brannoch"));
        QCOMPARE(ifb::e_aktueller_inara_link, QStringLiteral("https://inara.cz/elite/minorfaction-presence/78085/"));
        // Skips the three leading fields and leaves out the end mark, which is no system and would
        // break the sort order.
        const QStringList systeme = ifb::e_fraktion_systeme.mid(3, 99);
        QVERIFY(std::is_sorted(systeme.cbegin(), systeme.cend(),
                               [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; }));
        // Not a second time.
        QVERIFY(!ifb::brannoch_fraktionen_definieren(eingebaut));
        QCOMPARE(ifb::e_inara_fraktionen.size(), 1);

        // The export writes a header and then one line per entry, each with the tag "INA:" in
        // front. Lines are separated by CR LF with none after the last, so the split gives exactly
        // two parts.
        const QString text = dea::export_inara_fraktionsdaten();
        const QStringList zeilen = text.split(QStringLiteral("\r\n"));
        QCOMPARE(zeilen.size(), 2);
        QCOMPARE(zeilen.first(), QStringLiteral("Anzeigename\tFraktion\tInara Weblink\tSysteme"));
        QVERIFY(zeilen.at(1).startsWith(QStringLiteral("INA:Kernsysteme der Brannoch\t")));
        QCOMPARE(zeilen.at(1).split(u'\t').size(), 103);
        QVERIFY(!text.endsWith(u'\n'));
        // Emptied first, so the entry found afterwards must come from the text. It has to equal
        // the original, which means that the import takes the tag off again.
        ifb::e_inara_fraktionen.clear();
        dea::import_inara_fraktionsdaten(text);
        QCOMPARE(ifb::e_inara_fraktionen, QStringList{eingebaut});
        // LF line ends, a tag in small letters, a link holding ":".
        ifb::e_inara_fraktionen.clear();
        // The tag ends at the first colon, so the one in the link stays in the field. The header
        // and the line with another tag are passed over.
        dea::import_inara_fraktionsdaten(QStringLiteral("Anzeigename\tFraktion\nina:A\tB\thttps://x/\tS1\tfraktionsende:\nXYZ:nein\n"));
        QCOMPARE(ifb::e_inara_fraktionen, QStringList{"A\tB\thttps://x/\tS1\tfraktionsende:"});
    }

    // The file through the store: lists deleted down to none stay deleted, the folder is made,
    // and a file at the older place moves.
    void fraktionsdatei_speichern()
    {
        korvane_test::AufzeichnendeDienste dienste;
        // A folder of the test's own, so the user's faction file is neither read nor overwritten.
        korvane_test::TestOrdner ordner;
        dea::register_sicherung sicherung;
        fraktionen_anbinden();
        // The path is a global that later tests would see, so it is put back at the end.
        const QString vorher = zvf::e_inara_fraktions_pfad;
        zvf::e_inara_fraktions_pfad = ordner.datei(QStringLiteral("Korvane/VYK_inara_fraktionen.txt"));
        // Lies one folder above the current path, at the older place. Its first line has no tag
        // and is skipped, which leaves two entries.
        const QString alt = ordner.schreibe(QStringLiteral("VYK_inara_fraktionen.txt"),
                                            "Kopf\r\nINA:A\tB\tL\tS\tfraktionsende:\r\nINA:C\tD\tL\tT\tfraktionsende:");
        // Read from the older place, written at the current one (its folder made), old one gone.
        dea::inara_fraktionen_laden();
        QCOMPARE(ifb::e_inara_fraktionen.size(), 2);
        QVERIFY(QFile::exists(zvf::e_inara_fraktions_pfad));
        QVERIFY(!QFile::exists(alt));
        // Every list deleted: the file keeps its header alone.
        ifb::e_inara_fraktionen.clear();
        // An empty list is still written here because the file exists. If it were left alone, the
        // deleted entries would come back at the next load.
        QVERIFY(dea::inara_fraktionen_speichern());
        QCOMPARE(ordner.lies(QStringLiteral("Korvane/VYK_inara_fraktionen.txt")),
                 QByteArray("Anzeigename\tFraktion\tInara Weblink\tSysteme"));
        dea::inara_fraktionen_laden();
        QVERIFY(ifb::e_inara_fraktionen.isEmpty());
        // Nothing to write and no file: none is made.
        zvf::e_inara_fraktions_pfad = ordner.datei(QStringLiteral("neu/VYK_inara_fraktionen.txt"));
        // The other side of that rule: without a file and without entries the call returns false
        // and leaves the disk as it was.
        QVERIFY(!dea::inara_fraktionen_speichern());
        QVERIFY(!QFile::exists(zvf::e_inara_fraktions_pfad));
        zvf::e_inara_fraktions_pfad = vorher;
    }

    void systemlisten()
    {
        fraktions_bearbeitung b;
        // No saved list is chosen, so the systems come from the page alone.
        b.w_gew_fraktions_liste = -1;
        const ed_inara_webseite s = Inara_fraktionen::web_tabelle_auswerten(fixture(QStringLiteral("praesenz.html")));
        QVERIFY(b.inara_systeme_ausziehen(s));
        QCOMPARE(b.e_alle_fraktionssysteme.size(), 6);
        // A page without a faction table changes nothing.
        QVERIFY(!b.inara_systeme_ausziehen(Inara_fraktionen::web_tabelle_auswerten(QStringLiteral("<title>x</title>"))));
        QCOMPARE(b.e_alle_fraktionssysteme.size(), 6);
        // Import: CR LF and LF alike, whole names in any case, the file's spelling kept.
        QCOMPARE(b.importieren(QStringLiteral("zaonce\nAchen\r\nbeta hydri\r\n")), 2);
        QCOMPARE(b.e_akt_gew_fraktions_systeme, (QStringList{"zaonce", "beta hydri"}));
        // An import replaces the selection even when nothing matches, so 0 comes with an empty
        // list. Empty text gives -1 instead, which lets a caller tell it from a list without
        // matches.
        QCOMPARE(b.importieren(QStringLiteral("Sol\nLave")), 0);
        QVERIFY(b.e_akt_gew_fraktions_systeme.isEmpty());
        QCOMPARE(b.importieren(QString()), -1);
        // Ticking keeps the selection sorted; the right list keeps page order with tags.
        QVERIFY(b.haken_gesetzt(QStringLiteral("Zaonce"), true));
        QVERIFY(b.haken_gesetzt(QStringLiteral("Achenar"), true));
        QVERIFY(!b.haken_gesetzt(QStringLiteral("Achenar"), true));
        // The text is matched against the beginning of the name in any letter case: Achenar fits,
        // while Beta Hydri and Zaonce merely contain an "a".
        const auto a = b.systeme_fuer_auswahl(QStringLiteral("a"));
        QCOMPARE(a.alle.size(), 1);
        QCOMPARE(a.gewaehlt.size(), 1);
        // The count covers the whole selection, not the filtered part, so it reads 2 although one
        // name is shown.
        QCOMPARE(a.anzahl_text, QStringLiteral("2 Ausgewählte Systeme"));
        // Achenar comes first although Zaonce was ticked before it, since the selection is kept
        // sorted. The argument 1 picks the chosen systems, as it does in the file name below,
        // where 0 stands for the full list.
        QCOMPARE(b.export_zeilen(1), (QStringList{"Achenar", "Zaonce"}));
        // A name of several words is shortened to its initials, ABG; a single word keeps its first
        // three letters, as "Zet" shows.
        QCOMPARE(fraktions_bearbeitung::export_dateiname(1, Grund_funktionen::fraktions_name_abkuerzen(QStringLiteral("Alpha Beta Gamma"))),
                 QStringLiteral("ausgew_ABG_systeme.txt"));
        QCOMPARE(fraktions_bearbeitung::export_dateiname(0, Grund_funktionen::fraktions_name_abkuerzen(QStringLiteral("Zeta"))), QStringLiteral("alle_Zet_systeme.txt"));
        // Stale tags are skipped.
        b.entfernen({1, 7, -3});
        // Tag 1 was Zaonce, the second of the two sorted names; 7 and -3 name no entry.
        QCOMPARE(b.e_akt_gew_fraktions_systeme, QStringList{"Achenar"});
    }

    void eintraege_bearbeiten()
    {
        fraktions_bearbeitung b;
        // The second entry has a single field and no tabs, as a file changed by hand might have.
        ifb::e_inara_fraktionen = {ifb::eintrag_bauen("A", "FA", "LA", {"S1", "S2"}), QStringLiteral("kaputt")};
        // Shows entry 0: the fields come back as the result and its systems become the current
        // selection, which daten_uebernehmen() later writes back.
        const auto f = b.ausgew_fraktionsliste_darstellen(0);
        QVERIFY(f);
        QCOMPARE(f->fraktion, QStringLiteral("FA"));
        QCOMPARE(b.e_akt_gew_fraktions_systeme, (QStringList{"S1", "S2"}));
        QVERIFY(b.loeschen_erlaubt());
        b.e_akt_gew_fraktions_systeme.append(QStringLiteral("S3"));
        // The entry shown already keeps its unsaved change.
        QVERIFY(!b.ausgew_fraktionsliste_darstellen(0));
        // Writes the three fields together with the current selection into the entry shown, so S3,
        // added only in memory, is saved with it.
        b.daten_uebernehmen({"A2", "FA", "LA"});
        QCOMPARE(ifb::e_inara_fraktionen.first(), ifb::eintrag_bauen("A2", "FA", "LA", {"S1", "S2", "S3"}));
        // A hand-edited entry of one field shows empty fields instead of failing.
        const auto k = b.ausgew_fraktionsliste_darstellen(1);
        QVERIFY(k);
        QCOMPARE(k->anzeigename, QStringLiteral("kaputt"));
        QVERIFY(k->link.isEmpty());
        // Deletes the entry shown last, the one at index 1, and leaves the renamed first entry.
        QVERIFY(b.eintrag_loeschen());
        QCOMPARE(ifb::e_inara_fraktionen.size(), 1);
        ifb::e_inara_fraktionen.append(QStringLiteral("B"));
        // The numbers are old positions in their new order, and -1 is passed over. With A2 at 0
        // and B at 1 the result is B, then A2.
        b.neu_ordnen({1, -1, 0});
        QCOMPARE(ifb::anzeigename(ifb::e_inara_fraktionen.first()), QStringLiteral("B"));
    }

private:
    // One server for the whole class, started in initTestCase(); the tests differ just in the
    // paths and answers they set on it.
    korvane_test::HttpTestServer m_server;
    // Where a request meets no server.
    korvane_test::AbgelehnterPort m_abgelehnt;
};

// No window is needed, but the QCoreApplication it creates is: the requests and the waits for
// signals depend on an event loop.
QTEST_GUILESS_MAIN(tst_inara_fraktionen)
#include "tst_inara_fraktionen.moc"

/*
 * Checks how the table of help pages is built and how a page is shown from it. hilfe_pfade_in()
 * looks for the help below a folder and sets the found flag, the base address and the table;
 * zeige_hilfe() takes an index into that table and hands the address to the platform services, or
 * reports a message. All of this is global state, so it is reset before each test, and a test that
 * wants a page shown has to build the table first. Recording services stand in for the help
 * window, and the tests read their calls back.
 */
#include "core/grund_funktionen_hilfe.h"
#include "core/aenderungs_meldungen.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "support/test_umgebung.h"

#include <QtTest>

#include <stdexcept>

using namespace korvane_test;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

// This text answers an index that has no entry in the table; the next one answers a page that has
// an entry but could not be shown. Both are compared letter for letter with what the program
// reports.
const QString k_nicht_verfuegbar = QStringLiteral("Diese Hilfe ist noch nicht verfügbar");
const QString k_nicht_installiert = QStringLiteral("Hilfe ist nicht installiert");

// A platform whose help window fails with an error while showing a page.
class WerfendeDienste : public AufzeichnendeDienste {
public:
    // Covers failure by exception, as opposed to the answer false. The call is recorded first,
    // since nothing after the throw runs.
    bool zeige_hilfeseite(const QString& pfad) override
    {
        aufrufe.append({QStringLiteral("zeige_hilfeseite"), {pfad}});
        throw std::runtime_error("help window broke");
    }
};

}

class tst_hilfe : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { init_test_umgebung(); }
    void init() { zvf::setze_zustand_zurueck(); }
    void cleanupTestCase() { zvf::setze_zustand_zurueck(); }

    void hilfe_ordner_gefunden()
    {
        TestOrdner ordner;
        ordner.schreibe(QStringLiteral("Hilfe/vorwort.html"), "<html></html>");
        ordner.schreibe(QStringLiteral("Hilfe/hauptfenster.html"), "<html></html>");
        zvf::hilfe_pfade_in(ordner.pfad());

        // The closing "/" belongs to the base address, because the page names are appended to it
        // without a separator.
        const QString basis = QUrl::fromLocalFile(ordner.pfad() + QStringLiteral("Hilfe/")).toString();
        QVERIFY(zvf::flag_hilfe_ist_da);
        QCOMPARE(zvf::e_grund_hilfe_pfad, basis);
        QVERIFY(basis.startsWith(QStringLiteral("file://")) && basis.endsWith(QLatin1Char('/')));
        // The indices run from 0 to 33: entry 0 is the base address itself, and the pages follow
        // it.
        QCOMPARE(zvf::e_hilfe_pfade.size(), 34);
        QCOMPARE(zvf::e_hilfe_pfade.at(0), basis);
        QCOMPARE(zvf::e_hilfe_pfade.at(zvf::k_w_hilfe_index_vorwort), basis + QStringLiteral("vorwort.html"));
        QCOMPARE(zvf::e_hilfe_pfade.at(zvf::k_w_hilfe_index_hf_tab_bgs_auswertung),
                 basis + QStringLiteral("hf_tab_bgs-auswertung.html"));
        QCOMPARE(zvf::e_hilfe_pfade.at(zvf::k_w_hilfe_index_fenster_prospektor),
                 basis + QStringLiteral("Fenster_Prospektor.html"));
        // The "#" has to stay a jump mark within the page, so it belongs behind the finished
        // address. Sent through QUrl::fromLocalFile() with the path, it would count as part of the
        // file name and be encoded.
        QCOMPARE(zvf::e_hilfe_pfade.at(zvf::k_w_hilfe_index_cmdr_daten_fcbeladung),
                 basis + QStringLiteral("hf_tab_cmdr_daten.html#fcbeladung"));
        QCOMPARE(zvf::e_hilfe_pfade.at(zvf::k_w_hilfe_index_kolonisation_fc),
                 basis + QStringLiteral("kolonisation_fc.html"));
        // Pins the last index to the table size of 34; a page added at the end changes both
        // numbers.
        QCOMPARE(zvf::k_w_hilfe_index_kolonisation_fc, qint64(33));

        // The start-up set-up's program folder is where the help is looked for; a folder given
        // without its trailing "/" is found as well.
        zvf::setze_zustand_zurueck();
        zvf::e_programm_pfad = ordner.pfad().chopped(1);
        zvf::hilfe_pfade();
        // Cleared before the checks, because a failing check leaves the function at once and the
        // temporary folder would stay in the global.
        zvf::e_programm_pfad.clear();
        QVERIFY(zvf::flag_hilfe_ist_da);
        QCOMPARE(zvf::e_grund_hilfe_pfad, basis);
    }

    void blank_im_programmpfad_wird_prozent20()
    {
        TestOrdner ordner;
        ordner.schreibe(QStringLiteral("mein Programm/Hilfe/vorwort.html"), "<html></html>");
        zvf::hilfe_pfade_in(ordner.pfad() + QStringLiteral("mein Programm/"));
        QVERIFY(zvf::flag_hilfe_ist_da);
        // The blank has to appear as %20 in the address. toLocalFile() below turns it back, so the
        // folder "mein Programm" is found on disk again.
        QVERIFY(zvf::e_grund_hilfe_pfad.contains(QStringLiteral("mein%20Programm/Hilfe/")));
        QVERIFY(!zvf::e_grund_hilfe_pfad.contains(QLatin1Char(' ')));
        // The address still leads back to the folder.
        QVERIFY(QFileInfo(QUrl(zvf::e_grund_hilfe_pfad).toLocalFile()).isDir());
    }

    void hilfe_fehlt_data()
    {
        QTest::addColumn<QString>("datei"); // written into the program folder; empty: nothing
        QTest::newRow("kein ordner") << QString();
        QTest::newRow("ordner ohne vorwort") << QStringLiteral("Hilfe/hauptfenster.html");
        // Writing a file below "vorwort.html" makes that name a folder. A test for mere existence
        // would accept it, so this row demands that it is a file.
        QTest::newRow("vorwort ist ein ordner") << QStringLiteral("Hilfe/vorwort.html/x.html");
    }

    void hilfe_fehlt()
    {
        QFETCH(QString, datei);
        TestOrdner ordner;
        if (!datei.isEmpty())
            ordner.schreibe(datei, "<html></html>");
        zvf::hilfe_pfade_in(ordner.pfad());
        QVERIFY(!zvf::flag_hilfe_ist_da);
        QVERIFY(zvf::e_grund_hilfe_pfad.isEmpty());
        // The table is built all the same, with the bare page names.
        QCOMPARE(zvf::e_hilfe_pfade.size(), 34);
        // Entry 0 is the base address alone, and that is empty when no help was found.
        QVERIFY(zvf::e_hilfe_pfade.at(0).isEmpty());
        QCOMPARE(zvf::e_hilfe_pfade.at(zvf::k_w_hilfe_index_hauptfenster), QStringLiteral("hauptfenster.html"));
    }

    void zeige_hilfe_data()
    {
        QTest::addColumn<qint64>("index");
        QTest::addColumn<bool>("gezeigt");
        QTest::addColumn<QString>("seite"); // the page after the base address
        QTest::newRow("letzte seite") << qint64(33) << true << QStringLiteral("kolonisation_fc.html");
        QTest::newRow("hauptfenster") << zvf::k_w_hilfe_index_hauptfenster << true
                                      << QStringLiteral("hauptfenster.html");
        QTest::newRow("ordner selbst") << qint64(0) << true << QString();
        // 34 equals the size of the table and is therefore the first index outside it; a limit
        // check with ">" instead of ">=" would let it through.
        QTest::newRow("zu gross") << qint64(34) << false << QString();
        QTest::newRow("negativ") << qint64(-1) << false << QString();
    }

    void zeige_hilfe()
    {
        QFETCH(qint64, index);
        QFETCH(bool, gezeigt);
        QFETCH(QString, seite);
        TestOrdner ordner;
        ordner.schreibe(QStringLiteral("Hilfe/vorwort.html"), "<html></html>");
        zvf::hilfe_pfade_in(ordner.pfad());

        AufzeichnendeDienste fake;
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        Grund_funktionen::zeige_hilfe(index);
        if (!gezeigt) {
            // For an index outside the table the platform is not asked at all; the message is the
            // whole answer.
            QCOMPARE(fake.anzahl(QStringLiteral("zeige_hilfeseite")), 0);
            QCOMPARE(fake.texte(QStringLiteral("meldung")), QStringList{k_nicht_verfuegbar});
        } else {
            // Comparing with a list of one element also proves that the page was requested exactly
            // once.
            QCOMPARE(fake.texte(QStringLiteral("zeige_hilfeseite")), QStringList{zvf::e_grund_hilfe_pfad + seite});
            QCOMPARE(fake.anzahl(QStringLiteral("meldung")), 0);
        }
    }

    // Only the reset has run here, so even a valid index finds no entry and gets the first
    // message, not the one about missing help.
    void zeige_hilfe_vor_dem_setup()
    {
        AufzeichnendeDienste fake;
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        Grund_funktionen::zeige_hilfe(zvf::k_w_hilfe_index_hauptfenster);
        QCOMPARE(fake.texte(QStringLiteral("meldung")), QStringList{k_nicht_verfuegbar});
    }

    void seite_nicht_zeigbar()
    {
        // No help is found for an empty folder, so the base address is empty and the bare page
        // name is requested. The found flag does not stop the attempt; the message follows from
        // the answer false.
        zvf::hilfe_pfade_in(QString());
        {
            AufzeichnendeDienste fake;
            QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
            fake.antworte(QStringLiteral("zeige_hilfeseite"), false);
            Grund_funktionen::zeige_hilfe(zvf::k_w_hilfe_index_einstellungen);
            QCOMPARE(fake.texte(QStringLiteral("zeige_hilfeseite")), QStringList{QStringLiteral("einstellungen.html")});
            QCOMPARE(fake.texte(QStringLiteral("meldung")), QStringList{k_nicht_installiert});
        }
        {
            // The exception has to be caught inside zeige_hilfe() and end in the same message as
            // the answer false; if it escaped, the test would fail. The separate blocks make sure
            // the first fake is gone before this one is created.
            WerfendeDienste fake;
            Grund_funktionen::zeige_hilfe(zvf::k_w_hilfe_index_einstellungen);
            QCOMPARE(fake.texte(QStringLiteral("meldung")), QStringList{k_nicht_installiert});
        }
    }

    void fehler_anzeige_geht_an_die_fehlerzeile()
    {
        // The spy records only signals sent after it was created, so it has to stand before the
        // calls.
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        Grund_funktionen::fehler_anzeige(QStringLiteral("Falsches Datum oder falsche Zeit"));
        // An empty text is passed on as a signal of its own instead of being dropped, so the spy
        // holds two entries in the order of the calls.
        Grund_funktionen::fehler_anzeige(QString());
        QCOMPARE(korvane_test::texte(fehlerzeile),
                 (QStringList{QStringLiteral("Falsches Datum oder falsche Zeit"), QString()}));
    }
};

QTEST_GUILESS_MAIN(tst_hilfe)
#include "tst_hilfe.moc"

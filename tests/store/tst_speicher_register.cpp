/*
 * Runs dea's registry through its faults, its load steps and its restore guard, working on the one
 * table that dea keeps for the whole process. Each test takes a register_sicherung before it
 * registers anything, so its entries end with its scope. The faults are raised in the process
 * itself when QT_NO_DEBUG is defined; otherwise the program starts itself again for a single data
 * row and judges how that child ends and what it prints.
 */
#include "core/aenderungs_meldungen.h"
#include "speicher_test_hilfe.h"

#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

using namespace korvane_test;
using namespace speicher_test;

namespace {

// Set only in the child's environment. Its presence marks a run as the child, and its value names
// the fault to raise.
const char* const k_fall_variable = "KORVANE_SPEICHER_REGISTER_FALL";

// The wiring faults the store must not pass over, each as the registry would be left by it.
void fall_ausloesen(const QString& fall)
{
    // The names must match the data rows letter for letter. An unknown one raises nothing, and the
    // test then fails for want of an error line or a failed child.
    if (fall == QStringLiteral("block ohne schreiber")) {
        // Projects read, but nobody writes them back: the save would lose them.
        dea::satz_leser_eintragen(QStringLiteral("AKD"), dea::daten_block::kolonisation,
                                  [](const QString&, const QString&, const QString&, dea::lese_zustand&) {});
        dea::export_aller_daten();
    } else if (fall == QStringLiteral("einstellung ohne schreiber")) {
        // No save or load follows here: the registration itself has to report the missing writer.
        dea::einstellung_eintragen(QStringLiteral("TKS"), {.lesen = [](const QString&) {}});
    } else if (fall == QStringLiteral("befehlshaber-suche fehlt")) {
        dea::satz_leser_eintragen(QStringLiteral("CST"), dea::daten_block::befehlshaber,
                                  [](const QString&, const QString&, const QString&, dea::lese_zustand&) {});
        dea::import_aller_daten(QStringLiteral("CST:3\tStatistik"));
    }
}

}

// The store's registry: the faults of the wiring it shows, the moments of loading in their
// order, and the guard that gives a test's entries back.
class tst_speicher_register : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { init_test_umgebung(); }

    // A debug build stops naming what is missing (seen from a child run of this program); the
    // program puts it on the error line.
    void fehlender_anschluss_wird_gesehen_data()
    {
        QTest::addColumn<QString>("fall");
        QTest::addColumn<QString>("name");
        QTest::newRow("block ohne schreiber") << QStringLiteral("block ohne schreiber") << QStringLiteral("Kolonisationsprojekte");
        QTest::newRow("einstellung ohne schreiber") << QStringLiteral("einstellung ohne schreiber") << QStringLiteral("\"TKS\"");
        QTest::newRow("befehlshaber-suche fehlt") << QStringLiteral("befehlshaber-suche fehlt") << QStringLiteral("Befehlshaber-Suche");
    }
    void fehlender_anschluss_wird_gesehen()
    {
        QFETCH(QString, fall);
        QFETCH(QString, name);
        dea::register_sicherung sicherung;
        // The child checks nothing itself. If the fault does not stop it, it returns normally with
        // exit code 0, and the parent's check of the exit fails.
        if (qEnvironmentVariableIsSet(k_fall_variable)) {
            TestOrdner o;
            sauberer_start(o);
            fall_ausloesen(qEnvironmentVariable(k_fall_variable));
            return;
        }
#ifdef QT_NO_DEBUG
        TestOrdner o;
        sauberer_start(o);
        // Set up after the clean start, so that the one line expected can come only from the
        // fault.
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        fall_ausloesen(fall);
        QCOMPARE(fehlerzeile.size(), 1);
        QVERIFY(fehlerzeile.at(0).at(0).toString().contains(name));
#else
        QProcess kind;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        // Goes into a copy of the environment; the parent's own stays unset, or it would take the
        // child's branch itself.
        umgebung.insert(QString::fromLatin1(k_fall_variable), fall);
        kind.setProcessEnvironment(umgebung);
        // QtTest takes "function:row" as one argument and runs that row alone. The row names equal
        // the values of `fall`, so row and variable name the same case.
        kind.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("fehlender_anschluss_wird_gesehen:") + fall});
        KORVANE_WARTE_AUF_KIND(kind, 60000);
        // An abort may end as a crash or as a non-zero exit code, depending on the platform.
        QVERIFY(kind.exitStatus() == QProcess::CrashExit || kind.exitCode() != 0);
        const QString ausgabe = QString::fromLocal8Bit(kind.readAllStandardError() + kind.readAllStandardOutput());
        // The fixed sentence tells the intended stop from another crash, the name tells which
        // connection was missing.
        QVERIFY2(ausgabe.contains(name) && ausgabe.contains(QStringLiteral("before the program's wiring connected its receiver")),
                 qPrintable(ausgabe.left(2000)));
#endif
    }

    // What nobody registered is no fault: the records stay as they are, and nothing is said.
    void ohne_eintraege_bleibt_alles_wie_gelesen()
    {
        dea::register_sicherung sicherung;
        TestOrdner o;
        sauberer_start(o);
        // Must come after the clean start, since entries such as the one for TKS are in the table
        // by then. The guard above brings them back.
        dea::register_leeren();
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        const QString saetze = QStringLiteral("CDR:1\tEins\tF1\r\nCST:1\tStatistik\r\nAKD:F1\t1:Sol\r\nFLS:a.log\t1");
        // Handed over on its own and not part of the imported text, yet the export has to write it
        // as a full line.
        dea::einstellungs_satz_lesen(QStringLiteral("TKS"), QStringLiteral("20250305170000"));
        dea::import_aller_daten(QStringLiteral("VRS:157\r\n") + saetze);
        const QString text = dea::export_aller_daten();
        QVERIFY(text.contains(QStringLiteral("\r\nTKS:20250305170000\r\n")));
        // Searched for as one piece, so the four records must come out adjacent, unchanged and in
        // the order read.
        QVERIFY(text.contains(QStringLiteral("\r\n") + saetze));
        QCOMPARE(fehlerzeile.size(), 0);
    }

    // The steps of a moment run where the load reaches it, in the order registered.
    void lade_momente_in_ihrer_folge_data()
    {
        QTest::addColumn<QByteArray>("sterne");
        QTest::addColumn<QStringList>("folge");
        // The content of the star file decides the path: with "SYS:x" both "daten" steps run and
        // "altdaten" does not, with "FNI:alt" it is the reverse.
        QTest::newRow("neues Format") << QByteArray("SYS:x")
                                      << QStringList{QStringLiteral("hauptdatei"), QStringLiteral("daten"),
                                                     QStringLiteral("daten 2"), QStringLiteral("routen")};
        QTest::newRow("altes Format") << QByteArray("FNI:alt")
                                      << QStringList{QStringLiteral("hauptdatei"), QStringLiteral("altdaten"),
                                                     QStringLiteral("routen")};
    }
    void lade_momente_in_ihrer_folge()
    {
        QFETCH(QByteArray, sterne);
        QFETCH(QStringList, folge);
        AufzeichnendeDienste fake;
        dea::register_sicherung sicherung;
        TestOrdner o;
        o.schreibe(QStringLiteral("VYK_Daten.txt"), "VRS:157\r\nFNT:9");
        o.schreibe(QStringLiteral("VYK_Sternensysteme.txt"), sterne);
        sauberer_start(o);
        QStringList gesehen;
        // The steps refer to the local `gesehen`, so they must not outlive the test; the guard
        // takes them out of the table.
        const auto merke = [&gesehen](const char* was) { return [&gesehen, was] { gesehen << QLatin1String(was); }; };
        // Registered in an order that matches neither expected list. The moment decides the
        // sequence, and registration order counts only between "daten" and "daten 2".
        dea::lade_schritt_eintragen(dea::lade_moment::routen_geladen, merke("routen"));
        dea::lade_schritt_eintragen(dea::lade_moment::daten_geladen, merke("daten"));
        dea::lade_schritt_eintragen(dea::lade_moment::daten_geladen, merke("daten 2"));
        dea::lade_schritt_eintragen(dea::lade_moment::altdaten_uebernommen, merke("altdaten"));
        dea::lade_schritt_eintragen(dea::lade_moment::hauptdatei_gelesen, merke("hauptdatei"));
        dea::lade_alle_daten();
        QCOMPARE(gesehen, folge);
    }

    // The guard gives back the table it found: an entry of the test goes, one replaced comes back.
    void sicherung_gibt_die_tabelle_zurueck()
    {
        TestOrdner o;
        sauberer_start(o);
        // The entry is recognised later by what its writer returns, so this needs a TKS writer in
        // the table and a text other than "test".
        const QString vorher = dea::registrierung().einstellungen.value(QStringLiteral("TKS")).schreiben();
        {
            // Both readers below hold a reference to `gelesen`, which ends with this block; the
            // guard has to remove them by then.
            dea::register_sicherung sicherung;
            int gelesen = 0;
            dea::einstellung_eintragen(QStringLiteral("TKS"), {.lesen = [&gelesen](const QString&) { ++gelesen; },
                                                               .schreiben = [] { return QStringLiteral("test"); }});
            dea::satz_leser_eintragen(QStringLiteral("XYZ"), dea::daten_block::befehlshaber,
                                      [&gelesen](const QString&, const QString&, const QString&, dea::lese_zustand&) {
                                          ++gelesen;
                                      });
            dea::inf_ticks_auwerten(QStringLiteral("20250305170000"));
            // Both readers raise the same counter, so 1 means that the replaced TKS entry ran once
            // and the XYZ reader not at all.
            QCOMPARE(gelesen, 1);
        }
        QVERIFY(!dea::registrierung().satz_leser.contains(QStringLiteral("XYZ")));
        QCOMPARE(dea::registrierung().einstellungen.value(QStringLiteral("TKS")).schreiben(), vorher);
    }
};

// Provides the QCoreApplication through which the fault test finds its own program file.
QTEST_GUILESS_MAIN(tst_speicher_register)
#include "tst_speicher_register.moc"

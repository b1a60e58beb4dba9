#include "core/leck_pruefung.h"
#include "core/plattform_dienste.h"
#include "core/uhr.h"
#include "support/test_umgebung.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

#include <utility>

using namespace korvane_test;

// KORVANE_TEST_MIT_LECK_PRUEFUNG: set by the build for a program built with AddressSanitizer, the
// only build that can look for leaks; without it the leak test is not in the program at all, as a
// skipped one would count as passed.
#ifdef KORVANE_TEST_MIT_LECK_PRUEFUNG
namespace {

// Takes memory and lets go of every pointer to it: what a leak in the program leaves behind.
// Several blocks, so that none goes unseen because a copy of its address happens to stay on a
// stack.
[[gnu::noinline]] void speicher_verlieren()
{
    for (int i = 0; i < 16; ++i) {
        char* volatile verloren = new char[4096];
        verloren[0] = 1;
    }
}

// Whether this process is the child of `verlorener_speicher_faellt_auf` that leaks.
bool ist_leck_kind() { return qEnvironmentVariableIsSet("KORVANE_TEST_LECK_KIND"); }

} // namespace
#endif

// The shared helpers themselves: later tests rely on them restoring global state.
class tst_test_umgebung : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { init_test_umgebung(); }

    void uhr_wird_gesetzt_und_zurueckgegeben()
    {
        {
            TestUhr uhr(QStringLiteral("2023-04-16 10:00:00"));
            QCOMPARE(Uhr::jetzt_utc(), QDateTime(QDate(2023, 4, 16), QTime(10, 0), QTimeZone::utc()));
            uhr.weiter(61);
            QCOMPARE(Uhr::jetzt_utc().time(), QTime(10, 1, 1));
        }
        QVERIFY(!Uhr::ist_gesetzt());
        QVERIFY(qAbs(Uhr::jetzt_utc().secsTo(QDateTime::currentDateTimeUtc())) < 5);
    }

    // Queued answers come in order, one per call, then the default stands again; every call is
    // recorded with its arguments, and the previous services come back when the fake goes.
    void dienste_fake_zeichnet_auf_und_antwortet()
    {
        AufzeichnendeDienste aussen;
        {
            AufzeichnendeDienste fake;
            QCOMPARE(&dienste(), &fake);
            fake.antworte(QStringLiteral("frage_ja_nein"), true);
            fake.antworte(QStringLiteral("warn_dialog"), 2);
            fake.antworte(QStringLiteral("warn_dialog"), -1);
            fake.antworte(QStringLiteral("bildschirme"),
                          QVariantList{QVariantList{0, 0, 800, 600}, QVariantList{-1280, 10, 1280, 1024}});
            QVERIFY(dienste().frage_ja_nein(QStringLiteral("weiter?"), false));
            QVERIFY(!dienste().frage_ja_nein(QStringLiteral("nochmal?"), false));
            const QStringList knoepfe{QStringLiteral("Ja"), QStringLiteral("Nein"), QStringLiteral("Egal")};
            QCOMPARE(dienste().warn_dialog(QStringLiteral("m"), QStringLiteral("e"), knoepfe), 2);
            QCOMPARE(dienste().warn_dialog(QStringLiteral("m"), QStringLiteral("e"), knoepfe), -1);
            QCOMPARE(dienste().warn_dialog(QStringLiteral("m"), QStringLiteral("e"), knoepfe, 1), 1);
            const auto schirme = dienste().bildschirme();
            QCOMPARE(schirme.size(), 2);
            QCOMPARE((QList<int>{schirme[1].links, schirme[1].oben, schirme[1].breite, schirme[1].hoehe}),
                     (QList<int>{-1280, 10, 1280, 1024}));
            QCOMPARE(dienste().bildschirme().size(), 1);
            dienste().sprich(QStringLiteral("eins"));
            dienste().in_zwischenablage(QStringLiteral("Sol"));
            dienste().sprich(QStringLiteral("zwei"));

            QCOMPARE(fake.texte(QStringLiteral("frage_ja_nein")),
                     (QStringList{QStringLiteral("weiter?"), QStringLiteral("nochmal?")}));
            QCOMPARE(fake.aufrufe_von(QStringLiteral("warn_dialog")).constFirst().argumente,
                     (QVariantList{QStringLiteral("m"), QStringLiteral("e"), knoepfe, -1}));
            QCOMPARE(fake.texte(QStringLiteral("sprich")), (QStringList{QStringLiteral("eins"), QStringLiteral("zwei")}));
            QCOMPARE(fake.anzahl(QStringLiteral("bildschirme")), 2);
            QCOMPARE(fake.aufrufe.size(), 10);
            QCOMPARE(fake.aufrufe.at(8).name, QStringLiteral("in_zwischenablage"));
            fake.leeren();
            QVERIFY(fake.aufrufe.isEmpty());
            QVERIFY(aussen.aufrufe.isEmpty());
        }
        QCOMPARE(&dienste(), &aussen);
    }
    // The check every test of the real data makes first: what is missing, each named.
    void fehlende_daten_werden_genannt_data()
    {
        QTest::addColumn<QStringList>("dateien");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("alles da") << QStringList{"a.log", "unter/*.json"} << QString();
        QTest::newRow("Datei fehlt") << QStringList{"a.log", "c.log"} << "Es fehlt: <o>c.log";
        QTest::newRow("kein Treffer") << QStringList{"*.txt", "unter/*.log"} << "Es fehlt: <o>*.txt, <o>unter/*.log";
        QTest::newRow("leere Datei") << QStringList{"*.log"} << "Leer: <o>b.log";
        QTest::newRow("leer im Unterordner") << QStringList{"unter/*"} << "Leer: <o>unter/leer.txt";
        QTest::newRow("beides") << QStringList{"b.log", "x.json"} << "Es fehlt: <o>x.json. Leer: <o>b.log";
    }
    void fehlende_daten_werden_genannt()
    {
        QFETCH(QStringList, dateien);
        QFETCH(QString, erwartet);
        TestOrdner o;
        QVERIFY(o.ok());
        o.schreibe(QStringLiteral("a.log"), "x");
        o.schreibe(QStringLiteral("b.log"), QByteArray());
        o.schreibe(QStringLiteral("unter/voll.json"), "{}");
        o.schreibe(QStringLiteral("unter/leer.txt"), QByteArray());
        QCOMPARE(fehlende_daten(o.pfad(), dateien), erwartet.replace(QStringLiteral("<o>"), o.pfad()));
    }
    void fehlender_ordner_wird_genannt()
    {
        const QString ordner = TestOrdner().pfad(); // gone with its object
        QCOMPARE(fehlende_daten(ordner, {QStringLiteral("*.log")}), QStringLiteral("Der Ordner %1 fehlt.").arg(ordner));
    }
    // A child that died or failed: the message names how (the signal, the exit code), and keeps
    // what names the cause, each failed check with the values it compared, however long the
    // backtrace of other threads behind it is.
    void kind_ende_nennt_die_ursache_data()
    {
        QTest::addColumn<bool>("abgestuerzt");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("ausgabe");
        QTest::addColumn<QStringList>("enthalten");
        QTest::addColumn<QStringList>("nicht_enthalten");
        const QString lang = QStringLiteral("#9 0x7f pthread_cond_clockwait\n").repeated(200);
        QTest::newRow("Signal") << true << 13
                                << QStringLiteral("PASS   : a::b()\nReceived signal 13 (SIGPIPE)\n         Function time: 12ms\n") + lang
                                << QStringList{"Beendet durch Signal 13", "Received signal 13 (SIGPIPE)"} << QStringList{"PASS   : a::b()"};
        QTest::newRow("AddressSanitizer")
            << false << 1
            << QStringLiteral("==77==ERROR: AddressSanitizer: heap-use-after-free on address 0x6\n    #0 0x5 in kuerze_ab a.cpp:12\n") + lang
            << QStringList{"Exit-Code 1", "ERROR: AddressSanitizer: heap-use-after-free", "#0 0x5 in kuerze_ab a.cpp:12"} << QStringList{};
        QTest::newRow("UBSan") << true << 6 << QStringLiteral("src/x.cpp:7:3: runtime error: signed integer overflow\n") + lang
                               << QStringList{"Beendet durch Signal 6", "src/x.cpp:7:3: runtime error: signed integer overflow"}
                               << QStringList{};
        QTest::newRow("FAIL") << false << 1
                              << QStringLiteral("FAIL!  : t::f(zeile) 'x' returned FALSE. (Text fehlt)\n   Loc: [t.cpp(40)]\n") + lang
                              << QStringList{"Exit-Code 1", "FAIL!  : t::f(zeile) 'x' returned FALSE. (Text fehlt)", "Loc: [t.cpp(40)]"}
                              << QStringList{};
        QTest::newRow("QCOMPARE") << false << 1
                                  << QStringLiteral("QDEBUG : t::f(zeile) davor\nFAIL!  : t::f(zeile) Compared values are not the same\n"
                                                    "   Actual   (liste.size()): 3\n   Expected (2)          : 2\n"
                                                    "   Loc: [t.cpp(41)]\nQDEBUG : t::g() danach\n")
                                         + lang
                                  << QStringList{"FAIL!  : t::f(zeile) Compared values are not the same", "   Actual   (liste.size()): 3",
                                                 "   Expected (2)          : 2", "   Loc: [t.cpp(41)]"}
                                  << QStringList{"davor", "danach"};
        // A message of several lines, as a child's own report makes; a failure without its Loc:
        // (a child that broke off) ends at QtTest's next line.
        QTest::newRow("Meldung in Zeilen")
            << false << 1
            << QStringLiteral("FAIL!  : t::f() 'ok' returned FALSE. (erste Zeile\nzweite Zeile\n  dritte Zeile)\n   Loc: [t.cpp(42)]\n"
                              "FAIL!  : t::g() Received a fatal error.\nQDEBUG : t::h() Rauschen\n")
                   + lang
            << QStringList{"(erste Zeile\nzweite Zeile\n  dritte Zeile)\n   Loc: [t.cpp(42)]", "FAIL!  : t::g() Received a fatal error."}
            << QStringList{"Rauschen"};
    }
    void kind_ende_nennt_die_ursache()
    {
        QFETCH(bool, abgestuerzt);
        QFETCH(int, code);
        QFETCH(QString, ausgabe);
        QFETCH(QStringList, enthalten);
        QFETCH(QStringList, nicht_enthalten);
        const QString bericht = kind_ende_bericht(abgestuerzt, code, ausgabe);
        // What names the cause stands before the output's end, which is all backtrace here.
        const qsizetype ende = bericht.indexOf(QStringLiteral("--- Ende der Ausgabe:"));
        QVERIFY(ende > 0);
        for (const QString& e : enthalten)
            QVERIFY2(bericht.left(ende).contains(e), qPrintable(e + QStringLiteral(" fehlt in:\n") + bericht.left(ende)));
        for (const QString& e : nicht_enthalten)
            QVERIFY2(!bericht.left(ende).contains(e), qPrintable(e + QStringLiteral(" steht in:\n") + bericht.left(ende)));
        QVERIFY(bericht.size() < 4000);
    }

    // A failure two children down reaches this test's output whole: the grandchild's Actual and
    // Expected through the child's report, and the child's report, longer than the 1,024 bytes
    // QVERIFY2 writes, to its last line.
    void bericht_eines_kindes_kommt_ganz_an()
    {
        const QByteArray stufe = qgetenv("KORVANE_TEST_KIND_STUFE");
        if (stufe == "enkel") {
            for (int i = 0; i < 60; ++i)
                qDebug("Zeile %d des Enkels", i);
            QCOMPARE(QStringLiteral("was der Enkel fand"), QStringLiteral("was er erwartete"));
            return;
        }
        QProcess kind;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("KORVANE_TEST_KIND_STUFE"), stufe.isEmpty() ? QStringLiteral("kind") : QStringLiteral("enkel"));
        kind.setProcessEnvironment(umgebung);
        kind.setProcessChannelMode(QProcess::MergedChannels);
        kind.start(QCoreApplication::applicationFilePath(), {QStringLiteral("bericht_eines_kindes_kommt_ganz_an")});
        KORVANE_WARTE_AUF_KIND(kind, 60000);
        const QString ausgabe = QString::fromLocal8Bit(kind.readAll());
        if (stufe == "kind") {
            // Fails here with the grandchild's report, which this test's parent reads.
            KORVANE_VERIFY_GANZ(kind.exitCode() == 0, kind_ende_bericht(kind.exitStatus() == QProcess::CrashExit, kind.exitCode(), ausgabe));
            return;
        }
        QCOMPARE(kind.exitCode(), 1);
        // The child's failure from its FAIL! line to the Loc: line after its message, its last.
        const qsizetype anfang = ausgabe.indexOf(QStringLiteral("FAIL!  : tst_test_umgebung::bericht_eines_kindes_kommt_ganz_an()"));
        QVERIFY2(anfang >= 0, qPrintable(ausgabe));
        const QString gefunden = ausgabe.mid(anfang, ausgabe.lastIndexOf(QStringLiteral("   Loc: [")) - anfang);
        for (const QString& e : {QStringLiteral("Exit-Code 1"), QStringLiteral("FAIL!  : tst_test_umgebung::bericht_eines_kindes_kommt_ganz_an() Compared values are not the same"),
                                 QStringLiteral("   Actual   (QStringLiteral(\"was der Enkel fand\")): \"was der Enkel fand\""),
                                 QStringLiteral("   Expected (QStringLiteral(\"was er erwartete\"))  : \"was er erwartete\""),
                                 // the last line of the grandchild's output, at the end of the report
                                 QStringLiteral("********* Finished testing of tst_test_umgebung *********\n)")})
            QVERIFY2(gefunden.contains(e), qPrintable(e + QStringLiteral(" fehlt in:\n") + gefunden.right(900)));
        QVERIFY2(gefunden.size() > 1024, qPrintable(QString::number(gefunden.size())));
    }

    // Every test runs (from ctest, as the test command and a plain ctest run it) without QtTest's
    // stack dump, which would start a debugger in a child meant to abort and in every program of
    // a cancelled run; and with its temporary files in the build's folder, not the machine's.
    void laeuft_ohne_debugger_im_eigenen_temp_ordner()
    {
        QCOMPARE(qgetenv("QTEST_DISABLE_STACK_DUMP"), QByteArray("1"));
        const QString eigener = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../tmp")).canonicalPath();
        QVERIFY2(!eigener.isEmpty(), qPrintable(QCoreApplication::applicationDirPath() + QStringLiteral("/../tmp fehlt")));
        QCOMPARE(QDir(QDir::tempPath()).canonicalPath(), eigener);
        QVERIFY2(TestOrdner().pfad().startsWith(eigener + u'/'), qPrintable(TestOrdner().pfad()));
    }

#ifdef KORVANE_TEST_MIT_LECK_PRUEFUNG
    // Every sanitized test looks for leaks (from ctest, as the test command and a plain ctest run
    // it): a child that leaves memory behind fails, the report naming where it was taken. A
    // suppression that names what the stacks pass through (the test library, Qt's event loop)
    // lets one of these pass.
    void verlorener_speicher_faellt_auf_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::newRow("im Testfall") << QStringLiteral("direkt");
        QTest::newRow("aus der Ereignisschleife") << QStringLiteral("ereignis");
    }
    void verlorener_speicher_faellt_auf()
    {
        QFETCH(QString, weg);
        if (ist_leck_kind()) {
            if (weg == u"direkt") {
                speicher_verlieren();
            } else {
                bool fertig = false;
                QTimer::singleShot(0, [&fertig] {
                    speicher_verlieren();
                    fertig = true;
                });
                QTRY_VERIFY(fertig);
            }
            return;
        }
        QProcess kind;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("KORVANE_TEST_LECK_KIND"), QStringLiteral("1"));
        kind.setProcessEnvironment(umgebung);
        kind.setProcessChannelMode(QProcess::MergedChannels);
        const QString zeile = QString::fromUtf8(QTest::currentDataTag());
        kind.start(QCoreApplication::applicationFilePath(), {QStringLiteral("verlorener_speicher_faellt_auf:") + zeile});
        KORVANE_WARTE_AUF_KIND(kind, 60000);
        const QString ausgabe = QString::fromUtf8(kind.readAll());
        const QString wie = QStringLiteral("ASAN_OPTIONS=%1, LSAN_OPTIONS=%2\n")
                                .arg(qEnvironmentVariable("ASAN_OPTIONS"), qEnvironmentVariable("LSAN_OPTIONS"));
        // The row ran there and passed.
        QVERIFY2(ausgabe.contains(QStringLiteral("PASS   : tst_test_umgebung::verlorener_speicher_faellt_auf(") + zeile + u')'),
                 qPrintable(ausgabe));
        QVERIFY2(kind.exitStatus() != QProcess::NormalExit || kind.exitCode() != 0,
                 qPrintable(wie + QStringLiteral("Das Kind verliert Speicher und endet doch ohne Fehler:\n") + ausgabe.right(1500)));
        // A report, and in it a leak whose stack names the function that took the memory.
        const qsizetype kopf = ausgabe.indexOf(QStringLiteral("ERROR: LeakSanitizer: detected memory leaks"));
        const QRegularExpression bericht(QStringLiteral("Direct leak of \\d+ byte\\(s\\) in \\d+ object\\(s\\) allocated from:\n"
                                                        "    #0 [^\n]*\n    #1 [^\n]* in [^\n]*speicher_verlieren"));
        QVERIFY2(kopf >= 0 && bericht.match(ausgabe, kopf).hasMatch(),
                 qPrintable(wie + QStringLiteral("Kein Bericht, der speicher_verlieren nennt:\n")
                            + kind_ende_bericht(kind.exitStatus() == QProcess::CrashExit, kind.exitCode(), ausgabe)));
    }
#endif

    // A child that does not end: the message names the child, the wait and what it wrote until
    // then, and the child is ended; one that ended says nothing.
    void kind_das_nicht_endet_wird_genannt()
    {
        QProcess kind;
        kind.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("echo schon geschrieben; echo auf Fehler >&2; exec sleep 60")});
        QVERIFY2(kind.waitForStarted(10000), qPrintable(kind.errorString()));
        QVERIFY(kind.waitForReadyRead(10000));
        const QString bericht = warte_auf_kind(kind, 1000);
        for (const QString& e : {QStringLiteral("Der Kindprozess sh -c echo schon geschrieben"), QStringLiteral("endet nicht in 1 s"),
                                 QStringLiteral("schon geschrieben\n"), QStringLiteral("auf Fehler")})
            QVERIFY2(bericht.contains(e), qPrintable(e + QStringLiteral(" fehlt in: ") + bericht));
        QCOMPARE(kind.state(), QProcess::NotRunning);

        QProcess fertig;
        fertig.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("exit 3")});
        QCOMPARE(warte_auf_kind(fertig, 10000), QString());
        QCOMPARE(fertig.exitCode(), 3);
        // Ended before the wait: QProcess's own wait says false for it.
        QCOMPARE(warte_auf_kind(fertig, 10000), QString());

        QProcess fehlt;
        fehlt.start(QStringLiteral("/gibt/es/nicht"), {});
        const QString nicht_gestartet = warte_auf_kind(fehlt, 10000);
        QVERIFY2(nicht_gestartet.contains(QStringLiteral("/gibt/es/nicht startet nicht")), qPrintable(nicht_gestartet));
    }

    // The window tests' own X server (tests/ui/app/eigene_x_anzeige.sh): a window manager that
    // does not come up at its first tries (a machine too busy, a server that ended as it started)
    // is tried again after a pause, and the program runs on the display once one has; where none
    // does after the last try, the run fails naming each try's reason. Here openbox is a stand-in
    // that ends at once for its first starts and then runs the real one.
    void eigene_x_anzeige_versucht_es_wieder_data()
    {
        QTest::addColumn<int>("fehlstarts");
        QTest::addColumn<bool>("laeuft");
        QTest::newRow("gleich") << 0 << true;
        QTest::newRow("nach drei Fehlstarts") << 3 << true;
        QTest::newRow("nie") << 4 << false;
    }
    void eigene_x_anzeige_versucht_es_wieder()
    {
        QFETCH(int, fehlstarts);
        QFETCH(bool, laeuft);
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        QVERIFY2(!openbox.isEmpty(), "openbox fehlt (Debian-Paket openbox; \"bash scripts/korvane.sh test\" installiert es)");
        TestOrdner ordner;
        const QString zaehler = ordner.datei(QStringLiteral("starts"));
        ordner.schreibe(QStringLiteral("bin/openbox"),
                        QStringLiteral("#!/bin/sh\n"
                                       "n=$(($(cat '%1' 2>/dev/null || echo 0) + 1)); echo $n >'%1'\n"
                                       "[ $n -gt %2 ] || { echo \"openbox-Fehlstart $n\" >&2; exit 3; }\n"
                                       "exec '%3' \"$@\"\n")
                            .arg(zaehler)
                            .arg(fehlstarts)
                            .arg(openbox)
                            .toUtf8());
        QVERIFY(QFile::setPermissions(ordner.datei(QStringLiteral("bin/openbox")),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QProcess lauf;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        const QString bin = ordner.datei(QStringLiteral("bin"));
        umgebung.insert(QStringLiteral("PATH"), bin + u':' + umgebung.value(QStringLiteral("PATH")));
        // Where the stand-in's failed starts leave tries over, a real start that a machine busy
        // with other X servers fails as well has one more after it.
        if (laeuft)
            umgebung.insert(QStringLiteral("KORVANE_X_VERSUCHE"), QString::number(fehlstarts + 2));
        lauf.setProcessEnvironment(umgebung);
        lauf.setProcessChannelMode(QProcess::MergedChannels);
        // The program: the display's window manager answers there.
        const QString programm = QStringLiteral("xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' && echo \"auf $DISPLAY\"");
        lauf.start(QStringLiteral("bash"), {QStringLiteral(KORVANE_QUELLEN "/tests/ui/app/eigene_x_anzeige.sh"), QStringLiteral("640x480"),
                                            QStringLiteral("sh"), QStringLiteral("-c"), programm});
        QCOMPARE(warte_auf_kind(lauf, 120000), QString());
        const QString ausgabe = QString::fromUtf8(lauf.readAll());
        if (laeuft) {
            QVERIFY2(lauf.exitCode() == 0 && ausgabe.contains(QStringLiteral("auf :")), qPrintable(ausgabe));
            // The stand-in's failed starts, then one real start at the least.
            const int starts = ordner.lies(QStringLiteral("starts")).trimmed().toInt();
            QVERIFY2(starts == fehlstarts + 1 || starts == fehlstarts + 2, qPrintable(QString::number(starts)));
            return;
        }
        QCOMPARE(lauf.exitCode(), 1);
        QVERIFY2(ausgabe.contains(QStringLiteral("Kein X-Server mit Fenstermanager für 640x480 (nach 4 Versuchen)")),
                 qPrintable(ausgabe));
        for (int n = 1; n <= 4; ++n)
            QVERIFY2(ausgabe.contains(QStringLiteral("Versuch %1: openbox auf :").arg(n))
                         && ausgabe.contains(QStringLiteral("openbox-Fehlstart %1").arg(n)),
                     qPrintable(ausgabe));
    }

    void shared_daten_sind_da()
    {
        // The real data lie in the project itself, so a clone alone passes its tests; the
        // variable points the helpers at another folder of the same layout.
        const QByteArray vorher = qgetenv("KORVANE_SHARED");
        qunsetenv("KORVANE_SHARED");
        const QString quellen = QDir(QStringLiteral(KORVANE_QUELLEN)).absolutePath() + QLatin1Char('/');
        for (const QString& ordner : {journal_ordner(), json_ordner(), canonn_ordner()})
            QVERIFY2(ordner.startsWith(quellen), qPrintable(ordner));
        // Every file there and none empty.
        KORVANE_ECHTE_DATEN(journal_ordner(), "Journal.*.log", "LICENSE");
        KORVANE_ECHTE_DATEN(json_ordner(), "*.json", "LICENSE");
        KORVANE_ECHTE_DATEN(canonn_ordner(), "biostats/*.json", "LICENSE");
        qputenv("KORVANE_SHARED", "/woanders/");
        QCOMPARE(journal_ordner(), QStringLiteral("/woanders/journals/"));
        QCOMPARE(json_ordner(), QStringLiteral("/woanders/json/"));
        QCOMPARE(canonn_ordner(), QStringLiteral("/woanders/canonn/"));
        if (vorher.isEmpty())
            qunsetenv("KORVANE_SHARED");
        else
            qputenv("KORVANE_SHARED", vorher);
        QVERIFY2(QDir(journal_ordner()).exists(), qPrintable(journal_ordner()));

        TestOrdner o;
        QVERIFY(o.ok());
        o.schreibe(QStringLiteral("a/b.txt"), "x\r\n");
        QCOMPARE(o.lies(QStringLiteral("a/b.txt")), QByteArray("x\r\n"));
    }
};

QTEST_GUILESS_MAIN(tst_test_umgebung)
#include "tst_test_umgebung.moc"

// The test command itself (scripts/korvane.sh test), run over a folder of stand-in tests instead
// of the project's build (KORVANE_TEST_ERSATZBAU): small shell programs in each of its three
// passes (offscreen, in the player's build, under the X server it starts), one that hangs and
// does not end at SIGTERM, one that never begins behind it, one that leaves a program of its own
// session writing into the tests' temporary folder. Whether the command ends at its limit or at a
// cancel: it names what still ran and what never began, leaves no program, X server or file
// behind, and exits as it should.

#include "support/test_umgebung.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <csignal>

#include <signal.h>

using namespace korvane_test;

namespace {

// One stand-in program: what it does is its first argument, its test's name the second. Each
// notes its process (and those it starts) in the folder $ZEUGEN, and that it began.
constexpr char k_ersatz_programm[] = R"(#!/usr/bin/env bash
rolle=$1 name=$2
echo $$ >"$ZEUGEN/$name.pid"
: >"$ZEUGEN/$name.begonnen"
case $rolle in
fertig)
    exit 0 ;;
fenster)
    # The X server and the window manager the test command started for its x11 pass.
    xprop -root >/dev/null || exit 1
    nummer=${DISPLAY#:}
    tr -dc 0-9 <"/tmp/.X${nummer%%.*}-lock" >"$ZEUGEN/$name.xvfb.pid"
    xprop -root _OPENBOX_PID | tr -dc 0-9 >"$ZEUGEN/$name.openbox.pid"
    exit 0 ;;
stur)
    # Ends neither at SIGTERM nor by itself, as a program that puts its quit off.
    trap '' TERM INT HUP
    while :; do sleep 0.2; done ;;
hinterlaesst)
    # A program in a session of its own, which no signal to the test's process group reaches,
    # writing into the tests' temporary folder until it is ended.
    setsid bash -c 'echo $$ >"$ZEUGEN/$0.kind.pid"; while :; do date >>"$TMPDIR/spur.txt"; sleep 0.2; done' "$name" \
        </dev/null >/dev/null 2>&1 &
    for _ in $(seq 100); do [ -s "$ZEUGEN/$name.kind.pid" ] && [ -s "$TMPDIR/spur.txt" ] && break; sleep 0.05; done
    exit 0 ;;
esac
exit 2
)";

struct ersatz_test {
    QString name;
    QString rolle;
    QString label;
    int grenze_s;
    QString haengt_an; // DEPENDS
};

QStringList alle_laeufe() { return {QStringLiteral("offscreen"), QStringLiteral("x11"), QStringLiteral("Spielerbau")}; }

// Whether the process `pid` still runs (a zombie no longer does).
bool laeuft_noch(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray zeile = stat.readAll();
    const qsizetype klammer = zeile.lastIndexOf(')');
    return klammer < 0 || zeile.mid(klammer + 2, 1) != "Z";
}

}

class tst_testbefehl : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        init_test_umgebung();
        // What the test command needs for its x11 pass, and ctest for all.
        for (const auto& [programm, paket] : {std::pair{"ctest", "cmake"}, std::pair{"Xvfb", "xvfb"},
                                              std::pair{"openbox", "openbox"}, std::pair{"xprop", "x11-utils"},
                                              std::pair{"setsid", "util-linux"}, std::pair{"timeout", "coreutils"}})
            QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(programm)).isEmpty(),
                     qPrintable(QStringLiteral("%1 fehlt: der Test des Testbefehls braucht das Debian-Paket %2")
                                    .arg(QLatin1String(programm), QLatin1String(paket))));
    }

    // The command at its limit, at a cancel in each of its passes, and at its end.
    void endet_ohne_reste_data()
    {
        QTest::addColumn<QString>("haengt_in"); // the pass whose program hangs, or none
        QTest::addColumn<int>("signal");        // sent once that program has begun; 0: none
        QTest::addColumn<int>("grenze");        // KORVANE_TEST_SEKUNDEN
        QTest::addColumn<int>("exit_code");
        QTest::addColumn<QStringList>("enthalten");
        QTest::addColumn<QStringList>("begonnen"); // programs that must have begun
        QTest::addColumn<QStringList>("laeufe");   // the passes that have programs
        // The program that did not end at SIGTERM, named by its command line.
        const QStringList alle = alle_laeufe();
        const QString sigkill = QStringLiteral("mit SIGKILL beendet: <bash> <ersatz>/ersatz.sh stur %1_stur\n");
        // A limit shorter than the passes take: it is shared between them, so the passes after the
        // one that hangs still run, and the hanging one is named with what it never began.
        QTest::newRow("Zeitgrenze") << "offscreen" << 0 << 40 << 1
                                    << QStringList{"Zeitgrenze des Testbefehls erreicht (40 s, KORVANE_TEST_SEKUNDEN): die Tests (offscreen) nicht zu Ende",
                                                   "Tests (offscreen): 2 von 4 zu Ende", "beim Ende noch laufend: offscreen_stur",
                                                   "nicht mehr begonnen: offscreen_nie", sigkill.arg("offscreen")}
                                    << QStringList{"offscreen_stur", "x11_fertig", "Spielerbau_fertig"} << alle;
        // No time at all: every program of every pass is named, not from the logs an earlier run
        // left (which say they all passed).
        QTest::newRow("keine Zeit") << "" << 0 << 0 << 1
                                    << QStringList{"die Tests (offscreen) nicht zu Ende",
                                                   "nicht mehr begonnen: offscreen_fertig offscreen_hinterlaesst",
                                                   "die Tests (x11) nicht zu Ende", "nicht mehr begonnen: x11_fertig",
                                                   "die Tests (Spielerbau) nicht zu Ende", "nicht mehr begonnen: Spielerbau_fertig"}
                                    << QStringList{} << alle;
        QTest::newRow("SIGTERM offscreen") << "offscreen" << int(SIGTERM) << 600 << 143
                                           << QStringList{"Der Testbefehl wird mit Signal 15 beendet", "beim Ende noch laufend: offscreen_stur",
                                                          "nicht mehr begonnen: offscreen_nie", "nicht begonnen (x11): x11_fertig",
                                                          "nicht begonnen (Spielerbau): Spielerbau_fertig", sigkill.arg("offscreen")}
                                           << QStringList{"offscreen_stur"} << alle;
        QTest::newRow("SIGINT x11") << "x11" << int(SIGINT) << 600 << 130
                                    << QStringList{"Der Testbefehl wird mit Signal 2 beendet", "Tests (x11): 1 von 3 zu Ende",
                                                   "beim Ende noch laufend: x11_stur", "nicht mehr begonnen: x11_nie", sigkill.arg("x11")}
                                    << QStringList{"Spielerbau_fertig", "x11_fertig", "x11_stur"} << alle;
        QTest::newRow("SIGHUP Spielerbau") << "Spielerbau" << int(SIGHUP) << 600 << 129
                                           << QStringList{"Der Testbefehl wird mit Signal 1 beendet", "beim Ende noch laufend: Spielerbau_stur",
                                                          "nicht mehr begonnen: Spielerbau_nie", "nicht begonnen (x11): x11_fertig",
                                                          sigkill.arg("Spielerbau")}
                                           << QStringList{"offscreen_hinterlaesst", "Spielerbau_stur"} << alle;
        QTest::newRow("alles besteht") << "" << 0 << 600 << 0
                                       << QStringList{"100% tests passed, 0 tests failed out of 2", "100% tests passed, 0 tests failed out of 1",
                                                      "Testbefehl nach"}
                                       << QStringList{"offscreen_hinterlaesst", "x11_fertig", "Spielerbau_fertig"} << alle;
        // A pass without programs is left out, and so is its X server.
        QTest::newRow("nur offscreen") << "offscreen" << int(SIGTERM) << 600 << 143
                                       << QStringList{"Der Testbefehl wird mit Signal 15 beendet", "beim Ende noch laufend: offscreen_stur"}
                                       << QStringList{"offscreen_stur"} << QStringList{"offscreen"};
    }
    void endet_ohne_reste()
    {
        QFETCH(QString, haengt_in);
        QFETCH(int, signal);
        QFETCH(int, grenze);
        QFETCH(int, exit_code);
        QFETCH(QStringList, enthalten);
        QFETCH(QStringList, begonnen);
        QFETCH(QStringList, laeufe);

        TestOrdner o;
        QVERIFY(o.ok());
        const QString ersatz = o.pfad() + QStringLiteral("ersatz");
        const QString zeugen = o.pfad() + QStringLiteral("zeugen");
        QVERIFY(QDir().mkpath(ersatz + QStringLiteral("/tmp")) && QDir().mkpath(zeugen));
        o.schreibe(QStringLiteral("ersatz/ersatz.sh"), k_ersatz_programm);

        // Each pass's programs: one that passes, and where it hangs one that does not end and one
        // behind it. The offscreen pass's second leaves a program of its own running.
        QList<ersatz_test> tests;
        for (const auto& [lauf, label] : {std::pair{QStringLiteral("offscreen"), QString()},
                                          std::pair{QStringLiteral("x11"), QStringLiteral("x11")},
                                          std::pair{QStringLiteral("Spielerbau"), QStringLiteral("spielerbau")}}) {
            if (!laeufe.contains(lauf))
                continue;
            // Each pass needs a share of a short limit (the player's build's runs eight at once).
            tests.append({lauf + QStringLiteral("_fertig"), label == QLatin1String("x11") ? QStringLiteral("fenster") : QStringLiteral("fertig"),
                          label, label == QLatin1String("spielerbau") ? 600 : 60, {}});
            if (lauf == QLatin1String("offscreen"))
                tests.append({lauf + QStringLiteral("_hinterlaesst"), QStringLiteral("hinterlaesst"), label, 60, {}});
            if (lauf == haengt_in) {
                tests.append({lauf + QStringLiteral("_stur"), QStringLiteral("stur"), label, 200, lauf + QStringLiteral("_fertig")});
                tests.append({lauf + QStringLiteral("_nie"), QStringLiteral("fertig"), label, 60, lauf + QStringLiteral("_stur")});
            }
        }
        // One the long run alone runs.
        tests.append({QStringLiteral("lang"), QStringLiteral("stur"), QStringLiteral("langer_lauf"), 60, {}});
        QByteArray liste;
        for (const ersatz_test& t : tests) {
            liste += QStringLiteral("add_test(%1 \"bash\" \"%2/ersatz.sh\" \"%3\" \"%1\")\n").arg(t.name, ersatz, t.rolle).toUtf8();
            liste += QStringLiteral("set_tests_properties(%1 PROPERTIES ENVIRONMENT \"TMPDIR=%2/tmp;ZEUGEN=%3\" TIMEOUT %4%5%6)\n")
                         .arg(t.name, ersatz, zeugen)
                         .arg(t.grenze_s)
                         .arg(t.label.isEmpty() ? QString() : QStringLiteral(" LABELS %1").arg(t.label),
                              t.haengt_an.isEmpty() ? QString() : QStringLiteral(" DEPENDS %1").arg(t.haengt_an))
                         .toUtf8();
        }
        o.schreibe(QStringLiteral("ersatz/CTestTestfile.cmake"), liste);
        // An earlier run's logs, which say every program passed.
        for (const QString& lauf : laeufe) {
            QByteArray alt;
            int nr = 0;
            for (const ersatz_test& t : tests) {
                ++nr;
                alt += QStringLiteral("    Start %1: %2\n%1/%3 Test #%1: %2 .....   Passed    0.01 sec\n")
                           .arg(nr)
                           .arg(t.name)
                           .arg(tests.size())
                           .toUtf8();
            }
            o.schreibe(QStringLiteral("ersatz/Testing/Temporary/testbefehl_%1.log").arg(lauf), alt);
        }

        // The programs noted in `zeugen` are ended however this test ends.
        const auto reste = [&zeugen] {
            QStringList laufend;
            for (const QFileInfo& d : QDir(zeugen).entryInfoList({QStringLiteral("*.pid")}, QDir::Files)) {
                QFile f(d.filePath());
                const qint64 pid = f.open(QIODevice::ReadOnly) ? f.readAll().trimmed().toLongLong() : 0;
                if (pid > 1 && laeuft_noch(pid))
                    laufend << QStringLiteral("%1 (%2)").arg(d.completeBaseName()).arg(pid);
            }
            return laufend;
        };
        const auto aufraeumen = qScopeGuard([&zeugen] {
            for (const QFileInfo& d : QDir(zeugen).entryInfoList({QStringLiteral("*.pid")}, QDir::Files)) {
                QFile f(d.filePath());
                const qint64 pid = f.open(QIODevice::ReadOnly) ? f.readAll().trimmed().toLongLong() : 0;
                if (pid > 1 && laeuft_noch(pid))
                    ::kill(pid_t(pid), SIGKILL);
            }
        });

        // ctest starts a program by its whole path.
        const QString bash = QStandardPaths::findExecutable(QStringLiteral("bash"));
        QProcess befehl;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("KORVANE_TEST_ERSATZBAU"), ersatz);
        umgebung.insert(QStringLiteral("KORVANE_TEST_SEKUNDEN"), QString::number(grenze));
        // Two programs at once, whatever the machine: the passes' shares of a short limit follow.
        umgebung.insert(QStringLiteral("OMP_NUM_THREADS"), QStringLiteral("2"));
        befehl.setProcessEnvironment(umgebung);
        befehl.setProcessChannelMode(QProcess::MergedChannels);
        QString ausgabe;
        connect(&befehl, &QProcess::readyRead, &befehl, [&] { ausgabe += QString::fromUtf8(befehl.readAll()); });
        QElapsedTimer uhr;
        uhr.start();
        befehl.start(QStringLiteral("bash"), {QStringLiteral(KORVANE_QUELLEN "/scripts/korvane.sh"), QStringLiteral("test")});
        QVERIFY2(befehl.waitForStarted(10000), qPrintable(befehl.errorString()));
        qint64 bis_zum_signal = 0;
        if (signal != 0) {
            const QString stur = zeugen + u'/' + haengt_in + QStringLiteral("_stur.begonnen");
            KORVANE_VERIFY_GANZ(QTest::qWaitFor([&] { return QFileInfo::exists(stur) || befehl.state() == QProcess::NotRunning; }, 60000)
                                    && befehl.state() == QProcess::Running,
                                QStringLiteral("%1 beginnt nicht:\n").arg(haengt_in + QStringLiteral("_stur")) + ausgabe);
            // A moment for ctest to tell that it began it.
            QTest::qWait(500);
            bis_zum_signal = uhr.elapsed();
            QCOMPARE(::kill(pid_t(befehl.processId()), signal), 0);
        }
        // Within its limit or a cancel's end, and the few seconds given to what does not end.
        const int frist_ms = (signal != 0 ? 60 : grenze + 60) * 1000;
        KORVANE_VERIFY_GANZ(QTest::qWaitFor([&] { return befehl.state() == QProcess::NotRunning; }, frist_ms),
                            QStringLiteral("Der Testbefehl endet nicht in %1 s:\n").arg(frist_ms / 1000) + ausgabe);
        ausgabe += QString::fromUtf8(befehl.readAll());
        const double sekunden = double(uhr.elapsed() - bis_zum_signal) / 1000.0;
        QVERIFY2(sekunden < (signal != 0 ? 30 : grenze + 30), qPrintable(QStringLiteral("%1 s:\n").arg(sekunden) + ausgabe));

        QCOMPARE(befehl.exitStatus(), QProcess::NormalExit);
        KORVANE_VERIFY_GANZ(befehl.exitCode() == exit_code, QStringLiteral("Exit-Code %1:\n").arg(befehl.exitCode()) + ausgabe);
        for (const QString& e : enthalten) {
            const QString text = QString(e).replace(QStringLiteral("<ersatz>"), ersatz).replace(QStringLiteral("<bash>"), bash);
            KORVANE_VERIFY_GANZ(ausgabe.contains(text), text + QStringLiteral(" fehlt in:\n") + ausgabe);
        }
        for (const QString& b : begonnen)
            KORVANE_VERIFY_GANZ(QFileInfo::exists(zeugen + u'/' + b + QStringLiteral(".begonnen")),
                                b + QStringLiteral(" hat nicht begonnen:\n") + ausgabe);
        // A pass without programs says nothing.
        for (const QString& lauf : alle_laeufe())
            if (!laeufe.contains(lauf))
                KORVANE_VERIFY_GANZ(!ausgabe.contains(QStringLiteral("(%1)").arg(lauf)), lauf + QStringLiteral(" genannt:\n") + ausgabe);
        // The long run's program never runs here.
        QVERIFY(!QFileInfo::exists(zeugen + QStringLiteral("/lang.begonnen")));
        // Nothing left: no program, no X server or window manager, no file in the tests' folder.
        QTest::qWait(200);
        const QStringList laufend = reste();
        KORVANE_VERIFY_GANZ(laufend.isEmpty(), QStringLiteral("Noch laufend: ") + laufend.join(QStringLiteral(", ")) + u'\n' + ausgabe);
        QVERIFY2(QFileInfo(ersatz + QStringLiteral("/tmp")).isDir(), "Der Ordner tmp fehlt nach dem Lauf");
        const QStringList dateien = QDir(ersatz + QStringLiteral("/tmp")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
        KORVANE_VERIFY_GANZ(dateien.isEmpty(), QStringLiteral("In tmp liegt noch: ") + dateien.join(u' ') + u'\n' + ausgabe);
    }
};

QTEST_GUILESS_MAIN(tst_testbefehl)

#include "tst_testbefehl.moc"

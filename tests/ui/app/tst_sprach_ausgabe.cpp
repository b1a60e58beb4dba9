// Speech never holds the program. With a speech server of the test's own (a Unix socket named in
// SPEECHD_ADDRESS) that accepts and never answers, or that takes a text and never ends it, a live
// announcement and the quit leave the window answering; the text goes to the error line, and the
// quit ends soon with the data saved. A server that speaks gets the texts in order. Speech comes
// back with a service that was restarted, broke off a text or left one connection hanging, with
// no threads or connections gathering where it hangs on every one. The German voice among the
// engine's locales. (The settings' test of the speech output: see tst_sprach_test_einstellungen.)

#include "core/aenderungs_meldungen.h"
#include "core/datei_ein_und_ausgabe_zustand.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/event_auswertung.h"
#include "journal/programm_ablauf.h"
#include "core/protokoll.h"
#include "programm/einstellungs_eingaben.h"
#include "programm/anbindungen.h"
#include "programm/module_zuruecksetzen.h"
#include "support/test_umgebung.h"
#include "support/ui/fenster_warten.h"
#include "support/ui/bei_dialog.h"
#include "support/ui/sprach_server.h"
#include "ui/app/korvane_app.h"
#include "ui/app/qt_plattform_dienste.h"
#include "ui/app/sprach_arbeiter.h"
#include "ui/app/sprach_ausgabe.h"
#include "ui/app/sitzungs_ende.h"
#include "ui/einstellungen/einstellungs_fenster.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLabel>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMessageBox>
#include <QMutex>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <optional>

using namespace korvane_test;
namespace dea = Datei_ein_und_ausgabe;
namespace ein = Einstellungen;
namespace ea = Event_auswertung;
namespace gf = Grund_funktionen;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

void haengende_server_zeilen()
{
    QTest::addColumn<int>("art");
    QTest::newRow("nimmt an, antwortet nie") << int(sprach_server::art::stumm);
    QTest::newRow("nimmt den Text, endet nie") << int(sprach_server::art::endlos);
}

// What became of `text`, asked for through `plattform` and waited for: none where it was refused
// at once or no answer came in time.
std::optional<plattform_dienste::sprach_bericht> sprich_und_warte(qt_plattform_dienste& plattform, const QString& text)
{
    std::optional<plattform_dienste::sprach_bericht> bericht;
    if (plattform.sprich_und_melde(text, [&bericht](const plattform_dienste::sprach_bericht& b) { bericht = b; })) {
        // None in time: the caller finds none.
        static_cast<void>(QTest::qWaitFor([&bericht] { return bericht.has_value(); }, k_warte_ms));
    }
    return bericht;
}

// Waits until the pause after the failure that `seit_dem_fehler` was started at is over.
void warte_die_pause_ab(const QElapsedTimer& seit_dem_fehler)
{
    QTest::qWait(int(std::max<qint64>(0, sprach_ausgabe::k_pause_nach_fehler.count() + 200 - seit_dem_fehler.elapsed())));
}

// `lauf` set to run this test program as the program (`ende_als_programm`), with the speech
// server and the data files of the folder `o`.
void als_programm_vorbereiten(QProcess& lauf, const TestOrdner& o)
{
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("SPEECHD_ADDRESS"), QStringLiteral("unix_socket:") + o.datei(QStringLiteral("speechd.sock")));
    umgebung.insert(QStringLiteral("KORVANE_TEST_SPRACH_ENDE"), o.pfad());
    lauf.setProcessEnvironment(umgebung);
    lauf.setProcessChannelMode(QProcess::MergedChannels);
}

// The program's quit, in a process of its own with the platform services of the program: the
// text handed over is still with the server when the folder's file "beenden" appears.
int ende_als_programm(int argc, char* argv[])
{
    Korvane app(argc, argv);
    init_test_umgebung();
    const QString ordner = qEnvironmentVariable("KORVANE_TEST_SPRACH_ENDE");
    QWidget fenster;
    std::optional<qt_plattform_dienste> plattform;
    plattform.emplace();
    setze_dienste(&*plattform);
    dea::daten_pfad = ordner + QStringLiteral("VYK_Daten.txt");
    dea::sternen_systeme_pfad = ordner + QStringLiteral("VYK_Sternensysteme.txt");
    zvf::flag_alle_daten_speichern = true;
    // What the error line tells, for the test that started this process.
    QObject::connect(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile, [](const QString& text) {
        std::printf("fehlerzeile=%s\n", text.toUtf8().constData());
        std::fflush(stdout);
    });
    fenster.show();
    plattform->sprich(QStringLiteral("FC-Sprung wurde eingeleitet"));
    QTimer warte;
    QObject::connect(&warte, &QTimer::timeout, [&ordner] {
        if (QFile::exists(ordner + QStringLiteral("beenden")))
            gf::beende_programm();
    });
    warte.start(20);
    const int rc = app.exec();
    warte.stop();
    setze_dienste(nullptr);
    // The window answers again once it is off the screen or the services are gone.
    QElapsedTimer uhr;
    qint64 fenster_antwort_ms = -1;
    struct beim_verbergen : QObject {
        QElapsedTimer* uhr = nullptr;
        qint64* ms = nullptr;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Hide && *ms < 0)
                *ms = uhr->elapsed();
            return false;
        }
    } filter;
    filter.uhr = &uhr;
    filter.ms = &fenster_antwort_ms;
    fenster.installEventFilter(&filter);
    uhr.start();
    plattform.reset();
    if (fenster_antwort_ms < 0)
        fenster_antwort_ms = uhr.elapsed();
    fenster.removeEventFilter(&filter);
    std::printf("fenster_antwort_ms=%lld\n", static_cast<long long>(fenster_antwort_ms));
    std::fflush(stdout);
    return rc;
}

}

class tst_sprach_ausgabe : public QObject {
    Q_OBJECT

private slots:
    // The test library ends the process on SIGPIPE with a handler of its own, put in place once
    // the application object had it ignored: as in the program, a service that closes its end
    // makes the client's write fail, and ends nothing.
    void initTestCase() { schreibfehler_statt_sigpipe(); }

    void init()
    {
        gf::alle_module_zuruecksetzen();
        gf::alle_anbindungen_einrichten();
        Textdaten::definiere_texte();
    }

    void deutsche_stimme_data()
    {
        QTest::addColumn<QStringList>("angeboten");
        QTest::addColumn<QString>("aktuell");
        QTest::addColumn<QString>("gewaehlt");
        QTest::newRow("de_DE angeboten") << QStringList{"en_US", "de_AT", "de_DE"} << "en_US" << "de_DE";
        QTest::newRow("nur de_AT") << QStringList{"en_GB", "de_AT", "fr_FR"} << "C" << "de_AT";
        QTest::newRow("kein Deutsch") << QStringList{"en_US", "fr_FR"} << "en_US" << QString();
        QTest::newRow("schon Deutsch") << QStringList{"de_DE", "de_CH"} << "de_CH" << QString();
    }
    void deutsche_stimme()
    {
        QFETCH(QStringList, angeboten);
        QFETCH(QString, aktuell);
        QFETCH(QString, gewaehlt);
        QList<QLocale> sprachen;
        for (const QString& s : std::as_const(angeboten))
            sprachen << QLocale(s);
        const auto stimme = sprach_arbeiter::deutsche_stimme(sprachen, QLocale(aktuell));
        QCOMPARE(stimme.has_value(), !gewaehlt.isEmpty());
        if (stimme)
            QCOMPARE(stimme->name(), gewaehlt);
    }

    // A live announcement to a server that holds it: the window answers throughout, and once the
    // text's time has passed the error line says it was not spoken. So does a second text asked
    // for right after, at once and without waiting behind the first.
    void ansage_live_data() { haengende_server_zeilen(); }
    void ansage_live()
    {
        NUR_IM_EIGENEN_PROZESS();
        QFETCH(int, art);
        sprach_umgebung u{sprach_server::art(art)};
        const sprach_server& server = u.server;
        QVERIFY(server.lauscht());
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        TestUhr uhr(QStringLiteral("2025-03-14 18:22:25"));
        zvf::w_flag_ton_auswahl = 2;

        antwort_messung messung;
        ea::event_auswertung(QStringLiteral("{ timestamp:2025-03-14T18:22:20Z, event:ReceiveText, From:Kira, "
                                            "Message:Hallo da, Channel:player }"));
        QVERIFY(fehlerzeile.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(server.verbindungen() > 0, k_warte_ms);
        if (sprach_server::art(art) == sprach_server::art::endlos)
            QTRY_VERIFY2_WITH_TIMEOUT(server.texte() == QStringList{QStringLiteral("Nachricht von Kira")},
                                      qPrintable(server.befehle().join(u'|')), k_warte_ms);
        QTRY_COMPARE_WITH_TIMEOUT(texte(fehlerzeile), QStringList{nicht_gesprochen(QStringLiteral("Nachricht von Kira"))},
                                  k_warte_ms);
        QVERIFY2(messung.groesste_luecke() < k_antwort_ms, qPrintable(QString::number(messung.groesste_luecke())));

        ea::event_auswertung(QStringLiteral("{ timestamp:2025-03-14T18:22:24Z, event:ReceiveText, From:Jon, "
                                            "Message:Hallo, Channel:player }"));
        QCOMPARE(texte(fehlerzeile).constLast(), nicht_gesprochen(QStringLiteral("Nachricht von Jon")));
        QVERIFY2(messung.groesste_luecke() < k_antwort_ms, qPrintable(QString::number(messung.groesste_luecke())));
    }

    // The quit with a text still at the server, in a process of its own: its window is off the
    // screen or answering again within a moment, the process ends within 5 seconds, and the data
    // file is written.
    void beenden_data() { haengende_server_zeilen(); }
    void beenden()
    {
        QFETCH(int, art);
        TestOrdner o;
        sprach_server server(sprach_server::art(art), o.datei(QStringLiteral("speechd.sock")));
        QVERIFY(server.lauscht());
        QProcess lauf;
        als_programm_vorbereiten(lauf, o);
        lauf.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(lauf.waitForStarted(k_warte_ms));
        // The server has the text, or holds the connection that would take it.
        if (sprach_server::art(art) == sprach_server::art::endlos)
            QTRY_COMPARE_WITH_TIMEOUT(server.texte().size(), 1, k_warte_ms);
        else
            QTRY_VERIFY_WITH_TIMEOUT(server.verbindungen() > 0, k_warte_ms);
        QElapsedTimer uhr;
        uhr.start();
        o.schreibe(QStringLiteral("beenden"), {});
        QVERIFY(QTest::qWaitFor([&lauf] { return lauf.state() == QProcess::NotRunning; }, k_warte_ms));
        const qint64 dauer = uhr.elapsed();
        const QString ausgabe = QString::fromUtf8(lauf.readAll());
        KORVANE_VERIFY_GANZ(lauf.exitStatus() == QProcess::NormalExit && lauf.exitCode() == 0, ende_bericht(lauf, ausgabe));
        QVERIFY2(dauer < 5000, qPrintable(QString::number(dauer)));
        QVERIFY(QFileInfo(o.datei(QStringLiteral("VYK_Daten.txt"))).size() > 0);
        const qsizetype stelle = ausgabe.indexOf(QStringLiteral("fenster_antwort_ms="));
        QVERIFY2(stelle >= 0, qPrintable(ausgabe));
        const qint64 fenster_ms = QStringView(ausgabe).mid(stelle + 19).split(u'\n').constFirst().trimmed().toLongLong();
        QVERIFY2(fenster_ms >= 0 && fenster_ms < k_antwort_ms, qPrintable(ausgabe));
    }

    // A speech service that closes its connection while the client talks to it (one that ends,
    // or is ended by "killall speech-dispatcher") ends nothing, in a process of its own with the
    // program's application object: the text goes to the error line, the program goes on, and
    // its quit saves the data.
    void server_schliesst_die_verbindung_data()
    {
        QTest::addColumn<int>("art");
        QTest::newRow("nach der ersten Antwort") << int(sprach_server::art::schliesst_nach_erster_antwort);
        QTest::newRow("nach SPEAK") << int(sprach_server::art::schliesst_nach_speak);
    }
    void server_schliesst_die_verbindung()
    {
        QFETCH(int, art);
        TestOrdner o;
        sprach_server server(sprach_server::art(art), o.datei(QStringLiteral("speechd.sock")));
        QVERIFY(server.lauscht());
        QProcess lauf;
        als_programm_vorbereiten(lauf, o);
        QString ausgabe;
        connect(&lauf, &QProcess::readyRead, &lauf, [&] { ausgabe += QString::fromUtf8(lauf.readAll()); });
        const auto ende = qScopeGuard([&lauf] {
            if (lauf.state() != QProcess::NotRunning) {
                lauf.kill();
                lauf.waitForFinished(k_warte_ms);
            }
        });
        lauf.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(lauf.waitForStarted(k_warte_ms));
        const QString gesagt = QStringLiteral("fehlerzeile=") + nicht_gesprochen(QStringLiteral("FC-Sprung wurde eingeleitet"));
        QVERIFY2(QTest::qWaitFor([&] { return ausgabe.contains(gesagt) || lauf.state() == QProcess::NotRunning; }, k_warte_ms),
                 qPrintable(QStringLiteral("Die Fehlerzeile nennt den Text nicht: ") + server.befehle().join(u'|')));
        // The service closed on the client, and the client wrote to it after.
        KORVANE_VERIFY_GANZ(lauf.state() == QProcess::Running, ende_bericht(lauf, ausgabe));
        QVERIFY(server.verbindungen() > 0);
        if (sprach_server::art(art) == sprach_server::art::schliesst_nach_speak)
            QVERIFY2(server.befehle().contains(QStringLiteral("SPEAK"), Qt::CaseInsensitive), qPrintable(server.befehle().join(u'|')));
        // A moment more for what the client does on the closed socket after it failed.
        QTest::qWait(500);
        KORVANE_VERIFY_GANZ(lauf.state() == QProcess::Running, ende_bericht(lauf, ausgabe));
        o.schreibe(QStringLiteral("beenden"), {});
        QVERIFY(QTest::qWaitFor([&lauf] { return lauf.state() == QProcess::NotRunning; }, k_warte_ms));
        ausgabe += QString::fromUtf8(lauf.readAll());
        KORVANE_VERIFY_GANZ(lauf.exitStatus() == QProcess::NormalExit && lauf.exitCode() == 0, ende_bericht(lauf, ausgabe));
        QVERIFY(QFileInfo(o.datei(QStringLiteral("VYK_Daten.txt"))).size() > 0);
    }

    // After a text the engine did not end, the next ones are not kept waiting: asked for at once
    // they are refused (the error line tells), and still five seconds after the failure; ten
    // seconds after it the engine is tried again and the server gets the text.
    void neuer_versuch_nach_der_pause()
    {
        NUR_IM_EIGENEN_PROZESS();
        sprach_umgebung u{sprach_server::art::endlos};
        QVERIFY(u.server.lauscht());
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        QVERIFY(u.plattform.sprich(QStringLiteral("eins")));
        QTRY_COMPARE_WITH_TIMEOUT(texte(fehlerzeile), QStringList{nicht_gesprochen(QStringLiteral("eins"))}, k_warte_ms);
        QElapsedTimer seit_dem_fehler;
        seit_dem_fehler.start();
        QVERIFY(!u.plattform.sprich(QStringLiteral("zwei")));
        QTest::qWait(5000);
        QVERIFY2(!u.plattform.sprich(QStringLiteral("zwei")), "die Pause nach einem Fehler ist kürzer als 10 s");
        QTest::qWait(int(10500 - seit_dem_fehler.elapsed()));
        QVERIFY2(u.plattform.sprich(QStringLiteral("drei")), "die Pause nach einem Fehler ist länger als 10 s");
        QTRY_COMPARE_WITH_TIMEOUT(u.server.texte(), (QStringList{QStringLiteral("eins"), QStringLiteral("drei")}), k_warte_ms);
    }

    // Speech comes back with its service. A service that breaks off a text (it ended while it
    // spoke) and serves again: the text goes to the error line, and the first text asked for
    // once the pause after the failure is over reaches the service on a new connection and is
    // spoken, with nothing more on the error line.
    void spricht_wieder_nach_abbruch_des_dienstes()
    {
        NUR_IM_EIGENEN_PROZESS();
        sprach_umgebung u{sprach_server::art::bricht_ab_dann_spricht};
        QVERIFY(u.server.lauscht());
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        std::optional<plattform_dienste::sprach_bericht> erster;
        QVERIFY(u.plattform.sprich_und_melde(QStringLiteral("FC-Sprung wurde eingeleitet"),
                                              [&erster](const plattform_dienste::sprach_bericht& b) { erster = b; }));
        QTRY_VERIFY_WITH_TIMEOUT(erster.has_value(), k_warte_ms);
        QElapsedTimer seit_dem_fehler;
        seit_dem_fehler.start();
        QVERIFY(!erster->gesprochen);
        QCOMPARE(erster->grund, sprach_ausgabe::ursachen_text(sprach_ausgabe::ursache::spricht_nicht));
        // What helps: the program connects anew by itself; a new login is not needed.
        QVERIFY2(erster->grund.contains(QStringLiteral("Korvane verbindet neu")) && !erster->grund.contains(QStringLiteral("anmelden")),
                 qPrintable(erster->grund));
        QCOMPARE(texte(fehlerzeile), QStringList{nicht_gesprochen(QStringLiteral("FC-Sprung wurde eingeleitet"))});
        QCOMPARE(u.server.verbindungen(), 1);

        QTest::qWait(int(std::max<qint64>(0, sprach_ausgabe::k_pause_nach_fehler.count() + 200 - seit_dem_fehler.elapsed())));
        std::optional<plattform_dienste::sprach_bericht> zweiter;
        QVERIFY(u.plattform.sprich_und_melde(QStringLiteral("System ist unentdeckt"),
                                              [&zweiter](const plattform_dienste::sprach_bericht& b) { zweiter = b; }));
        QTRY_VERIFY2_WITH_TIMEOUT(zweiter.has_value(), qPrintable(u.server.befehle().join(u'|')), k_warte_ms);
        QVERIFY2(zweiter->gesprochen, qPrintable(zweiter->grund + u'|' + u.server.befehle().join(u'|')));
        QCOMPARE(u.server.verbindungen(), 2);
        QCOMPARE(u.server.texte(), (QStringList{QStringLiteral("FC-Sprung wurde eingeleitet"), QStringLiteral("System ist unentdeckt")}));
        QCOMPARE(fehlerzeile.size(), 1);
    }

    // The service restarted while nothing was said (an update, the desktop): the engine's
    // connection is closed and the next text fails on it before anything is spoken. It is tried
    // once more at once on a new connection: a service that serves again speaks it, with nothing
    // on the error line and no pause after; only a failure on the new connection counts, with
    // what the new connection showed as its cause: a service that hangs does not answer, one
    // that takes the text and never ends it does not speak to the end, none that runs is none.
    void nach_neustart_des_dienstes_im_leerlauf_data()
    {
        using ursache = sprach_ausgabe::ursache;
        QTest::addColumn<int>("danach");
        QTest::addColumn<bool>("gesprochen");
        QTest::addColumn<int>("grund");
        QTest::newRow("dient wieder") << int(sprach_server::art::spricht) << true << -1;
        QTest::newRow("hängt") << int(sprach_server::art::stumm) << false << int(ursache::keine_antwort);
        QTest::newRow("nimmt den Text, endet nie") << int(sprach_server::art::endlos) << false << int(ursache::spricht_nicht);
        QTest::newRow("läuft nicht mehr") << int(sprach_server::art::weist_ab) << false << int(ursache::kein_dienst);
    }
    void nach_neustart_des_dienstes_im_leerlauf()
    {
        NUR_IM_EIGENEN_PROZESS();
        QFETCH(int, danach);
        QFETCH(bool, gesprochen);
        QFETCH(int, grund);
        sprach_umgebung u{sprach_server::art::spricht};
        QVERIFY(u.server.lauscht());
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        std::optional<plattform_dienste::sprach_bericht> erster;
        QVERIFY(u.plattform.sprich_und_melde(QStringLiteral("System ist unentdeckt"),
                                              [&erster](const plattform_dienste::sprach_bericht& b) { erster = b; }));
        QTRY_VERIFY_WITH_TIMEOUT(erster.has_value(), k_warte_ms);
        QVERIFY2(erster->gesprochen, qPrintable(erster->grund));
        QCOMPARE(u.server.verbindungen(), 1);

        u.server.neu_starten(sprach_server::art(danach));
        // The engine's client has seen its connection closed.
        QTest::qWait(300);
        antwort_messung messung;
        std::optional<plattform_dienste::sprach_bericht> zweiter;
        QVERIFY(u.plattform.sprich_und_melde(QStringLiteral("Nachricht von Kira"),
                                              [&zweiter](const plattform_dienste::sprach_bericht& b) { zweiter = b; }));
        QTRY_VERIFY2_WITH_TIMEOUT(zweiter.has_value(), qPrintable(u.server.befehle().join(u'|')), k_warte_ms);
        QVERIFY2(messung.groesste_luecke() < k_antwort_ms, qPrintable(QString::number(messung.groesste_luecke())));
        QCOMPARE(zweiter->gesprochen, gesprochen);
        // The new connection, one only.
        QCOMPARE(u.server.verbindungen(), 2);
        if (gesprochen) {
            QCOMPARE(u.server.texte(), (QStringList{QStringLiteral("System ist unentdeckt"), QStringLiteral("Nachricht von Kira")}));
            QVERIFY2(fehlerzeile.isEmpty(), qPrintable(korvane_test::texte(fehlerzeile).join(u'|')));
            // No pause followed: the next text is taken and spoken on the same connection.
            std::optional<plattform_dienste::sprach_bericht> dritter;
            QVERIFY(u.plattform.sprich_und_melde(QStringLiteral("Hallo da"),
                                                  [&dritter](const plattform_dienste::sprach_bericht& b) { dritter = b; }));
            QTRY_VERIFY_WITH_TIMEOUT(dritter.has_value(), k_warte_ms);
            QVERIFY(dritter->gesprochen);
            QCOMPARE(u.server.verbindungen(), 2);
            return;
        }
        QCOMPARE(zweiter->grund, sprach_ausgabe::ursachen_text(sprach_ausgabe::ursache(grund)));
        QCOMPARE(korvane_test::texte(fehlerzeile), QStringList{nicht_gesprochen(QStringLiteral("Nachricht von Kira"))});
        // Now the pause after a failure holds.
        QVERIFY(!u.plattform.sprich(QStringLiteral("Hallo da")));
    }

    // A service that left one connection hanging and serves new ones: the text on the hung
    // connection goes to the error line once its time is over, told as not answered, also where
    // the text before it found no service at all, and the program closes that connection; the
    // first text after the pause is spoken on a new one, and the next on that one, with nothing
    // of the hung one left.
    void spricht_nach_einer_haengenden_verbindung_data()
    {
        QTest::addColumn<bool>("abgewiesen_davor");
        QTest::newRow("hängt beim ersten Text") << false;
        QTest::newRow("hängt nach einer Abweisung") << true;
    }
    void spricht_nach_einer_haengenden_verbindung()
    {
        NUR_IM_EIGENEN_PROZESS();
        QFETCH(bool, abgewiesen_davor);
        using ursache = sprach_ausgabe::ursache;
        sprach_umgebung u{abgewiesen_davor ? sprach_server::art::weist_ab : sprach_server::art::haengt_erste_dann_spricht};
        QVERIFY(u.server.lauscht());
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        QStringList nicht;
        QElapsedTimer seit_dem_fehler;
        if (abgewiesen_davor) {
            const auto abgewiesen = sprich_und_warte(u.plattform, QStringLiteral("FC-Sprung wurde eingeleitet"));
            seit_dem_fehler.start();
            QVERIFY(abgewiesen && !abgewiesen->gesprochen);
            QCOMPARE(abgewiesen->grund, sprach_ausgabe::ursachen_text(ursache::kein_dienst));
            nicht << nicht_gesprochen(QStringLiteral("FC-Sprung wurde eingeleitet"));
            // The service starts, and its first client gets stuck.
            u.server.neu_starten(sprach_server::art::haengt_erste_dann_spricht);
            warte_die_pause_ab(seit_dem_fehler);
        }
        const int vorher = u.server.verbindungen();

        antwort_messung messung;
        const auto haengt = sprich_und_warte(u.plattform, QStringLiteral("System ist unentdeckt"));
        seit_dem_fehler.start();
        QVERIFY(haengt && !haengt->gesprochen);
        QCOMPARE(haengt->grund, sprach_ausgabe::ursachen_text(ursache::keine_antwort));
        nicht << nicht_gesprochen(QStringLiteral("System ist unentdeckt"));
        QCOMPARE(texte(fehlerzeile), nicht);
        QCOMPARE(u.server.verbindungen(), vorher + 1);
        QVERIFY2(u.server.texte().isEmpty(), qPrintable(u.server.texte().join(u'|')));
        QTRY_COMPARE_WITH_TIMEOUT(u.server.offene_verbindungen(), 0, k_warte_ms);

        warte_die_pause_ab(seit_dem_fehler);
        const auto danach = sprich_und_warte(u.plattform, QStringLiteral("Nachricht von Kira"));
        QVERIFY2(danach && danach->gesprochen, qPrintable((danach ? danach->grund : QStringLiteral("keine Antwort")) + u'|'
                                                          + u.server.befehle().join(u'|')));
        // The speech thread and those its engine started.
        const int eine_engine = sprach_faeden();
        QVERIFY2(eine_engine > 0, "kein Faden namens Sprachausgabe in /proc/self/task");
        const auto weiter = sprich_und_warte(u.plattform, QStringLiteral("Hallo da"));
        QVERIFY2(weiter && weiter->gesprochen, qPrintable(u.server.befehle().join(u'|')));
        QCOMPARE(u.server.texte(), (QStringList{QStringLiteral("Nachricht von Kira"), QStringLiteral("Hallo da")}));
        // One new connection for both texts, and only it open.
        QCOMPARE(u.server.verbindungen(), vorher + 2);
        QCOMPARE(u.server.offene_verbindungen(), 1);
        QCOMPARE(sprach_faeden(), eine_engine);
        QCOMPARE(texte(fehlerzeile), nicht);
        QVERIFY2(messung.groesste_luecke() < k_antwort_ms, qPrintable(QString::number(messung.groesste_luecke())));
    }

    // A service that leaves every connection hanging: each text goes to the error line once its
    // time is over, told as not answered, and the connection it waited on is closed; the text
    // after the pause goes on a new one, which hangs as well. However many hang, the program
    // holds one connection at most and the threads of one engine.
    void haengende_verbindungen_haeufen_sich_nicht()
    {
        NUR_IM_EIGENEN_PROZESS();
        using ursache = sprach_ausgabe::ursache;
        sprach_umgebung u{sprach_server::art::stumm};
        QVERIFY(u.server.lauscht());
        antwort_messung messung;
        QElapsedTimer seit_dem_fehler;
        // The speech thread and those its engine started, held by a hung connection.
        int eine_engine = 0;
        // Short texts: each hang takes its text's whole time.
        for (int verbindung = 1; verbindung <= 2; ++verbindung) {
            if (seit_dem_fehler.isValid())
                warte_die_pause_ab(seit_dem_fehler);
            std::optional<plattform_dienste::sprach_bericht> haengt;
            QVERIFY(u.plattform.sprich_und_melde(QStringLiteral("eins"),
                                                  [&haengt](const plattform_dienste::sprach_bericht& b) { haengt = b; }));
            QTRY_COMPARE_WITH_TIMEOUT(u.server.verbindungen(), verbindung, k_warte_ms);
            // The engine has started what it starts before it waits for the answer.
            QTest::qWait(500);
            if (verbindung == 1)
                eine_engine = sprach_faeden();
            QVERIFY2(eine_engine > 0, "kein Faden namens Sprachausgabe in /proc/self/task");
            QCOMPARE(sprach_faeden(), eine_engine);
            QCOMPARE(u.server.offene_verbindungen(), 1);
            QTRY_VERIFY_WITH_TIMEOUT(haengt.has_value(), k_warte_ms);
            seit_dem_fehler.start();
            QVERIFY(!haengt->gesprochen);
            QCOMPARE(haengt->grund, sprach_ausgabe::ursachen_text(ursache::keine_antwort));
            QTRY_COMPARE_WITH_TIMEOUT(u.server.offene_verbindungen(), 0, k_warte_ms);
            QVERIFY(sprach_faeden() <= eine_engine);
        }
        QVERIFY2(messung.groesste_luecke() < k_antwort_ms, qPrintable(QString::number(messung.groesste_luecke())));
    }

    // Texts asked for behind one the engine holds are not kept waiting on it: once its time is
    // over, the error line tells all of them at once, and none goes to the server later.
    void texte_hinter_einem_fehler()
    {
        NUR_IM_EIGENEN_PROZESS();
        sprach_umgebung u{sprach_server::art::endlos};
        QVERIFY(u.server.lauscht());
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        const QStringList texte{QStringLiteral("FC-Sprung wurde eingeleitet"), QStringLiteral("System ist unentdeckt"),
                                QStringLiteral("Nachricht von Kira")};
        for (const QString& t : texte)
            QVERIFY(u.plattform.sprich(t));
        QTRY_VERIFY_WITH_TIMEOUT(!fehlerzeile.isEmpty(), k_warte_ms);
        QStringList erwartet;
        for (const QString& t : texte)
            erwartet << nicht_gesprochen(t);
        QCOMPARE(korvane_test::texte(fehlerzeile), erwartet);
        QTest::qWait(300);
        QCOMPARE(u.server.texte(), QStringList{texte.constFirst()});
    }

    // A text's time: five seconds and a tenth of a second for each character.
    void frist_eines_textes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("ms");
        QTest::newRow("leer") << QString() << qint64(5000);
        QTest::newRow("Ansage") << QStringLiteral("Nachricht von Spieler x y z") << qint64(7700);
        QTest::newRow("lange Nachricht") << QString(200, u'a') << qint64(25000);
    }
    void frist_eines_textes()
    {
        QFETCH(QString, text);
        QFETCH(qint64, ms);
        QCOMPARE(qint64(sprach_ausgabe::frist_fuer(text).count()), ms);
    }

    // The quit with the engine's thread stuck at a server that never answers waits for it about
    // two seconds, then ends (in a process of its own: the stuck thread stays behind).
    void ende_wartet_etwa_zwei_sekunden()
    {
        NUR_IM_EIGENEN_PROZESS();
        TestOrdner o;
        sprach_server server(sprach_server::art::stumm, o.datei(QStringLiteral("speechd.sock")));
        QVERIFY(server.lauscht());
        server_adresse adresse(o.datei(QStringLiteral("speechd.sock")));
        std::optional<qt_plattform_dienste> plattform;
        plattform.emplace();
        QVERIFY(plattform->sprich(QStringLiteral("FC-Sprung wurde eingeleitet")));
        QTRY_VERIFY_WITH_TIMEOUT(server.verbindungen() > 0, k_warte_ms);
        QElapsedTimer uhr;
        uhr.start();
        plattform.reset();
        const qint64 dauer = uhr.elapsed();
        QVERIFY2(dauer >= 1900 && dauer < 3000, qPrintable(QString::number(dauer)));
    }

    // A server that speaks gets every text in the order asked, one after the other's end, and the
    // error line stays empty.
    void sprechender_server()
    {
        NUR_IM_EIGENEN_PROZESS();
        sprach_umgebung u(sprach_server::art::spricht);
        const sprach_server& server = u.server;
        QVERIFY(server.lauscht());
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        const QStringList texte{QStringLiteral("Nachricht von Kira"), QStringLiteral("Hallo da"), QStringLiteral("System ist unentdeckt")};
        for (const QString& t : texte)
            QVERIFY(u.plattform.sprich(t));
        QTRY_COMPARE_WITH_TIMEOUT(server.texte(), texte, k_warte_ms);
        // The last one's end is reported too.
        QTest::qWait(300);
        QVERIFY2(fehlerzeile.isEmpty(), qPrintable(korvane_test::texte(fehlerzeile).join(u'|')));
        // One engine, one connection for all of them: an engine made anew for each text would
        // log in to the service again for each.
        QVERIFY2(server.verbindungen() == 1,
                 qPrintable(QStringLiteral("%1 Verbindungen für %2 gesprochene Texte").arg(server.verbindungen()).arg(texte.size())));
        // In the German voice, whatever the machine's own language.
        QVERIFY2(server.befehle().contains(QStringLiteral("SET SELF SYNTHESIS_VOICE German")),
                 qPrintable(server.befehle().join(u'|')));
    }
};

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsSet("KORVANE_TEST_SPRACH_ENDE"))
        return ende_als_programm(argc, argv);
    // A row that can meet a stuck server runs in a process of its own, which ends within its
    // limit; a function of many such rows still ends within this one, before the test run's own.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "400000");
    Korvane app(argc, argv);
    init_test_umgebung();
    tst_sprach_ausgabe test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sprach_ausgabe.moc"

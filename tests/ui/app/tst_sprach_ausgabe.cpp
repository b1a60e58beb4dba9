// Speech never holds the program. With a speech server of the test's own (a Unix socket named in
// SPEECHD_ADDRESS) that accepts and never answers, or that takes a text and never ends it, a live
// announcement, the settings' test and the quit leave the window answering; the text goes to the
// error line, and the quit ends soon with the data saved. A server that speaks gets the texts in
// order. The German voice among the engine's locales.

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

enum class server_art {
    stumm,  // accepts the connection, never answers anything
    endlos, // answers, takes a text, begins it and never ends it
    spricht, // answers, begins each text and ends it a moment later
    weist_ab, // closes each connection at once, as a socket nobody serves refuses it
    // A service that ends while the client talks to it: it answers the first command of each
    // connection and closes it, so the client's next command is written to a closed socket.
    schliesst_nach_erster_antwort,
    // The same once it has agreed to take a text: the text itself goes to a closed socket.
    schliesst_nach_speak,
    // A service that ends while it speaks and is started again (by the desktop, an update or
    // "killall speech-dispatcher" and the next client): its first connection takes a text,
    // begins it and is closed; every later one speaks as `spricht` does.
    bricht_ab_dann_spricht
};

// A speech server speaking the speech-dispatcher protocol as far as the engine's client uses it.
// It lives on a thread of its own (see `sprach_server`); what it saw is read under its lock.
class sprach_server_kern : public QObject {
public:
    using art = server_art;
    // `deutsch`: whether its voices include a German one.
    explicit sprach_server_kern(art a, const QString& pfad, bool deutsch) : m_art(a), m_deutsch(deutsch)
    {
        QLocalServer::removeServer(pfad);
        m_lauscht = m_server.listen(pfad);
        connect(&m_server, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* s = m_server.nextPendingConnection()) {
                const QMutexLocker sperre(&m_sperre);
                ++m_verbindungen;
                s->setProperty("verbindung", m_verbindungen);
                if (m_art == art::stumm)
                    continue; // connected, and nothing is ever read or written
                if (m_art == art::weist_ab) {
                    s->abort();
                    continue;
                }
                connect(s, &QLocalSocket::readyRead, this, [this, s] { lies(s); });
            }
        });
    }
    bool lauscht() const { return m_lauscht; }
    int verbindungen() const
    {
        const QMutexLocker sperre(&m_sperre);
        return m_verbindungen;
    }
    QStringList texte() const
    {
        const QMutexLocker sperre(&m_sperre);
        return m_texte;
    }
    QStringList befehle() const
    {
        const QMutexLocker sperre(&m_sperre);
        return m_befehle;
    }

private:
    void lies(QLocalSocket* s)
    {
        const QMutexLocker sperre(&m_sperre);
        while (s->canReadLine()) {
            const QByteArray zeile = s->readLine().trimmed();
            if (m_daten) {
                if (zeile == ".") {
                    m_daten = false;
                    m_texte << QString::fromUtf8(m_text).trimmed();
                    m_text.clear();
                    const QByteArray nr = QByteArray::number(m_texte.size());
                    s->write("225-" + nr + "\r\n225 OK MESSAGE QUEUED\r\n");
                    s->write("701-" + nr + "\r\n701-1\r\n701 BEGIN\r\n");
                    if (m_art == art::bricht_ab_dann_spricht && s->property("verbindung").toInt() == 1) {
                        // Ended in the middle of the text: the client hears nothing more.
                        s->flush();
                        s->disconnectFromServer();
                        return;
                    }
                    if (m_art == art::spricht || m_art == art::bricht_ab_dann_spricht)
                        QTimer::singleShot(50, s, [s, nr] { s->write("702-" + nr + "\r\n702-1\r\n702 END\r\n"); });
                } else {
                    m_text += zeile + ' ';
                }
                continue;
            }
            m_befehle << QString::fromUtf8(zeile);
            const int nr_in_verbindung = s->property("befehle").toInt() + 1;
            s->setProperty("befehle", nr_in_verbindung);
            const QByteArray befehl = zeile.toUpper();
            if (befehl.startsWith("SPEAK"))
                s->write("230 OK RECEIVING DATA\r\n");
            else if (befehl.startsWith("LIST OUTPUT_MODULES"))
                s->write("250-espeak-ng\r\n250 OK MODULE LIST SENT\r\n");
            else if (befehl.startsWith("LIST SYNTHESIS_VOICES"))
                s->write(m_deutsch ? "249-German\tde\tnone\r\n249-English\ten\tnone\r\n249 OK VOICE LIST SENT\r\n"
                                   : "249-English\ten\tnone\r\n249 OK VOICE LIST SENT\r\n");
            else if (befehl.startsWith("GET OUTPUT_MODULE"))
                s->write("251-espeak-ng\r\n251 OK GET RETURNED\r\n");
            else if (befehl.startsWith("GET"))
                s->write("251-0\r\n251 OK GET RETURNED\r\n");
            else if (befehl.startsWith("HISTORY GET CLIENT_ID"))
                s->write("245-1\r\n245 OK CLIENT ID SENT\r\n");
            else if (befehl.startsWith("CANCEL") || befehl.startsWith("STOP"))
                s->write("210 OK CANCELED\r\n");
            else if (befehl.startsWith("QUIT"))
                s->write("231 HAPPY HACKING\r\n");
            else
                s->write("208 OK\r\n");
            if ((m_art == art::schliesst_nach_erster_antwort && nr_in_verbindung == 1)
                || (m_art == art::schliesst_nach_speak && befehl.startsWith("SPEAK"))) {
                // The answer goes out, then the connection is closed: the client reads the
                // answer and finds nobody there for what it writes next.
                s->flush();
                s->disconnectFromServer();
                return;
            }
            if (befehl.startsWith("SPEAK"))
                m_daten = true;
        }
    }

    art m_art;
    bool m_deutsch;
    bool m_lauscht = false;
    mutable QMutex m_sperre;
    QLocalServer m_server;
    int m_verbindungen = 0;
    bool m_daten = false;
    QByteArray m_text;
    QStringList m_texte;
    QStringList m_befehle;
};

// The speech server on a thread of its own: it answers also while the window thread of the test
// is held, as a real server does.
class sprach_server {
public:
    using art = server_art;
    explicit sprach_server(art a, const QString& pfad, bool deutsch = true)
    {
        m_ort.moveToThread(&m_faden);
        m_faden.start();
        QMetaObject::invokeMethod(
            &m_ort, [&] { m_kern = new sprach_server_kern(a, pfad, deutsch); }, Qt::BlockingQueuedConnection);
    }
    ~sprach_server()
    {
        QMetaObject::invokeMethod(&m_ort, [this] { delete m_kern; }, Qt::BlockingQueuedConnection);
        m_faden.quit();
        m_faden.wait();
    }
    sprach_server(const sprach_server&) = delete;
    sprach_server& operator=(const sprach_server&) = delete;
    bool lauscht() const { return m_kern->lauscht(); }
    int verbindungen() const { return m_kern->verbindungen(); }
    QStringList texte() const { return m_kern->texte(); }
    QStringList befehle() const { return m_kern->befehle(); }

private:
    QThread m_faden;
    QObject m_ort;
    sprach_server_kern* m_kern = nullptr;
};

// The longest time the window's event loop went without answering while it lives.
class antwort_messung {
public:
    antwort_messung()
    {
        m_uhr.start();
        m_takt.setInterval(10);
        QObject::connect(&m_takt, &QTimer::timeout, [this] { m_groesste = std::max(m_groesste, m_uhr.restart()); });
        m_takt.start();
    }
    qint64 groesste_luecke() const { return std::max(m_groesste, m_uhr.elapsed()); }

private:
    QElapsedTimer m_uhr;
    QTimer m_takt;
    qint64 m_groesste = 0;
};

// The speech server's address for the engine's client, set while it lives.
class server_adresse {
public:
    explicit server_adresse(const QString& pfad)
        : m_vorher(qgetenv("SPEECHD_ADDRESS")), m_war_gesetzt(qEnvironmentVariableIsSet("SPEECHD_ADDRESS"))
    {
        qputenv("SPEECHD_ADDRESS", "unix_socket:" + pfad.toUtf8());
    }
    ~server_adresse()
    {
        if (m_war_gesetzt)
            qputenv("SPEECHD_ADDRESS", m_vorher);
        else
            qunsetenv("SPEECHD_ADDRESS");
    }

private:
    QByteArray m_vorher;
    bool m_war_gesetzt;
};

QString nicht_gesprochen(const QString& text) { return plattform_dienste::keine_sprachausgabe_text(text); }

// A speech server of the given kind in a folder of its own, and the program's platform services
// speaking to it, installed while this lives. The services go before the server: their end
// finds the server still holding the text.
// `tonausgabe`: whether the machine has a sound output, as the services are told.
struct sprach_umgebung {
    explicit sprach_umgebung(sprach_server::art a, bool tonausgabe = true, bool deutsch = true)
        : server(a, o.datei(QStringLiteral("speechd.sock")), deutsch), adresse(o.datei(QStringLiteral("speechd.sock"))),
          plattform(QString(), [tonausgabe] { return tonausgabe; }), vorher(setze_dienste(&plattform))
    {
    }
    ~sprach_umgebung() { setze_dienste(vorher); }
    TestOrdner o;
    sprach_server server;
    server_adresse adresse;
    qt_plattform_dienste plattform;
    plattform_dienste* vorher;
};

void haengende_server_zeilen()
{
    QTest::addColumn<int>("art");
    QTest::newRow("nimmt an, antwortet nie") << int(sprach_server::art::stumm);
    QTest::newRow("nimmt den Text, endet nie") << int(sprach_server::art::endlos);
}

// The longest pass of the window's event loop that still counts as answering. A window thread
// that waits on the engine stalls for a text's time (5 s and more) or the quit's bound (2 s); a
// busy machine (other programs and builds beside the tests) delays a pass by some 100 ms.
constexpr qint64 k_antwort_ms = 1000;
// Long enough for any text's time to pass, also on a machine under load.
constexpr int k_warte_ms = 20000;
// A row run in a process of its own ends within this, or it hangs.
constexpr int k_kind_ms = 45000;

// Waits for the moment of the second, on the clock the event loop's timers run on, from which a
// text's time of `frist_ms` (over 3 s) would end the earliest were it measured by a timer that
// rounds its end: Qt's coarse timers end within a twentieth of their time, on a whole second
// where one lies that near. The text's time started then ends 150 ms after a whole second, which
// such a timer brings forward by 150 ms: a time cut short shows on every run, not only on the
// runs whose click happens to fall there, and a timer that keeps the time is never early.
void warte_auf_die_frueheste_rundung(qint64 frist_ms)
{
    const qint64 ziel = ((150 - frist_ms) % 1000 + 1000) % 1000;
    const qint64 jetzt = QDeadlineTimer::current().deadline() % 1000;
    QTest::qWait(int((ziel - jetzt + 1000) % 1000));
}

// Whether this process runs one row for the test program that started it.
bool ist_kind() { return qEnvironmentVariableIsSet("KORVANE_TEST_SPRACH_KIND"); }

QString ende_bericht(const QProcess& lauf, const QString& ausgabe)
{
    return kind_ende_bericht(lauf.exitStatus() == QProcess::CrashExit, lauf.exitCode(), ausgabe);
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

// Runs the running row again in a process of its own and fails with what it wrote when it fails
// or does not end in time. A window thread held by the engine (one made on it, say, and a server
// that never answers) then holds that process, which is ended, and the tests after it run here.
void im_eigenen_prozess()
{
    const QString funktion = QString::fromLatin1(QTest::currentTestFunction());
    const QString zeile = QString::fromUtf8(QTest::currentDataTag());
    QProcess lauf;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("KORVANE_TEST_SPRACH_KIND"), QStringLiteral("1"));
    umgebung.insert(QStringLiteral("QTEST_FUNCTION_TIMEOUT"), QString::number(k_kind_ms + 30000));
    lauf.setProcessEnvironment(umgebung);
    lauf.setProcessChannelMode(QProcess::MergedChannels);
    lauf.start(QCoreApplication::applicationFilePath(), {zeile.isEmpty() ? funktion : funktion + u':' + zeile});
    QVERIFY2(lauf.waitForStarted(k_warte_ms), qPrintable(lauf.errorString()));
    if (!lauf.waitForFinished(k_kind_ms)) {
        lauf.kill();
        lauf.waitForFinished(k_warte_ms);
        QFAIL(qPrintable(QStringLiteral("Nicht in %1 s zu Ende: der Fensterthread wartet ohne Grenze (auf die "
                                        "Sprachausgabe?). Ausgabe:\n")
                             .arg(k_kind_ms / 1000)
                         + QString::fromUtf8(lauf.readAll())));
    }
    const QString ausgabe = QString::fromUtf8(lauf.readAll());
    // How it ended and what names the cause in front: the whole output is long.
    QVERIFY2(lauf.exitStatus() == QProcess::NormalExit && lauf.exitCode() == 0, qPrintable(ende_bericht(lauf, ausgabe)));
    // The row ran there (a name that selects nothing passes as well).
    QVERIFY2(ausgabe.contains(QStringLiteral("PASS   : tst_sprach_ausgabe::") + funktion), qPrintable(ausgabe));
}

// The rest of the test function runs in the process of its own that `im_eigenen_prozess` starts.
#define NUR_IM_EIGENEN_PROZESS()                                                                   \
    do {                                                                                           \
        if (!ist_kind()) {                                                                         \
            im_eigenen_prozess();                                                                  \
            return;                                                                                \
        }                                                                                          \
    } while (false)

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

    // The settings' test, clicked: beside the button the window says at once that the text is
    // tried, and within the text's time whether it was spoken or why not, with what helps for
    // the cause found; no box comes up, the window answers throughout. Clicked again during the
    // pause after a failure, it says the same at once. The log holds what the window and the
    // error line said.
    void einstellungen_test_data()
    {
        using ursache = sprach_ausgabe::ursache;
        const auto nicht = [](ursache u) { return QStringLiteral("Nicht gesprochen. ") + sprach_ausgabe::ursachen_text(u); };
        QTest::addColumn<int>("art");
        QTest::addColumn<bool>("tonausgabe");
        QTest::addColumn<bool>("deutsch");
        QTest::addColumn<QString>("bericht");
        QTest::newRow("nimmt an, antwortet nie") << int(sprach_server::art::stumm) << true << true << nicht(ursache::keine_antwort);
        QTest::newRow("ohne Tonausgabe") << int(sprach_server::art::endlos) << false << true << nicht(ursache::keine_tonausgabe);
        QTest::newRow("ohne Tonausgabe, antwortet nie")
            << int(sprach_server::art::stumm) << false << true << nicht(ursache::keine_tonausgabe);
        QTest::newRow("ohne deutsche Stimme")
            << int(sprach_server::art::endlos) << true << false << nicht(ursache::keine_deutsche_stimme);
        QTest::newRow("nimmt den Text, endet nie") << int(sprach_server::art::endlos) << true << true << nicht(ursache::spricht_nicht);
        QTest::newRow("spricht") << int(sprach_server::art::spricht) << true << true << QStringLiteral("Gesprochen.");
        // With a sound output and no service: nothing runs that a new login or killall would help.
        QTest::newRow("kein Dienst") << int(sprach_server::art::weist_ab) << true << true << nicht(ursache::kein_dienst);
        // A service that ends while the client hands it the text: taken, and never ended.
        QTest::newRow("schließt nach SPEAK")
            << int(sprach_server::art::schliesst_nach_speak) << true << true << nicht(ursache::spricht_nicht);
        QTest::newRow("spricht ohne deutsche Stimme")
            << int(sprach_server::art::spricht) << true << false
            << QStringLiteral("Gesprochen. ") + sprach_ausgabe::ursachen_text(sprach_ausgabe::ursache::keine_deutsche_stimme);
    }
    void einstellungen_test()
    {
        NUR_IM_EIGENEN_PROZESS();
        QFETCH(int, art);
        QFETCH(bool, tonausgabe);
        QFETCH(bool, deutsch);
        QFETCH(QString, bericht);
        sprach_umgebung u{sprach_server::art(art), tonausgabe, deutsch};
        QVERIFY(u.server.lauscht());
        QVERIFY(Protokoll::einrichten(u.o.pfad()));
        const auto zurueck = qScopeGuard([] {
            Protokoll::beenden();
            if (auto* f = vyk_einstellungen::wenn_offen()) {
                f->close();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        });
        vyk_einstellungen* f = vyk_einstellungen::zeige();
        QVERIFY(f);
        KORVANE_WARTE_GEZEIGT(f);
        f->steuerelement<QStackedWidget>(QStringLiteral("tp_einstellungen_pp"))->setCurrentIndex(1);
        QTest::mouseClick(f->rb_ton_bei_spieler_nachricht_tx(2), Qt::LeftButton);
        auto* test = f->steuerelement<QPushButton>(QStringLiteral("pb_test_ton"));
        auto* ergebnis = f->steuerelement<QLabel>(QStringLiteral("la_test_ton_ergebnis"));
        QVERIFY(test && ergebnis);
        QVERIFY(test->isEnabled());
        QVERIFY(ergebnis->text().isEmpty());
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        QStringList boxen;
        bei_dialog antwort([&boxen](QWidget* dialog) {
            if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
                boxen << box->text();
                box->accept();
            }
        });
        const QString laeuft = QString::fromUtf16(ein::k_test_laeuft);
        const QString ansage = QStringLiteral("Nachricht von Spieler x y z");
        const bool gesprochen = sprach_server::art(art) == sprach_server::art::spricht;

        const qint64 frist = sprach_ausgabe::frist_fuer(ansage).count();
        if (!gesprochen)
            warte_auf_die_frueheste_rundung(frist);
        antwort_messung messung;
        // From before the click, which starts the text's time: not a millisecond of it is early.
        QElapsedTimer uhr;
        uhr.start();
        QTest::mouseClick(test, Qt::LeftButton);
        QCOMPARE(ergebnis->text(), laeuft);
        QTRY_VERIFY2_WITH_TIMEOUT(ergebnis->text() != laeuft, "keine Antwort neben dem Knopf", k_warte_ms);
        const qint64 gedauert = uhr.elapsed();
        QCOMPARE(ergebnis->text(), bericht);
        QCOMPARE(ergebnis->toolTip(), bericht);
        // A text the engine holds is given its whole time, and no more is waited; one no service
        // takes is told at once.
        if (sprach_server::art(art) == sprach_server::art::weist_ab) {
            QVERIFY2(gedauert < frist, qPrintable(QStringLiteral("%1 ms, Frist %2 ms").arg(gedauert).arg(frist)));
        } else if (!gesprochen) {
            QVERIFY2(gedauert >= frist, qPrintable(QStringLiteral("nach %1 ms aufgegeben, vor der Frist von %2 ms").arg(gedauert).arg(frist)));
            QVERIFY2(gedauert < frist + 4000, qPrintable(QStringLiteral("%1 ms, Frist %2 ms").arg(gedauert).arg(frist)));
        }
        QVERIFY2(messung.groesste_luecke() < k_antwort_ms, qPrintable(QString::number(messung.groesste_luecke())));
        QCOMPARE(texte(fehlerzeile), gesprochen ? QStringList{} : QStringList{nicht_gesprochen(ansage)});

        // Again, during the pause after a failure: told at once, the same cause.
        QTest::mouseClick(test, Qt::LeftButton);
        if (gesprochen) {
            QCOMPARE(ergebnis->text(), laeuft);
            QTRY_COMPARE_WITH_TIMEOUT(ergebnis->text(), bericht, k_warte_ms);
        } else {
            QCOMPARE(ergebnis->text(), bericht);
        }
        QTest::qWait(50);
        QVERIFY2(boxen.isEmpty(), qPrintable(boxen.join(u'|')));
        QVERIFY2(messung.groesste_luecke() < k_antwort_ms, qPrintable(QString::number(messung.groesste_luecke())));

        // The log holds what the window said, and every text the error line showed, each once.
        Protokoll::beenden();
        QFile log(u.o.datei(QStringLiteral("Korvane.log")));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString inhalt = QString::fromUtf8(log.readAll());
        QVERIFY2(inhalt.count(QStringLiteral("Test der Sprachausgabe: ") + bericht) == 2, qPrintable(inhalt));
        if (!gesprochen)
            QVERIFY2(inhalt.count(nicht_gesprochen(ansage)) == 2, qPrintable(inhalt));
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
        QVERIFY2(lauf.exitStatus() == QProcess::NormalExit && lauf.exitCode() == 0, qPrintable(ende_bericht(lauf, ausgabe)));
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
        QVERIFY2(lauf.state() == QProcess::Running, qPrintable(ende_bericht(lauf, ausgabe)));
        QVERIFY(server.verbindungen() > 0);
        if (sprach_server::art(art) == sprach_server::art::schliesst_nach_speak)
            QVERIFY2(server.befehle().contains(QStringLiteral("SPEAK"), Qt::CaseInsensitive), qPrintable(server.befehle().join(u'|')));
        // A moment more for what the client does on the closed socket after it failed.
        QTest::qWait(500);
        QVERIFY2(lauf.state() == QProcess::Running, qPrintable(ende_bericht(lauf, ausgabe)));
        o.schreibe(QStringLiteral("beenden"), {});
        QVERIFY(QTest::qWaitFor([&lauf] { return lauf.state() == QProcess::NotRunning; }, k_warte_ms));
        ausgabe += QString::fromUtf8(lauf.readAll());
        QVERIFY2(lauf.exitStatus() == QProcess::NormalExit && lauf.exitCode() == 0, qPrintable(ende_bericht(lauf, ausgabe)));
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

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
#include "programm/anbindungen.h"
#include "programm/module_zuruecksetzen.h"
#include "support/test_umgebung.h"
#include "support/ui/bei_dialog.h"
#include "ui/app/korvane_app.h"
#include "ui/app/qt_plattform_dienste.h"
#include "ui/app/sprach_arbeiter.h"
#include "ui/app/sprach_ausgabe.h"
#include "ui/einstellungen/einstellungs_fenster.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <optional>

using namespace korvane_test;
namespace dea = Datei_ein_und_ausgabe;
namespace ea = Event_auswertung;
namespace gf = Grund_funktionen;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

// A speech server speaking the speech-dispatcher protocol as far as the engine's client uses it.
class sprach_server : public QObject {
public:
    enum class art {
        stumm,  // accepts the connection, never answers anything
        endlos, // answers, takes a text, begins it and never ends it
        spricht // answers, begins each text and ends it a moment later
    };

    explicit sprach_server(art a, const QString& pfad) : m_art(a)
    {
        QLocalServer::removeServer(pfad);
        m_server.listen(pfad);
        connect(&m_server, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* s = m_server.nextPendingConnection()) {
                ++m_verbindungen;
                if (m_art == art::stumm)
                    continue; // connected, and nothing is ever read or written
                connect(s, &QLocalSocket::readyRead, this, [this, s] { lies(s); });
            }
        });
    }
    bool lauscht() const { return m_server.isListening(); }
    int verbindungen() const { return m_verbindungen; }
    const QStringList& texte() const { return m_texte; }
    const QStringList& befehle() const { return m_befehle; }

private:
    void lies(QLocalSocket* s)
    {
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
                    if (m_art == art::spricht)
                        QTimer::singleShot(50, s, [s, nr] { s->write("702-" + nr + "\r\n702-1\r\n702 END\r\n"); });
                } else {
                    m_text += zeile + ' ';
                }
                continue;
            }
            m_befehle << QString::fromUtf8(zeile);
            const QByteArray befehl = zeile.toUpper();
            if (befehl.startsWith("SPEAK"))
                s->write("230 OK RECEIVING DATA\r\n");
            else if (befehl.startsWith("LIST OUTPUT_MODULES"))
                s->write("250-espeak-ng\r\n250 OK MODULE LIST SENT\r\n");
            else if (befehl.startsWith("LIST SYNTHESIS_VOICES"))
                s->write("249-German\tde\tnone\r\n249-English\ten\tnone\r\n249 OK VOICE LIST SENT\r\n");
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
            if (befehl.startsWith("SPEAK"))
                m_daten = true;
        }
    }

    art m_art;
    QLocalServer m_server;
    int m_verbindungen = 0;
    bool m_daten = false;
    QByteArray m_text;
    QStringList m_texte;
    QStringList m_befehle;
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
struct sprach_umgebung {
    explicit sprach_umgebung(sprach_server::art a)
        : server(a, o.datei(QStringLiteral("speechd.sock"))), adresse(o.datei(QStringLiteral("speechd.sock"))),
          vorher(setze_dienste(&plattform))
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

constexpr qint64 k_antwort_ms = 100;
// Long enough for any text's time to pass, also on a machine under load.
constexpr int k_warte_ms = 20000;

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

    // The settings' test against a server that holds the text: the window answers, no box comes
    // up, the error line tells. Pressed again, the notice says the speech is set up and its
    // server does not answer, not that it is to be set up.
    void einstellungen_test_data() { haengende_server_zeilen(); }
    void einstellungen_test()
    {
        QFETCH(int, art);
        sprach_umgebung u{sprach_server::art(art)};
        const sprach_server& server = u.server;
        QVERIFY(server.lauscht());
        const auto zurueck = qScopeGuard([] {
            if (auto* f = vyk_einstellungen::wenn_offen()) {
                f->close();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        });
        vyk_einstellungen* f = vyk_einstellungen::zeige();
        QVERIFY(f && QTest::qWaitForWindowExposed(f));
        f->steuerelement<QStackedWidget>(QStringLiteral("tp_einstellungen_pp"))->setCurrentIndex(1);
        QTest::mouseClick(f->rb_ton_bei_spieler_nachricht_tx(2), Qt::LeftButton);
        auto* test = f->steuerelement<QPushButton>(QStringLiteral("pb_test_ton"));
        QVERIFY(test->isEnabled());
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        QStringList boxen;
        const auto box_lesen = [&boxen](QWidget* dialog) {
            if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
                boxen << box->text();
                box->accept();
            }
        };

        antwort_messung messung;
        {
            bei_dialog antwort(box_lesen);
            QTest::mouseClick(test, Qt::LeftButton);
            QTRY_COMPARE_WITH_TIMEOUT(texte(fehlerzeile), QStringList{nicht_gesprochen(QStringLiteral("Nachricht von Spieler x y z"))},
                                      k_warte_ms);
        }
        QVERIFY2(messung.groesste_luecke() < k_antwort_ms, qPrintable(QString::number(messung.groesste_luecke())));
        QVERIFY2(boxen.isEmpty(), qPrintable(boxen.join(u'|')));
        QVERIFY(server.verbindungen() > 0);

        bei_dialog antwort(box_lesen);
        QTest::mouseClick(test, Qt::LeftButton);
        QTRY_COMPARE(boxen.size(), 1);
        QVERIFY2(boxen.constFirst().startsWith(QStringLiteral("Die Sprachausgabe ist eingerichtet, aber ihr Dienst "
                                                               "speech-dispatcher antwortet nicht")),
                 qPrintable(boxen.constFirst()));
        QVERIFY(!boxen.constFirst().contains(QStringLiteral("scripts/korvane.sh")));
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
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("SPEECHD_ADDRESS"), QStringLiteral("unix_socket:") + o.datei(QStringLiteral("speechd.sock")));
        umgebung.insert(QStringLiteral("KORVANE_TEST_SPRACH_ENDE"), o.pfad());
        lauf.setProcessEnvironment(umgebung);
        lauf.setProcessChannelMode(QProcess::MergedChannels);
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
        QVERIFY2(lauf.exitStatus() == QProcess::NormalExit && lauf.exitCode() == 0, qPrintable(ausgabe));
        QVERIFY2(dauer < 5000, qPrintable(QString::number(dauer)));
        QVERIFY(QFileInfo(o.datei(QStringLiteral("VYK_Daten.txt"))).size() > 0);
        const qsizetype stelle = ausgabe.indexOf(QStringLiteral("fenster_antwort_ms="));
        QVERIFY2(stelle >= 0, qPrintable(ausgabe));
        const qint64 fenster_ms = QStringView(ausgabe).mid(stelle + 19).split(u'\n').constFirst().trimmed().toLongLong();
        QVERIFY2(fenster_ms >= 0 && fenster_ms < k_antwort_ms, qPrintable(ausgabe));
    }

    // After a text the engine did not end, the next ones are not kept waiting: asked for at once
    // they are refused (the error line tells); once the pause is over the engine is tried again
    // and the server gets the text.
    void neuer_versuch_nach_der_pause()
    {
        sprach_umgebung u{sprach_server::art::endlos};
        QVERIFY(u.server.lauscht());
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        QVERIFY(u.plattform.sprich(QStringLiteral("eins")));
        QTRY_COMPARE_WITH_TIMEOUT(texte(fehlerzeile), QStringList{nicht_gesprochen(QStringLiteral("eins"))}, k_warte_ms);
        QVERIFY(!u.plattform.sprich(QStringLiteral("zwei")));
        QTest::qWait(int(sprach_ausgabe::k_pause_nach_fehler.count()) + 200);
        QVERIFY(u.plattform.sprich(QStringLiteral("drei")));
        QTRY_COMPARE_WITH_TIMEOUT(u.server.texte(), (QStringList{QStringLiteral("eins"), QStringLiteral("drei")}), k_warte_ms);
    }

    // A server that speaks gets every text in the order asked, one after the other's end, and the
    // error line stays empty.
    void sprechender_server()
    {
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
    // A window thread held by the engine ends the test with a failure in a minute and a half
    // instead of at the test run's own limit.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "90000");
    Korvane app(argc, argv);
    init_test_umgebung();
    tst_sprach_ausgabe test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sprach_ausgabe.moc"

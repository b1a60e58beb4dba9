#pragma once
// What the speech tests share: a speech server of their own on a Unix socket (named in
// SPEECHD_ADDRESS) that accepts and never answers, takes a text and never ends it, speaks, or
// closes on the client, leaves one connection hanging and serves the others, and that can be
// restarted as another kind; the program's platform services speaking to it; a count of the
// speech threads the program runs; a measure of how long the window's event loop went without
// answering; and a row run again in a process of its own, so that a window thread the engine
// holds ends only that process.

#include "support/test_umgebung.h"
#include "ui/app/qt_plattform_dienste.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMutex>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <algorithm>

namespace korvane_test {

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
    bricht_ab_dann_spricht,
    // A service that left one client hanging: the first connection since it (re)started is
    // accepted and never answered, as by `stumm`; every later one speaks as `spricht` does.
    haengt_erste_dann_spricht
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
                ++m_seit_start;
                s->setProperty("verbindung", m_verbindungen);
                m_offene.append(s);
                if (m_art == art::stumm || (m_art == art::haengt_erste_dann_spricht && m_seit_start == 1))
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
    // The service ends and is started again as `a` (an update, the desktop, "killall
    // speech-dispatcher" and the next client): every connection it had is closed, and the
    // connections after it are served as `a` serves them.
    void neu_starten(art a)
    {
        QList<QPointer<QLocalSocket>> offene;
        {
            const QMutexLocker sperre(&m_sperre);
            m_art = a;
            m_seit_start = 0;
            m_daten = false;
            m_text.clear();
            offene = std::exchange(m_offene, {});
        }
        for (const QPointer<QLocalSocket>& s : std::as_const(offene)) {
            if (s)
                s->abort();
        }
    }
    int verbindungen() const
    {
        const QMutexLocker sperre(&m_sperre);
        return m_verbindungen;
    }
    // The connections neither side has closed yet (read on the server's thread).
    int offene_verbindungen() const
    {
        QList<QPointer<QLocalSocket>> offene;
        {
            const QMutexLocker sperre(&m_sperre);
            offene = m_offene;
        }
        return int(std::count_if(offene.cbegin(), offene.cend(), [](const QPointer<QLocalSocket>& s) {
            return s && s->state() == QLocalSocket::ConnectedState;
        }));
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
                    if (m_art == art::spricht || m_art == art::bricht_ab_dann_spricht
                        || m_art == art::haengt_erste_dann_spricht)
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
    // Connections since the service last (re)started.
    int m_seit_start = 0;
    QList<QPointer<QLocalSocket>> m_offene;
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
    void neu_starten(art a)
    {
        QMetaObject::invokeMethod(&m_ort, [this, a] { m_kern->neu_starten(a); }, Qt::BlockingQueuedConnection);
    }
    int verbindungen() const { return m_kern->verbindungen(); }
    int offene_verbindungen() const
    {
        int zahl = 0;
        QMetaObject::invokeMethod(
            &m_ort, [this, &zahl] { zahl = m_kern->offene_verbindungen(); }, Qt::BlockingQueuedConnection);
        return zahl;
    }
    QStringList texte() const { return m_kern->texte(); }
    QStringList befehle() const { return m_kern->befehle(); }

private:
    QThread m_faden;
    // Where the server's calls run; a count read there changes nothing.
    mutable QObject m_ort;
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

// The threads of this process that speak to the engine: the program's speech threads, which it
// names "Sprachausgabe", and those their engines start, which take that name from them.
inline int sprach_faeden()
{
    int zahl = 0;
    const QDir aufgaben(QStringLiteral("/proc/self/task"));
    for (const QString& nr : aufgaben.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(aufgaben.filePath(nr + QStringLiteral("/comm")));
        if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "Sprachausgabe")
            ++zahl;
    }
    return zahl;
}

inline QString nicht_gesprochen(const QString& text) { return plattform_dienste::keine_sprachausgabe_text(text); }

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

// The longest pass of the window's event loop that still counts as answering. A window thread
// that waits on the engine stalls for a text's time (5 s and more) or the quit's bound (2 s); a
// busy machine (other programs and builds beside the tests) delays a pass by some 100 ms.
inline constexpr qint64 k_antwort_ms = 1000;
// Long enough for any text's time to pass, also on a machine under load.
inline constexpr int k_warte_ms = 20000;
// A row run in a process of its own ends within this, or it hangs.
inline constexpr int k_kind_ms = 45000;

// Waits for the moment of the second, on the clock the event loop's timers run on, from which a
// text's time of `frist_ms` (over 3 s) would end the earliest were it measured by a timer that
// rounds its end: Qt's coarse timers end within a twentieth of their time, on a whole second
// where one lies that near. The text's time started then ends 150 ms after a whole second, which
// such a timer brings forward by 150 ms: a time cut short shows on every run, not only on the
// runs whose click happens to fall there, and a timer that keeps the time is never early.
inline void warte_auf_die_frueheste_rundung(qint64 frist_ms)
{
    const qint64 ziel = ((150 - frist_ms) % 1000 + 1000) % 1000;
    const qint64 jetzt = QDeadlineTimer::current().deadline() % 1000;
    QTest::qWait(int((ziel - jetzt + 1000) % 1000));
}

// Whether this process runs one row for the test program that started it.
inline bool ist_kind() { return qEnvironmentVariableIsSet("KORVANE_TEST_SPRACH_KIND"); }

inline QString ende_bericht(const QProcess& lauf, const QString& ausgabe)
{
    return kind_ende_bericht(lauf.exitStatus() == QProcess::CrashExit, lauf.exitCode(), ausgabe);
}

// Runs the running row again in a process of its own and fails with what it wrote when it fails
// or does not end in time. A window thread held by the engine (one made on it, say, and a server
// that never answers) then holds that process, which is ended, and the tests after it run here.
inline void im_eigenen_prozess()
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
    KORVANE_VERIFY_GANZ(lauf.exitStatus() == QProcess::NormalExit && lauf.exitCode() == 0, ende_bericht(lauf, ausgabe));
    // The row ran there (a name that selects nothing passes as well).
    KORVANE_VERIFY_GANZ(ausgabe.contains(QRegularExpression(QStringLiteral("PASS   : \\w+::") + QRegularExpression::escape(funktion + u'('))),
                        ausgabe);
}

// The rest of the test function runs in the process of its own that `im_eigenen_prozess` starts.
#define NUR_IM_EIGENEN_PROZESS()                                                                   \
    do {                                                                                           \
        if (!ist_kind()) {                                                                         \
            im_eigenen_prozess();                                                                  \
            return;                                                                                \
        }                                                                                          \
    } while (false)

}

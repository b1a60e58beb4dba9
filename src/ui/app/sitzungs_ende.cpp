#include "ui/app/sitzungs_ende.h"

#include "core/protokoll.h"
#include "programm/erster_start.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 3> k_signale{SIGTERM, SIGINT, SIGHUP};

// The handler can reach nothing but what stands here: the socket's writing end, -1 while no
// object takes the signals.
std::atomic<int> g_schreib_ende{-1};
std::array<struct sigaction, k_signale.size()> g_vorher{};

// Async-signal-safe: one write of the signal's number, errno left as it was.
extern "C" void bei_signal(int nummer)
{
    const int gesichert = errno;
    const int fd = g_schreib_ende.load();
    if (fd >= 0) {
        const unsigned char byte = static_cast<unsigned char>(nummer);
        [[maybe_unused]] const ssize_t n = ::write(fd, &byte, 1);
    }
    errno = gesichert;
}

QString signal_name(int nummer)
{
    switch (nummer) {
    case SIGTERM:
        return QStringLiteral("SIGTERM");
    case SIGINT:
        return QStringLiteral("SIGINT");
    case SIGHUP:
        return QStringLiteral("SIGHUP");
    default:
        return QStringLiteral("Signal %1").arg(nummer);
    }
}

}

void schreibfehler_statt_sigpipe()
{
    struct sigaction aktion {};
    aktion.sa_handler = SIG_IGN;
    sigemptyset(&aktion.sa_mask);
    if (::sigaction(SIGPIPE, &aktion, nullptr) != 0)
        qCWarning(korvane_programm).noquote()
            << QStringLiteral("SIGPIPE nicht abgestellt: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
}

sitzungs_ende::sitzungs_ende(std::function<void()> beenden, QObject* eltern)
    : QObject(eltern), m_beenden(std::move(beenden))
{
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // The session manager waits for the data to be committed before it goes on; the quit
        // saves them before it returns.
        connect(app, &QGuiApplication::commitDataRequest, this, &sitzungs_ende::sitzung_endet, Qt::DirectConnection);
    }

    int paar[2] = {-1, -1};
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, paar) != 0) {
        qCWarning(korvane_programm).noquote()
            << QStringLiteral("Signale zum Beenden nicht abgefangen: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    m_lese_ende = paar[0];
    g_schreib_ende = paar[1];
    m_melder = new QSocketNotifier(m_lese_ende, QSocketNotifier::Read, this);
    connect(m_melder, &QSocketNotifier::activated, this, &sitzungs_ende::signal_angekommen);

    struct sigaction aktion {};
    aktion.sa_handler = bei_signal;
    sigemptyset(&aktion.sa_mask);
    // Interrupted system calls go on: the program's reads and writes never see the signal.
    aktion.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < k_signale.size(); ++i)
        ::sigaction(k_signale[i], &aktion, &g_vorher[i]);
    m_bereit = true;
}

sitzungs_ende::~sitzungs_ende()
{
    if (!m_bereit)
        return;
    for (std::size_t i = 0; i < k_signale.size(); ++i)
        ::sigaction(k_signale[i], &g_vorher[i], nullptr);
    const int schreib_ende = g_schreib_ende.exchange(-1);
    delete m_melder;
    ::close(m_lese_ende);
    ::close(schreib_ende);
}

QList<int> sitzungs_ende::wartende_signale()
{
    QList<int> signale;
    unsigned char puffer[64];
    for (;;) {
        const ssize_t n = ::read(m_lese_ende, puffer, sizeof puffer);
        if (n > 0) {
            for (ssize_t i = 0; i < n; ++i)
                signale.append(puffer[i]);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        return signale;
    }
}

void sitzungs_ende::signal_angekommen()
{
    const QList<int> signale = wartende_signale();
    if (signale.isEmpty())
        return;
    beenden(signal_name(signale.front()));
}

void sitzungs_ende::sitzung_endet(QSessionManager&)
{
    beenden(QStringLiteral("Ende der Sitzung"));
}

void sitzungs_ende::beenden(const QString& anlass)
{
    // A signal while the quit saves shows here only if the save opens a dialog (a failed save
    // asks the player), whose event loop serves the notifier.
    if (m_im_beenden) {
        qCWarning(korvane_programm).noquote() << QStringLiteral("%1 während des Beendens: das Speichern geht weiter").arg(anlass);
        return;
    }
    // A first start saves only at the end of its read-in: a quit before it writes nothing.
    if (!Erster_start::beenden_ohne_speichern_melden(anlass))
        qCWarning(korvane_programm).noquote() << QStringLiteral("%1: das Programm wird beendet, die Daten werden gespeichert").arg(anlass);
    m_im_beenden = true;
    m_beenden();
    // What came while the quit saved is passed over; a later signal asks once more.
    for (const int nummer : wartende_signale())
        qCWarning(korvane_programm).noquote()
            << QStringLiteral("%1 während des Beendens: das Speichern geht weiter").arg(signal_name(nummer));
    m_im_beenden = false;
}

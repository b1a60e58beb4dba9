/*
 * Serves prepared HTTP answers on the loopback address and provides a port that refuses
 * connections. An accepted connection collects bytes up to the blank line after the headers,
 * records the requested target, looks up its answer, sends it at once or after a delay, and
 * closes. It all hangs on Qt signals and timers, so the server's thread must run its event loop
 * while a client waits.
 */
#include "support/http_test_server.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

#ifdef Q_OS_UNIX
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace korvane_test {

namespace {

QByteArray status_text(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

QByteArray antwort_bytes(const HttpTestServer::antwort& a)
{
    QByteArray text = "HTTP/1.1 " + QByteArray::number(a.status) + ' ' + status_text(a.status) + "\r\n";
    text += "Content-Type: text/plain; charset=utf-8\r\n";
    // The length counts bytes, not characters, so a UTF-8 body with umlauts is announced
    // correctly.
    text += "Content-Length: " + QByteArray::number(a.inhalt.size()) + "\r\n";
    text += "Connection: close\r\n\r\n";
    return text + a.inhalt;
}

}

AbgelehnterPort::AbgelehnterPort()
{
#ifdef Q_OS_UNIX
    // Bound, never listening: the system answers a connection with a refusal.
    m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_socket < 0)
        return;
    sockaddr_in ort{};
    ort.sin_family = AF_INET;
    ort.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free one; getsockname() then tells which, in network byte
    // order.
    ort.sin_port = 0;
    socklen_t laenge = sizeof(ort);
    if (::bind(m_socket, reinterpret_cast<const sockaddr*>(&ort), sizeof(ort)) == 0
        && ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&ort), &laenge) == 0)
        m_port = ntohs(ort.sin_port);
#else
    // Bound and closed at once: free again, but no program is likely to listen there meanwhile.
    QTcpServer server;
    if (server.listen(QHostAddress::LocalHost, 0))
        m_port = server.serverPort();
#endif
}

// The socket stays open as long as the object lives, which keeps the port reserved.
AbgelehnterPort::~AbgelehnterPort()
{
#ifdef Q_OS_UNIX
    if (m_socket >= 0)
        ::close(m_socket);
#endif
}

QString AbgelehnterPort::adresse() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }

HttpTestServer::HttpTestServer()
{
    QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
        // One signal may stand for several waiting connections, so the queue is emptied each time.
        while (QTcpSocket* verbindung = m_server.nextPendingConnection())
            bediene(verbindung);
    });
}

HttpTestServer::~HttpTestServer() { stoppe(); }

bool HttpTestServer::starte() { return m_server.listen(QHostAddress::LocalHost, 0); }

// Ends listening only: accepted connections and prepared answers remain, and a new starte() may
// get another port.
void HttpTestServer::stoppe() { m_server.close(); }

quint16 HttpTestServer::port() const { return m_server.serverPort(); }

QString HttpTestServer::adresse() const { return QStringLiteral("http://127.0.0.1:%1").arg(port()); }

void HttpTestServer::setze(const QString& ziel, int status, const QByteArray& inhalt, int verzoegerung_ms)
{
    // The key is the target exactly as requested, query included: "/a?b=1" does not find an answer
    // set for "/a". A second call for the same target replaces the first.
    m_antworten.insert(ziel, antwort{status, inhalt, verzoegerung_ms});
}

void HttpTestServer::entferne(const QString& ziel) { m_antworten.remove(ziel); }

void HttpTestServer::leeren()
{
    m_antworten.clear();
    anfragen.clear();
    abgebrochen = 0;
}

void HttpTestServer::bediene(QTcpSocket* verbindung)
{
    // The handlers outlive this call, so they share buffer and flags through pointers they own
    // jointly.
    auto puffer = std::make_shared<QByteArray>();
    auto beantwortet = std::make_shared<bool>(false);
    auto gesendet = std::make_shared<bool>(false);
    QObject::connect(verbindung, &QTcpSocket::disconnected, verbindung, [this, verbindung, beantwortet, gesendet] {
        // Counts clients that leave between a complete request and its answer, say after 100 ms of
        // a 500 ms delay. Leaving before the headers are complete does not count.
        if (*beantwortet && !*gesendet)
            ++abgebrochen;
        verbindung->deleteLater();
    });
    QObject::connect(verbindung, &QTcpSocket::readyRead, verbindung, [this, verbindung, puffer, beantwortet, gesendet] {
        puffer->append(verbindung->readAll());
        // Headers may arrive in pieces. Once one request is taken, further data on the connection
        // is ignored.
        if (*beantwortet || !puffer->contains("\r\n\r\n"))
            return;
        *beantwortet = true;
        const QByteArray zeile = puffer->left(puffer->indexOf("\r\n"));
        const QList<QByteArray> teile = zeile.split(' ');
        const QString ziel = teile.size() >= 2 ? QString::fromLatin1(teile.at(1)) : QString();
        anfragen.append(ziel);
        // The answer is a copy, so setze() or leeren() during the delay does not alter what is
        // sent.
        const antwort a = m_antworten.value(ziel, antwort{404, "Seite nicht gefunden", 0});
        const QPointer<QTcpSocket> ziel_verbindung(verbindung);
        const auto senden = [ziel_verbindung, a, gesendet] {
            if (!ziel_verbindung || ziel_verbindung->state() != QAbstractSocket::ConnectedState)
                return;
            *gesendet = true;
            ziel_verbindung->write(antwort_bytes(a));
            // Closes only after the written bytes have gone out.
            ziel_verbindung->disconnectFromHost();
        };
        if (a.verzoegerung_ms > 0)
            QTimer::singleShot(a.verzoegerung_ms, verbindung, senden);
        else
            senden();
    });
}

}

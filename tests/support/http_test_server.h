#pragma once
// A small HTTP server on 127.0.0.1 for tests of web reads: each request target (path and query,
// as sent) gets a fixed answer (status, body, optional delay); any other target gets a 404 with
// a body. It runs on the test's thread, so it answers while the test waits for a result
// (QSignalSpy::wait, QTRY_VERIFY).

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QTcpServer>

namespace korvane_test {

// A port on 127.0.0.1 where a connection is refused while the object lives: one this process
// has bound and does not listen on, so no other program can take it meanwhile (a fixed port,
// such as 9 of a discard service, may be served on one machine or another).
class AbgelehnterPort {
public:
    AbgelehnterPort();
    ~AbgelehnterPort();
    AbgelehnterPort(const AbgelehnterPort&) = delete;
    AbgelehnterPort& operator=(const AbgelehnterPort&) = delete;

    // 0 where no port could be bound.
    quint16 port() const { return m_port; }
    // "http://127.0.0.1:<port>"
    QString adresse() const;

private:
    int m_socket = -1;
    quint16 m_port = 0;
};

class HttpTestServer {
public:
    struct antwort {
        int status = 200;
        QByteArray inhalt;
        int verzoegerung_ms = 0; // the answer is sent this long after the request arrived
    };

    HttpTestServer();
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    // Listens on 127.0.0.1 at a free port; false when it cannot.
    bool starte();
    // Stops listening; later requests are refused by the system.
    void stoppe();
    quint16 port() const;
    // "http://127.0.0.1:<port>"
    QString adresse() const;

    // The answer to requests for `ziel` (path and query exactly as the client sends them).
    void setze(const QString& ziel, int status, const QByteArray& inhalt, int verzoegerung_ms = 0);
    void entferne(const QString& ziel);
    void leeren();

    // Every request target received, in order.
    QStringList anfragen;
    // How many requests for `ziel` arrived.
    int anzahl_anfragen(const QString& ziel) const { return int(anfragen.count(ziel)); }
    // How many connections the client closed after its request and before the answer was sent.
    int abgebrochen = 0;

private:
    void bediene(class QTcpSocket* verbindung);

    QTcpServer m_server;
    QHash<QString, antwort> m_antworten;
};

}

#pragma once
// The developer window's listener on the game-data relay: a TCP client that only receives. It
// sends nothing and evaluates nothing; what arrives is handed on as it came, for the window to
// show.
//
// A first connect that fails is reported once and left there: the developer presses "Connect"
// again. Once a connection has been up, its loss is tried again after a pause that starts at
// 100 ms and doubles up to a few seconds, so a relay that is down is not hammered ten times a
// second; a connection that comes up resets the pause.

#include <QObject>
#include <QString>
#include <QTcpSocket>
#include <QTimer>
#include <QtGlobal>

#include <memory>

// The socket itself: the toolkit's TCP client as it is.
class TCP_listener : public QTcpSocket {
    Q_OBJECT
public:
    using QTcpSocket::QTcpSocket;
};

class relay_hoerer : public QObject {
    Q_OBJECT
public:
    // The relay's host, built in.
    static constexpr char16_t k_relay_host[] = u"eddn.edcd.io";
    static constexpr int k_erste_pause_ms = 100;
    static constexpr int k_laengste_pause_ms = 5000;

    explicit relay_hoerer(QObject* eltern = nullptr);
    ~relay_hoerer() override;

    // "Connect": a new listener in place of any earlier one, asked to connect.
    void verbinden(const QString& host = QString::fromUtf16(k_relay_host), quint16 port = 9500);
    // "Disconnect": no more retries, and the connection is closed.
    void trennen();

    TCP_listener* eddn_listener() const { return m_listener.get(); }
    // The pause before the next retry, in ms.
    int pause_ms() const { return m_pause_ms; }
    bool wartet_auf_neuversuch() const { return m_neuversuch.isActive(); }

signals:
    void verbunden(quint16 port);
    void daten(const QByteArray& daten);
    void fehler(const QString& text);

private:
    void verbindung_da();
    void fehler_da(QAbstractSocket::SocketError art);
    void getrennt();
    void neuversuch_planen();

    std::unique_ptr<TCP_listener> m_listener;
    QString m_host;
    quint16 m_port = 9500;
    QTimer m_neuversuch;
    int m_pause_ms = k_erste_pause_ms;
    bool m_aktiv = false;        // between "Connect" and "Disconnect"
    bool m_war_verbunden = false; // this listener's connection has been up at least once
};

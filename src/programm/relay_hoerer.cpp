/*
 * Keeps one socket at a time and turns its signals into this object's own: connected, data and
 * error text. Errors and disconnects both lead to the retry planner, whose one-shot timer
 * reconnects the same socket to the stored host and port. The active flag gates every retry, so it
 * is cleared before a socket is closed.
 */
#include "programm/relay_hoerer.h"

#include <algorithm>

relay_hoerer::relay_hoerer(QObject* eltern) : QObject(eltern)
{
    m_neuversuch.setSingleShot(true);
    connect(&m_neuversuch, &QTimer::timeout, this, [this] {
        if (m_aktiv && m_listener && m_listener->state() == QAbstractSocket::UnconnectedState)
            m_listener->connectToHost(m_host, m_port, QIODevice::ReadOnly);
    });
}

relay_hoerer::~relay_hoerer()
{
    m_aktiv = false;
    // The socket member is destroyed after this body, and closing then can still emit signals; cut
    // off here, they cannot reach a half-destroyed object.
    if (m_listener)
        m_listener->disconnect(this);
}

void relay_hoerer::verbinden(const QString& host, quint16 port)
{
    if (m_listener) {
        // The earlier listener is dropped; its late signals must not reach this one's slots.
        m_listener->disconnect(this);
        m_listener->abort();
    }
    m_host = host;
    m_port = port;
    m_aktiv = true;
    m_war_verbunden = false;
    m_pause_ms = k_erste_pause_ms;
    m_neuversuch.stop();
    m_listener = std::make_unique<TCP_listener>();
    connect(m_listener.get(), &QAbstractSocket::connected, this, &relay_hoerer::verbindung_da);
    connect(m_listener.get(), &QAbstractSocket::errorOccurred, this, &relay_hoerer::fehler_da);
    connect(m_listener.get(), &QAbstractSocket::disconnected, this, &relay_hoerer::getrennt);
    connect(m_listener.get(), &QIODevice::readyRead, this, [this] { emit daten(m_listener->readAll()); });
    m_listener->connectToHost(m_host, m_port, QIODevice::ReadOnly);
}

void relay_hoerer::trennen()
{
    // Cleared before the close, whose disconnected signal would otherwise plan a new retry.
    m_aktiv = false;
    m_neuversuch.stop();
    if (m_listener)
        m_listener->close();
}

void relay_hoerer::verbindung_da()
{
    m_pause_ms = k_erste_pause_ms;
    m_war_verbunden = true;
    emit verbunden(m_listener->peerPort());
}

void relay_hoerer::fehler_da(QAbstractSocket::SocketError)
{
    emit fehler(m_listener->errorString());
    neuversuch_planen();
}

void relay_hoerer::getrennt() { neuversuch_planen(); }

// One loss can arrive twice, as error and as disconnect; the running timer lets only the first
// plan a retry and double the pause: 100, 200, up to 3200, then 5000 ms.
void relay_hoerer::neuversuch_planen()
{
    // Before the first connection nothing is retried: a wrong host or a relay that is down is
    // told once, not every few seconds.
    if (!m_aktiv || !m_war_verbunden || m_neuversuch.isActive())
        return;
    m_neuversuch.start(m_pause_ms);
    m_pause_ms = std::min(m_pause_ms * 2, int(k_laengste_pause_ms));
}

#pragma once
// Reading one web document at a time without waiting: a GET request is sent and its result
// comes back later through the signal `fertig`, from the event loop. Nothing blocks and no
// local event loop runs, so timers and the window go on while a server is slow; a caller that
// reads several documents in turn sends the next request from the slot that took the last
// reply.
//
// Every source on the web (tick times, Inara pages, statistics, a relay) reads through its own
// reader, so its requests do not cancel another source's. A reader runs one request at a time:
// a new request replaces the running one, whose reply is dropped even when it is already on its
// way. The numbers that `lese` returns tell a caller which request a result belongs to.
//
// A failure is any answer that is no document: no http or https address, no connection, a
// time-out, a status other than 2xx, an empty body. It comes with a German reason for the log
// or the error line; the reader shows nothing itself.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QtGlobal>

class QNetworkAccessManager;
class QNetworkReply;

// The result of one request.
struct web_antwort {
    qint64 nummer = 0;   // the number `web_leser::lese` gave the request
    QString adresse;     // the address as asked for
    bool ok = false;     // a document came: status 2xx and a body
    int status = 0;      // the HTTP status; 0 when no answer came
    QByteArray inhalt;   // the body (also of a failed answer, when the server sent one)
    QString grund;       // why it failed, in German; empty on success
    // The network error's number (QNetworkReply::NetworkError) when no whole answer came: no
    // connection, a time-out, a refused address, a transfer broken off. 0 when the server
    // answered, also with an error status.
    int fehler_nummer = 0;

    // The body read as UTF-8.
    QString text() const { return QString::fromUtf8(inhalt); }
};

class web_leser : public QObject {
    Q_OBJECT
public:
    explicit web_leser(QObject* eltern = nullptr);
    // Aborts the running request; its result is never delivered.
    ~web_leser() override;

    // Sends a GET request for `adresse` and returns its number (counting up from 1). The
    // request fails when no byte arrives for `zeitlimit_ms` or when the whole answer takes
    // longer than that (at least 1 ms). A request still running is aborted first. The result
    // always comes through `fertig`, never inside this call, also when the address is refused.
    qint64 lese(const QString& adresse, qint64 zeitlimit_ms);
    // Aborts the running request; its result is never delivered. The application's end does
    // this for every reader.
    void abbrechen();
    // True while a request runs.
    bool laeuft() const { return m_antwort != nullptr || m_wartende_absage; }
    // The number of the newest request; 0 before the first.
    qint64 letzte_nummer() const { return m_nummer; }

    // The address `basis` followed by `wert` percent-encoded as a whole, so that "&", "#", "+",
    // "/" or a blank in a name cannot change the path or the query.
    static QString mit_wert(const QString& basis, const QString& wert);
    // The parsed form of `adresse` when it is an http or https address with a host; else an
    // invalid URL. Blanks and characters outside ASCII are encoded by QUrl.
    static QUrl web_url(const QString& adresse);

signals:
    // The result of the request numbered `antwort.nummer`; at most once per request, and only
    // for the newest one.
    void fertig(const web_antwort& antwort);

private:
    void beendet(QNetworkReply* antwort, qint64 nummer);
    void frist_abgelaufen();

    QNetworkAccessManager* m_verwalter = nullptr;
    QNetworkReply* m_antwort = nullptr;
    QTimer m_frist;
    qint64 m_nummer = 0;
    qint64 m_zeitlimit_ms = 0;
    QString m_adresse;
    // A refused address waits for the event loop to be reported.
    bool m_wartende_absage = false;
};

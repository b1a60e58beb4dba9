#include "core/web_leser.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <chrono>
#include <limits>

namespace {

QString zeit_text(qint64 ms)
{
    if (ms % 1000 == 0)
        return QStringLiteral("%1 s").arg(ms / 1000);
    return QStringLiteral("%1 ms").arg(ms);
}

QString zeitueberschreitung(qint64 ms)
{
    return QStringLiteral("Zeitüberschreitung: keine Antwort innerhalb von %1").arg(zeit_text(ms));
}

// The reason for a reply that ended with a network error and without an HTTP status.
QString fehler_text(const QNetworkReply& antwort, qint64 zeitlimit_ms)
{
    switch (antwort.error()) {
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("Verbindung abgelehnt");
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("Server nicht gefunden");
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("Der Server hat die Verbindung vorzeitig beendet");
    // Our own aborts never reach the reply's slot, so a cancelled reply is one that the
    // transfer time-out ended.
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TimeoutError:
        return zeitueberschreitung(zeitlimit_ms);
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("Keine sichere Verbindung möglich (%1)").arg(antwort.errorString());
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::UnknownNetworkError:
        return QStringLiteral("Kein Netzwerk (%1)").arg(antwort.errorString());
    default:
        return QStringLiteral("Netzwerkfehler: %1").arg(antwort.errorString());
    }
}

}

web_leser::web_leser(QObject* eltern) : QObject(eltern), m_verwalter(new QNetworkAccessManager(this))
{
    m_frist.setSingleShot(true);
    connect(&m_frist, &QTimer::timeout, this, &web_leser::frist_abgelaufen);
    // At the end of the program no reply may outlive the objects that wait for it.
    if (QCoreApplication* anwendung = QCoreApplication::instance())
        connect(anwendung, &QCoreApplication::aboutToQuit, this, &web_leser::abbrechen);
}

web_leser::~web_leser() { abbrechen(); }

QString web_leser::mit_wert(const QString& basis, const QString& wert)
{
    return basis + QString::fromLatin1(QUrl::toPercentEncoding(wert));
}

QUrl web_leser::web_url(const QString& adresse)
{
    const QUrl url(adresse.trimmed(), QUrl::TolerantMode);
    const QString schema = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty()
        || (schema != QLatin1String("http") && schema != QLatin1String("https")))
        return {};
    return url;
}

qint64 web_leser::lese(const QString& adresse, qint64 zeitlimit_ms)
{
    abbrechen();
    const qint64 nummer = ++m_nummer;
    m_adresse = adresse;
    m_zeitlimit_ms = qBound(qint64(1), zeitlimit_ms, qint64(std::numeric_limits<int>::max()));

    const QUrl url = web_url(adresse);
    if (!url.isValid()) {
        web_antwort absage;
        absage.nummer = nummer;
        absage.adresse = adresse;
        absage.grund = QStringLiteral("Keine gültige http- oder https-Adresse: \u201E%1\u201C").arg(adresse);
        absage.fehler_nummer = QNetworkReply::ProtocolUnknownError;
        // Reported from the event loop like every other result, so that a caller never gets its
        // result before it has noted the request.
        m_wartende_absage = true;
        QMetaObject::invokeMethod(
            this,
            [this, absage] {
                if (absage.nummer != m_nummer || !m_wartende_absage)
                    return;
                m_wartende_absage = false;
                emit fertig(absage);
            },
            Qt::QueuedConnection);
        return nummer;
    }

    QNetworkRequest anfrage(url);
    // The transfer time-out ends a server that stops sending; the deadline one that sends too
    // slowly to finish in time.
    anfrage.setTransferTimeout(int(m_zeitlimit_ms));
    m_antwort = m_verwalter->get(anfrage);
    QNetworkReply* antwort = m_antwort;
    connect(antwort, &QNetworkReply::finished, this, [this, antwort, nummer] { beendet(antwort, nummer); });
    m_frist.start(std::chrono::milliseconds(m_zeitlimit_ms));
    return nummer;
}

void web_leser::abbrechen()
{
    m_frist.stop();
    m_wartende_absage = false;
    if (!m_antwort)
        return;
    QNetworkReply* antwort = m_antwort;
    m_antwort = nullptr;
    // Disconnected first: the abort finishes the reply at once, and that must not count as a
    // result.
    disconnect(antwort, nullptr, this, nullptr);
    antwort->abort();
    antwort->deleteLater();
}

void web_leser::beendet(QNetworkReply* antwort, qint64 nummer)
{
    antwort->deleteLater();
    // A reply to an older request that was already on its way when it was replaced.
    if (antwort != m_antwort || nummer != m_nummer)
        return;
    m_antwort = nullptr;
    m_frist.stop();

    web_antwort ergebnis;
    ergebnis.nummer = nummer;
    ergebnis.adresse = m_adresse;
    const QVariant status = antwort->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    ergebnis.status = status.isValid() ? status.toInt() : 0;
    ergebnis.inhalt = antwort->readAll();
    // An error page is no document, whatever its body says.
    if (ergebnis.status != 0 && (ergebnis.status < 200 || ergebnis.status >= 300))
        ergebnis.grund = QStringLiteral("Server antwortet mit Status %1").arg(ergebnis.status);
    else if (antwort->error() != QNetworkReply::NoError) {
        ergebnis.grund = fehler_text(*antwort, m_zeitlimit_ms);
        // As in the reason: a cancelled reply is one the transfer time-out ended.
        ergebnis.fehler_nummer = antwort->error() == QNetworkReply::OperationCanceledError
                                     ? QNetworkReply::TimeoutError
                                     : antwort->error();
    } else if (ergebnis.status == 0) {
        ergebnis.grund = QStringLiteral("Keine HTTP-Antwort");
        ergebnis.fehler_nummer = QNetworkReply::ProtocolFailure;
    }
    else if (ergebnis.inhalt.isEmpty())
        ergebnis.grund = QStringLiteral("Leere Antwort");
    else
        ergebnis.ok = true;
    emit fertig(ergebnis);
}

void web_leser::frist_abgelaufen()
{
    if (!m_antwort)
        return;
    abbrechen();
    web_antwort ergebnis;
    ergebnis.nummer = m_nummer;
    ergebnis.adresse = m_adresse;
    ergebnis.grund = zeitueberschreitung(m_zeitlimit_ms);
    ergebnis.fehler_nummer = QNetworkReply::TimeoutError;
    emit fertig(ergebnis);
}

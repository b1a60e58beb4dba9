#include "bgs/tick_web_lesen.h"

#include "core/zentrale_variablen_festlegungen.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <limits>
#include <memory>

namespace Auswertung_von_files {

namespace {

// Per thread: a read waits on this thread's local event loop.
thread_local bool t_abfrage_laeuft = false; // kein Modulzustand: set only while a read waits on this thread

// Marks the wait for its lifetime, also when the loop is left by an exception.
class abfrage_markierung {
public:
    abfrage_markierung() { t_abfrage_laeuft = true; }
    ~abfrage_markierung() { t_abfrage_laeuft = false; }
    abfrage_markierung(const abfrage_markierung&) = delete;
    abfrage_markierung& operator=(const abfrage_markierung&) = delete;
};

bool ist_web_adresse(const QUrl& url)
{
    const QString schema = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
        && (schema == QLatin1String("http") || schema == QLatin1String("https"));
}

bool ist_erfolg(const QNetworkReply& antwort)
{
    if (antwort.error() != QNetworkReply::NoError)
        return false;
    // An error page is no document, whatever its body says.
    const QVariant status = antwort.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        return false;
    const int code = status.toInt();
    return code >= 200 && code < 300;
}

}

QString web_adresse(const QString& server, const QString& pfad)
{
    QString basis = server.trimmed();
    while (basis.endsWith(QLatin1Char('/')))
        basis.chop(1);
    return basis + pfad;
}

QString tick_liste_adresse() { return web_adresse(e_tick_liste_server, k_pfad_tick_liste); }

QString galaxie_tick_adresse() { return web_adresse(e_galaxie_tick_server, k_pfad_galaxie_tick); }

QString inara_system_adresse(const QString& system)
{
    // The whole name is encoded, so "&", "#" or "+" in a name cannot change the query.
    return web_adresse(e_inara_server, k_pfad_inara_system_suche)
        + QString::fromLatin1(QUrl::toPercentEncoding(system));
}

QString lese_web_daten_ein(const QString& adresse, qint64 zeitlimit_sek)
{
    const qint64 grenze = std::numeric_limits<qint64>::max() / 1000;
    return lese_web_daten_ein_ms(adresse, qBound(qint64(0), zeitlimit_sek, grenze) * 1000);
}

QString lese_web_daten_ein_ms(const QString& adresse, qint64 zeitlimit_ms)
{
    const QString keine_daten = zentrale_variablen_festlegungen::e_no_file;
    if (t_abfrage_laeuft)
        return keine_daten;

    QString text = adresse;
    text.replace(QLatin1Char(' '), QLatin1String("%20"));
    const QUrl url(text, QUrl::TolerantMode);
    if (!ist_web_adresse(url))
        return keine_daten;

    QNetworkAccessManager verwalter;
    std::unique_ptr<QNetworkReply> antwort(verwalter.get(QNetworkRequest(url)));
    QEventLoop schleife;
    QTimer frist;
    frist.setSingleShot(true);
    QObject::connect(antwort.get(), &QNetworkReply::finished, &schleife, &QEventLoop::quit);
    QObject::connect(&frist, &QTimer::timeout, &schleife, &QEventLoop::quit);
    frist.start(std::chrono::milliseconds(qBound(qint64(0), zeitlimit_ms, qint64(std::numeric_limits<int>::max()))));
    if (!antwort->isFinished()) {
        abfrage_markierung markierung;
        schleife.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // Left by the time-out, or by the application quitting its event loops.
    if (!antwort->isFinished()) {
        antwort->abort();
        return keine_daten;
    }
    if (!ist_erfolg(*antwort))
        return keine_daten;
    return QString::fromUtf8(antwort->readAll());
}

bool web_abfrage_laeuft() { return t_abfrage_laeuft; }

}

#include "factions/inara_abruf.h"

#include "factions/inara_fraktions_bearbeitung.h"
#include "core/grund_funktionen_hilfe.h"

inara_abruf::inara_abruf(QObject* eltern) : QObject(eltern), m_leser(this)
{
    connect(&m_leser, &web_leser::fertig, this, &inara_abruf::fertig);
}

qint64 inara_abruf::lese(const QString& adresse)
{
    return m_leser.lese(adresse, Inara_fraktions_bearbeitung::w_zeitlimit_inara_seite_ms);
}

QString inara_abruf::fehler_text(const web_antwort& antwort)
{
    const QString grund = antwort.grund.trimmed();
    return QStringLiteral("Webverbindungsfehler: ") + QString::number(antwort.fehler_nummer)
           + (grund.isEmpty() ? QString() : QStringLiteral(" - ") + grund);
}

void inara_abruf::fertig(const web_antwort& antwort)
{
    // The reader hands on only the newest request's answer: an older one was dropped.
    // A server that answered sent a page, whatever its status: an error page is read like any
    // other and simply holds no faction table.
    const bool beantwortet = antwort.fehler_nummer == 0 && antwort.status != 0;
    if ((antwort.ok || beantwortet) && !antwort.inhalt.isEmpty()) {
        emit seite_da(Inara_fraktionen::web_tabelle_auswerten(antwort.text()));
        return;
    }
    if (!beantwortet) {
        const QString text = fehler_text(antwort);
        Grund_funktionen::fehler_anzeige(text);
        emit ohne_antwort(text);
    }
    emit fehlgeschlagen(antwort.grund);
}

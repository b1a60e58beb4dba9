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
    // The reader's reason names the status of an answer that came ("Server antwortet mit
    // Status 404") or why none came.
    const QString grund = antwort.grund.trimmed();
    return QStringLiteral("Webverbindungsfehler: ")
           + (grund.isEmpty() ? QStringLiteral("Status %1").arg(antwort.status) : grund);
}

void inara_abruf::fertig(const web_antwort& antwort)
{
    // The reader hands on only the newest request's answer: an older one was dropped.
    if (antwort.ok) {
        emit seite_da(Inara_fraktionen::web_tabelle_auswerten(antwort.text()));
        return;
    }
    const bool leer = antwort.status >= 200 && antwort.status < 300 && antwort.inhalt.isEmpty();
    if (!leer)
        Grund_funktionen::fehler_anzeige(fehler_text(antwort));
    emit fehlgeschlagen(antwort.grund);
}

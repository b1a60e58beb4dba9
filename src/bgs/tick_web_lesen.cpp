#include "bgs/tick_web_lesen.h"

#include "core/protokoll.h"
#include "core/web_leser.h"
#include "core/zentrale_variablen_festlegungen.h"

namespace Auswertung_von_files {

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
    return web_leser::mit_wert(web_adresse(e_inara_server, k_pfad_inara_system_suche), system);
}

QString antwort_text(const web_antwort& antwort)
{
    if (antwort.ok)
        return antwort.text();
    qCInfo(korvane_bgs).noquote() << QStringLiteral("Web-Abfrage %1: %2").arg(antwort.adresse, antwort.grund);
    // The sources tell an empty document from an unreadable one (an empty Inara page is skipped,
    // an unreadable one is listed in the developer's table).
    if (antwort.status >= 200 && antwort.status < 300 && antwort.inhalt.isEmpty())
        return QString();
    return zentrale_variablen_festlegungen::e_no_file;
}

}

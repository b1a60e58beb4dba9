#include "routes/status_datei.h"

#include "core/aenderungs_meldungen.h"
#include "core/event_auswertung_zustand.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "store/routen_zustand.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace Routenbearbeitung {

namespace {

namespace ea = Event_auswertung;

}

status_position status_position_lesen(const QByteArray& json)
{
    status_position s;
    const QJsonObject o = QJsonDocument::fromJson(json).object();
    const bool hat_hoehe = o.contains(QStringLiteral("Altitude"));
    if (!hat_hoehe && !o.contains(QStringLiteral("Heading")))
        return s;
    s.auf_koerper = true;
    if (hat_hoehe)
        s.hoehe = o.value(QStringLiteral("Altitude")).toDouble(-1);
    s.lat = o.value(QStringLiteral("Latitude")).toDouble(999);
    s.lng = o.value(QStringLiteral("Longitude")).toDouble(999);
    s.kurs = qint64(std::llround(o.value(QStringLiteral("Heading")).toDouble(999)));
    s.body = o.value(QStringLiteral("BodyName")).toString();
    s.radius = o.value(QStringLiteral("PlanetRadius")).toDouble(-1);
    return s;
}

void status_position_uebernehmen(const status_position& s)
{
    ea::d_akt_height = s.hoehe;
    ea::d_akt_lat = s.lat;
    ea::d_akt_lng = s.lng;
    w_akt_kurs = s.kurs;
    if (s.auf_koerper && s.radius > 0) {
        d_akt_planet_radius = s.radius;
        m_timer_diff_lade_statusdaten = 12;
    }
    // Without an altitude the game gives no flight position (in space, or on foot).
    const bool nah = s.hoehe >= 0 && s.hoehe < k_wegpunkt_hoehe;
    emit aenderungs_meldungen::routen().akt_position_uebernehmbar(nah);
}

void lade_statusdaten()
{
    const QString pfad = zentrale_variablen_festlegungen::e_status_datei_pfad;
    if (pfad.isEmpty())
        return;
    const QFileInfo info(pfad);
    const qint64 zeit = info.exists() ? info.lastModified().toMSecsSinceEpoch() : -1;
    if (zeit == m_status_datei_zeit && !flag_kompass_fenster_aufdatiern && !flag_wp_route_ist_aktiv)
        return;
    flag_kompass_fenster_aufdatiern = false;
    QFile datei(pfad);
    // The game rewrites the file often; a read that meets it half written is retried at the next
    // turn, since its time is noted only after a read that found a status.
    if (!datei.open(QIODevice::ReadOnly))
        return;
    const QByteArray text = datei.readAll();
    if (!QJsonDocument::fromJson(text).isObject())
        return;
    m_status_datei_zeit = zeit;
    status_position_uebernehmen(status_position_lesen(text));
}

}

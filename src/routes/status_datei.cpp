#include "routes/status_datei.h"

#include "core/aenderungs_meldungen.h"
#include "core/event_auswertung_zustand.h"
#include "core/protokoll.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "store/routen_zustand.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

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
    QStringList fehler;
    const double lat = o.value(QStringLiteral("Latitude")).toDouble(999);
    const double lng = o.value(QStringLiteral("Longitude")).toDouble(999);
    const bool lat_da = o.contains(QStringLiteral("Latitude"));
    const bool lng_da = o.contains(QStringLiteral("Longitude"));
    if (lat_da && !(std::abs(lat) <= 90))
        fehler << QStringLiteral("Breite %1 liegt außerhalb von -90 bis 90").arg(lat);
    if (lng_da && !(std::abs(lng) <= 180))
        fehler << QStringLiteral("Länge %1 liegt außerhalb von -180 bis 180").arg(lng);
    if (fehler.isEmpty() && lat_da && lng_da) {
        s.lat = lat;
        s.lng = lng;
    }
    if (o.contains(QStringLiteral("Heading"))) {
        const double kurs = o.value(QStringLiteral("Heading")).toDouble(999);
        // Compared before rounding: a value beyond the 64-bit range has no whole number.
        if (kurs >= 0 && kurs <= 360)
            s.kurs = qint64(std::llround(kurs));
        else
            fehler << QStringLiteral("Kurs %1 liegt außerhalb von 0 bis 360").arg(kurs);
    }
    s.fehler = fehler.join(QStringLiteral("; "));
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
    // Without an altitude the game gives no flight position (in space, or on foot); a refused
    // position cannot be taken either.
    const bool nah = s.hoehe >= 0 && s.hoehe < k_wegpunkt_hoehe && s.lat != 999;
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
    if (zentrale_variablen_festlegungen::flag_interne_daten_zeigen)
        Grund_funktionen::interne_daten_ersetzen(0, QString::fromUtf8(text));
    if (!QJsonDocument::fromJson(text).isObject())
        return;
    m_status_datei_zeit = zeit;
    const status_position s = status_position_lesen(text);
    // A followed route reads the unchanged file at every turn: its fault is told once.
    if (!s.fehler.isEmpty() && zeit != m_status_fehler_zeit) {
        m_status_fehler_zeit = zeit;
        Grund_funktionen::melde_fehler(korvane_routes(), QStringLiteral("Werte aus \"%1\" nicht übernommen").arg(pfad),
                                       s.fehler, Protokoll::ort_text(pfad, -1, {}));
    }
    status_position_uebernehmen(s);
}

}

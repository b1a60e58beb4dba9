#include "routes/status_datei.h"

#include "core/aenderungs_meldungen.h"
#include "core/einfache_datei.h"
#include "core/fehlerzeile.h"
#include "core/event_auswertung_zustand.h"
#include "core/protokoll.h"
#include "core/grund_funktionen_hilfe.h"
#include "core/grund_funktionen_zeit.h"
#include "core/textdaten.h"
#include "core/uhr.h"
#include "journal/live_stand.h"
#include "journal/seitenfenster.h"
#include "routes/kompass.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "store/routen_zustand.h"

#include <QDateTime>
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
    return status_position_lesen(QJsonDocument::fromJson(json).object());
}

status_position status_position_lesen(const QJsonObject& o)
{
    status_position s;
    const QDateTime stand = QDateTime::fromString(o.value(QStringLiteral("timestamp")).toString(), Qt::ISODate);
    s.zeit = stand.isValid() ? stand.toSecsSinceEpoch() : 0;
    const bool hat_hoehe = o.contains(QStringLiteral("Altitude"));
    if (!hat_hoehe && !o.contains(QStringLiteral("Heading")))
        return s;
    s.auf_koerper = true;
    // On foot the game gives a heading but no altitude: the commander stands on the surface.
    s.hoehe = hat_hoehe ? o.value(QStringLiteral("Altitude")).toDouble(0) : 0;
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
        const double gelesen = o.value(QStringLiteral("Heading")).toDouble(999);
        // A heading west of north may come as a negative angle: -90 is 270.
        const double kurs = gelesen < 0 ? gelesen + 360 : gelesen;
        // Compared before rounding: a value beyond the 64-bit range has no whole number.
        if (kurs >= 0 && kurs <= 360)
            s.kurs = qint64(std::llround(kurs));
        else
            fehler << QStringLiteral("Kurs %1 liegt außerhalb von 0 bis 360").arg(gelesen);
    }
    s.fehler = fehler.join(QStringLiteral("; "));
    s.body = o.value(QStringLiteral("BodyName")).toString();
    s.radius = o.value(QStringLiteral("PlanetRadius")).toDouble(-1);
    return s;
}

void status_position_uebernehmen(const status_position& s)
{
    // The game writes the file about once a second, while the compass looks at it five times a
    // second: only a status of its own is a new position.
    if (s.zeit != m_letzte_status_zeit || s.lat != ea::d_akt_lat || s.lng != ea::d_akt_lng
        || s.hoehe != ea::d_akt_height || s.kurs != w_akt_kurs)
        ++w_status_positions_stand;
    m_letzte_status_zeit = s.zeit;
    ea::d_akt_height = s.hoehe;
    ea::d_akt_lat = s.lat;
    ea::d_akt_lng = s.lng;
    w_akt_kurs = s.kurs;
    if (s.auf_koerper) {
        if (s.body.compare(ea::e_akt_body, Qt::CaseInsensitive) != 0)
            ea::e_akt_body = s.body;
        // A status without radius leaves it unknown: the last body's radius, or 0, would give
        // the compass distances on a wrong sphere.
        d_akt_planet_radius = s.radius > 0 ? s.radius : -1;
        m_timer_diff_lade_statusdaten = 12;
        if (flag_zeige_kurs_window && !flag_kompass_window_open && (s.hoehe < 100000 || flag_wp_route_ist_aktiv))
            Seitenfenster::zeige(Seitenfenster::fenster::kompass);
        m_kursfenster_close_time = -1;
    } else if (flag_kompass_window_open && m_kursfenster_close_time < 0) {
        m_kursfenster_close_time = Grund_funktionen::aktuelle_zulu_zeit(30, 0).toLongLong();
    }
    // Without planet data there is no position (in space, in a station); a refused position
    // cannot be taken either.
    const bool nah = s.auf_koerper && s.hoehe < k_wegpunkt_hoehe && s.lat != 999;
    emit aenderungs_meldungen::routen().akt_position_uebernehmbar(nah, s.auf_koerper);
}

namespace {

// The compass closes some time after the planet data has gone, and with its option off.
void kompass_schliessen_wenn_faellig()
{
    if (flag_kompass_window_open && m_kursfenster_close_time > 0
        && m_kursfenster_close_time < Grund_funktionen::aktuelle_zulu_zeit(-20, 0).toLongLong()) {
        Seitenfenster::schliesse_wenn_offen(Seitenfenster::fenster::kompass);
        m_kursfenster_close_time = -1;
    }
    if (!flag_zeige_kurs_window)
        Seitenfenster::schliesse_wenn_offen(Seitenfenster::fenster::kompass);
}

// The reader's own fault on the error line is over: a later text there stays.
void lesefehler_zuruecknehmen()
{
    if (e_status_lesefehler.isEmpty())
        return;
    Grund_funktionen::nimm_fehlerzeile_zurueck(e_status_lesefehler);
    e_status_lesefehler.clear();
}

// `zeichnen`: the compass draws what the file gave.
void lies_statusdatei(bool zeichnen)
{
    const QString pfad = zentrale_variablen_festlegungen::e_status_datei_pfad;
    if (pfad.isEmpty())
        return;
    const QFileInfo info(pfad);
    const bool da = info.exists();
    // The game empties the file and writes it anew, several times a second at times: its time in
    // milliseconds and its size together tell a rewrite within the same second (a file read half
    // written, then completed). A missing file keeps the last stamp, so it is looked for again
    // only while a read is asked for or a planet route is followed.
    const qint64 zeit = da ? info.lastModified().toMSecsSinceEpoch() : m_status_datei_zeit;
    const qint64 groesse = da ? info.size() : m_status_datei_groesse;
    const bool geaendert = zeit != m_status_datei_zeit || groesse != m_status_datei_groesse;
    if (!geaendert && !flag_kompass_fenster_aufdatiern && !flag_wp_route_ist_aktiv)
        return;
    flag_kompass_fenster_aufdatiern = false;
    // Seconds between the last two changes of the file; 0 for a read of an unchanged one.
    const qint64 abstand = m_status_datei_zeit >= 0 && zeit > m_status_datei_zeit
                               ? zeit / 1000 - m_status_datei_zeit / 1000
                               : 0;
    // Noted before the read: a file that cannot be used is read again when the game has written
    // it anew, not at every turn of the scheduler.
    if (geaendert)
        ++w_status_datei_stand;
    m_status_datei_zeit = zeit;
    m_status_datei_groesse = groesse;
    QFile datei(pfad);
    // Only a plain file: a pipe in its place would hold the window.
    if (!da || Datei_ein_und_ausgabe::einfache_datei_oeffnen(datei, pfad) != Datei_ein_und_ausgabe::oeffnen_ergebnis::offen) {
        // Without the file the compass has nothing to show. A followed route looks for the file
        // at every turn: the error line tells it once until the file is read again.
        if (!flag_status_datei_fehlt) {
            flag_status_datei_fehlt = true;
            e_status_lesefehler =
                Textdaten::wtxt_oder(Textdaten::k_wtxt_Datei_nicht_gefunden_dp, QStringLiteral("Datei nicht gefunden: "))
                + pfad;
            Grund_funktionen::fehler_anzeige(e_status_lesefehler);
        }
        Seitenfenster::schliesse_wenn_offen(Seitenfenster::fenster::kompass);
        return;
    }
    flag_status_datei_fehlt = false;
    const QByteArray text = datei.readAll();
    if (zentrale_variablen_festlegungen::flag_interne_daten_zeigen)
        Grund_funktionen::interne_daten_ersetzen(0, QString::fromUtf8(text));
    QJsonParseError lesefehler;
    const QJsonDocument dokument = QJsonDocument::fromJson(text, &lesefehler);
    if (!dokument.isObject()) {
        // Told once for each change of the file, however often a followed route reads it.
        if (w_status_datei_stand != w_status_fehler_stand) {
            w_status_fehler_stand = w_status_datei_stand;
            const QString grund = lesefehler.error == QJsonParseError::NoError
                                      ? QStringLiteral("kein JSON-Objekt")
                                      : QStringLiteral("kein gültiges JSON (Zeichen %1)").arg(lesefehler.offset);
            // The reason before the long path: the error line shows the start of the text.
            e_status_lesefehler = Grund_funktionen::melde_fehler(korvane_routes(), QStringLiteral("Statusdatei nicht lesbar"),
                                                                 grund + QStringLiteral(": \"%1\"").arg(pfad),
                                                                 Protokoll::ort_text(pfad, -1, {}));
        }
        return;
    }
    // A status older than the last one taken, or more than 10 s behind now, is a leftover (a
    // game that has stopped writing): its position is not the ship's.
    const status_position s = status_position_lesen(dokument.object());
    const bool uebrig = s.zeit < m_letzte_status_zeit || s.zeit < Uhr::jetzt_utc_sekunden() - 10;
    // Read whole, with values that can be taken: what the error line said of an empty,
    // half-written or missing file, or of values out of range, is over.
    if (uebrig || s.fehler.isEmpty())
        lesefehler_zuruecknehmen();
    if (uebrig)
        return;
    // A followed route reads the unchanged file at every turn: its fault is told once, and
    // stays until a read takes the values again.
    if (!s.fehler.isEmpty() && w_status_datei_stand != w_status_fehler_stand) {
        w_status_fehler_stand = w_status_datei_stand;
        lesefehler_zuruecknehmen();
        // The reason before the long path: the error line shows the start of the text.
        e_status_lesefehler = Grund_funktionen::melde_fehler(korvane_routes(), s.fehler,
                                                             QStringLiteral("Werte aus \"%1\" nicht übernommen").arg(pfad),
                                                             Protokoll::ort_text(pfad, -1, {}));
    }
    status_position_uebernehmen(s);
    if (zeichnen && flag_kompass_window_open) {
        Kompass::slip_zeit_setzen(abstand);
        Kompass::update();
    }
}

}

void lade_statusdaten()
{
    // A way of reading run during play has put the game being played aside, the position and
    // the compass's body and samples with it: the file's position goes there, and the compass,
    // which stands as it stood, draws it once they are back. A sample taken meanwhile is taken
    // where the commander stands.
    if (Live_stand::beiseite()) {
        Live_stand::mit_dem_beiseite_gelegten([] {
            lies_statusdatei(false);
            kompass_schliessen_wenn_faellig();
        });
        return;
    }
    lies_statusdatei(true);
    kompass_schliessen_wenn_faellig();
}

}

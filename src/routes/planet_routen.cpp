/*
 * Manages the list of planet routes: choosing, creating and deleting them, editing their waypoints
 * and preparing both for display. The functions share the route list and the index of the current
 * route, -1 meaning none; waypoint edits go through `akt_wp_route` and do nothing without a
 * current route, except that taking over the current position creates one. In the selection field
 * row 0 stands for no route, so a route's row is its index plus one. Reached marks are kept as an
 * unbroken run from the first waypoint, and the route's current waypoint is derived from them.
 */
#include "routes/planet_routen.h"

#include "core/aenderungs_meldungen.h"
#include "core/basiczusatzfunktionen.h"
#include "core/event_auswertung_zustand.h"
#include "core/grund_funktionen_zeit.h"
#include "core/plattform_dienste.h"
#include "routes/planet_geometrie.h"
#include "store/routen_zustand.h"

#include <cmath>

namespace Routenbearbeitung {

namespace {

namespace ea = Event_auswertung;

// Radii below this are no planet: the bearing and distance column says so.
constexpr double k_kein_radius = 50;
// Radii up to this give no bearing and distance.
constexpr double k_kleinster_radius = 500;

bool route_zeile_gueltig(qint64 zeile) { return zeile >= 1 && zeile <= cl_planet_routen.size(); }

QString routen_zeilen_text(const ed_wegpunkte& r)
{
    switch (r.w_typ) {
    case 0:
        return r.e_name;
    case planet_route_typ::bio_scan:
        return QStringLiteral("Tmp - ") + r.e_name;
    case planet_route_typ::uebernommen:
        return QStringLiteral("Imp - ") + r.e_name;
    default:
        return QStringLiteral("Man - ") + r.e_name;
    }
}

// Gives -1 both for a route without waypoints and for one whose waypoints are all reached.
qint64 erster_offener_wegpunkt(const ed_wegpunkte& r)
{
    for (qint64 i = 0; i < r.way_points.size(); ++i)
        if (!r.way_points.at(i)->flag_erreicht)
            return i;
    return -1;
}

}

wp_routen_auswahl datiere_wp_routen_auswahl_auf(qint64 vorher_id)
{
    wp_routen_auswahl a;
    if (cl_planet_routen.isEmpty()) {
        // `zeilen` and `ids` are filled in step, so a row number finds its route id; rows without
        // a route carry -1.
        a.zeilen = {QStringLiteral("Keine Route vorhanden")};
        a.ids = {-1};
        return a;
    }
    a.zeilen.append(QStringLiteral("Keine Route ausgewählt"));
    a.ids.append(-1);
    for (qint64 i = 0; i < cl_planet_routen.size(); ++i) {
        const auto& r = cl_planet_routen.at(i);
        a.zeilen.append(routen_zeilen_text(*r));
        a.ids.append(r->id);
        // The earlier selection is found again by id, because its row may have moved. If that
        // route is gone, the current route is selected instead, and failing that row 0 stays.
        if (vorher_id >= 0 && r->id == vorher_id && a.gewaehlt == 0)
            a.gewaehlt = i + 1;
    }
    if (a.gewaehlt == 0 && w_akt_wp_route >= 0 && w_akt_wp_route < cl_planet_routen.size())
        a.gewaehlt = w_akt_wp_route + 1;
    a.aktiv = true;
    return a;
}

ed_wegpunkte_ptr akt_wp_route()
{
    if (w_akt_wp_route < 0 || w_akt_wp_route >= cl_planet_routen.size())
        return nullptr;
    return cl_planet_routen.at(w_akt_wp_route);
}

bool wp_routen_zeile_waehlen(qint64 zeile, const QString& name_im_feld, qint64 name_route_id)
{
    // Other code may have made another route current since the field was filled: the name
    // then belongs to none of them and is not written.
    if (const auto r = akt_wp_route();
        r && r->id == name_route_id && r->e_name.compare(name_im_feld, Qt::CaseInsensitive) != 0)
        r->e_name = name_im_feld;
    // Choosing the current route again leaves its waypoint index and active flag untouched. Any
    // other choice drops both the current route and the flag before the new row is looked at.
    if (zeile == w_akt_wp_route + 1 && zeile > 0)
        return false;
    const bool vorher = w_akt_wp_route >= 0;
    w_akt_wp_route = -1;
    flag_wp_route_ist_aktiv = false;
    if (route_zeile_gueltig(zeile)) {
        w_akt_wp_route = zeile - 1;
        const auto& r = cl_planet_routen.at(w_akt_wp_route);
        r->w_akt_wp_index = erster_offener_wegpunkt(*r);
        return true;
    }
    // Row 0 or an invalid row counts as a change only if a route was current before.
    return vorher;
}

qint64 neue_manuelle_wp_route()
{
    ed_wegpunkte_ptr r;
    if (!ea::e_akt_body.isEmpty()) {
        r = erstelle_neue_wp_route();
    } else {
        r = std::make_shared<ed_wegpunkte>();
        r->e_body = QStringLiteral("N.N.");
        r->id = w_next_routen_id++;
    }
    r->e_name = QStringLiteral("Manuelle Route");
    r->w_typ = planet_route_typ::manuell;
    cl_planet_routen.append(r);
    // The count after appending equals the new route's row in the selection field. The route is
    // not made current here.
    return cl_planet_routen.size();
}

void wp_route_loeschen(qint64 zeile)
{
    if (!route_zeile_gueltig(zeile))
        return;
    const qint64 index = zeile - 1;
    cl_planet_routen.removeAt(index);
    w_akt_wp_route = -1;
    flag_wp_route_ist_aktiv = false;
    // The scan index must keep pointing at the same route after the list closes up. With scan
    // index 3, deleting index 1 moves it to 2; deleting index 3 itself clears it.
    if (w_akt_wp_scan_index == index)
        w_akt_wp_scan_index = -1;
    else if (w_akt_wp_scan_index > index)
        --w_akt_wp_scan_index;
}

void checke_wp_routen_haken(ed_wegpunkte& route, qint64 zeile, bool haken)
{
    auto& p = route.way_points;
    if (zeile >= 0 && zeile < p.size()) {
        // Ticking a row marks everything up to it, unticking clears everything from it on. With
        // five waypoints, ticking row 2 marks 0 to 2 and makes 3 the next; unticking row 1 then
        // leaves only 0 marked and makes 1 the next.
        if (haken)
            for (qint64 i = 0; i <= zeile; ++i)
                p.at(i)->flag_erreicht = true;
        else
            for (qint64 i = zeile; i < p.size(); ++i)
                p.at(i)->flag_erreicht = false;
    }
    // Also runs for a row outside the list, which changes no marks and just works the index out
    // again.
    route.w_akt_wp_index = erster_offener_wegpunkt(route);
}

bool wegpunkt_loeschen(qint64 zeile)
{
    const auto r = akt_wp_route();
    if (!r || zeile < 0 || zeile >= r->way_points.size())
        return false;
    r->way_points.removeAt(zeile);
    return true;
}

bool wegpunkt_verschieben(qint64 von, qint64 nach)
{
    const auto r = akt_wp_route();
    if (!r || von < 0 || von >= r->way_points.size() || nach < 0)
        return false;
    // `nach` is the gap the waypoint is dropped into, counted before it is taken out. A drop below
    // the end means the end.
    nach = std::min<qint64>(nach, r->way_points.size());
    // Dropped onto itself or just below itself: the order stays.
    if (nach == von || nach == von + 1)
        return false;
    const auto p = r->way_points.takeAt(von);
    // Taking the waypoint out moves everything behind it up by one. Moving 1 to gap 4 therefore
    // inserts at 3, while moving 3 to gap 1 inserts at 1.
    r->way_points.insert(nach > von ? nach - 1 : nach, p);
    return true;
}

std::optional<double> koordinate_lesen(const QString& text, double grenze)
{
    QString t;
    t.reserve(text.size());
    for (QChar c : text) {
        if (c.isSpace())
            continue;
        // Both decimal signs are accepted: "12,5" and "12.5" read the same. A text with both, such
        // as "1.234,5", ends up with two points and is refused.
        t.append(c == u',' ? u'.' : c);
    }
    bool ok = false;
    const double wert = t.toDouble(&ok);
    // toDouble takes "inf" and "nan" as well: neither is a place on a body.
    if (!ok || !std::isfinite(wert) || std::abs(wert) > grenze)
        return std::nullopt;
    return wert;
}

bool man_position_uebernehmen(const QString& breite, const QString& laenge, qint64 gewaehlte_zeile)
{
    const auto r = akt_wp_route();
    if (!r)
        return false;
    const auto lat = koordinate_lesen(breite, 90);
    const auto lng = koordinate_lesen(laenge, 180);
    // Both values are checked before anything is written, so a bad one cannot leave a half-changed
    // waypoint.
    if (!lat || !lng) {
        dienste().meldung(QStringLiteral("Falsche Breite oder Länge: die Breite muss eine Zahl von -90 bis 90 sein, "
                                         "die Länge eine Zahl von -180 bis 180."));
        return false;
    }
    // A selected waypoint is changed in place and keeps its mark and comment. Without a valid row
    // a new one goes to the end.
    if (gewaehlte_zeile >= 0 && gewaehlte_zeile < r->way_points.size()) {
        const auto& p = r->way_points.at(gewaehlte_zeile);
        p->m_lat = *lat;
        p->m_lng = *lng;
    } else {
        auto p = std::make_shared<ed_wegpunkt_position>();
        p->m_lat = *lat;
        p->m_lng = *lng;
        r->way_points.append(p);
    }
    return true;
}

QString Aktuelle_position_in_planetenroute_uebernehmen()
{
    // Written as a negated range check so that NaN, for which every comparison is false, is
    // refused too.
    if (!(std::abs(ea::d_akt_lat) <= 90 && std::abs(ea::d_akt_lng) <= 180)) {
        return QStringLiteral("Position ungültig oder nicht vorhanden");
    }
    auto r = akt_wp_route();
    if (!r) {
        r = erstelle_neue_wp_route();
        r->w_typ = planet_route_typ::uebernommen;
        cl_planet_routen.append(r);
        w_akt_wp_route = cl_planet_routen.size() - 1;
        // Sent once the new route is in the list and current, so that a listener rebuilding the
        // selection finds it there.
        emit aenderungs_meldungen::routen().wp_auswahl_aufdatieren();
    }
    // Taking over the same spot twice in a row adds no second waypoint. Only the last waypoint is
    // compared, so a route may return to an earlier place.
    const bool wie_letzter = !r->way_points.isEmpty() && r->way_points.last()->m_lat == ea::d_akt_lat
                             && r->way_points.last()->m_lng == ea::d_akt_lng;
    if (!wie_letzter) {
        auto p = std::make_shared<ed_wegpunkt_position>();
        p->m_lat = ea::d_akt_lat;
        p->m_lng = ea::d_akt_lng;
        r->way_points.append(p);
    }
    emit aenderungs_meldungen::routen().wp_route_darstellen();
    return {};
}

QString radius_km_text(double radius)
{
    return QString::number(std::llround(radius / 1000));
}

void planeten_radius_setzen(const QString& radius_km)
{
    const auto r = akt_wp_route();
    if (!r)
        return;
    const QString text = radius_km.trimmed();
    // The field shows the radius rounded to whole kilometres; taking that figure back would
    // round the route's exact radius away each time the field is merely passed through.
    if (text == radius_km_text(r->d_radius))
        return;
    if (text.isEmpty()) {
        // 0 marks the radius as unknown; `wp_route_darstellen` may then fill it from the current
        // planet.
        r->d_radius = 0;
        return;
    }
    // Text that is no number, or a negative one, leaves the stored radius as it was. The field is
    // in kilometres, the route in metres.
    if (const auto km = Basiczusatzfunktionen::dezimal_geprueft(text); km && *km >= 0)
        r->d_radius = *km * 1000;
}

void planeten_daten_setzen(const QString& body, const QString& radius_km)
{
    const auto r = akt_wp_route();
    if (!r)
        return;
    planeten_radius_setzen(radius_km);
    r->e_body = body;
}

QString koordinate_text(double grad, int stellen, const QLocale& sprache)
{
    QString t = QString::number(grad, 'f', stellen);
    // Trims trailing zeros but keeps one decimal: 12.50000000 becomes "12.5" and 12.00000000
    // becomes "12.0". This relies on a decimal point, so `stellen` must be at least 1.
    while (t.endsWith(u'0') && !t.endsWith(QStringLiteral(".0")))
        t.chop(1);
    // A tiny negative value rounds to "-0.00000000" and would otherwise show a minus sign on zero.
    if (t == QStringLiteral("-0.0"))
        t = QStringLiteral("0.0");
    // Only the decimal sign follows the system: no grouping, and the plain minus that the
    // coordinate reading takes back.
    return t.replace(u'.', sprache.decimalPoint());
}

wp_route_anzeige wp_route_darstellen(qint64 index)
{
    wp_route_anzeige a;
    if (index < 0 || index >= cl_planet_routen.size())
        return a;
    ed_wegpunkte& r = *cl_planet_routen.at(index);
    // Drawing also writes to the route: a missing radius is taken over from the current planet and
    // stays stored from then on.
    if (r.d_radius == 0 && d_akt_planet_radius > 100)
        r.d_radius = d_akt_planet_radius;
    const auto& p = r.way_points;
    // The marks form a leading run: everything after the first unreached waypoint is cleared.
    qint64 erreicht = 0;
    while (erreicht < p.size() && p.at(erreicht)->flag_erreicht)
        ++erreicht;
    // Marks of 1, 1, 0, 1 become 1, 1, 0, 0, and the current waypoint is index 2.
    for (qint64 i = erreicht; i < p.size(); ++i)
        p.at(i)->flag_erreicht = false;
    double summe = 0;
    for (qint64 i = 0; i < p.size(); ++i) {
        const auto& w = *p.at(i);
        QString abstand;
        if (r.d_radius < k_kein_radius) {
            abstand = QStringLiteral("Kein Planetenradius");
        } else if (i == p.size() - 1 || r.d_radius <= k_kleinster_radius) {
            // The last waypoint has no following one to measure to, so it adds nothing to the sum.
            abstand = QStringLiteral("N.b");
        } else {
            const auto& n = *p.at(i + 1);
            const double m = CalcDistanz(w.m_lat, w.m_lng, n.m_lat, n.m_lng, r.d_radius);
            summe += m;
            // Rounded to whole degrees as it stands: 359.6 reads 360.
            abstand = QString::number(std::lround(CalcPeilung(w.m_lat, w.m_lng, n.m_lat, n.m_lng)))
                      + QStringLiteral(" - ") + format_abstand(m);
            p.at(i)->e_plg_abst = abstand;
        }
        a.zeilen.append({QString::number(i + 1), koordinate_text(w.m_lat, 8), koordinate_text(w.m_lng, 8), abstand,
                         w.e_kommentar});
        a.haken.append(w.flag_erreicht);
    }
    // When all waypoints are reached this is their count, one past the last index, whereas
    // `erster_offener_wegpunkt` reports -1.
    r.w_akt_wp_index = erreicht;
    w_next_wp_in_wpoints = erreicht;
    a.planet = r.e_body;
    a.zusatz = QString::number(p.size()) + QStringLiteral(" Wegpunkte, kalkulierte Entfernung: ") + format_abstand(summe);
    a.radius_km = radius_km_text(r.d_radius);
    return a;
}

}

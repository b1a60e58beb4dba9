/*
 * Fills the compass window's fields, held in `anzeige`, from the ship's position and course. Each
 * refresh goes through update(), which writes the course and then one of three views: guidance
 * along a followed planet route, the samples taken on the current body, or the plain position.
 * Guidance remembers between refreshes which waypoint it showed, the closest approach to it and
 * the last bearing, and moves the route on when the ship has passed a waypoint. The lookups throw
 * on broken indexes or empty slots, and update() turns that into an error line. At the end it
 * signals that the fields can be drawn.
 */
#include "routes/kompass.h"

#include "core/aenderungs_meldungen.h"
#include "core/basiczusatzfunktionen.h"
#include "core/ed_body.h"
#include "core/ed_cmdr.h"
#include "core/ed_kgb_cb_uc.h"
#include "core/ed_route.h"
#include "core/ed_systeme.h"
#include "core/event_auswertung_zustand.h"
#include "core/grund_funktionen_hilfe.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/live_stand.h"
#include "routes/planet_geometrie.h"
#include "store/routen_zustand.h"

#include <QLocale>

#include <cmath>
#include <stdexcept>

namespace Kompass {

namespace {

namespace ea = Event_auswertung;
namespace rb = Routenbearbeitung;
namespace zvf = zentrale_variablen_festlegungen;

// The failures the refresh reports by kind, as the error line names them.
struct fehlt_objekt : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// An index past the end of a list, where the type above stands for an empty slot; update() catches
// the two apart and shows a different line for each.
struct ausserhalb : std::runtime_error {
    using std::runtime_error::runtime_error;
};

QString ohne() { return Textdaten::wtxt_oder(Textdaten::k_wtxt_ohne, QStringLiteral("ohne")); }

farbe_rgb hell_blau() { return zvf::Hell_blau; }

// Writes the text when it differs from the shown one, letter case aside.
void setze_wenn_anders(feld& f, const QString& text)
{
    if (f.text.compare(text, Qt::CaseInsensitive) != 0)
        f.text = text;
}

QString grad_text(double grad) { return QString::number(grad, 'f', 6); }

// A whole number of degrees, or nothing for a value that has none (a position of 999 degrees
// gives a number; a NaN from a broken radius does not).
qint64 ganze_grad(double grad) { return std::isfinite(grad) ? qint64(std::trunc(grad)) : 0; }

// Checks index and slot in one place, so the guidance and the sample view can use the reference
// without a test of their own.
const ed_wegpunkt_position& wegpunkt(const ed_wegpunkte& route, qint64 i)
{
    if (i < 0 || i >= route.way_points.size())
        throw ausserhalb("Wegpunkt");
    if (!route.way_points.at(i))
        throw fehlt_objekt("Wegpunkt");
    return *route.way_points.at(i);
}

double distanz_zu(const ed_wegpunkt_position& p)
{
    return rb::CalcDistanz(ea::d_akt_lat, ea::d_akt_lng, p.m_lat, p.m_lng, rb::d_akt_planet_radius);
}

qint64 peilung_zu(const ed_wegpunkt_position& p)
{
    // The bearing is cut to whole degrees, not rounded: 359.9 gives 359. The sample view rounds
    // instead.
    return ganze_grad(rb::CalcPeilung(ea::d_akt_lat, ea::d_akt_lng, p.m_lat, p.m_lng));
}

QString wegpunkt_text(qint64 i, qsizetype anzahl)
{
    return QStringLiteral("Position WP %1/%2").arg(i + 1).arg(anzahl);
}

// The followed route with a current waypoint, else nullptr.
ed_wegpunkte* gefuehrte_route()
{
    if (!rb::flag_wp_route_ist_aktiv || rb::w_akt_wp_route < 0)
        return nullptr;
    if (rb::w_akt_wp_route >= rb::cl_planet_routen.size())
        throw ausserhalb("Planetenroute");
    ed_wegpunkte* r = rb::cl_planet_routen.at(rb::w_akt_wp_route).get();
    if (!r)
        throw fehlt_objekt("Planetenroute");
    // Only a negative waypoint index means that there is no current one. An index past the end is
    // passed on, because berechne_kursabweichung() ends the route on it.
    return r->w_akt_wp_index >= 0 ? r : nullptr;
}

// The sample list of the current body, nullptr when there is none.
ed_wegpunkte* probenliste()
{
    if (ea::w_aktueller_cmdr_index < 0 || ea::w_akt_ucc_index < 0 || ea::w_akt_ucc_item_index < 0
        || rb::w_akt_body_id < 0)
        return nullptr;
    if (ea::w_aktueller_cmdr_index >= ea::cl_cmdrs.size())
        throw ausserhalb("Commander");
    const auto& cmdr = ea::cl_cmdrs.at(ea::w_aktueller_cmdr_index);
    if (!cmdr)
        throw fehlt_objekt("Commander");
    if (ea::w_akt_ucc_index >= cmdr->cl_items_kgb_etc.size())
        throw ausserhalb("Gutscheingruppe");
    const auto& gruppe = cmdr->cl_items_kgb_etc.at(ea::w_akt_ucc_index);
    if (!gruppe)
        throw fehlt_objekt("Gutscheingruppe");
    if (ea::w_akt_ucc_item_index >= gruppe->cl_items.size())
        throw ausserhalb("Eintrag");
    const auto& item = gruppe->cl_items.at(ea::w_akt_ucc_item_index);
    if (!item || !item->cl_system)
        throw fehlt_objekt("System");
    const auto& bodies = item->cl_system->bodies;
    // Unlike the indexes above, a body id past the list is no error: it means that there are no
    // samples.
    if (rb::w_akt_body_id >= bodies.size())
        return nullptr;
    // A body not scanned yet has an empty slot: it has no samples either.
    const auto& body = bodies.at(rb::w_akt_body_id);
    // The list stays owned by the body; the pointer is meant for the running refresh and must not
    // be kept.
    return body ? body->cl_scan_positionen.get() : nullptr;
}

void kurs_zeigen()
{
    feld& kurs = anzeige.lb_kurs;
    // In this mode the field shows the bearing to the waypoint, which berechne_kursabweichung()
    // writes later in the same refresh. Only the colour is set here, so the course does not
    // overwrite it.
    if (rb::flag_plg_statt_kurs && rb::flag_wp_route_ist_aktiv) {
        kurs.farbe = k_gelb;
        return;
    }
    kurs.farbe = k_weiss;
    // A course is padded to three digits, 7 becoming "007". Any other value counts as no course,
    // and the steering marks go with it.
    if (rb::w_akt_kurs >= 0 && rb::w_akt_kurs <= 360) {
        kurs.text = QStringLiteral("%1").arg(rb::w_akt_kurs, 3, 10, QLatin1Char('0'));
    } else {
        kurs.text = ohne();
        anzeige.lb_zeiger_links.text.clear();
        anzeige.lb_zeiger_rechts.text.clear();
    }
}

QString wert_text(qint64 wert)
{
    // "#0.0#": one or two decimals in the user's number format, from the whole number.
    QString t = Basiczusatzfunktionen::millionen_text(wert, 2, QLocale());
    // At most one 0 is taken off, so one decimal always remains: an ending of 50 becomes 5, 00
    // becomes 0, and 25 stays.
    if (t.endsWith(u'0'))
        t.chop(1);
    return t;
}

void probe_zeigen(const ed_wegpunkt_position& p, feld& f)
{
    const double b = rb::CalcPeilung(ea::d_akt_lat, ea::d_akt_lng, p.m_lat, p.m_lng);
    const double d = distanz_zu(p);
    const QString text = QString::number(std::isfinite(b) ? qRound64(b) : 0) + QStringLiteral(" - ")
                         + rb::format_abstand(d);
    // Text and colour change together: while the text stays the same, the colour does too.
    if (f.text.compare(text, Qt::CaseInsensitive) == 0)
        return;
    // Yellow means still too close to this sample. With a minimum of 500 m, 320 m is yellow and
    // exactly 500 m is white.
    f.farbe = double(zvf::w_min_bio_entf_gen) > d ? k_gelb : k_weiss;
    f.text = text;
}

void proben_zeigen(const ed_wegpunkte& liste)
{
    const qsizetype n = liste.way_points.size();
    QString zeile = QStringLiteral("Scans: %1/3 von:").arg(n);
    // The minimum distance is taken from the list only while none is set, and it then stays set
    // for the later refreshes. With 500 the line reads "500 m - Scans: 2/3 von:"; with 0 the first
    // part is left out.
    if (zvf::w_min_bio_entf_gen == 0 && liste.w_typ != 0)
        zvf::w_min_bio_entf_gen = liste.w_typ;
    if (zvf::w_min_bio_entf_gen != 0)
        zeile = QString::number(zvf::w_min_bio_entf_gen) + QStringLiteral(" m - ") + zeile;
    setze_wenn_anders(anzeige.lb_wp_txt, zeile);
    // The value is written only together with a new name. The position view overwrites this name
    // field, so coming back from it writes both again.
    if (anzeige.lb_wp_pos.text.compare(liste.e_name, Qt::CaseInsensitive) != 0) {
        anzeige.lb_wp_pos.text = liste.e_name;
        anzeige.lb_plg_Abst_txt.text = QStringLiteral("g. Wert: ") + wert_text(liste.m_wert) + QStringLiteral(" Mcr");
    }
    // The newest sample stands in the first field, the one before it in the second. The list must
    // hold at least one, which update() checks before the call.
    probe_zeigen(wegpunkt(liste, n - 1), anzeige.lb_plg_dist1);
    if (n >= 2)
        probe_zeigen(wegpunkt(liste, n - 2), anzeige.lb_plg_dist2);
}

void position_zeigen()
{
    setze_wenn_anders(anzeige.lb_wp_txt, QStringLiteral("akt. Position"));
    setze_wenn_anders(anzeige.lb_plg_Abst_txt, QStringLiteral("Plg / Abst:"));
    const QString pos = ea::d_akt_lat <= 360 && ea::d_akt_lng <= 360
                            ? grad_text(ea::d_akt_lat) + QStringLiteral(" / ") + grad_text(ea::d_akt_lng)
                            : QStringLiteral("N.A.");
    setze_wenn_anders(anzeige.lb_wp_pos, pos);
    // The first distance field tells whether another view was shown before. The reset therefore
    // runs once on the change to this view, not at each refresh.
    if (anzeige.lb_plg_dist1.text != ohne()) {
        anzeige.lb_plg_dist1 = {ohne(), k_weiss};
        anzeige.lb_plg_dist2 = {ohne(), k_weiss};
        anzeige.lb_zeiger_rechts.text.clear();
        anzeige.lb_zeiger_links.text.clear();
        anzeige.lb_wp_pos.farbe = k_weiss;
        anzeige.lb_wp_txt.farbe = k_weiss;
    }
    m_time_route_beendet = 0;
}

void route_beenden(ed_wegpunkte& route, qint64 k)
{
    anzeige.lb_plg_dist1.text.clear();
    anzeige.lb_plg_dist2.text.clear();
    anzeige.lb_wp_txt.text = QStringLiteral("Route beendet");
    anzeige.lb_wp_pos.text.clear();
    anzeige.lb_zeiger_links.text.clear();
    anzeige.lb_zeiger_rechts.text.clear();
    // A route emptied while it was followed has no last waypoint to mark.
    if (k >= 0 && k < route.way_points.size() && route.way_points.at(k))
        route.way_points.at(k)->flag_erreicht = true;
    // The route is no longer followed; the planet-route page unticks its box.
    rb::flag_wp_route_ist_aktiv = false;
    emit aenderungs_meldungen::routen().wp_route_ist_aktiv_geaendert(false);
    anzeige.lb_plg_Abst_txt.text = QStringLiteral("Plg - Abst:");
    // While this is above 0, update() leaves the end message standing instead of drawing the
    // position over it.
    m_time_route_beendet = 10;
    emit aenderungs_meldungen::routen().wp_route_darstellen();
    emit aenderungs_meldungen::routen().kompass_route_beendet();
    // The start values of the guidance: no approach yet, no bearing (999 fails the test for at
    // most 360) and no waypoint shown. Without them the next route would begin with the values of
    // this one.
    d_min_abst = -1;
    w_letzte_plg = 999;
    anzeige.lb_wp_pos.farbe = k_weiss;
    anzeige.lb_plg_dist1.farbe = k_weiss;
    anzeige.lb_plg_dist2.farbe = k_weiss;
    anzeige.lb_wp_txt.farbe = k_weiss;
    w_index_akt = -1;
}

// No guidance is possible: without a sphere every distance is 0 and every waypoint would count
// as reached, and without a position the bearings are meaningless.
bool fuehrung_moeglich()
{
    // Comparisons with a NaN are false, so a radius or position that is no number gives no
    // guidance either.
    return rb::d_akt_planet_radius > 0 && std::abs(ea::d_akt_lat) <= 90 && std::abs(ea::d_akt_lng) <= 180;
}

}

// A positive deviation gives marks on the left, a negative one on the right, more of them the
// larger it is: 15 gives "<<", -60 gives ">>>>", anything beyond 90 gives five. At 0 both sides
// are empty.
marken steuer_marken(qint64 a)
{
    const qint64 betrag = a < 0 ? -a : a;
    const int anzahl = betrag == 0 ? 0 : betrag <= 5 ? 1 : betrag <= 20 ? 2 : betrag <= 50 ? 3 : betrag <= 90 ? 4 : 5;
    if (a > 0)
        return {QString(anzahl, u'<'), {}};
    return {{}, QString(anzahl, u'>')};
}

farbe_rgb gleitwinkel_farbe(qint64 winkel, bool im_normalen_raum, double hoehe)
{
    // Only a steep approach outside normal space and above 4000 m is coloured: 54 degrees is still
    // white, 55 to 60 yellow, 61 and more red.
    if (im_normalen_raum || hoehe <= 4000 || winkel <= 54)
        return k_weiss;
    return winkel <= 60 ? k_gelb : k_rot;
}

void geoeffnet()
{
    rb::flag_kompass_window_open = true;
    Live_stand::fenster_offen(Seitenfenster::fenster::kompass, true);
    anzeige = {};
    anzeige.lb_kurs.text = ohne();
    anzeige.lb_wp_pos.text = QStringLiteral("Kein WP");
    anzeige.lb_plg_dist1.text = ohne();
    anzeige.lb_plg_dist2.text = ohne();
    anzeige.lb_plg_Abst_txt.text = QStringLiteral("Plg / Abst:");
    anzeige.lb_zeiger_links.text.clear();
    anzeige.lb_zeiger_rechts.text.clear();
    m_time_route_beendet = 0;
    rb::m_timer_diff_lade_statusdaten = 12;
    rb::flag_timer_lade_statudaten_an = true;
}

void geschlossen()
{
    rb::flag_kompass_window_open = false;
    ea::e_akt_body.clear();
    // Without a body id, probenliste() finds no samples until a body is set again.
    rb::w_akt_body_id = -1;
    Live_stand::fenster_offen(Seitenfenster::fenster::kompass, false);
}

void naechster_wegpunkt()
{
    if (rb::w_akt_wp_route < 0 || !rb::flag_wp_route_ist_aktiv || rb::w_akt_wp_route >= rb::cl_planet_routen.size())
        return;
    const auto& route = rb::cl_planet_routen.at(rb::w_akt_wp_route);
    // Stops at the last waypoint. Only the route's index moves; the next refresh notices that it
    // differs from the waypoint shown and switches over without marking the old one as reached.
    if (route && route->w_akt_wp_index < route->way_points.size() - 1)
        ++route->w_akt_wp_index;
}

void zeiger_leeren()
{
    if (!rb::flag_kompass_window_open)
        return;
    anzeige.lb_zeiger_links.text.clear();
    anzeige.lb_zeiger_rechts.text.clear();
    // This runs outside update(), so it has to send the signal itself.
    emit aenderungs_meldungen::routen().kompass_anzeige_geaendert();
}

// Takes the value below 0, so the next update() may draw the position over the end message.
void route_halt_abgelaufen() { m_time_route_beendet = -1; }

void slip_zeit_setzen(qint64 sekunden) { anzeige.lb_slip_time.text = QString::number(sekunden); }

void berechne_kursabweichung()
{
    ed_wegpunkte* r = gefuehrte_route();
    if (!r)
        return;
    ed_wegpunkte& route = *r;
    // The player ticked the last waypoint and the list was drawn anew: the route steers to the
    // place past its end, and is over, wherever the ship is.
    if (route.w_akt_wp_index >= route.way_points.size()) {
        route_beenden(route, route.way_points.size() - 1);
        return;
    }
    if (!fuehrung_moeglich()) {
        setze_wenn_anders(anzeige.lb_plg_dist1, ohne());
        setze_wenn_anders(anzeige.lb_plg_dist2, ohne());
        anzeige.lb_zeiger_links.text.clear();
        anzeige.lb_zeiger_rechts.text.clear();
        return;
    }
    qint64 k = route.w_akt_wp_index;
    const qint64 letzter = route.way_points.size() - 1;
    bool weiter = false;
    bool ende = false;
    // Being reached means moving on while waypoints follow, and the end of the route at the last
    // one, so never both in one refresh.
    const auto erreicht = [&] { (k < letzter ? weiter : ende) = true; };

    // At the start, after a jump of more than one waypoint, and at the first waypoint, the index
    // is taken over as it is. Only a step of exactly one counts as a change from outside below.
    if (w_index_akt < 0 || std::abs(k - w_index_akt) > 1 || k == 0)
        w_index_akt = k;
    const bool von_aussen = k != w_index_akt;
    if (von_aussen)
        weiter = true;
    double d = 0;
    QString wp_text;
    if (!von_aussen) {
        d = distanz_zu(wegpunkt(route, k));
        wp_text = wegpunkt_text(k, route.way_points.size());
        const double hoehe = ea::d_akt_height;
        // The compass is refreshed more often than the game writes its status: a distance not
        // smaller than the closest approach only means the distance stopped shrinking when it
        // comes from a position of its own, not from the same status read again.
        const bool neue_position = rb::w_status_positions_stand != w_gesehener_positions_stand;
        w_gesehener_positions_stand = rb::w_status_positions_stand;
        if (hoehe < 2000) {
            const double c = double(ea::flag_im_srv ? zvf::w_min_abst_srv_nxt_wp : zvf::w_min_abst_rs_nxt_wp);
            // A waypoint counts as reached when the ship stops coming closer, not on entering the
            // limit. With a limit of 100 m, the distances 90, 60 and 40 are only noted, and 45
            // from a new position moves on.
            if (d < c) {
                if (d_min_abst < 0 || d < d_min_abst)
                    d_min_abst = d;
                else if (neue_position)
                    erreicht();
            }
        }
        feld& titel = anzeige.lb_plg_Abst_txt;
        if (hoehe > 100 && d < 500000) {
            // The angle down to the waypoint: 6000 m high and 4000 m away gives 56 degrees.
            // Directly above it the distance is 0, and 90 is set to avoid the division.
            const qint64 g = d == 0 ? 90 : ganze_grad(rb::f_rad_in_grad(std::atan(hoehe / d)));
            const farbe_rgb farbe = gleitwinkel_farbe(g, rb::flag_im_normalen_raum, hoehe);
            titel.farbe = farbe;
            titel.text = QStringLiteral("GW: %1 - Plg/Abst.").arg(g);
        } else if (titel.text.startsWith(QStringLiteral("GW"), Qt::CaseInsensitive)) {
            titel = {QStringLiteral("Plg/Abst."), k_weiss};
        }
        if (!weiter && !ende) {
            const qint64 b = peilung_zu(wegpunkt(route, k));
            // The second sign of having passed: the bearing swings round by more than 160 degrees,
            // say from 10 to 185. It counts only after an approach within the limit was noted, so
            // turning far away from the waypoint does not trigger it.
            if (hoehe < 2000 && d_min_abst > 0 && w_letzte_plg <= 360
                && std::abs(rb::plg_diff_berechnen(w_letzte_plg, b)) > 160)
                erreicht();
        }
    }
    if (weiter) {
        // Equal indexes mean that the ship reached the waypoint, which is marked before moving on.
        // After a change from outside, the index already names the new waypoint and nothing is
        // marked.
        if (k == w_index_akt) {
            route.way_points.at(k)->flag_erreicht = true;
            emit aenderungs_meldungen::routen().wp_route_darstellen();
            ++k;
            route.w_akt_wp_index = k;
        }
        wp_text = wegpunkt_text(k, route.way_points.size());
        // Keeps the shown waypoint in step with the route; otherwise the next refresh would take
        // this advance for a change from outside.
        w_index_akt = k;
        d_min_abst = -1;
        // A bearing kept for the waypoint just left would let the turn-away test fire at once for
        // the next one when the route turns sharply there.
        w_letzte_plg = 999;
        d = distanz_zu(wegpunkt(route, k));
        // The colour alternates between white and light blue with each change of waypoint, so
        // every change is visible.
        const farbe_rgb blitz = anzeige.lb_wp_pos.farbe == k_weiss ? hell_blau() : k_weiss;
        anzeige.lb_wp_pos.farbe = blitz;
        anzeige.lb_plg_dist1.farbe = blitz;
        anzeige.lb_wp_txt.farbe = blitz;
    }
    if (ende) {
        route_beenden(route, k);
        return;
    }
    const ed_wegpunkt_position& ziel = wegpunkt(route, k);
    const qint64 b = peilung_zu(ziel);
    // The bearing is kept only once an approach is noted; until then 999 holds the turn-away test
    // off.
    if (d_min_abst > 0)
        w_letzte_plg = b;
    const qint64 a = rb::plg_diff_berechnen(rb::w_akt_kurs, b);
    QString text2 = QStringLiteral("Kein WP. mehr");
    if (k < letzter) {
        const ed_wegpunkt_position& danach = wegpunkt(route, k + 1);
        text2 = QString::number(peilung_zu(danach)) + QStringLiteral(" - ") + rb::format_abstand(distanz_zu(danach));
    }
    const marken m = steuer_marken(a);
    anzeige.lb_zeiger_links.text = m.links;
    anzeige.lb_zeiger_rechts.text = m.rechts;
    anzeige.lb_plg_dist1.text = QString::number(b) + QStringLiteral(" - ") + rb::format_abstand(d);
    anzeige.lb_plg_dist2.text = text2;
    // The coordinates are rewritten only when the waypoint line changes, which covers another
    // waypoint as well as the return from another view.
    if (anzeige.lb_wp_txt.text.compare(wp_text, Qt::CaseInsensitive) != 0) {
        anzeige.lb_wp_txt.text = wp_text;
        anzeige.lb_wp_pos.text = grad_text(ziel.m_lat) + QStringLiteral(" / ") + grad_text(ziel.m_lng);
    }
    if (rb::flag_plg_statt_kurs) {
        if (b >= 0 && b <= 360) {
            anzeige.lb_kurs.text = QStringLiteral("%1").arg(b, 3, 10, QLatin1Char('0'));
        } else {
            anzeige.lb_kurs.text = ohne();
            anzeige.lb_zeiger_links.text.clear();
            anzeige.lb_zeiger_rechts.text.clear();
        }
    }
}

void update()
{
    try {
        kurs_zeigen();
        const ed_wegpunkte* liste = probenliste();
        // A followed route goes before the samples, and these before the plain position. Samples
        // are shown only for the current system and when the body matches by id or by name.
        if (gefuehrte_route()) {
            berechne_kursabweichung();
        } else if (liste && !liste->way_points.isEmpty() && liste->m_system_nr == ea::m_aktuelles_system_nr
                   && (liste->w_body_id == rb::w_akt_body_id
                       || liste->e_body.compare(ea::e_akt_body, Qt::CaseInsensitive) == 0)) {
            proben_zeigen(*liste);
        } else if (m_time_route_beendet <= 0) {
            position_zeigen();
        }
    } catch (const fehlt_objekt&) {
        Grund_funktionen::fehler_anzeige(QStringLiteral(" Fehler: NilObjectException beim Update des Kompassfenster"));
    } catch (const ausserhalb&) {
        Grund_funktionen::fehler_anzeige(QStringLiteral(" Fehler: OutOfBoundsException beim Update des Kompassfenster"));
    } catch (const std::exception&) {
        Grund_funktionen::fehler_anzeige(QStringLiteral(" Fehler beim Update des Kompassfenster"));
    }
    // Sent after an error as well: the fields written before it keep their new values and are to
    // be drawn.
    emit aenderungs_meldungen::routen().kompass_anzeige_geaendert();
}

}

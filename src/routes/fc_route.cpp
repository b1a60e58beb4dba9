/*
 * Turns a ship route into a carrier route of longer hops and reckons the tritium along a carrier
 * route. The planner reads a route of cl_rs_routen and returns a new one, which the caller has to
 * put into a list. The booking works on a route already in cl_fc_routen and writes into its
 * targets. The two meet in the distances stored on the targets: the planner fills them, the
 * booking turns them into use per jump.
 */
#include "routes/fc_route.h"
#include "core/basiczusatzfunktionen.h"

#include "core/grund_funktionen_zeit.h"
#include "routes/planet_geometrie.h"
#include "store/routen_zustand.h"

#include <cmath>

namespace Routenbearbeitung {

ed_route_ptr fc_route_aus_nav_route_berechnen(qint64 index)
{
    const ed_route_ptr schiff = cl_rs_routen.value(index);
    if (!schiff || schiff->cl_sprung_ziele.isEmpty())
        return nullptr;
    const auto& t = schiff->cl_sprung_ziele;
    const qsizetype letzter = t.size() - 1;
    const auto d = [&](qsizetype a, qsizetype b) { return e_distanz_berechnen(t.at(a)->e_position, t.at(b)->e_position); };

    auto r = std::make_shared<ed_route>();
    auto& e = r->cl_sprung_ziele;
    {
        auto start = std::make_shared<ed_routen_item>();
        start->e_name = t.at(0)->e_name;
        start->w_anzahL_spruenge_nxt_ziel = 1;
        e.append(start);
    }
    qsizetype s = 0;
    qsizetype c = 1;
    // Example with systems 100 ly apart on a straight line, 0 to 1200 ly: from 0 the walk goes on
    // to 500, because 600 would be out of reach, and stops there; the next stop is 1000. From
    // there the destination is 200 ly away, so the loop ends and the last hop is added below. The
    // hops are 500, 500 and 200.
    while (c < letzter && d(c, letzter) > k_fc_reichweite) {
        double hop = 0;
        double blick = 0;
        // The walk never looks past the destination: when the last ship jump is itself out of
        // reach, the system before the destination is the last stop.
        do {
            ++c;
            hop = d(s, c);
            blick = c < letzter ? d(s, c + 1) : 0;
        } while (blick <= k_fc_reichweite && c < letzter);
        // Arriving at the destination adds no stop here: the hop after the loop runs from the last
        // stop to it, so it is appended once.
        if (c >= letzter) {
            c = letzter;
            break;
        }
        s = c;
        r->d_gesamt_strecke += hop;
        auto halt = std::make_shared<ed_routen_item>();
        halt->e_name = t.at(c)->e_name;
        halt->d_distanz_n_ziel = hop;
        halt->w_anzahL_spruenge_nxt_ziel = 1;
        t.at(c)->flag_wp = true;
        e.append(halt);
    }
    const double hop = d(s, letzter);
    r->d_gesamt_strecke += hop;
    auto ziel = std::make_shared<ed_routen_item>();
    ziel->e_name = t.at(letzter)->e_name;
    ziel->d_distanz_n_ziel = hop;
    ziel->w_anzahL_spruenge_nxt_ziel = 0;
    t.at(letzter)->flag_wp = true;
    e.append(ziel);

    r->w_typ = route_typ::carrier;
    r->e_name = schiff->e_name;
    r->e_start = e.first()->e_name;
    r->e_ziel = e.last()->e_name;
    e.last()->w_anzahL_spruenge_nxt_ziel = 0;
    e.last()->d_rest_strecke = 0;
    e.first()->flag_erreicht = true;
    // Runs backwards because each target builds on its successor. In the example above the
    // remaining distances become 0, 200, 700 and 1200 from the destination back to the start.
    for (qsizetype n = e.size() - 2; n >= 0; --n) {
        e.at(n)->w_anzahl_ges_spruenge = e.at(n + 1)->w_anzahl_ges_spruenge + e.at(n)->w_anzahL_spruenge_nxt_ziel;
        e.at(n)->d_rest_strecke = e.at(n + 1)->d_distanz_n_ziel + e.at(n + 1)->d_rest_strecke;
    }
    r->id = ++w_next_routen_id;
    return r;
}

qint64 fc_tritium_verbrauch_berechnen(double strecke, qint64 tank, qint64 ladung)
{
    namespace bzf = Basiczusatzfunktionen;
    if (ladung < 0)
        ladung = bzf::summe_begrenzt(ladung, 25000);
    // A tank or cargo read at the Int64 limit (a damaged route file, a typed figure) stays there:
    // the weight and the use reckoned from it saturate instead of overflowing.
    const qint64 gewicht = bzf::summe_begrenzt(bzf::summe_begrenzt(tank, ladung), 25000);
    // The 5 t are used whatever the distance. A tank of 1000 t without cargo over 500 ly gives
    // 26000 * 500 / 200000 + 5 = 70 t.
    const double verbrauch = double(gewicht) * strecke / 200000.0 + 5.0;
    return std::isfinite(verbrauch) ? bzf::ganzzahl_begrenzt(std::round(verbrauch)) : 0;
}

bool berechne_routen_tritium_verbrauch_neu(qint64 route_index, qint64 start, qint64 ladung, qint64 tank, qint64 markt)
{
    const ed_route_ptr route = cl_fc_routen.value(route_index);
    if (!route)
        return false;
    auto& e = route->cl_sprung_ziele;
    const qint64 letzter = e.size() - 1;
    if (start < 1 || start > letzter)
        return false;
    const qint64 p = start - 1;
    if (tank > 0)
        e.at(p)->m_tankinhalt = tank;
    if (markt > 0)
        e.at(p)->m_tritium_in_market = markt;
    e.at(start)->m_tritium_in_market = e.at(p)->m_tritium_in_market;
    e.at(start)->m_tankinhalt = e.at(p)->m_tankinhalt;
    route->m_time = Grund_funktionen::aktuelle_zulu_zeit(0, 0).toLongLong();
    namespace bzf = Basiczusatzfunktionen;
    qint64 w = ladung;
    for (qint64 i = start; i <= letzter; ++i) {
        ed_routen_item& z = *e.at(i);
        double x = z.d_distanz_n_ziel;
        if (z.d_distanz_n_ziel > k_fc_reichweite)
            x = i < letzter ? std::abs(z.d_rest_strecke - e.at(i + 1)->d_rest_strecke) : 0;
        qint64 verbrauch = fc_tritium_verbrauch_berechnen(x, z.m_tankinhalt, w);
        // Refilling moves tritium from the cargo into the tank, so the cargo falls by the same
        // amount and the use is reckoned anew. With 50 t in the tank, 2000 t of cargo and 5000 t
        // in stock, a 500 ly jump needs 73 t: 950 t are moved, stock 4050, cargo 1050, and the use
        // stays 73 t.
        if (z.m_tankinhalt < verbrauch) {
            const qint64 r = bzf::differenz_begrenzt(1000, z.m_tankinhalt);
            const qint64 vorrat = e.at(start)->m_tritium_in_market;
            if (vorrat > 0 && z.m_tritium_in_market >= r) {
                z.m_tritium_in_market = bzf::differenz_begrenzt(z.m_tritium_in_market, r);
                z.m_tankinhalt = 1000;
                w = bzf::differenz_begrenzt(w, r);
                verbrauch = fc_tritium_verbrauch_berechnen(z.d_distanz_n_ziel, 1000, w);
            } else if (vorrat > 0) {
                z.m_tankinhalt = bzf::summe_begrenzt(z.m_tankinhalt, z.m_tritium_in_market);
                w = bzf::differenz_begrenzt(w, z.m_tritium_in_market);
                z.m_tritium_in_market = 0;
                verbrauch = fc_tritium_verbrauch_berechnen(z.d_distanz_n_ziel, z.m_tankinhalt, w);
            }
        }
        z.m_tankinhalt = std::max<qint64>(0, bzf::differenz_begrenzt(z.m_tankinhalt, verbrauch));
        // The use is stored on the target the jump leaves from, so the last target has none.
        e.at(i - 1)->m_est_verbrauch = verbrauch;
        if (i < letzter) {
            e.at(i + 1)->m_tritium_in_market = std::max<qint64>(z.m_tritium_in_market, 0);
            e.at(i + 1)->m_tankinhalt = std::max<qint64>(z.m_tankinhalt, 0);
        } else {
            z.m_est_verbrauch = 0;
        }
    }
    return true;
}

}

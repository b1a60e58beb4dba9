/*
 * Fills the weight, tank and market entries from two sources, the statistics of a commander's
 * carrier and the plan of the chosen carrier route, and feeds the edited entries back into the
 * route computation. The prefill first settles the commander, then picks one case and fills what
 * that case can supply; the weight correction and the recomputation work on the entries' texts
 * later. The chosen route and its next target are read from shared state at each call, so both
 * must be set beforehand. What lasts between prefills lies in the caller's tritium_gedaechtnis.
 */
#include "routes/tritium_planung.h"

#include "core/basiczusatzfunktionen.h"
#include "core/ed_cmdr.h"
#include "core/event_auswertung_zustand.h"
#include "routes/fc_route.h"
#include "store/routen_zustand.h"

#include <cmath>

namespace Routenbearbeitung {

namespace {

QString zahl(qint64 n) { return Basiczusatzfunktionen::myint64tostring(n); }

const ed_carrier* carrier_von(qint64 cmdr)
{
    // value() gives a null pointer for an index outside the list, so -1 is allowed here. The
    // result is borrowed: the commander keeps owning the carrier.
    const auto c = Event_auswertung::cl_cmdrs.value(cmdr);
    return c && c->cl_fc_daten ? c->cl_fc_daten.get() : nullptr;
}

// A whole number of an entry: its leading number, cut toward zero; 0 for none. Read digit by
// digit, so a long figure keeps its last digits; one typed beyond the Int64 range stays at the
// limit.
qint64 ganzzahl(const QString& text) { return Basiczusatzfunktionen::dezimal_ganzzahl(text); }

}

std::optional<tritium_werte> belege_tritium_werte(qint64 route_vorgabe, qint64 cmdr_vorgabe,
                                                  std::optional<qint64> zeilen_tag, tritium_gedaechtnis& g)
{
    if (!zeilen_tag)
        return std::nullopt;
    // A given commander replaces only a row that names one: 3 given with tag 5 makes 3, with tag
    // -1 it stays -1.
    const qint64 cmdr = cmdr_vorgabe >= 0 && *zeilen_tag >= 0 ? cmdr_vorgabe : *zeilen_tag;
    const qint64 naechstes = w_akt_fc_sprung_ziel_index;
    // The index noted here decides in the route case whether reported fuel may replace the plan:
    // noted at 4, it no longer does once the next target is 5.
    if (cmdr != g.w_letzter_cmdr) {
        g.w_letzter_cmdr = cmdr;
        g.w_erster_sz_index = naechstes;
    }
    const qint64 route_index = Event_auswertung::w_akt_fc_route;
    const ed_route_ptr route = cl_fc_routen.value(route_index);
    const auto ziel = [&route](qint64 i) -> const ed_routen_item* {
        return route && i >= 0 && i < route->cl_sprung_ziele.size() ? route->cl_sprung_ziele.at(i).get() : nullptr;
    };
    // A route whose last target is reached has nothing left to plan: with a commander chosen it
    // ends in the case leer, which clears the entries.
    const bool beendet = route && !route->cl_sprung_ziele.isEmpty() && route->cl_sprung_ziele.last()
                         && route->cl_sprung_ziele.last()->flag_erreicht;

    tritium_werte w;
    if (route_vorgabe >= 0 && cmdr >= 0 && route_index >= 0 && !beendet)
        w.fall = tritium_fall::route;
    else if (route_vorgabe == k_nach_fc_statistik && cmdr >= 0 && naechstes >= 1 && route_index >= 0)
        w.fall = tritium_fall::fc_statistik;
    else if (route_vorgabe >= 0 && cmdr == -1 && route_index >= 0)
        w.fall = tritium_fall::ohne_fc;

    switch (w.fall) {
    case tritium_fall::route: {
        w.gruppe_an = true;
        w.knopf_an = true;
        const ed_carrier* fc = carrier_von(cmdr);
        if (!fc)
            return w;
        // Occupied space: 25000 total, 6000 free and 1000 reserved give 18000.
        w.gewicht = zahl(fc->w_total_capacity - fc->w_free_space - fc->w_reserved_space);
        // The plan's stocks are read at the target before the next one. Without it, as for next
        // target 0, tank and market stay nullopt and only the weight is written.
        const ed_routen_item* vorher = ziel(naechstes - 1);
        if (!vorher)
            return w;
        const bool gemeldet_gilt = g.w_erster_sz_index == naechstes && fc->w_fuel_level > 0
                                   && fc->w_fuel_level != vorher->m_tankinhalt;
        w.tank = zahl(gemeldet_gilt ? fc->w_fuel_level : vorher->m_tankinhalt);
        w.markt = zahl(vorher->m_tritium_in_market);
        return w;
    }
    case tritium_fall::fc_statistik: {
        w.gruppe_an = true;
        const ed_carrier* fc = carrier_von(cmdr);
        if (!fc)
            return w;
        // The statistics' own total is not used here: a carrier's capacity is 25000 t.
        w.gewicht = zahl(25000 - fc->w_free_space - fc->w_reserved_space);
        const ed_routen_item* vorher = ziel(naechstes - 1);
        if (!vorher)
            return w;
        // Unlike in the route case, reported fuel above 0 counts here even when targets were
        // passed since the commander was chosen.
        w.tank = zahl(fc->w_fuel_level > 0 && fc->w_fuel_level != vorher->m_tankinhalt ? fc->w_fuel_level
                                                                                        : vorher->m_tankinhalt);
        // The plan cannot claim more than the cargo reported: 800 aboard against 1200 planned
        // gives 800. A cargo of 0 leaves the planned figure.
        w.markt = zahl(fc->w_cargo_space > 0 ? std::min(fc->w_cargo_space, vorher->m_tritium_in_market)
                                             : vorher->m_tritium_in_market);
        return w;
    }
    case tritium_fall::ohne_fc: {
        w.gruppe_an = true;
        // The index is held at 0 or above, so a route still at its first target shows that
        // target's own stocks.
        const ed_routen_item* z = ziel(std::max<qint64>(0, naechstes - 1));
        w.tank = z ? zahl(z->m_tankinhalt) : QStringLiteral("0");
        w.markt = z ? zahl(z->m_tritium_in_market) : QStringLiteral("0");
        w.gewicht = QStringLiteral("25000");
        w.gewicht_zuletzt = true;
        return w;
    }
    case tritium_fall::leer:
        // Empty texts, not nullopt: the fields are cleared instead of keeping what they show.
        w.markt = QString();
        w.tank = QString();
        w.gewicht = QString();
        w.gewicht_zuletzt = true;
        return w;
    }
    return w;
}

std::optional<QString> gewicht_nach_markt(qint64 fc_cmdr, const QString& markt, const QString& gewicht)
{
    const ed_carrier* fc = fc_cmdr >= 0 ? carrier_von(fc_cmdr) : nullptr;
    if (!fc)
        return std::nullopt;
    namespace bzf = Basiczusatzfunktionen;
    // Both sums stop at the number limits, since the market text may hold a huge figure. With 4000
    // occupied, a market of 5000 and a crew space of 800 demand 5800, which wins.
    const qint64 belegt =
        bzf::differenz_begrenzt(bzf::differenz_begrenzt(fc->w_total_capacity, fc->w_free_space), fc->w_reserved_space);
    const qint64 mindestens = bzf::summe_begrenzt(ganzzahl(markt), fc->w_crew);
    if (belegt < mindestens)
        return zahl(mindestens);
    // A weight with a fraction is no weight the carrier reports: it is written anew as well.
    const double eingetragen = bzf::myval(gewicht);
    if (ganzzahl(gewicht) != belegt || eingetragen != std::trunc(eingetragen))
        return zahl(belegt);
    return std::nullopt;
}

bool tritium_neu_berechnen(const QString& gewicht, const QString& tank, const QString& markt)
{
    // The next target may be stale (left from another route) or past the route's end: only a
    // target of the chosen route with one before it is a start for the computation.
    const ed_route_ptr route = cl_fc_routen.value(Event_auswertung::w_akt_fc_route);
    const qint64 start = w_akt_fc_sprung_ziel_index;
    // With five targets, starts 1 to 4 pass.
    if (!route || start < 1 || start >= route->cl_sprung_ziele.size())
        return false;
    return berechne_routen_tritium_verbrauch_neu(Event_auswertung::w_akt_fc_route, start, ganzzahl(gewicht),
                                                 ganzzahl(tank), ganzzahl(markt));
}

}

/*
 * Keeps the reached marks of a route without gaps and its next jump target in step with them. One
 * routine changes a single mark; the matching check routine then spreads it to the neighbouring
 * targets, recomputes the next target (for the ship route only while it is followed) and emits the
 * notice. Carrier requests add a second path: the targets a request marked are remembered, and a
 * cancel clears them again. Lists, chosen indexes and the kept request are shared module state,
 * written before the notice goes out.
 */
#include "store/routen_haken.h"

#include "core/aenderungs_meldungen.h"
#include "core/ed_route.h"
#include "core/event_auswertung_zustand.h"
#include "store/routen_suche.h"
#include "store/routen_zustand.h"

#include <algorithm>

namespace Routenbearbeitung {

namespace {

// Step one of the propagation: a ticked target ticks those before it, an unticked one unticks
// those after it; the start stays ticked.
void haken_weitertragen(const ed_route& route, qint64 zeile)
{
    const auto& ziele = route.cl_sprung_ziele;
    // A negative row ends here, so callers can pass -1 to recompute the next target without moving
    // a mark.
    if (zeile < 0 || zeile >= ziele.size() || !ziele[zeile])
        return;
    // With targets 0 to 4, ticking row 3 ticks 1 to 3, while unticking row 2 clears 2 to 4.
    if (ziele[zeile]->flag_erreicht) {
        for (qint64 i = 1; i <= zeile; ++i) {
            if (ziele[i])
                ziele[i]->flag_erreicht = true;
        }
        return;
    }
    for (qint64 i = zeile; i < ziele.size(); ++i) {
        if (ziele[i])
            ziele[i]->flag_erreicht = false;
    }
    // Unticking row 0 resets the route: the loop has just cleared every mark, and the start gets
    // its own back.
    if (zeile == 0)
        ziele[0]->flag_erreicht = true;
}

// The first target from 1 on without the mark; -1 when all have it.
qint64 erstes_offenes_ziel(const ed_route& route)
{
    const auto& ziele = route.cl_sprung_ziele;
    for (qint64 i = 1; i < ziele.size(); ++i) {
        // An empty entry counts as open, so the search stops there instead of reading through it.
        if (!ziele[i] || !ziele[i]->flag_erreicht)
            return i;
    }
    return -1;
}

void setze_haken(const ed_route_ptr& route, qint64 zeile, bool an)
{
    if (route && zeile >= 0 && zeile < route->cl_sprung_ziele.size() && route->cl_sprung_ziele[zeile])
        route->cl_sprung_ziele[zeile]->flag_erreicht = an;
}

}

void setze_rs_route_haken(qint64 zeile)
{
    // QList::value gives a null route for index -1 (none chosen), which setze_haken ignores; the
    // notice still goes out.
    setze_haken(cl_rs_routen.value(w_akt_rs_route), zeile, true);
    emit aenderungs_meldungen::routen().rs_haken_geaendert();
}

void checke_rs_routen_haken(qint64 zeile)
{
    const ed_route_ptr route = cl_rs_routen.value(w_akt_rs_route);
    if (!route)
        return;
    haken_weitertragen(*route, zeile);
    if (flag_rs_route_ist_aktiv) {
        // Must follow the propagation, since the first open target depends on the marks just
        // spread.
        const qint64 offen = erstes_offenes_ziel(*route);
        if (offen >= 0)
            w_akt_rs_sprung_ziel_index = std::min<qint64>(offen, route->cl_sprung_ziele.size() - 1);
    }
    emit aenderungs_meldungen::routen().rs_haken_geaendert();
}

void fc_route_haken_loeschen(qint64 zeile)
{
    setze_haken(cl_fc_routen.value(Event_auswertung::w_akt_fc_route), zeile, false);
    emit aenderungs_meldungen::routen().fc_haken_geaendert();
}

void checke_fc_routen_haken(qint64 zeile)
{
    const ed_route_ptr route = cl_fc_routen.value(Event_auswertung::w_akt_fc_route);
    if (!route)
        return;
    haken_weitertragen(*route, zeile);
    const qint64 letztes = route->cl_sprung_ziele.size() - 1;
    const qint64 offen = erstes_offenes_ziel(*route);
    // With targets 0 to 4 and row 2 open, the next target is 2; with all ticked it is 4, or 1 when
    // row 0 was the one changed.
    if (offen >= 0)
        w_akt_fc_sprung_ziel_index = std::min(offen, letztes);
    else
        w_akt_fc_sprung_ziel_index = zeile == 0 ? 1 : letztes;
    emit aenderungs_meldungen::routen().fc_haken_geaendert();
    emit aenderungs_meldungen::routen().tritium_werte_geaendert(Event_auswertung::w_akt_fc_route,
                                                                Event_auswertung::w_aktueller_cmdr_index);
}

void fc_anfrage_merken(qint64 zeit, qint64 zeile, const QList<ed_routen_item_ptr>& ziele)
{
    // A request older than the one kept is one a replay passes on its way to it (a rebuild after
    // the live request): the kept one stays.
    if (zeit < m_fc_anfrage_zeit)
        return;
    // Time and line together identify a request, so two requests in the same second stay apart and
    // the later one starts an empty list.
    if (zeit != m_fc_anfrage_zeit || zeile != w_fc_anfrage_zeile) {
        m_fc_anfrage_zeit = zeit;
        w_fc_anfrage_zeile = zeile;
        cl_fc_angefragte_ziele.clear();
    }
    for (const auto& z : ziele) {
        if (z && !cl_fc_angefragte_ziele.contains(z))
            cl_fc_angefragte_ziele.append(z);
    }
}

bool fc_anfrage_zuruecknehmen(qint64 zeit, const QString& ziel, const QString& vorher)
{
    const bool verfolgt = flag_fc_route_ist_aktiv && Event_auswertung::w_akt_fc_route >= 0;
    QList<ed_routen_item_ptr> ziele;
    bool bekannt = false;
    // The kept request is used up here, so a second cancel cannot take it back again. One newer
    // than the cancel stays kept, and the route is searched by name instead.
    if (m_fc_anfrage_zeit > 0 && m_fc_anfrage_zeit <= zeit) {
        bekannt = true;
        ziele = cl_fc_angefragte_ziele;
        m_fc_anfrage_zeit = 0;
        w_fc_anfrage_zeile = -1;
        cl_fc_angefragte_ziele.clear();
    } else if (!vorher.isEmpty() && !ziel.isEmpty()) {
        // The route the request ticked: the followed one, else the commander's first carrier
        // route, which a replayed request catches up.
        ed_route_ptr route = verfolgt ? cl_fc_routen.value(Event_auswertung::w_akt_fc_route) : nullptr;
        for (qsizetype i = 0; !route && i < cl_fc_routen.size(); ++i) {
            const auto& r = cl_fc_routen.at(i);
            if (r && r->w_cmdr_id == Event_auswertung::m_aktuelle_interne_cmdr_fid)
                route = r;
        }
        const qint64 bis = suche_system_in_route(route, ziel);
        const qint64 von = suche_system_in_route(route, vorher);
        // With the old position at index 2 and the cancelled target at 5, targets 3 to 5 are taken
        // back; if the old position is not on the route, only 5 is. A missing route gives -1 for
        // both and is never dereferenced.
        if (bis >= 0 && von < bis) {
            bekannt = true;
            for (qint64 i = von >= 0 ? von + 1 : bis; i <= bis; ++i)
                ziele.append(route->cl_sprung_ziele.at(i));
        }
    }
    if (!bekannt)
        return false;
    bool geaendert = false;
    for (const auto& z : std::as_const(ziele)) {
        if (z && z->flag_erreicht) {
            z->flag_erreicht = false;
            geaendert = true;
        }
    }
    // Row -1 moves no mark but recomputes the next target and emits both carrier notices.
    if (verfolgt)
        checke_fc_routen_haken(-1);
    else if (geaendert)
        emit aenderungs_meldungen::routen().fc_haken_geaendert();
    return true;
}

void setze_rs_route_ist_aktiv(bool an)
{
    flag_rs_route_ist_aktiv = an;
    emit aenderungs_meldungen::routen().route_ist_aktiv_geaendert(an);
}

void setze_rs_route_wieder_aktiv()
{
    // The box follows the notice at once, inside the emit: its change sees the mark.
    flag_rs_route_wieder_an = true;
    setze_rs_route_ist_aktiv(true);
    flag_rs_route_wieder_an = false;
}

void waehle_rs_routen_zeile(qint64 zeile)
{
    w_rs_routen_auswahl_zeile = zeile;
    // Row 0 is the pop-up's "none" and gives -1; row 3 shows route 2.
    w_akt_rs_route = zeile - 1;
    emit aenderungs_meldungen::routen().rs_zeile_gewaehlt(zeile);
}

}

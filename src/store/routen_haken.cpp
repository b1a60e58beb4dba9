#include "store/routen_haken.h"

#include "core/aenderungs_meldungen.h"
#include "core/ed_route.h"
#include "core/event_auswertung_zustand.h"
#include "store/routen_zustand.h"

#include <algorithm>

namespace Routenbearbeitung {

namespace {

// Step one of the propagation: a ticked target ticks those before it, an unticked one unticks
// those after it; the start stays ticked.
void haken_weitertragen(const ed_route& route, qint64 zeile)
{
    const auto& ziele = route.cl_sprung_ziele;
    if (zeile < 0 || zeile >= ziele.size() || !ziele[zeile])
        return;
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
    if (zeile == 0)
        ziele[0]->flag_erreicht = true;
}

// The first target from 1 on without the mark; -1 when all have it.
qint64 erstes_offenes_ziel(const ed_route& route)
{
    const auto& ziele = route.cl_sprung_ziele;
    for (qint64 i = 1; i < ziele.size(); ++i) {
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
    if (offen >= 0)
        w_akt_fc_sprung_ziel_index = std::min(offen, letztes);
    else
        w_akt_fc_sprung_ziel_index = zeile == 0 ? 1 : letztes;
    emit aenderungs_meldungen::routen().fc_haken_geaendert();
    emit aenderungs_meldungen::routen().tritium_werte_geaendert(Event_auswertung::w_akt_fc_route,
                                                                Event_auswertung::w_aktueller_cmdr_index);
}

void setze_rs_route_ist_aktiv(bool an)
{
    flag_rs_route_ist_aktiv = an;
    emit aenderungs_meldungen::routen().route_ist_aktiv_geaendert(an);
}

void waehle_rs_routen_zeile(qint64 zeile)
{
    w_rs_routen_auswahl_zeile = zeile;
    w_akt_rs_route = zeile - 1;
    emit aenderungs_meldungen::routen().rs_zeile_gewaehlt(zeile);
}

}

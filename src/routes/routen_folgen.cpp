#include "routes/routen_folgen.h"

#include "core/aenderungs_meldungen.h"
#include "core/ed_cmdr.h"
#include "core/event_auswertung_zustand.h"
#include "journal/cmdr_kontext.h"
#include "journal/naechstes_sprungziel.h"
#include "store/routen_haken.h"
#include "store/routen_suche.h"
#include "store/routen_zustand.h"

#include <algorithm>

namespace Routenbearbeitung {

namespace {

// The first target from 1 on without the mark (at most the last); `bisher` when all have it.
qint64 erstes_offenes(const ed_route& r, qint64 bisher)
{
    const auto& z = r.cl_sprung_ziele;
    for (qsizetype i = 1; i < z.size(); ++i)
        if (z.at(i) && !z.at(i)->flag_erreicht)
            return std::min<qint64>(i, z.size() - 1);
    return bisher;
}

void setze(const ed_route& r, qint64 i, bool an)
{
    if (i >= 0 && i < r.cl_sprung_ziele.size() && r.cl_sprung_ziele.at(i))
        r.cl_sprung_ziele.at(i)->flag_erreicht = an;
}

// Every route of `routen` the current commander runs gets no owner; `gewaehlt` (when it is one
// of them and `an`) gets the current commander.
void besitzer_setzen(const QList<ed_route_ptr>& routen, qint64 gewaehlt, bool an)
{
    const qint64 fid = Event_auswertung::m_aktuelle_interne_cmdr_fid;
    for (const auto& r : routen)
        if (r && r->w_cmdr_id == fid)
            r->w_cmdr_id = -1;
    if (an && gewaehlt >= 0 && gewaehlt < routen.size() && routen.at(gewaehlt))
        routen.at(gewaehlt)->w_cmdr_id = fid;
}

}

void naechstes_ziel_als_nutzer_kopieren(const ed_route_ptr& route, qint64 index)
{
    flag_button_pressed = true;
    Event_auswertung::next_jump_target_to_clipbd(route, index);
    flag_button_pressed = false;
}

void rs_route_ist_aktiv_anwenden(bool an)
{
    flag_rs_route_ist_aktiv = an;
    const ed_route_ptr route = cl_rs_routen.value(w_akt_rs_route);
    if (!an || !route || route->cl_sprung_ziele.isEmpty())
        return;
    const qint64 letztes = route->cl_sprung_ziele.size() - 1;
    // Switched on again for its commander, the route keeps the marks the player left: a row he
    // unticked by hand for the system he is in stays unticked.
    const qint64 k = flag_rs_route_wieder_an ? -1 : suche_system_in_route(route, Event_auswertung::e_aktuelles_system);
    if (k >= 0) {
        setze(*route, k, true);
        checke_rs_routen_haken(k);
        w_akt_rs_sprung_ziel_index = std::min(k + 1, letztes);
    } else {
        w_akt_rs_sprung_ziel_index = erstes_offenes(*route, w_akt_rs_sprung_ziel_index);
    }
    Event_auswertung::next_jump_target_to_clipbd(route, w_akt_rs_sprung_ziel_index);
}

void rs_route_vom_nutzer_geschaltet(bool an)
{
    if (an)
        naechstes_ziel_als_nutzer_kopieren(cl_rs_routen.value(w_akt_rs_route), w_akt_rs_sprung_ziel_index);
    besitzer_setzen(cl_rs_routen, w_akt_rs_route, an);
}

void fc_route_ist_aktiv_anwenden(bool an)
{
    flag_fc_route_ist_aktiv = an;
    if (!an) {
        if (flag_fc_routen_window_open)
            emit aenderungs_meldungen::routen().fc_sprungfenster_schliessen();
        emit aenderungs_meldungen::routen().fc_sprung_anzeige(QString(), QString());
        return;
    }
    const ed_route_ptr route = cl_fc_routen.value(Event_auswertung::w_akt_fc_route);
    if (!route || route->cl_sprung_ziele.isEmpty())
        return;
    const qint64 fid = Event_auswertung::m_aktuelle_interne_cmdr_fid;
    const qint64 ci = fid >= 0 ? Suchen::cmdr_index_aus_interne_id_ermitteln(fid) : -1;
    if (const auto cmdr = Event_auswertung::cl_cmdrs.value(ci)) {
        // Every row of the carrier's system counts; a row already reached is passed once cleared
        // and once set again, so the marks after it are taken back.
        for (qsizetype i = 0; i < route->cl_sprung_ziele.size(); ++i) {
            const auto& z = route->cl_sprung_ziele.at(i);
            if (!z || z->e_name.compare(cmdr->e_fc_pos, Qt::CaseInsensitive) != 0)
                continue;
            if (z->flag_erreicht) {
                z->flag_erreicht = false;
                checke_fc_routen_haken(i);
            }
            z->flag_erreicht = true;
            checke_fc_routen_haken(i);
        }
    }
    w_akt_fc_sprung_ziel_index = erstes_offenes(*route, w_akt_fc_sprung_ziel_index);
    Event_auswertung::next_jump_target_to_clipbd(route, w_akt_fc_sprung_ziel_index);
}

void fc_route_vom_nutzer_geschaltet(bool an)
{
    if (an)
        naechstes_ziel_als_nutzer_kopieren(cl_fc_routen.value(Event_auswertung::w_akt_fc_route), w_akt_fc_sprung_ziel_index);
    besitzer_setzen(cl_fc_routen, Event_auswertung::w_akt_fc_route, an);
}

void fc_sprungfenster_option(bool an)
{
    if (an && !flag_fc_routen_window_open && flag_timer_fc_an)
        emit aenderungs_meldungen::routen().fc_sprungfenster_zeigen();
    else if (!an && flag_fc_routen_window_open)
        emit aenderungs_meldungen::routen().fc_sprungfenster_schliessen();
    flag_zeige_fc_sprungfenster = an;
}

void rs_route_verlassen(qint64 vorher)
{
    if (const auto r = cl_rs_routen.value(vorher); r && r->w_typ != route_typ::nav_temporaer)
        r->w_cmdr_id = -1;
}

void fc_route_verlassen(qint64 vorher)
{
    if (const auto r = cl_fc_routen.value(vorher))
        r->w_cmdr_id = -1;
}

}

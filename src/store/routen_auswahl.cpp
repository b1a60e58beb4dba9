#include "store/routen_auswahl.h"

#include "core/aenderungs_meldungen.h"
#include "core/event_auswertung_zustand.h"
#include "store/routen_haken.h"
#include "store/routen_zustand.h"

namespace Routenbearbeitung {

namespace {

// The routes of a commander that are chosen for them (list indexes, -1 for none): the first own
// carrier route; of the ship routes the last own one that is not temporary, else the last own
// temporary one (the game's current plot).
struct eigene_routen {
    qint64 fc = -1;
    qint64 rs = -1;
};

eigene_routen eigene_routen_von(qint64 id)
{
    eigene_routen e;
    for (qsizetype i = 0; i < cl_fc_routen.size(); ++i) {
        if (cl_fc_routen.at(i) && cl_fc_routen.at(i)->w_cmdr_id == id) {
            e.fc = i;
            break;
        }
    }
    qint64 normal = -1;
    qint64 temporaer = -1;
    for (qsizetype i = 0; i < cl_rs_routen.size(); ++i) {
        const auto& r = cl_rs_routen.at(i);
        if (r && r->w_cmdr_id == id)
            (r->w_typ == route_typ::nav_temporaer ? temporaer : normal) = i;
    }
    e.rs = normal >= 0 ? normal : temporaer;
    return e;
}

// Chooses row `zeile` of the carrier route choice (0: none) and, for a route, switches
// "Route wird ausgeführt" on.
void fc_zeile_waehlen(qint64 zeile)
{
    auto& meldungen = aenderungs_meldungen::routen();
    // Choosing another row stops the route that was followed, as the user's choice does.
    if (zeile != Event_auswertung::w_akt_fc_route + 1 && flag_fc_route_ist_aktiv) {
        flag_fc_route_ist_aktiv = false;
        emit meldungen.fc_route_ist_aktiv_geaendert(false);
    }
    Event_auswertung::w_akt_fc_route = zeile - 1;
    emit meldungen.fc_zeile_gewaehlt(zeile);
    if (zeile > 0) {
        flag_fc_route_ist_aktiv = true;
        emit meldungen.fc_route_ist_aktiv_geaendert(true);
    }
}

// The same for the ship route choice; the route goes on with the marks the player left.
void rs_zeile_waehlen(qint64 zeile)
{
    if (zeile != w_rs_routen_auswahl_zeile && flag_rs_route_ist_aktiv)
        setze_rs_route_ist_aktiv(false);
    waehle_rs_routen_zeile(zeile);
    if (zeile > 0)
        setze_rs_route_wieder_aktiv();
}

}

void cmdr_aktive_routen_checken()
{
    const qint64 fid = Event_auswertung::m_aktuelle_interne_cmdr_fid;
    // Without a known commander no route is chosen.
    const eigene_routen e = fid >= 0 ? eigene_routen_von(fid) : eigene_routen{};
    fc_zeile_waehlen(e.fc + 1);
    rs_zeile_waehlen(e.rs + 1);

    w_akt_wp_route = -1;
    flag_wp_route_ist_aktiv = false;
    emit aenderungs_meldungen::routen().wp_zeile_gewaehlt(0);
}

void checke_routen_auswahl(qint64 id)
{
    if (cl_rs_routen.isEmpty() && cl_fc_routen.isEmpty())
        return;
    const eigene_routen e = eigene_routen_von(id);
    // A commander without a carrier route of their own keeps the one shown.
    if (e.fc >= 0)
        fc_zeile_waehlen(e.fc + 1);
    rs_zeile_waehlen(e.rs + 1);
}

}

namespace Event_auswertung {

void event_NavRouteClear()
{
    namespace rb = Routenbearbeitung;
    auto& routen = rb::cl_rs_routen;
    const qint64 fid = m_aktuelle_interne_cmdr_fid;
    for (qsizetype i = routen.size() - 1; i >= 0; --i) {
        if (!routen.at(i) || routen.at(i)->w_typ != route_typ::nav_temporaer || routen.at(i)->w_cmdr_id != fid)
            continue;
        routen.removeAt(i);
        if (rb::w_rs_routen_auswahl_zeile == i + 1) {
            rb::w_akt_rs_route = -1;
            rb::flag_tmp_routen_darstellen = false;
            emit aenderungs_meldungen::routen().nav_route_darstellen_geaendert(false);
            rb::waehle_rs_routen_zeile(0);
            break;
        }
        // A chosen route behind the removed one keeps being the chosen one.
        if (rb::w_rs_routen_auswahl_zeile > i + 1)
            rb::waehle_rs_routen_zeile(rb::w_rs_routen_auswahl_zeile - 1);
    }
    emit aenderungs_meldungen::routen().auswahl_geaendert(-1, 1);
}

}

#include "store/routen_auswahl.h"

#include "core/aenderungs_meldungen.h"
#include "core/event_auswertung_zustand.h"
#include "store/routen_haken.h"
#include "store/routen_zustand.h"

namespace Routenbearbeitung {

namespace {

// Row of the first route of `routen` that `fid` owns; 0 (the placeholder) for none.
qint64 erste_eigene_zeile(const QList<ed_route_ptr>& routen, qint64 fid)
{
    if (fid < 0)
        return 0;
    for (qsizetype i = 0; i < routen.size(); ++i) {
        if (routen.at(i) && routen.at(i)->w_cmdr_id == fid)
            return i + 1;
    }
    return 0;
}

}

void cmdr_aktive_routen_checken()
{
    const qint64 fid = Event_auswertung::m_aktuelle_interne_cmdr_fid;
    auto& meldungen = aenderungs_meldungen::routen();

    const qint64 fc_zeile = erste_eigene_zeile(cl_fc_routen, fid);
    // Choosing another row stops the route that was followed, as the user's choice does.
    if (fc_zeile != Event_auswertung::w_akt_fc_route + 1 && flag_fc_route_ist_aktiv) {
        flag_fc_route_ist_aktiv = false;
        emit meldungen.fc_route_ist_aktiv_geaendert(false);
    }
    Event_auswertung::w_akt_fc_route = fc_zeile - 1;
    emit meldungen.fc_zeile_gewaehlt(fc_zeile);
    if (fc_zeile > 0) {
        flag_fc_route_ist_aktiv = true;
        emit meldungen.fc_route_ist_aktiv_geaendert(true);
    }

    const qint64 rs_zeile = erste_eigene_zeile(cl_rs_routen, fid);
    if (rs_zeile != w_rs_routen_auswahl_zeile && flag_rs_route_ist_aktiv)
        setze_rs_route_ist_aktiv(false);
    waehle_rs_routen_zeile(rs_zeile);
    if (rs_zeile > 0)
        setze_rs_route_ist_aktiv(true);

    w_akt_wp_route = -1;
    flag_wp_route_ist_aktiv = false;
    emit meldungen.wp_zeile_gewaehlt(0);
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

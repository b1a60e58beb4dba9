#include "journal/journal_anschluesse.h"

#include "core/aenderungs_meldungen.h"

namespace Routenbearbeitung {

void waehle_rs_routen_zeile(qint64 zeile)
{
    w_rs_routen_auswahl_zeile = zeile;
    w_akt_rs_route = zeile - 1;
    emit aenderungs_meldungen::routen().rs_zeile_gewaehlt(zeile);
}

}

namespace Grund_funktionen {

journal_anschluesse& anschluesse()
{
    static journal_anschluesse verbindungen;
    return verbindungen;
}

void journal_zustand_zuruecksetzen()
{
    namespace ea = Event_auswertung;
    ea::e_aktueller_cmdr.clear();
    ea::w_aktuelle_interne_cmdr_id = -1;
    ea::e_aktuelle_cmdr_fid.clear();
    ea::m_aktuelle_interne_cmdr_fid = -1;
    ea::w_aktuelle_ladungskpazitaet = 0;
    ea::e_aktuelles_system.clear();
    ea::e_aktuelle_station.clear();
    ea::e_aktuelle_system_fraktion.clear();
    ea::e_aktuelle_stations_fraktion.clear();
    ea::e_akt_body.clear();
    ea::w_aktueller_system_index = 0;
    ea::m_aktuelles_system_nr = 0;
    ea::m_market_time = 0;
    ea::e_aktuelle_markt_id.clear();
    ea::e_aktueller_market.clear();
    ea::w_akt_fc_cmdr_index = -1;
    Routenbearbeitung::cl_rs_routen.clear();
    Routenbearbeitung::w_akt_rs_route = -1;
    Routenbearbeitung::w_rs_routen_auswahl_zeile = 0;
    Routenbearbeitung::w_akt_body_id = -1;
    Auswertung_von_files::Event_namen.clear();
    Auswertung_von_files::event_texte.clear();
}

}

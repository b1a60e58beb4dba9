#pragma once
// Where the journal-file side meets parts of the program that evaluate what it reads: the
// replay through the event dispatcher, the missions, the tick results, the star systems, the
// market and cargo evaluation and the routes. Each is a settable function that the owning part
// sets when it is in the program; until then the call does nothing (or answers "not found"),
// so loading, progress records and companion files work on their own.
//
// Also here: the current game state that the file context sets and the companion files fill,
// and the route and analysis lists they touch, for as long as their owners' headers do not
// declare them.

#include "core/ed_route.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <memory>

class ed_mission;

namespace Event_auswertung {
// The current commander: name, internal id, account id text and number, cargo capacity.
inline QString e_aktueller_cmdr;
inline qint64 w_aktuelle_interne_cmdr_id = -1;
inline QString e_aktuelle_cmdr_fid;
inline qint64 m_aktuelle_interne_cmdr_fid = -1;
inline qint64 w_aktuelle_ladungskpazitaet = 0;
// Where the commander is: system, station, their controlling factions, body.
inline QString e_aktuelles_system;
inline QString e_aktuelle_station;
inline QString e_aktuelle_system_fraktion;
inline QString e_aktuelle_stations_fraktion;
inline QString e_akt_body;
// Index of the current system in `Grund_funktionen::Systeme` (-1 not there) and its address.
inline qint64 w_aktueller_system_index = 0;
inline qint64 m_aktuelles_system_nr = 0;
// The last live market: its event time and id, the matching "Market.json" text (quotes
// removed; empty when none matched) and the owner of the carrier whose market it is.
inline qint64 m_market_time = 0;
inline QString e_aktuelle_markt_id;
inline QString e_aktueller_market;
inline qint64 w_akt_fc_cmdr_index = -1;
}

namespace Routenbearbeitung {
// The ship routes (every route type but carrier routes) and the one shown; -1 none.
inline QList<ed_route_ptr> cl_rs_routen;
inline qint64 w_akt_rs_route = -1;
// The selected row of the ship route pop-up (row k + 1 shows route k, row 0 none); the pop-up
// writes it when the user chooses, the logic through `waehle_rs_routen_zeile`.
inline qint64 w_rs_routen_auswahl_zeile = 0;
// The logic chooses row `zeile` of the ship route pop-up: that route (row - 1) becomes the shown
// one, and the pop-up follows.
void waehle_rs_routen_zeile(qint64 zeile);
// Body id of the current body; -1 none.
inline qint64 w_akt_body_id = -1;
}

namespace Auswertung_von_files {
// Results of the data tab's journal searches: "name TAB example" entries, and every line of
// one searched event.
inline QStringList Event_namen;
inline QStringList event_texte;
}

namespace Grund_funktionen {

struct journal_anschluesse {
    // Replays the loaded journal files through the event dispatcher, each from behind its
    // progress (journal event dispatch).
    std::function<void()> event_auswertung_von_files1;
    // Puts a finished mission among the finished missions and books its effects (missions).
    std::function<void(const std::shared_ptr<ed_mission>&)> beende_mission;
    // Drops the expired active missions (missions).
    std::function<void()> abgelaufene_missionen_bereinigen;
    // Empties the booked results of tick `index`, of every tick for -1 (tick times).
    std::function<void(qint64)> loesche_tick_ergebnisse;
    // Clears station and market state, with `alles` also commander and system (dispatch).
    std::function<void(bool)> loesche_zusatzdaten;
    // Index of a star system by name (and address, -1 none) in `Grund_funktionen::Systeme`.
    std::function<qint64(const QString&, qint64)> Suche_System;
    // The system's item in the commander's unsold cartographic data; sets the group index.
    std::function<qint64(const QString&, qint64, qint64, qint64&, bool)> suche_sternsystem_in_ucc_daten;
    // Checks the new market for goods that active missions need.
    std::function<void()> ermittele_ob_benoetigte_commodies_vorhanden;
    // Takes a carrier's market stock into its owner's carrier record.
    std::function<void(const QString&, qint64)> event_market_fuer_fc;
    // Evaluates a cargo text (a "Cargo" journal line or "Cargo.json").
    std::function<void(const QString&)> event_cargo;
    // A route with one jump target per system of a "NavRoute.json" text.
    std::function<ed_route_ptr(const QString&)> import_navroute;
    // Index of a system among a route's jump targets, -1 none.
    std::function<qint64(const ed_route_ptr&, const QString&)> suche_system_in_route;
    // Ticks the reached mark of jump `zeile` of the chosen ship route and carries the marks along
    // the route (routes).
    std::function<void(qint64)> rs_route_haken_setzen;
    // Clears the reached mark of jump `zeile` of the chosen carrier route and carries the marks
    // along the route (routes).
    std::function<void(qint64)> fc_route_haken_loeschen;
    // Switches "Route wird ausgeführt" of the chosen ship route (routes).
    std::function<void(bool)> setze_rs_route_ist_aktiv;
    // Recomputes missions and tick results of the last seven days from the journal files
    // (`alle` true: everything) and redraws the displays (the main window).
    std::function<void(bool)> ticks_neu_berechnen;
    // The factions window following its list as a route: ticks the system just reached and puts
    // the next one on the clipboard (the factions window).
    std::function<void(const QString&)> fraktions_naechstes_sprungsystem;
};

// The one set of connections; its functions are empty until their owners set them.
journal_anschluesse& anschluesse();

// Returns the game state and lists above to their start values (the connections stay).
void journal_zustand_zuruecksetzen();

}

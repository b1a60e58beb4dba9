#pragma once
// Where the journal-file side meets parts of the program that evaluate what it reads: the
// replay through the event dispatcher, the missions, the tick results, the star systems, the
// market and cargo evaluation and the routes. Each is a settable function that the owning part
// sets when it is in the program; until then the call does nothing (or answers "not found"),
// so loading, progress records and companion files work on their own.
//
// The current game state that the file context sets and the companion files fill, and the
// route and analysis lists they touch, are in the state lists included below.

#include "core/anschluss_aufruf.h"
#include "core/ed_route.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <memory>

class ed_mission;

#include "core/event_auswertung_zustand.h"
#include "journal/auswertung_von_files_zustand.h"
#include "store/routen_zustand.h"

namespace Routenbearbeitung {
// The logic chooses row `zeile` of the ship route pop-up: that route (row - 1) becomes the shown
// one, and the pop-up follows.
void waehle_rs_routen_zeile(qint64 zeile);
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
    // Copies the jump target `index` of a route to the clipboard when the settings ask (routes).
    std::function<void(const ed_route_ptr&, qint64)> next_jump_target_to_clipbd;
    // The codex entry's voucher; the event name chooses the voucher kind (vouchers).
    std::function<void(const QString&)> event_CdexEntry;
    // Ends the running combat zone: books it when it counts, then resets the zone (vouchers).
    std::function<void()> event_beende_kampfzone;
    // Brings the current commander's bounty, bond and cartographic data up to date (missions).
    std::function<void()> datiere_kgb_cB_uc_auf;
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
    // A commander's material snapshot with one change event applied: (line, event name,
    // snapshot); an empty line means the current line (trade).
    std::function<QString(const QString&, const QString&, const QString&)> material_anzahl_veraendern;
    // The sale multiplier stored for the sale of time and pseudo-mission id; 1 none (missions).
    std::function<double(qint64, qint64)> suche_vergangene_verk_multipl;
};

// The one set of connections; its functions are empty until the program's wiring sets them.
// Call them through `rufe_anschluss` (core/anschluss_aufruf.h).
journal_anschluesse& anschluesse();

}

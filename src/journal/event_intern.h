#pragma once
// What the dispatcher's files share among themselves: the side windows that events close, and
// the inline branches of the event chain. Each branch is given the event it evaluates.

#include "core/ereignis.h"
#include "journal/seitenfenster.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>

namespace Event_auswertung {

// ---- arrival, docking and body ----
void event_fsdjump(const ereignis& e);
void event_location(const ereignis& e);
void event_docked(const ereignis& e);
void event_approachBody(const ereignis& e);
void event_ReceiveText(const ereignis& e);
// The current station's name for the player from `zeile`: its localised name where the line has
// one, else `e_aktuelle_station` as it stands.
void station_anzeige_setzen(const QString& zeile);

}

namespace Grund_funktionen {
// Makes register entry `neu` the current system (combat zone closed, body position forgotten,
// unsold cartographic data looked up, routes advanced when event `e` is live).
void system_wechsel(qint64 alt, qint64 neu, qint64 cmdr_index, const ereignis& e);
// An arrival in the system that is current already: register entry `index` is made current
// again with its name, address and index, and its unsold cartographic data looked up when none
// is held, without the work of a system change. A game restarted where it was quit begins its
// file by clearing the system's name; its arrival names the system again.
void system_bestaetigen(qint64 index, const ereignis& e);
// Follows system address and body id of event `e`'s line.
void checke_aktuelle_positions_daten(const ereignis& e);
}

namespace Event_auswertung::zweige {

// Advances the current commander's update time to the event's when that is later.
void cmdr_zeit_vorruecken(const ereignis& e);

// The seven-day mission gate and the commander-record gate of the chain, for the current event.
bool missions_tor_offen();
bool cmdr_tor_offen();

// Ends the running combat zone: books it when it counts and resets the zone state.
void kampfzone_beenden();

void ship_targeted(const ereignis& e);
void music(const ereignis& e);
void load_game(const ereignis& e);
void leave_body(const ereignis& e);
void commander(const ereignis& e);
void new_commander(const ereignis& e);
void fileheader(const ereignis& e);
// "Continued": the journal goes on in a new file, whose header keeps the game state.
void continued();
void start_jump(const ereignis& e);
void supercruise_entry(const ereignis& e);
void supercruise_destination_drop(const ereignis& e);
void embark(const ereignis& e);
void shutdown(const ereignis& e);
void undocked(const ereignis& e);
void codex_entry(const ereignis& e);
// Died (`selbstzerstoerung` false) and SelfDestruct (true).
void tod(const ereignis& e, bool selbstzerstoerung);
void carrier_jump_cancelled(const ereignis& e);
void carrier_stats(const ereignis& e);
void carrier_jump(const ereignis& e);
void nav_route(const ereignis& e);
void market(const ereignis& e);

// The ship-state branches that only set a text and flags and then check the position.
enum schiffs_zustands_event { z_supercruise_exit, z_touchdown, z_liftoff, z_launch_srv, z_dock_srv, z_disembark };
void schiffs_zustand(const ereignis& e, schiffs_zustands_event art);

// Carrier recognition of the docking and arrival handlers.
void fleet_carrier_erkennen(const ereignis& e);

}

#pragma once
// What the dispatcher's files share among themselves: reading values out of the current line,
// the side windows that events close, and the inline branches of the event chain.

#include "journal/seitenfenster.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>

namespace Event_auswertung::zweige {

// Advances the current commander's update time to the current event when that is later.
void cmdr_zeit_vorruecken();

// The seven-day mission gate and the commander-record gate of the chain, for the current event.
bool missions_tor_offen();
bool cmdr_tor_offen();

// Ends the running combat zone: books it when it counts and resets the zone state.
void kampfzone_beenden();

void ship_targeted();
void music();
void load_game();
void leave_body();
void commander();
void new_commander();
void fileheader();
void start_jump();
void supercruise_entry();
void supercruise_destination_drop();
void embark();
void shutdown();
void undocked();
void codex_entry(const QString& name);
// Died (`selbstzerstoerung` false) and SelfDestruct (true).
void tod(bool selbstzerstoerung);
void carrier_jump_cancelled();
void carrier_stats();
void carrier_jump();
void nav_route();
void market();

// The ship-state branches that only set a text and flags and then check the position.
enum schiffs_zustands_event { z_supercruise_exit, z_touchdown, z_liftoff, z_launch_srv, z_dock_srv, z_disembark };
void schiffs_zustand(schiffs_zustands_event art);

// Carrier recognition of the docking and arrival handlers; `zeile` is the current line.
void fleet_carrier_erkennen(const QString& zeile);

}

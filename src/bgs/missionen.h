#pragma once
// Missions from acceptance to completion or failure, and the look-ups around them.
//
// The journal dispatcher hands each event handler below its event: the line (double quotes
// removed), its time and live flag. Values are cut out of that line by plain text search, the
// same way as every other journal value of the program.

#include "bgs/fraktionen.h"
#include "bgs/suchen_missionen.h"
#include "core/ereignis.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

class ed_mission;

namespace Event_auswertung {

// ---- journal event handlers ----
void event_mission_accepted(const ereignis& e);
void event_mission_completed(const ereignis& e);
void event_mission_failed(const ereignis& e);
void event_mission_abandoned(const ereignis& e);
void event_mission_redirected(const ereignis& e);
void event_CargoDepot(const ereignis& e);

// The one road to the finished missions: once per id, honouring what the user decided by hand,
// then booked into the tick results while BGS booking is on. A null record is ignored.
void beende_mission(const std::shared_ptr<ed_mission>& mission);
// A record of a completion whose acceptance was never read, built from the completion event.
std::shared_ptr<ed_mission> completed_mission_ohne_mission_auswerten(const ereignis& e);

// Finishes an active mission by hand, as a success or a failure, and records that decision.
void event_manuell_mission_beenden(qint64 mission_id, bool erfolg);

// Credits the material rewards of a completion event to the current commander's snapshot, once
// per event.
void auswertung_material_belohnung(const ereignis& e);

} // namespace Event_auswertung

namespace Suchen {

// Position of the first finished mission with `id`; -1 none.
qint64 Index_zu_erledigter_mission_suchen(qint64 id);
// Position of the first active mission with `id`; -1 none.
qint64 Index_zu_aktiver_mission_suchen(qint64 id);
// Position in the deleted-items list of the first item of kind `typ` (0 tick, 1 mission) with `id`.
qint64 checke_auf_geloescht(qint64 id, qint64 typ);

} // namespace Suchen

namespace Grund_funktionen {

// Removes the active mission `mission_id` from the list and the main window; nothing is booked.
void aktive_mission_loeschen(qint64 mission_id);
// Appends `mission` to the active missions, its row with the notices; returns its index.
qint64 aktive_mission_anhaengen(const std::shared_ptr<ed_mission>& mission);
// Drops the active missions that expired before the seven-day threshold.
void abgelaufene_missionen_bereinigen();

// Registers the mission handlers with the journal dispatcher, connects the missions to the
// notices they book and the data store to its readers (called once at start).
void missionen_anbinden();

} // namespace Grund_funktionen

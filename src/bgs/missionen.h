#pragma once
// Missions from acceptance to completion or failure, and the look-ups around them.
//
// The journal dispatcher calls the event handlers below with the current line in
// Event_auswertung::e_aktuelles_event (double quotes removed) and its time in
// Event_auswertung::m_aktuelle_event_zeit / c_aktuelle_event_zeit. Values are cut out of that
// line by plain text search, the same way as every other journal value of the program.

#include "bgs/fraktionen.h"
#include "bgs/suchen_missionen.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

class ed_mission;

namespace Event_auswertung {

// ---- journal event handlers (no arguments: they read the current line) ----
void event_mission_accepted();
void event_mission_completed();
void event_mission_failed();
void event_mission_abandoned();
void event_mission_redirected();
void event_CargoDepot();

// The one road to the finished missions: once per id, honouring what the user decided by hand,
// then booked into the tick results while BGS booking is on. A null record is ignored.
void beende_mission(const std::shared_ptr<ed_mission>& mission);
// A record of a completion whose acceptance was never read, built from the completion line.
std::shared_ptr<ed_mission> completed_mission_ohne_mission_auswerten(const QString& zeile);

// Finishes an active mission by hand, as a success or a failure, and records that decision.
void event_manuell_mission_beenden(qint64 mission_id, bool erfolg);

// Credits the material rewards of a completion line (empty: the current line) to the current
// commander's snapshot, once per event.
void auswertung_material_belohnung(const QString& zeile = QString());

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
// Drops the active missions that expired before the seven-day threshold.
void abgelaufene_missionen_bereinigen();

// Registers the mission handlers with the journal dispatcher, connects the missions to the
// notices they book and the data store to its readers (called once at start).
void missionen_anbinden();

} // namespace Grund_funktionen

#pragma once
// State of the journal event dispatcher that the rest of the program reads: the event being
// evaluated, the commanders, missions and ticks known, and the current position.
//
// Everything here is written and read on the GUI thread; the journal-analysis worker thread
// passes its own lines to the value routines and never touches these values.

#include "core/grund_funktionen_zustand.h"
#include "core/o_datum.h"
#include "journal/journal_anschluesse.h"

#include <QList>
#include <QString>

#include <memory>

class ed_cmdr;
class ed_mission;
class ed_tick_ergebnis;
class cl_datei;
class ed_systeme;

// Type, name and start value of every value of the module (see KORVANE_MODULWERT_DEKLARIEREN).
#define KORVANE_EVENT_AUSWERTUNG_ZUSTAND(X)                                                          \
    /* the journal event line being evaluated, without its double quotes; set by the dispatcher */  \
    /* before it calls any handler; the value routines search it when given no line             */  \
    X(QString, e_aktuelles_event, {})                                                                \
    /* yyyymmddhhmmss (UTC) of the event being evaluated; set only by the dispatcher            */  \
    X(qint64, m_aktuelle_event_zeit, 0)                                                              \
    /* date object of the event being evaluated; none before the first event                   */  \
    X(o_datum_ptr, c_aktuelle_event_zeit, nullptr)                                                   \
    /* end time (yyyymmddhhmmss, UTC) of the mission of the line whose time was taken last;     */  \
    /* k_kein_ende when that line is no mission acceptance                                      */  \
    X(qint64, m_aktuelle_Mission_end_zeit, 99999999999999LL)                                         \
    /* event times noted for the tick estimate; the start-up set-up appends one element -1      */  \
    X(QList<qint64>, m_last_ticks, {})                                                               \
    /* the commander's position: body or system, station, state                                */  \
    X(QString, e_aktuelle_position, {})                                                              \
    /* the game's language from the journal's Fileheader event; empty until one was read       */  \
    X(QString, e_akt_game_lng, {})                                                                   \
    /* every commander known, in order of creation; none is removed during a run               */  \
    X(QList<std::shared_ptr<ed_cmdr>>, cl_cmdrs, {})                                                 \
    /* index into cl_cmdrs of the current commander; -1 while none                             */  \
    X(qint64, w_aktueller_cmdr_index, -1)                                                            \
    /* active missions of all commanders in order of acceptance; a MissionID at most once      */  \
    X(QList<std::shared_ptr<ed_mission>>, c_aktive_missionen, {})                                    \
    /* finished missions and pseudo-missions in order of finishing; an id at most once         */  \
    X(QList<std::shared_ptr<ed_mission>>, c_beendete_missionen, {})                                  \
    /* index of the current commander's "UCC" group and of the current system's item in it      */  \
    X(qint64, w_akt_ucc_index, -1)                                                                   \
    X(qint64, w_akt_ucc_item_index, -1)                                                              \
    /* the known BGS ticks, newest first                                                        */  \
    X(QList<std::shared_ptr<ed_tick_ergebnis>>, c_ticks, {})                                         \
    /* the BGS tab's tick pop-up: one row text per tick of the last seven days, newest first,  */  \
    /* the tick time of each row, and the selected row (-1 none; the pop-up writes it)          */  \
    X(QStringList, e_tick_pop_up_zeilen, {})                                                         \
    X(QList<qint64>, m_tick_pop_up_zeiten, {})                                                       \
    X(qint64, w_tick_pop_up_auswahl, -1)                                                             \
    /* the journal-file record whose events are being evaluated; none before the first file    */  \
    X(std::shared_ptr<cl_datei>, cl_aktueller_dateifile, nullptr)                                    \
    /* index of the fleet-carrier route being followed; -1 while none                          */  \
    X(qint64, w_akt_fc_route, -1)                                                                    \
    /* the event being evaluated was written less than 20 seconds ago (a live event)           */  \
    X(bool, flag_akt_event_zeit_ist_jetzt, false)                                                    \
    /* mission data changed since the mission lists were last redrawn                          */  \
    X(bool, neue_events_flag, false)                                                                 \
    /* position on the body's surface: 999 while none is given; height -1 while none           */  \
    X(double, d_akt_lat, 999.0)                                                                      \
    X(double, d_akt_lng, 999.0)                                                                      \
    X(double, d_akt_height, -1.0)                                                                    \
    /* galactic region number plus 100 as text; empty while none is known                      */  \
    X(QString, e_akt_gal_reg_nr, {})                                                                 \
    /* ship state appended to the position, always beginning with a blank (" gedockt")          */  \
    X(QString, e_aktueller_zustand, {})                                                              \
    X(bool, flag_on_foot, false)                                                                     \
    X(bool, flag_im_srv, false)                                                                      \
    X(bool, flag_in_wing, false)                                                                     \
    /* StationType of the current station                                                      */  \
    X(QString, e_akt_stations_typ, {})                                                               \
    /* type of the ship route chosen on the routes tab                                         */  \
    X(qint64, w_routen_typ, 0)                                                                       \
    /* id and callsign of the carrier last shown on the game's carrier management screen       */  \
    X(QString, e_akt_mngmt_fc_id, {})                                                                \
    X(QString, e_akt_mngmt_fc_cs, {})                                                                \
    /* combat zone: level so far (-1 none, 0 unknown, 1 low .. 3 high), space-zone intensity,  */  \
    /* special ships destroyed (-1 none targeted) and the rest kept while the zone lasts       */  \
    X(qint64, w_flag_in_cz, -1)                                                                      \
    X(qint64, w_flag_in_rkz, -1)                                                                     \
    X(qint64, w_rkz_anz_zerst_spec_ops, -1)                                                          \
    X(bool, flag_rkz_ziel_ist_spez_targed, false)                                                    \
    X(qint64, w_rkz_anz_zerstoerter_ziele, 0)                                                        \
    X(qint64, m_rkz_start_zeit, 0)                                                                   \
    X(QString, e_rkz_allied_fra, {})                                                                 \
    X(QString, e_rkz_target_fra, {})                                                                 \
    X(bool, flag_cz_on_foot, false)                                                                  \
    X(qint64, w_cz_max_reward, 0)

namespace Event_auswertung {

// The open end of a mission.
inline constexpr qint64 k_kein_ende = 99999999999999LL;

KORVANE_EVENT_AUSWERTUNG_ZUSTAND(KORVANE_MODULWERT_DEKLARIEREN)

// Returns every value above to its start value (tests start clean with it).
void setze_zustand_zurueck();

// ---- the dispatcher ----

// Evaluates one journal line (double quotes and line end removed): records it as the current
// event with its time and live flag and hands it to the branch of its event name. An error
// inside a branch is caught and shown on the error line with the event name; the call always
// returns normally.
void event_auswertung(const QString& zeile);

// Replays the loaded journal files, each from behind its stored progress, and writes the game
// state and the progress back into each file record.
void event_auswertung_von_files1();
// Evaluates every journal file of `Grund_funktionen::Datei_namen` from its first line.
void event_auswertung_von_files();
// Reads one journal file and evaluates all its events; ends with the game state cleared.
void Suche_events_in_file(const QString& pfad);

// Forgets the station and market; with `alles` also commander, system and active file.
void loesche_zusatzdaten(bool alles);

// ---- arrival, docking and body ----
void event_fsdjump();
void event_location();
void event_docked();
void event_approachBody();
void event_ReceiveText();
// Registers the arrival system of `zeile` in `Grund_funktionen::Systeme`; returns its index.
qint64 checke_neues_system(const QString& zeile);
// Brings the factions of register entry `index` up to date from an arrival line.
void Checke_system_fraktionen(const QString& zeile, qint64 index);
// Gives a new or placeholder entry its controlling faction and listed factions.
void erstelle_system_fraktionen(ed_systeme& system, const QString& zeile);
// The first register entry with address `adresse` (when 0 or more) or name `name` (when not
// empty, letter case ignored); -1 none.
qint64 suche_system_index(const QString& name, qint64 adresse);

// The current commander's record; nullptr while none is current. An index beyond the list
// raises std::out_of_range, which the dispatcher reports.
std::shared_ptr<ed_cmdr> aktueller_cmdr();

// Connects the journal-file side to the replay and the station-context reset.
void anschluesse_einrichten();

}

namespace Grund_funktionen {
// Makes register entry `neu` the current system (combat zone closed, body position forgotten,
// unsold cartographic data looked up, routes advanced for live events).
void system_wechsel(qint64 alt, qint64 neu, qint64 cmdr_index);
// Follows system address and body id of a line (the current line when `zeile` is empty).
void checke_aktuelle_positions_daten(const QString& zeile = {});
}

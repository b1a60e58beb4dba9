#pragma once
// State of the journal event dispatcher that the rest of the program reads: the event being
// evaluated, the commanders, missions and ticks known, the current commander and position, and
// the dispatcher's caches. It lives in the lowest layer that reads it, so the data store and
// the basic routines can read it without reaching up to the journal side.
//
// Everything here is written and read on the GUI thread; the journal-analysis worker thread
// passes its own lines to the value routines and never touches these values.

#include "core/gelesene_zeilen.h"
#include "core/modulzustand.h"
#include "core/schluessel_liste.h"
#include "core/ucc_index.h"
#include "core/o_datum.h"
#include "core/verzoegertes_zeit_objekt.h"

#include <QByteArray>
#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringList>

#include <limits>
#include <memory>

class ed_cmdr;
class ed_mission;

// The key of a finished mission: its id.
struct missions_schluessel {
    static qint64 zahl(const ed_mission& m);
    static constexpr bool mit_text = false;
    static QString text(const ed_mission&) { return {}; }
};
using missions_liste = schluessel_liste<ed_mission, missions_schluessel>;
class ed_tick_ergebnis;
class cl_datei;

namespace Event_auswertung {

// The parts of the position text: body, system, station and ship state.
struct positions_teile {
    QString body;
    QString system;
    QString station;
    QString zustand;
};

// The body the journal last says the commander came to: its system's address, its id and its
// name as the game writes it ("System 6"); -1 and empty while none.
struct journal_koerper {
    qint64 system_nr = -1;
    qint64 body_id = -1;
    QString name;
    friend bool operator==(const journal_koerper&, const journal_koerper&) = default;
};

// The open end of a mission.
inline constexpr qint64 k_kein_ende = 99999999999999LL;

}

// Type, name and start value of every value of the module (see KORVANE_MODULWERT_DEKLARIEREN).
#define KORVANE_EVENT_AUSWERTUNG_ZUSTAND(X)                                                          \
    /* the journal event line being evaluated, without its double quotes; set by the dispatcher */  \
    /* before it calls any handler; read through aktuelles_event(), which converts a line of a  */  \
    /* file record's bytes that no handler took (the view, null when there is none, into the     */  \
    /* bytes kept with it) when first asked for                                                  */  \
    X(QString, e_aktuelles_event, {})                                                                \
    X(QLatin1StringView, e_aktuelles_event_roh, {})                                                  \
    X(QByteArray, m_aktuelles_event_bytes, {})                                                       \
    /* yyyymmddhhmmss (UTC) of the event being evaluated; set only by the dispatcher            */  \
    X(qint64, m_aktuelle_event_zeit, 0)                                                              \
    /* index of the event being evaluated in its journal file's lines; -1 an unknown place;    */  \
    /* with the time it tells a line read again from a second line of the same second         */  \
    X(qint64, w_aktuelle_zeile, -1)                                                                  \
    /* date object of the event being evaluated, built when first asked for; none before the   */  \
    /* first event                                                                              */  \
    X(verzoegertes_zeit_objekt, c_aktuelle_event_zeit, nullptr)                                      \
    /* the caller shows the last event itself once a file's lines are through (the rebuild): */  \
    /* the dispatcher leaves out its own showing of every line's, which the window only draws   */  \
    /* over at once                                                                             */  \
    X(bool, flag_letztes_event_je_datei, false)                                                      \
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
    X(missions_liste, c_beendete_missionen, {})                                                      \
    /* index of the current commander's "UCC" group and of the current system's item in it      */  \
    X(qint64, w_akt_ucc_index, -1)                                                                   \
    X(qint64, w_akt_ucc_item_index, -1)                                                              \
    /* system name and address -> item position, per cartographic-data group of cl_cmdrs        */  \
    X(ucc_index, ucc_systeme, {})                                                                    \
    /* the known BGS ticks, newest first                                                        */  \
    X(QList<std::shared_ptr<ed_tick_ergebnis>>, c_ticks, {})                                         \
    /* the BGS tab's tick pop-up: one row text per tick of the last seven days, newest first,  */  \
    /* and the tick time of each row; the chosen row is Grund_funktionen::w_akt_bgs_tick_index */  \
    X(QStringList, e_tick_pop_up_zeilen, {})                                                         \
    X(QList<qint64>, m_tick_pop_up_zeiten, {})                                                       \
    /* the journal-file record whose events are being evaluated; none before the first file    */  \
    X(std::shared_ptr<cl_datei>, cl_aktueller_dateifile, nullptr)                                    \
    /* the journal file whose state is held: that of the last line handed to the dispatcher (as */  \
    /* its caller named the file), or the one whose record set the state since                   */  \
    X(QString, e_kontext_datei, {})                                                                  \
    /* the commander whose Commander line was read live (his game began while the program read */  \
    /* it), until the views are turned to him                                                    */  \
    X(QString, e_live_angemeldeter_cmdr, {})                                                         \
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
    /* the journal file ended with "Continued": the next file's header goes on from it          */  \
    X(bool, flag_journal_fortgesetzt, false)                                                         \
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
    X(qint64, w_rkz_start_zeile, -1)                                                                 \
    X(QString, e_rkz_allied_fra, {})                                                                 \
    X(QString, e_rkz_target_fra, {})                                                                 \
    X(bool, flag_cz_on_foot, false)                                                                  \
    X(qint64, w_cz_max_reward, 0)                                                                    \
    /* the current commander: name, internal id, account id text and number, cargo capacity    */  \
    X(QString, e_aktueller_cmdr, {})                                                                 \
    X(qint64, w_aktuelle_interne_cmdr_id, -1)                                                        \
    X(QString, e_aktuelle_cmdr_fid, {})                                                              \
    X(qint64, m_aktuelle_interne_cmdr_fid, -1)                                                       \
    X(qint64, w_aktuelle_ladungskpazitaet, 0)                                                        \
    /* where the commander is: system, station, their controlling factions, body               */  \
    X(QString, e_aktuelles_system, {})                                                               \
    X(QString, e_aktuelle_station, {})                                                               \
    /* the station's name as the game shows it to the player (its localised name where the line */  \
    /* gives one: "System Colonisation Ship" for "$EXT_PANEL_ColonisationShip:#index=1;"), else */  \
    /* `e_aktuelle_station`; the latter stays the key that stations are matched by               */  \
    X(QString, e_aktuelle_station_anzeige, {})                                                       \
    X(QString, e_aktuelle_system_fraktion, {})                                                       \
    X(QString, e_aktuelle_stations_fraktion, {})                                                     \
    X(QString, e_akt_body, {})                                                                       \
    /* the body of the last approach (or of a start on its surface) in the journal, read and    */  \
    /* replayed alike; cleared when the commander leaves it, jumps or a new session begins     */  \
    X(journal_koerper, c_journal_koerper, {})                                                        \
    /* index of the current system in `Grund_funktionen::Systeme` (-1 not there; moved by      */  \
    /* `system_einfuegen`) and its address                                                      */  \
    X(qint64, w_aktueller_system_index, 0)                                                           \
    X(qint64, m_aktuelles_system_nr, 0)                                                              \
    /* the last live market: its event time and id, the matching "Market.json" text (quotes    */  \
    /* removed; empty when none matched) and the owner of the carrier whose market it is        */  \
    X(qint64, m_market_time, 0)                                                                      \
    X(QString, e_aktuelle_markt_id, {})                                                              \
    X(QString, e_aktueller_market, {})                                                               \
    X(qint64, w_akt_fc_cmdr_index, -1)                                                               \
    /* the four parts the last position text was made of: most lines change none of them, and  */  \
    /* the text is made again only when one did                                                 */  \
    X(positions_teile, c_letzte_positions_teile, {})                                                 \
    /* the live limit ("now" minus 20 seconds) and the second of the clock it was worked out    */  \
    /* for: a replay asks for it hundreds of thousands of times, so it is made once a second    */  \
    X(qint64, m_live_grenze, 0)                                                                      \
    X(qint64, m_live_grenze_sekunde, std::numeric_limits<qint64>::min())                            \
    /* the clock the mark was worked out by (`Uhr::stand`) */                                         \
    X(quint64, m_live_grenze_uhr, 0)                                                                 \
    /* room for the next second's time text: the text of the second before last, written into   */  \
    /* anew once nothing shares it (never read as a time)                                       */  \
    X(QString, m_zeitstempel_reserve, {})                                                            \
    /* the journal lines handed to the dispatcher so far, and by the run before (the stored     */  \
    /* progress): a line read again is not live and tells the player nothing a second time     */  \
    X(gelesene_zeilen, c_gelesene_zeilen, {})                                                        \
    /* organic scans: the live sample count of the species being sampled (1 after Log, 2 or 3   */  \
    /* after Sample, 0 after Analyse), and the state the last scan wrote into its species entry */  \
    X(qint64, w_anz_scans, 0)                                                                        \
    X(qint64, w_anz_bio_scans, 0)

namespace Event_auswertung {

KORVANE_EVENT_AUSWERTUNG_ZUSTAND(KORVANE_MODULWERT_DEKLARIEREN)

// Returns every value above to its start value.
void setze_zustand_zurueck();

// The journal event line being evaluated (the last one the dispatcher took), in read form and
// trimmed; a line held as bytes is converted here, once.
const QString& aktuelles_event();

}

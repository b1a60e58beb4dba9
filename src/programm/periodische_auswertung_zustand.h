#pragma once
// What the main window's 200 ms scheduler keeps between its runs, and the busy flag that keeps
// its journal work, the rebuild and the start-up from running inside one another.

#include "core/modulzustand.h"

#include <QString>
#include <QtGlobal>

#include <functional>

namespace Periodische_auswertung {

// The jobs a run calls. The wiring sets the real ones; tests put counters in their place.
struct auftraege {
    std::function<QString()> spielzeit;             // text of the game clock
    std::function<void()> fc_jump_bearbeiten;       // one step of the carrier countdown
    std::function<void()> lade_statusdaten;         // reads Status.json
    std::function<void(bool)> ticks_neu_berechnen;  // the seven-day recompute
    std::function<void()> datei_pruefen;            // the live journal reader
};
// The program's own jobs.
auftraege standard_auftraege();

}

#define KORVANE_PERIODISCHE_AUSWERTUNG_ZUSTAND(X)                                                  \
    /* due times in ticks of 1/60 s: game clock, recompute, journal check, the earliest of all */ \
    X(qint64, m_tick_allgemein_zaehler, 0)                                                         \
    X(qint64, m_refresh_zaehler, 0)                                                                \
    X(qint64, m_timer_datei_lesen, 0)                                                              \
    X(qint64, m_min_timer, 0)                                                                      \
    /* earliest tick at which the next error message of a run may be shown */                     \
    X(qint64, m_error_timer, 0)                                                                    \
    /* texts last shown, so that unchanged labels are not written */                              \
    X(QString, e_game_time, {})                                                                    \
    X(QString, e_angez_cmdr, {})                                                                   \
    X(QString, e_angez_position, {})                                                               \
    X(QString, e_angez_station, {})                                                                \
    X(QString, e_angez_zustand, {})                                                                \
    /* the commander views (missions, his data, routes) were turned to a commander in this run */ \
    X(bool, flag_cmdr_auswahl_getroffen, false)                                                    \
    /* a job runs that must not be entered again (journal work, a rebuild batch, the start-up), */ \
    /* also while its modal dialog waits: a run coming in meanwhile only keeps the clocks going */ \
    X(bool, flag_beschaeftigt, false)                                                              \
    /* the main window is to open the missions-due window at the next run */                      \
    X(bool, flag_startanz_fael_mis_oeffnen, false)                                                 \
    /* the jobs that hold the live evaluation paused (bits of `pause_grund`); the player's     */ \
    /* switch `flag_periodische_tick_auswertung` is never touched by a pause                     */ \
    X(quint32, m_pausen, 0)                                                                        \
    /* period of the tick-watch timer in ms */                                                    \
    X(qint64, m_tick_pruef_periode, 1000)                                                          \
    /* the developer window's timing report: start of the last traced run (steady clock, ns), */  \
    /* lines written to each trace area since it was last emptied, the longest run in ms      */  \
    X(qint64, m_entw_letzter_start_ns, 0)                                                          \
    X(qint64, w_entw_aufruf_zeilen, 0)                                                             \
    X(qint64, w_entw_zeit_zeilen, 0)                                                               \
    X(double, max_dauer_bearbeitung, 0)                                                            \
    X(auftraege, jobs, standard_auftraege())

namespace Periodische_auswertung {

KORVANE_PERIODISCHE_AUSWERTUNG_ZUSTAND(KORVANE_MODULWERT_DEKLARIEREN)

// Every value above back to its start value (the jobs to the program's own).
void setze_zustand_zurueck();

}

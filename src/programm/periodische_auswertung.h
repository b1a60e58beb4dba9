#pragma once
// The main window's scheduler `timer_periodische_tickauswertung` (every 200 ms) and the service
// timers beside it.
//
// A run keeps due times in ticks of 1/60 s: the game clock every 30 ticks, the carrier
// countdown, Status.json, and, while periodic evaluation is on, either the seven-day recompute
// (every 600 ticks) or the live journal check (every 60 ticks), never both in one run. The
// scheduler runs whatever the evaluation switch says, so the clock, the countdown and the
// compass never stop; the switch and the pauses of long jobs only gate the journal work. Journal
// work is also skipped while a long job holds the busy flag, so no evaluation runs inside
// another. A run reads no widget: it says what to show through `meldungen()`.

#include "programm/periodische_auswertung_zustand.h"

#include <QObject>
#include <QString>
#include <QtGlobal>

class haupt_fenster_meldungen : public QObject {
    Q_OBJECT
signals:
    // Texts of the status strip's labels `la_game_time`, `la_akt_cmdr`, `la_cmdr_position`,
    // `la_akt_system`.
    void spielzeit(const QString& text);
    void cmdr(const QString& text);
    void position(const QString& text);
    void system(const QString& text);
    // The commander pop-ups select the row tagged `fid`; the missions tab's too unless the start
    // tab chose "all commanders" for it. Sent for the first commander shown in a run (again after
    // a rebuild) and for one whose game began while the program read it, not when the status line
    // turns to the other game account's journal; a pop-up whose row the player chose keeps it.
    void cmdr_auswahl(const QString& fid, bool missionen_auch);
    // The missions-due window `startanzeige_faellige_missionen` is to be shown.
    void faellige_missionen_zeigen();
    // The commander materials view is to be refreshed.
    void materialien_auffrischen();
    // The tick-watch timer is to run (with its period) or stop.
    void tick_ueberwachung(bool an, qint64 periode_ms);
    // The scheduler timer is to run.
    void scheduler_starten();
    // The journal rebuild has replayed `fertig` of `gesamt` files.
    void neuaufbau_fortschritt(qint64 fertig, qint64 gesamt);
    // The journal rebuild's job has ended (or stopped on a failure): its timer is not to fire
    // again. With `beenden` the user asked to quit while it ran, and the program is to end now.
    void neuaufbau_zu_ende(bool beenden);
    // The start-up timer `timer_Starte_programm` is to fire once (end of a first-start rebuild).
    void start_ablauf_anstossen();
};

namespace Periodische_auswertung {

// Tick constants of a run.
inline constexpr qint64 k_takt_uhr = 30;        // 0.5 s: game clock, latest next run
inline constexpr qint64 k_takt_datei = 60;      // 1 s: carrier countdown
// 0.5 s: journal check. An idle check is one size query, and checking twice a second keeps a
// new line on screen within a second of the game writing it, scheduler steps included.
inline constexpr qint64 k_takt_journal = 30;
inline constexpr qint64 k_takt_neuberechnung = 600;
inline constexpr qint64 k_neuberechnung_zu_spaet = 720;
inline constexpr qint64 k_neuberechnung_aufschub = 420;
inline constexpr qint64 k_fehler_pause = 300;   // at most one error message per 5 s

haupt_fenster_meldungen& meldungen();

// Holds the busy flag for its lifetime; `erhalten()` is false when it was already held, and
// then this holder leaves it alone.
class beschaeftigt_sperre {
public:
    beschaeftigt_sperre();
    ~beschaeftigt_sperre();
    beschaeftigt_sperre(const beschaeftigt_sperre&) = delete;
    beschaeftigt_sperre& operator=(const beschaeftigt_sperre&) = delete;
    bool erhalten() const { return m_erhalten; }

private:
    bool m_erhalten = false;
};

// What one run did, for the tests and the developer trace.
struct lauf_ergebnis {
    bool uhr = false;
    bool fc = false;
    bool statusdaten = false;
    bool neuberechnung = false;
    bool datei = false;
    QString spur; // the trace text ("nichts" when nothing ran)
};

// One run at tick `jetzt` (the timer passes `Basiczusatzfunktionen::myticks()`).
lauf_ergebnis lauf(qint64 jetzt);
// The timer's action.
void timer_periodische_tickauswertung_Action();

// Why the live evaluation is paused. A job that must not have the journals read beside it holds
// its own reason while it runs. The player's switch "periodische Dateiauswertung"
// (`flag_periodische_tick_auswertung`, stored as "FLG:") is apart from every pause: a job never
// changes it, so a save while a job runs writes the player's choice, and the next start reads
// live when the player had it so.
enum class pause_grund : quint32 {
    neuaufbau = 1u << 0,     // the rebuild from the journals, a first start's included
    bio_werte = 1u << 1,     // the organic-value search and "Biodaten einlesen und ergänzen"
    neuberechnung = 1u << 2, // the seven-day recompute
    erster_start = 1u << 3,  // a start that turned into a first start, until its read-in has ended
    // a recompute stopped on a failure: off until the player switches the evaluation on again
    neuberechnung_abgebrochen = 1u << 4,
};
void pausieren(pause_grund grund);
void fortsetzen(pause_grund grund);
bool pausiert(pause_grund grund);
// The journal work of a run may go ahead: the player's switch is on and no job pauses it.
bool live_auswertung_an();
// The player switched "periodische Dateiauswertung" on or off.
void schalter_gesetzt(bool an);

// Holds `grund` for its lifetime, when it was not held already.
class pause_sperre {
public:
    explicit pause_sperre(pause_grund grund);
    ~pause_sperre();
    pause_sperre(const pause_sperre&) = delete;
    pause_sperre& operator=(const pause_sperre&) = delete;

private:
    pause_grund m_grund;
    bool m_gesetzt = false;
};

// `Stoppe_periodische_auswertung`: the job `grund` pauses the journal work, and the tick watch
// stops; the scheduler runs on.
void Stoppe_periodische_auswertung(pause_grund grund);
// `starte_periodische_tickauswertung`: the job `grund` no longer pauses; the journal work runs
// again when the switch is on and no other job pauses it. The tick watch and the scheduler run.
void starte_periodische_tickauswertung(pause_grund grund);

// The tick watch's next period from the milliseconds until 22 hours after the newest tick.
qint64 tick_pruef_periode(qint64 ms_bis_erwartet);
// The tick watch's action: starts the check of the tick sources, which sets the next period when
// it has read them; nothing while a fetch of the tick times runs.
void timer_tick_ueberwachung_Action();

// Empties the commander and position labels and forgets what was shown in them, so that the
// next run that shows them writes both again, even when the commander and the position come
// out as they were before (a rebuild that empties them replays to the same place).
void angezeigtes_leeren();

// The position text: system, then " Station: " and the station ("Fleetcarrier " and the
// callsign for a carrier), then the ship state text.
QString positions_text(const QString& system, const QString& station, const QString& zustand);

}

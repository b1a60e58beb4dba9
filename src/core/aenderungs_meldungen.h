#pragma once
// Change notices: what the logic tells the windows after it changed data.
//
// One QObject per area; its signals say what changed, never how to draw it. A window connects
// to the areas it shows when it is created, so "only while the window is open" holds by
// construction, and tests watch the signals with QSignalSpy. A signal nobody is connected to
// costs next to nothing; where building an argument would cost something on the read-in path,
// the area says whether anyone listens.
//
// The redraw routines that the logic calls by name (`stelle_akt_missionen_dar`, `fehler_anzeige`,
// `zeige_status`, ...) are the free functions at the end; they only emit.
//
// A few notices carry what a lower part met to the part above it that evaluates it (a finished
// pseudo-mission to the booking, a companion file to the trade evaluation, the end of a combat
// zone to the vouchers). The evaluating parts connect to them in their `…_anbinden()` on the
// object `verdrahtung()`, directly, so the receiver has run when the emit returns. Where the
// program cannot do without a receiver the sender checks with `pflicht_empfaenger` first: a
// missing one is a fault of the wiring that shows, never a silent no-op.

#include <QMetaMethod>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <atomic>
#include <memory>

class ed_body;
class ed_mission;
class ed_route;
class ed_systeme;

// A notice object that can tell whether anyone receives one of its signals.
#define KORVANE_MELDUNG_VERBUNDEN                                                                   \
public:                                                                                            \
    template <typename S> bool verbunden(S signal) const                                           \
    {                                                                                              \
        return isSignalConnected(QMetaMethod::fromSignal(signal));                                 \
    }                                                                                              \
                                                                                                   \
private:

// The active and the finished missions (`Event_auswertung::c_aktive_missionen`,
// `c_beendete_missionen`). The structural notices come with every change of a list, before and
// after it, so a list model can follow the rows exactly; the redraw notices come when the Parts
// ask for a redraw (rows added during the start-up read-in, for instance, are drawn at its end).
class missions_meldungen : public QObject {
    Q_OBJECT
    KORVANE_MELDUNG_VERBUNDEN
signals:
    // A finished mission or pseudo-mission (a trade, a data sale) is to be booked: put among the
    // finished missions with its effects on the tick results. The missions part receives it.
    void mission_zu_buchen(const std::shared_ptr<ed_mission>& mission);

    void aktive_einfuegen_beginnt(qint64 index);
    void aktive_eingefuegt(qint64 index);
    void aktive_entfernen_beginnt(qint64 index);
    void aktive_entfernt(qint64 index, qint64 mission_id);
    // Values of the active mission at `index` changed (its delivered amount, for instance).
    void aktive_zeile_geaendert(qint64 index);
    void aktive_zuruecksetzen_beginnt();
    void aktive_zurueckgesetzt();
    // Redraw: `index` 0 or more the entry of that index was added, below 0 the whole list;
    // `sofort` asks for a repaint at once.
    void aktive_darstellen(qint64 index, bool sofort);

    void beendete_einfuegen_beginnt(qint64 index);
    void beendete_eingefuegt(qint64 index);
    void beendete_zuruecksetzen_beginnt();
    void beendete_zurueckgesetzt();
    // Redraw of the finished list: `index` 0 or more that entry was added, below 0 all of it.
    void beendete_darstellen(qint64 index);

    // The voucher summary changed.
    void gutscheine_geaendert();
};

// Tick times and tick results.
class tick_meldungen : public QObject {
    Q_OBJECT
    KORVANE_MELDUNG_VERBUNDEN
signals:
    // A part below the program's frame asks for the recompute of missions and tick results from
    // the journals (`alle`: the full seven days); the program's wiring runs it.
    void neu_berechnen_angefordert(bool alle);
    // The results of tick `tick_index` (-1: the tick shown) changed; `alle`: every faction and
    // system, not only the chosen ones.
    void ergebnisse_geaendert(qint64 tick_index, bool alle);
    // The rows of the tick pop-up were computed anew (`Event_auswertung::e_tick_pop_up_zeilen`).
    void pop_up_zeilen_geaendert();
    // The logic chose a row of the tick pop-up (`Grund_funktionen::w_akt_bgs_tick_index`).
    void pop_up_auswahl_geaendert(qint64 zeile);
    // A new tick was announced; the notice's text.
    void neuer_tick(const QString& text);
    // The start-up is done: the tick watch may run.
    void ueberwachung_starten();
    // The notice that no tick source answers (`Event_auswertung::e_tick_verbindungs_hinweis`)
    // came or went; empty once a source answered.
    void verbindungs_hinweis(const QString& text);
};

// What the main window shows of the program's state: the error line, the status label, the last
// event, which controls are usable, and the developer window's trace areas.
class spiel_zustand_meldungen : public QObject {
    Q_OBJECT
public:
    // Someone shows the last event: building its time text is worth it only then.
    bool letztes_event_verbunden() const
    {
        // Asked for every line read, and asking Qt takes its lock: the answer is kept until a
        // connection of this object is made or ended. The stand is read before asking, so a
        // change while Qt is asked leaves an answer kept under the old stand, asked again next.
        const quint64 stand = m_verbindungs_stand.load(std::memory_order_acquire);
        const quint64 gemerkt = m_letztes_event_gemerkt.load(std::memory_order_relaxed);
        if ((gemerkt >> 1) == stand + 1)
            return (gemerkt & 1) != 0;
        static const QMetaMethod k_letztes_event = QMetaMethod::fromSignal(&spiel_zustand_meldungen::letztes_event);
        const bool verbunden = isSignalConnected(k_letztes_event);
        m_letztes_event_gemerkt.store(((stand + 1) << 1) | (verbunden ? 1 : 0), std::memory_order_relaxed);
        return verbunden;
    }
    // The program's own quit (the main window's) receives `programm_ende_angefordert`.
    bool programm_ende_verbunden() const
    {
        return isSignalConnected(QMetaMethod::fromSignal(&spiel_zustand_meldungen::programm_ende_angefordert));
    }
    // True while `status` sends a count that rises with every file of a long job on the window
    // thread (the rebuild's): a label that was painted a moment ago may show this text at its
    // next paint instead of at once. False for every other status text.
    bool status_darf_warten() const { return m_status_darf_warten; }
    void status_darf_warten_setzen(bool darf) { m_status_darf_warten = darf; }

signals:
    void fehler_zeile(const QString& text);
    // `text` no longer holds: the error line clears while it shows exactly that text.
    void fehler_zeile_zurueck(const QString& text);
    void status(const QString& text);
    void letztes_event(const QString& name, const QString& zeit);
    void haupt_tabs_aktiv(bool aktiv);
    void auswertungs_knoepfe_aktiv(bool aktiv);
    // The start-up found a first start: stop the live evaluation and show the first-start window.
    void periodische_auswertung_stoppen();
    void erster_start_zeigen();
    // The user chose to end the program in a dialog of the logic: it is to end as a quit from
    // the main window does, with the windows' places and the data saved.
    void programm_ende_angefordert();
    // The stored preselections and the goods categories are to be shown anew.
    void vorauswahl_geaendert();
    void waren_kategorien_geaendert();
    // The data tab's text area was emptied (`zentrale_variablen_festlegungen::e_text_darstellung`).
    void text_darstellung_geleert();
    // Developer window trace area `bereich`: a text appended, or its whole text replaced.
    void interne_daten_angehaengt(int bereich, const QString& text);
    void interne_daten_ersetzt(int bereich, const QString& text);
    // A developer commander was loaded: developer mode is on.
    void entwickler_modus_an();
    // Developer window: a row for its test list, and the text of its longest-run label.
    void interne_daten_test_zeile(const QString& text);
    void interne_daten_max_zeit(const QString& text);

protected:
    // Qt tells every connection made or ended here (a receiver destroyed included): what
    // `letztes_event_verbunden` kept is asked anew after it.
    void connectNotify(const QMetaMethod& signal) override;
    void disconnectNotify(const QMetaMethod& signal) override;

private:
    std::atomic<quint64> m_verbindungs_stand{0};
    // (stand + 1) << 1 | the answer; 0 while nothing was asked.
    mutable std::atomic<quint64> m_letztes_event_gemerkt{0};
    bool m_status_darf_warten = false;
};

// Ship, carrier and planet routes of the routes tab.
class routen_meldungen : public QObject {
    Q_OBJECT
signals:
    // The route pop-ups are to be rebuilt: `route` below 0 all rows, else only the row of the
    // last route appended; `art` 1 ship routes, 2 carrier routes, -1 both.
    void auswahl_geaendert(qint64 route, qint64 art);
    // The logic chose row `zeile` of the ship route pop-up (`Routenbearbeitung::w_rs_routen_auswahl_zeile`).
    void rs_zeile_gewaehlt(qint64 zeile);
    // The chosen ship route is to be shown anew.
    void route_darstellen();
    // Reached marks of the chosen ship route, or of the chosen carrier route, changed.
    void rs_haken_geaendert();
    void fc_haken_geaendert();
    // The logic switched "akt. Nav-Route laden und darstellen" (`Routenbearbeitung::flag_tmp_routen_darstellen`)
    // or "Route wird ausgeführt" (`Routenbearbeitung::flag_rs_route_ist_aktiv`).
    void nav_route_darstellen_geaendert(bool an);
    void route_ist_aktiv_geaendert(bool an);
    // The logic chose row `zeile` of the planet route pop-up (row k + 1 is planet route k).
    void wp_zeile_gewaehlt(qint64 zeile);
    // The planet route pop-up is to be rebuilt from `Routenbearbeitung::cl_planet_routen`.
    void wp_auswahl_aufdatieren();
    // The current planet route (`Routenbearbeitung::w_akt_wp_route`) is to be shown anew.
    void wp_route_darstellen();
    // The open compass is to show the samples of the species being sampled anew (a live
    // organic scan changed them).
    void kompass_aufdatieren();
    // The compass's labels (`Kompass::anzeige`) changed: the open compass window draws them.
    void kompass_anzeige_geaendert();
    // The guidance finished a route: the compass window starts its 30-second end-of-route hold.
    void kompass_route_beendet();
    // The logic stopped following the current planet route (`flag_wp_route_ist_aktiv`).
    void wp_route_ist_aktiv_geaendert(bool an);
    // The ship's surface position can be taken into a planet route (a status read found an
    // altitude below 2000 m), or no longer. `auf_koerper`: the read found planet data at all; a
    // read without them leaves the waypoint capture window as it is.
    void akt_position_uebernehmbar(bool an, bool auf_koerper = true);
    // The carrier fuel-planning values of that commander's carrier changed (`modus` -2: after
    // new carrier statistics).
    void tritium_werte_geaendert(qint64 modus, qint64 cmdr_index);
    // The carrier jump countdown: the status strip's line (`info`, empty clears it) and, for the
    // jump window, its target line; sent at every step.
    void fc_sprung_anzeige(const QString& info, const QString& ziel_text);
    // The countdown asks for the carrier jump window to open, or to close (its target line
    // emptied first).
    void fc_sprungfenster_zeigen();
    void fc_sprungfenster_schliessen();
    // The logic chose row `zeile` of the carrier route pop-up (`Event_auswertung::w_akt_fc_route`
    // + 1), or switched "Route wird ausgeführt" of the carrier route (`flag_fc_route_ist_aktiv`).
    void fc_zeile_gewaehlt(qint64 zeile);
    void fc_route_ist_aktiv_geaendert(bool an);
    // The chosen carrier route is to be shown anew (its targets' values changed).
    void fc_route_darstellen();
};

// Exploration tab.
class erkundungs_meldungen : public QObject {
    Q_OBJECT
signals:
    // The current system's unsold cartographic data changed; null shows the view without a system.
    void akt_system_daten_geaendert(const std::shared_ptr<ed_systeme>& system);
    // The list of systems with unsold data of commander `cmdr_index` is to be drawn anew.
    void nicht_abgegebene_systeme_geaendert(qint64 cmdr_index);
    // A species was added to the bio reference tables (`stelle_bio_umweltdaten_dar`).
    void bio_referenz_geaendert();
    // The planet bio window is to show `body` (it has species) with its close timer off;
    // `oeffnen`: the window is closed and the interesting-planets window is open, so it is to
    // be opened first. Only sent while the window is open or `oeffnen` is true.
    void bio_daten_planet_zeigen(const std::shared_ptr<ed_body>& body, bool oeffnen);
    // The open planet bio window has nothing to show: it is to close itself 20 s from now unless
    // a body with species comes first.
    void bio_daten_planet_schliessen_vormerken();
};

// Colonisation window.
class kolonisations_meldungen : public QObject {
    Q_OBJECT
signals:
    // Carrier and ship loading as of `zeit` (0: in any case) of commander `cmdr_index`.
    void beladung_auffrischen(qint64 zeit, qint64 cmdr_index);
    // The goods of the current market are to be marked anew.
    void market_kennzeichnen();
    // The current commander's cargo capacity changed as of `zeit`.
    void ladungskapazitaet_geaendert(qint64 zeit, qint64 cmdr_index);
    // The carrier-loading list of that commander's carrier as of `zeit`.
    void fc_beladung_geaendert(qint64 zeit, qint64 cmdr_index);
    // The cargo of commander `cmdr_index`'s carrier was changed by hand in the carrier-cargo
    // editor: a view that shows that carrier shows the stored cargo anew.
    void fc_ladung_bearbeitet(qint64 cmdr_index);
    // A journal event changed the goods of followed project `index`.
    void projekt_geaendert(qint64 index);
    // Commander `cmdr_index` handed `menge` of `ware` to a construction site: the ship's cargo
    // loses it (the trade part keeps the cargo).
    void ware_abgegeben(qint64 cmdr_index, const QString& ware, qint64 menge);
};

// Commanders.
class cmdr_meldungen : public QObject {
    Q_OBJECT
signals:
    // A commander was added: the commander pop-ups are to be filled anew.
    void liste_geaendert();
    // The commander data view is to be shown anew.
    void daten_geaendert();
    // The carrier cargo of the commander-data page's carrier-cargo editor changed.
    void fc_beladung_geaendert();
};

// What the journal side met that the parts above it evaluate. The journal names none of them: it
// says what it read, and whoever evaluates it is connected by the wiring.
class journal_meldungen : public QObject {
    Q_OBJECT
    KORVANE_MELDUNG_VERBUNDEN
signals:
    // The combat zone the commander was in is over (a jump, a new game, a shutdown, ...): book it
    // when it counts, then forget it. Sent before the line's own changes, while the zone's
    // commander and system are still current.
    void kampfzone_verlassen();
    // "Market.json" matching the current market was read (`Event_auswertung::e_aktueller_market`),
    // with the option "show missing goods" on.
    void markt_datei_gelesen();
    // The same file, of a carrier whose owner is commander `cmdr_index`; `text` is the file.
    void fc_markt_datei_gelesen(const QString& text, qint64 cmdr_index);
    // "Cargo.json" of a Cargo event, in read form: the ship's cargo of commander `cmdr_index`,
    // whose Cargo line at `event_zeit` asked for it.
    void cargo_datei_gelesen(const QString& text, qint64 cmdr_index, qint64 event_zeit);
    // "NavRoute.json" of a NavRoute event: a receiver fills `route`'s jump targets from `text`;
    // time, kind and owner are set by the reader afterwards. Without a receiver the route stays
    // empty.
    void navroute_datei_gelesen(const QString& text, const std::shared_ptr<ed_route>& route);
    // The live check dispatched new lines that changed missions; the expired missions go before
    // the lists are drawn anew.
    void live_missionen_geaendert();
    // The player reached `system` while the factions window follows its list as a route and no
    // ship route took the jump.
    void fraktionsroute_system_erreicht(const QString& system);
};

// The notice objects, one per area; they live as long as the program.
namespace aenderungs_meldungen {
missions_meldungen& missionen();
tick_meldungen& ticks();
spiel_zustand_meldungen& spiel_zustand();
routen_meldungen& routen();
erkundungs_meldungen& erkundung();
kolonisations_meldungen& kolonisation();
cmdr_meldungen& cmdr();
journal_meldungen& journal();

// The receiver object of the connections the program's wiring makes between its parts. Wiring
// anew first calls `verdrahtung_loesen`, which ends every one of them, so nothing is connected
// twice and a test's own wiring does not outlive it.
QObject& verdrahtung();
void verdrahtung_loesen();
}

namespace Grund_funktionen {

// Reports that the wiring left the notice `name` without its receiver: a debug build stops with
// the name; the program shows it on the error line.
void empfaenger_fehlt(const char* name);

// True when `quelle` has a receiver for `signal`; otherwise reports `name` (above) and is false.
template <typename K, typename S> bool pflicht_empfaenger(const K& quelle, S signal, const char* name)
{
    if (quelle.verbunden(signal)) [[likely]]
        return true;
    empfaenger_fehlt(name);
    return false;
}

}

// The redraw routines the logic calls by name; each emits its notice.
namespace Grund_funktionen {

// The main window's status label.
void zeige_status(const QString& text);
// The same for a count that rises with every file of a long job on the window thread: unless
// `sofort`, the label may show it at its next paint where it was painted a moment ago. Every
// receiver of the status gets it as from `zeige_status`.
void zeige_fortschritts_status(const QString& text, bool sofort);
// The status strip's last event name and its time text.
void zeige_letztes_event(const QString& name, const QString& zeit);

// Mission lists: rebuild the active (finished) list, or add the row of the entry at `index`.
void stelle_akt_missionen_dar();
void stelle_akt_missionen_dar_ab(qint64 index, bool sofort);
void stelle_beendete_missionen_dar();
void stelle_beendete_missionen_dar_ab(qint64 index);

// The tick results of tick `tick_index` (-1: the tick shown); `alle`: every faction and system.
void stelle_tick_ergebnisse_dar_fuer(qint64 tick_index, bool alle);

// A run of journal lines (start-up read-in, replay, rebuild, live check) holds one of these for
// its length: the exploration views and the voucher views below are then told once, when the
// outermost run ends, with what the last request asked for, instead of once per line.
class meldungs_lauf {
public:
    meldungs_lauf();
    ~meldungs_lauf();
    meldungs_lauf(const meldungs_lauf&) = delete;
    meldungs_lauf& operator=(const meldungs_lauf&) = delete;
};

// The exploration tab's view of the current system (null: without a system).
void stelle_akt_system_daten_dar(const std::shared_ptr<ed_systeme>& system = nullptr);
// The exploration tab's list of systems with unsold data, for commander `cmdr_index`.
void datiere_nicht_abgegebenes_system_auf(qint64 cmdr_index);

// The main window's voucher summary and its commander data view.
void datiere_kgb_cB_uc_auf();

// The data tab's text area is emptied.
void leere_text_darstellung();

// Developer window trace area `bereich`: append a text, or replace its whole text.
void interne_daten_anhaengen(int bereich, const QString& text);
void interne_daten_ersetzen(int bereich, const QString& text);
// Developer window: add a row to its test list; write its longest-run label.
void interne_daten_test_zeile(const QString& text);
void interne_daten_max_zeit(const QString& text);

}

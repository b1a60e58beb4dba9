#pragma once
// The BGS tick times from the web: loading them at start and watching for a new tick while the
// program runs. Two sources deliver them, the program's own tick list (one stamp
// yyyymmddhhmmss per line, newest first) and the community galaxy tick (a JSON document whose
// key "lastGalaxyTick" names the last tick); the Inara estimate backs them up in the watch.
// A tick counts as new only when it lies more than 18 hours after the newest known tick, and
// when none has come for more than 32 hours a tick is generated a day after the newest.

#include "bgs/tick_inara.h"
#include "bgs/tick_zeiten_zustand.h"
#include "core/ed_tick_ergebnis.h"
#include "core/web_leser.h"

#include <QtGlobal>

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

namespace Event_auswertung {

// The instant of a tick-list line: a 14-digit stamp yyyymmddhhmmss in UTC; none for a line that
// is no stamp.
std::optional<QDateTime> zeile_als_zeitpunkt(QStringView zeile);
// The lines of a tick-list body (CR LF or LF), each as its instant when it is a stamp.
QList<std::optional<QDateTime>> listen_zeitpunkte(const QString& text);
// Whether a source's tick time can be a real tick: not before the game's first year and not
// more than one tick period (a day) after now.
bool tick_zeit_plausibel(const QDateTime& zeit);

// Fills the tick list from the tick sources at start (and when the first-start window's inputs
// are accepted): a tick 22 hours back when no source answers, generated ticks when the newest
// is more than 32 hours old and the automatic tick is on; then refills the tick pop-up and
// reports problems on the error line. The sources are read without waiting: `danach` is called
// once the list is filled. Asked for while the tick watch reads, the loading follows it; asked
// for while a loading runs, `danach` waits for that one.
void lade_ticks(std::function<void()> danach = {});

// The tick watch, called by its timer: takes over a new tick from the galaxy tick, the tick
// list, the Inara estimate (every third call without a new tick) or, with the automatic tick
// on, generates one when the newest is more than 32 hours old; announces a new tick and
// recomputes the last seven days. Reads without waiting and then calls `danach` with the
// milliseconds from now until 22 hours after the newest tick (negative once that has passed;
// -1 when the list is empty). False, with nothing started and `danach` never called, while a
// fetch of the tick times runs.
bool checke_akt_ticks(std::function<void(qint64)> danach = {});

// True while the loading or the watch reads from the web.
bool tick_abruf_laeuft();

// The fetches of the tick times as flows on the event loop: each step sends one request and goes
// on in the slot that takes its reply; nothing waits. At most one flow runs at a time, so the
// tick list is changed by one of them only.
class tick_abruf : public QObject {
public:
    explicit tick_abruf(QObject* eltern = nullptr);
    tick_abruf(const tick_abruf&) = delete;
    tick_abruf& operator=(const tick_abruf&) = delete;

    bool laeuft() const { return m_schritt != schritt::ruht; }
    // See `lade_ticks`.
    void laden(std::function<void()> danach);
    // See `checke_akt_ticks`.
    bool pruefen(std::function<void(qint64)> danach);
    // Ends the running flow where it stands; no one waiting is called.
    void abbrechen();

private:
    enum class schritt { ruht, laden_liste, laden_galaxie, wache_galaxie, wache_liste, wache_inara };

    void antwort_da(const web_antwort& antwort);
    void lese(schritt naechster, const QString& adresse);
    void laden_beginnen();
    void laden_liste_da(const QString& text);
    void laden_galaxie_da(const QString& text);
    void laden_beenden();
    void wache_galaxie_da(const QString& text);
    void wache_liste_da(const QString& text);
    void wache_nach_quellen();
    void wache_inara_da(const ed_tick_ergebnis_ptr& geschaetzt);
    void wache_beenden();
    void uebernehme(const ed_tick_ergebnis_ptr& tick);

    web_leser m_leser;
    Auswertung_von_files::inara_tick_abruf m_inara;
    schritt m_schritt = schritt::ruht;
    // Callers waiting for the loading; a loading asked for while the watch reads.
    QList<std::function<void()>> m_nach_laden;
    bool m_laden_vorgemerkt = false;
    std::function<void(qint64)> m_nach_pruefen;
    // The running flow's state: its "now" in seconds, the loading's status (below 0: no source
    // has yet given a newest tick young enough), whether the watch took a new tick, the error
    // line and the line for implausible source times, kept apart from it.
    qint64 m_jetzt = 0;
    qint64 m_status = -1;
    bool m_neuer_tick = false;
    // A source gave tick times in this flow.
    bool m_quelle_antwortet = false;
    QString m_fehler;
    QString m_quellen_fehler;
};

// The notice that no tick source answers: set by a loading that no source answered, cleared by
// the first loading or watch call that one does; told through `tick_meldungen::verbindungs_hinweis`
// when it changes.
void setze_tick_verbindungs_hinweis(bool keine_verbindung);
// The error line's text for `text` while the notice stands: `text` first, then the notice, so
// the lasting notice never pushes a newer message (a voucher warning, say) out of sight, and it
// stays on the line once the message is gone; `text` alone when there is no notice or it holds
// the notice already.
QString fehlerzeile_mit_tick_hinweis(const QString& text);

// The one flow object of the tick times, made on first use and owned by the application object.
tick_abruf& tick_abrufe();
// Ends its running flow, if there is one (the module's reset).
void tick_abruf_abbrechen();

// The BGS tab's tick pop-up: its rows anew from the tick list (`e_tick_pop_up_zeilen`, one per
// tick of the last seven days, newest first, as the tick time in the display zone); the
// selection is left to the caller.
void tick_pop_up_belegen();
// The logic chooses row `zeile` of the tick pop-up (-1: none); the chosen tick is one value,
// `Grund_funktionen::w_akt_bgs_tick_index`, whether the program or the player chose it.
void waehle_tick_pop_up_zeile(qint64 zeile);
}

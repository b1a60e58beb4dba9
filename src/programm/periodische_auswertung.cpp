#include "programm/periodische_auswertung.h"

#include "bgs/suchen_missionen.h"
#include "bgs/tick_quellen.h"
#include "core/aenderungs_meldungen.h"
#include "core/basiczusatzfunktionen.h"
#include "core/ed_cmdr.h"
#include "core/event_auswertung_zustand.h"
#include "core/grund_funktionen_hilfe.h"
#include "core/grund_funktionen_zeit.h"
#include "core/grund_funktionen_zustand.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/cmdr_kontext.h"
#include "journal/event_auswertung.h"
#include "store/fc_sprung_countdown.h"
#include "programm/ticks_neuberechnung.h"
#include "journal/kolonisation_zustand.h"
#include "journal/live_leser.h"
#include "routes/status_datei.h"
#include "programm/ticks_neuberechnung.h"
#include "store/routen_auswahl.h"
#include "store/routen_zustand.h"
#include "journal/zusatzdaten.h"

#include <QVariant>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

namespace ea = Event_auswertung;
namespace rb = Routenbearbeitung;
namespace zvf = zentrale_variablen_festlegungen;

namespace Periodische_auswertung {

void setze_zustand_zurueck() { KORVANE_PERIODISCHE_AUSWERTUNG_ZUSTAND(KORVANE_MODULWERT_ZURUECKSETZEN) }

auftraege standard_auftraege()
{
    auftraege a;
    a.spielzeit = [] { return Grund_funktionen::aktuelle_spielzeit(); };
    a.fc_jump_bearbeiten = [] { rb::fc_jump_bearbeiten(QString()); };
    a.lade_statusdaten = [] { rb::lade_statusdaten(); };
    a.ticks_neu_berechnen = [](bool alle) { Ticks_neuberechnung::ticks_neu_berechnen(alle); };
    a.datei_pruefen = [] { Live_leser::letzte_datei_auf_veraenderung_pruefen(); };
    return a;
}

haupt_fenster_meldungen& meldungen()
{
    static haupt_fenster_meldungen m; // kein Modulzustand: holds only connections, no data
    return m;
}

beschaeftigt_sperre::beschaeftigt_sperre() : m_erhalten(!flag_beschaeftigt) { flag_beschaeftigt = true; }

beschaeftigt_sperre::~beschaeftigt_sperre()
{
    if (m_erhalten)
        flag_beschaeftigt = false;
}

QString positions_text(const QString& system, const QString& station, const QString& zustand)
{
    QString text = system;
    if (!station.isEmpty()) {
        // A carrier's callsign has the form ABC-123.
        const bool carrier = station.size() == 7 && station.indexOf(u'-') == 3;
        text += QStringLiteral(" Station: ") + (carrier ? QStringLiteral("Fleetcarrier ") + station : station);
    }
    return text + zustand;
}

void angezeigtes_leeren()
{
    e_angez_cmdr.clear();
    // A rebuild empties them: its first commander shown is chosen in the views again.
    flag_cmdr_auswahl_getroffen = false;
    e_angez_position.clear();
    e_angez_station.clear();
    e_angez_zustand.clear();
    emit meldungen().cmdr(QString());
    emit meldungen().position(QString());
}

namespace {

bool ist_faellig(qint64 zeit, qint64 jetzt) { return zeit <= jetzt; }

void zeige_auffrischung()
{
    haupt_fenster_meldungen& m = meldungen();
    // The views the player reads (the missions of a commander, his data, his routes) are turned
    // to the commander shown when he is the first shown in this run, or when his game began
    // while the program read it (he logged in); never because another game account's journal
    // was read last. What the player chose there himself stays (the window keeps it).
    const bool anmeldung = !ea::e_live_angemeldeter_cmdr.isEmpty()
                           && Basiczusatzfunktionen::gleich(ea::e_live_angemeldeter_cmdr, ea::e_aktueller_cmdr);
    if (e_angez_cmdr != ea::e_aktueller_cmdr || anmeldung) {
        const bool anders = e_angez_cmdr != ea::e_aktueller_cmdr;
        e_angez_cmdr = ea::e_aktueller_cmdr;
        if (anders) {
            emit m.cmdr(e_angez_cmdr);
            Grund_funktionen::datiere_kgb_cB_uc_auf();
        }
        const qint64 index = ea::w_aktueller_cmdr_index;
        if (index >= 0 && index < ea::cl_cmdrs.size() && ea::cl_cmdrs.at(index)) {
            if (!flag_cmdr_auswahl_getroffen || anmeldung) {
                flag_cmdr_auswahl_getroffen = true;
                ea::e_live_angemeldeter_cmdr.clear();
                emit m.cmdr_auswahl(ea::cl_cmdrs.at(index)->e_fid, !zvf::flag_start_tab_wahl);
                zvf::flag_start_tab_wahl = false;
                // Their own routes, the first commander after a start included.
                rb::checke_routen_auswahl(ea::cl_cmdrs.at(index)->m_fid);
            }
            if (anders && Kolonisation::flag_fenster_kolonisation_open) {
                const qint64 zeit = Grund_funktionen::aktuelle_zulu_zeit(0, 0).toLongLong();
                emit aenderungs_meldungen::kolonisation().ladungskapazitaet_geaendert(zeit, index);
            }
        }
    }
    if (e_angez_position != ea::e_aktuelles_system || e_angez_station != ea::e_aktuelle_station_anzeige
        || e_angez_zustand != ea::e_aktueller_zustand) {
        e_angez_position = ea::e_aktuelles_system;
        e_angez_station = ea::e_aktuelle_station_anzeige;
        e_angez_zustand = ea::e_aktueller_zustand;
        emit m.position(positions_text(e_angez_position, e_angez_station, e_angez_zustand));
        emit m.system(e_angez_position);
    }
}

// The exploration tab shows the current system from the commander's unsold cartographic data,
// as a choice of it in "Alle Systeme" does; nothing while the system has no item.
void gemerktes_ucc_system_zeigen()
{
    if (ea::w_akt_ucc_index < 0 || ea::w_akt_ucc_item_index < 0)
        return;
    const auto cmdr = ea::cl_cmdrs.value(ea::w_aktueller_cmdr_index);
    const auto gruppe = cmdr ? cmdr->cl_items_kgb_etc.value(ea::w_akt_ucc_index) : nullptr;
    const auto item = gruppe ? gruppe->cl_items.value(ea::w_akt_ucc_item_index) : nullptr;
    if (item && item->cl_system)
        Grund_funktionen::stelle_akt_system_daten_dar(item->cl_system);
}

// The journal work of a run: at most one of recompute and file check. True when one ran.
bool journal_arbeit(qint64 jetzt, lauf_ergebnis& ergebnis)
{
    if (jetzt - m_refresh_zaehler > k_neuberechnung_zu_spaet)
        m_refresh_zaehler = jetzt + k_neuberechnung_aufschub;
    if (ist_faellig(m_refresh_zaehler, jetzt)) {
        jobs.ticks_neu_berechnen(false);
        m_refresh_zaehler = jetzt + k_takt_neuberechnung;
        ergebnis.neuberechnung = true;
        ergebnis.spur += QStringLiteral(" Alle dateien");
        return true;
    }
    if (ist_faellig(m_timer_datei_lesen, jetzt)) {
        jobs.datei_pruefen();
        m_timer_datei_lesen = jetzt + k_takt_journal;
        ergebnis.datei = true;
        ergebnis.spur += QStringLiteral(" akt. datei");
        return true;
    }
    return false;
}

void lauf_schritte(qint64 jetzt, lauf_ergebnis& ergebnis)
{
    // A run entered while a long job waits keeps only the clocks going: the job's state is half
    // built, and its dialog must not stack up. A seven-day recompute between two of its steps is
    // such a job: the live reader must not read ahead of its replay. A fetch of the tick times
    // is none: it waits for no reply, and changes the tick list only in the slot of one.
    const bool frei = !flag_beschaeftigt && !Ticks_neuberechnung::laeuft();
    bool auffrischen = false;

    if (frei && e_angez_cmdr.isEmpty() && !Grund_funktionen::geladene_dateien.isEmpty()
        && Grund_funktionen::geladene_dateien.back()) {
        beschaeftigt_sperre sperre;
        // The game being played: the journal written last, not the last one in the list (with
        // two game accounts that may be the other one's).
        const auto zuletzt = ea::zuletzt_geschriebene_datei();
        const auto& satz = zuletzt ? zuletzt : Grund_funktionen::geladene_dateien.back();
        if (zuletzt)
            ea::cl_aktueller_dateifile = zuletzt;
        Suchen::cmdr_aus_aktuellen_dateifile_ermitteln();
        Grund_funktionen::aktuelle_daten_des_files_setzen(*satz);
        Datei_ein_und_ausgabe::markt_des_dockplatzes_laden();
        // After a start that read no journal line (all were read before the last end) this is
        // where the commander and system come back; no event draws the exploration tab then.
        gemerktes_ucc_system_zeigen();
        auffrischen = true;
    }

    if (ist_faellig(m_tick_allgemein_zaehler, jetzt)) {
        const QString text = jobs.spielzeit();
        if (text != e_game_time) {
            e_game_time = text;
            emit meldungen().spielzeit(text);
        }
        m_tick_allgemein_zaehler = jetzt + k_takt_uhr;
        ergebnis.uhr = true;
        ergebnis.spur += QStringLiteral(" datumsanz");
    }
    if (rb::flag_timer_fc_an && ist_faellig(rb::m_timer_fc, jetzt)) {
        jobs.fc_jump_bearbeiten();
        rb::m_timer_fc = jetzt + k_takt_datei;
        ergebnis.fc = true;
        ergebnis.spur += QStringLiteral(" fc");
    }
    if (rb::flag_timer_lade_statudaten_an && ist_faellig(rb::m_timer_lade_statudaten, jetzt)) {
        jobs.lade_statusdaten();
        rb::m_timer_lade_statudaten = jetzt + rb::m_timer_diff_lade_statusdaten;
        ergebnis.statusdaten = true;
        ergebnis.spur += QStringLiteral(" kompass");
    }
    if (frei && live_auswertung_an() && ist_faellig(m_min_timer, jetzt)) {
        beschaeftigt_sperre sperre;
        auffrischen = journal_arbeit(jetzt, ergebnis) || auffrischen;
    }
    if (frei && auffrischen) {
        beschaeftigt_sperre sperre;
        zeige_auffrischung();
    }

    if (zvf::m_timer_materialien_aufdatieren > 0 && zvf::m_timer_materialien_aufdatieren >= m_min_timer) {
        emit meldungen().materialien_auffrischen();
        zvf::m_timer_materialien_aufdatieren = 0;
    }
    if (frei && flag_startanz_fael_mis_oeffnen) {
        flag_startanz_fael_mis_oeffnen = false;
        emit meldungen().faellige_missionen_zeigen();
    }
    m_min_timer = std::min({jetzt + k_takt_uhr, m_refresh_zaehler, m_timer_datei_lesen, rb::m_timer_fc,
                            rb::m_timer_lade_statudaten, m_tick_allgemein_zaehler});
}

}

namespace {

qint64 uhr_ns()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

QString ms_text(double ms, int stellen) { return QString::number(ms, 'f', stellen); }

bool zeiten_zeigen() { return zvf::flag_interne_daten_zeigen && zvf::flag_debug_timerzeit_anzeigen; }

// The developer window's timing report, start of a run: the time since the last traced run.
// The areas are emptied after about a thousand lines, and each emptying leaves a row in the
// window's test list.
qint64 entwickler_zeit_start()
{
    const qint64 start = uhr_ns();
    const bool erster = m_entw_letzter_start_ns == 0;
    const double abstand = erster ? 0 : double(start - m_entw_letzter_start_ns) / 1e6;
    m_entw_letzter_start_ns = start;
    if (w_entw_aufruf_zeilen >= 1001) {
        Grund_funktionen::interne_daten_ersetzen(0, {});
        Grund_funktionen::interne_daten_test_zeile(QStringLiteral("Wiederholzeit: ") + ms_text(abstand, 1));
        w_entw_aufruf_zeilen = 1;
    } else if (w_entw_aufruf_zeilen == 0) {
        w_entw_aufruf_zeilen = 1;
    }
    if (abstand >= 1) {
        Grund_funktionen::interne_daten_anhaengen(0, QStringLiteral("Aufrufzeit: ") + ms_text(abstand, 1)
                                                         + QStringLiteral(" ms\r\n"));
        ++w_entw_aufruf_zeilen;
    }
    return start;
}

// End of a run: its duration, and the longest so far.
void entwickler_zeit_ende(qint64 start, const QString& spur)
{
    const double dauer = double(uhr_ns() - start) / 1e6;
    if (w_entw_zeit_zeilen > 1000) {
        Grund_funktionen::interne_daten_ersetzen(1, {});
        Grund_funktionen::interne_daten_ersetzen(0, {});
        w_entw_zeit_zeilen = 0;
    }
    if (dauer < 1)
        return;
    max_dauer_bearbeitung = std::max(max_dauer_bearbeitung, std::floor(dauer));
    Grund_funktionen::interne_daten_anhaengen(1, QStringLiteral("Zeit: ") + ms_text(dauer, 2) + QStringLiteral(" ms - ")
                                                     + spur + QStringLiteral("\r\n"));
    ++w_entw_zeit_zeilen;
    Grund_funktionen::interne_daten_max_zeit(QStringLiteral("Max: ") + ms_text(max_dauer_bearbeitung, 2)
                                             + QStringLiteral(" ms"));
}

}

lauf_ergebnis lauf(qint64 jetzt)
{
    lauf_ergebnis ergebnis;
    const bool zeiten = zeiten_zeigen();
    const qint64 start = zeiten ? entwickler_zeit_start() : 0;
    try {
        lauf_schritte(jetzt, ergebnis);
    } catch (const std::exception& e) {
        // A failing job is tried again next run: its due time moves only after it returned.
        if (m_error_timer <= jetzt) {
            const bool bereich = dynamic_cast<const std::out_of_range*>(&e) != nullptr;
            Grund_funktionen::fehler_anzeige(bereich ? QStringLiteral(" Fehler: Index außerhalb des Bereichs in der "
                                                                      "periodischen Überwachung")
                                                     : QStringLiteral(" Fehler in der periodischen Überwachung: ")
                                                           + QString::fromUtf8(e.what()));
            m_error_timer = jetzt + k_fehler_pause;
        }
    }
    ergebnis.spur = ergebnis.spur.trimmed();
    if (ergebnis.spur.isEmpty())
        ergebnis.spur = QStringLiteral("nichts");
    if (zeiten && zeiten_zeigen())
        entwickler_zeit_ende(start, ergebnis.spur);
    return ergebnis;
}

void timer_periodische_tickauswertung_Action() { lauf(Basiczusatzfunktionen::myticks()); }

void pausieren(pause_grund grund) { m_pausen |= quint32(grund); }

void fortsetzen(pause_grund grund) { m_pausen &= ~quint32(grund); }

bool pausiert(pause_grund grund) { return (m_pausen & quint32(grund)) != 0; }

bool live_auswertung_an() { return zvf::flag_periodische_tick_auswertung > 0 && m_pausen == 0; }

void schalter_gesetzt(bool an)
{
    zvf::flag_periodische_tick_auswertung = an ? 1 : 0;
    if (!an)
        return;
    // Switching on is the player's answer to a recompute that stopped on a failure.
    fortsetzen(pause_grund::neuberechnung_abgebrochen);
    emit meldungen().scheduler_starten();
}

pause_sperre::pause_sperre(pause_grund grund) : m_grund(grund), m_gesetzt(!pausiert(grund)) { pausieren(grund); }

pause_sperre::~pause_sperre()
{
    if (m_gesetzt)
        fortsetzen(m_grund);
}

void Stoppe_periodische_auswertung(pause_grund grund)
{
    pausieren(grund);
    emit meldungen().tick_ueberwachung(false, m_tick_pruef_periode);
}

void starte_periodische_tickauswertung(pause_grund grund)
{
    fortsetzen(grund);
    emit meldungen().tick_ueberwachung(true, m_tick_pruef_periode);
    emit meldungen().scheduler_starten();
}

qint64 tick_pruef_periode(qint64 ms_bis_erwartet)
{
    if (ms_bis_erwartet > 9990000)
        return 7200000;
    if (ms_bis_erwartet > 2000000)
        return 1800000;
    return 270000;
}

void timer_tick_ueberwachung_Action()
{
    // While a fetch of the tick times still runs no second one starts; the timer keeps its period.
    Event_auswertung::checke_akt_ticks([](qint64 ms_bis_erwartet) {
        m_tick_pruef_periode = tick_pruef_periode(ms_bis_erwartet);
        emit meldungen().tick_ueberwachung(true, m_tick_pruef_periode);
    });
}

}

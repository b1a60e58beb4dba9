#include "programm/ticks_neuberechnung.h"

#include "bgs/suchen_missionen.h"
#include "core/aenderungs_meldungen.h"
#include "core/ed_mission.h"
#include "core/gel_item.h"
#include "core/event_auswertung_zustand.h"
#include "core/grund_funktionen_hilfe.h"
#include "core/grund_funktionen_zeit.h"
#include "core/grund_funktionen_zustand.h"
#include "core/protokoll.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/event_auswertung.h"
#include "journal/journal_dateien.h"
#include "journal/live_leser.h"
#include "journal/live_stand.h"
#include "journal/zwischenstand.h"
#include "bgs/missionen.h"
#include "journal/programm_ablauf.h"
#include "programm/journal_ablauf.h"
#include "programm/periodische_auswertung.h"
#include "programm/ticks_neuberechnung_zustand.h"
#include "store/datei_ein_und_ausgabe.h"
#include "store/speicher_register.h"
#include "journal/zusatzdaten.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTimer>

#include <exception>
#include <utility>

namespace ea = Event_auswertung;
namespace zvf = zentrale_variablen_festlegungen;

namespace Ticks_neuberechnung {

void setze_zustand_zurueck() { KORVANE_TICKS_NEUBERECHNUNG_ZUSTAND(KORVANE_MODULWERT_ZURUECKSETZEN) }

QDate tag_aus_schluessel(const QString& schluessel)
{
    if (schluessel.size() != 6)
        return {};
    return QDate::fromString(QStringLiteral("20") + schluessel, QStringLiteral("yyyyMMdd"));
}

QString periodischer_start_tag()
{
    // An empty pop-up once ended the catch-up with an error and switched the evaluation off:
    // the week before the start day is the safe range then.
    if (ea::m_tick_pop_up_zeiten.isEmpty())
        return Grund_funktionen::e_vor_sieben_tagen;
    const QString anzeige = Grund_funktionen::zeitzone_umrechnen(QString::number(ea::m_tick_pop_up_zeiten.front()), 1);
    const QDate tag = QDate::fromString(anzeige.left(8), QStringLiteral("yyyyMMdd"));
    if (!tag.isValid())
        return Grund_funktionen::e_vor_sieben_tagen;
    return tag.addDays(-1).toString(QStringLiteral("yyMMdd"));
}

namespace {

// Loads the files of `von` to `bis` (yymmdd, both included) and evaluates what is new in them.
void lesen_und_auswerten(const QString& von, const QString& bis)
{
    Datei_ein_und_ausgabe::Lade_Files1(von, bis);
    Event_auswertung::event_auswertung_von_files1();
}

void periodisch()
{
    const qsizetype aktive = ea::c_aktive_missionen.size();
    const qsizetype beendete = ea::c_beendete_missionen.size();
    lesen_und_auswerten(periodischer_start_tag(), Grund_funktionen::e_aktuelles_datei_datum);
    Grund_funktionen::abgelaufene_missionen_bereinigen();
    if (aktive == ea::c_aktive_missionen.size() && beendete == ea::c_beendete_missionen.size())
        return;
    Grund_funktionen::stelle_tick_ergebnisse_dar_fuer(Grund_funktionen::w_akt_bgs_tick_index, false);
    Grund_funktionen::stelle_akt_missionen_dar();
    Grund_funktionen::stelle_beendete_missionen_dar();
}

// What the replay of the week cannot bring back: a mission accepted in a journal before the
// first day read is never accepted again, so its end inside the week would find no record (a
// failure would not be booked at all, a completion only from its own line); a mission the
// user finished by hand, a decision that is in no journal; and a mission ended before the week
// whose expiry lies inside it.
struct missionen_vor_der_woche {
    QList<ed_mission_ptr> aktive;
    QList<ed_mission_ptr> beendete;
};

// Whether `m` was finished by hand: a deleted-items record of a success or failure holds it.
bool von_hand_beendet(const ed_mission_ptr& m)
{
    for (const gel_item_ptr& item : std::as_const(zvf::cl_gel_items)) {
        if (item && item->w_typ == gel_item::k_mission && item->mission == m
            && (item->w_flag == gel_item::k_erfolg || item->w_flag == gel_item::k_fehlschlag))
            return true;
    }
    return false;
}

missionen_vor_der_woche missionen_merken()
{
    const qint64 grenze = zvf::w_datumzeit_vor_sieben_tagen;
    missionen_vor_der_woche vorher;
    // Every active mission stays: one the replay accepts again is passed over as already listed.
    for (const ed_mission_ptr& m : std::as_const(ea::c_aktive_missionen)) {
        if (m)
            vorher.aktive.append(m);
    }
    // A mission of the journal that was active when the week began and ended inside it. One
    // read back from an older data file has no acceptance time (0) and counts as before.
    for (const ed_mission_ptr& m : std::as_const(ea::c_beendete_missionen)) {
        if (!m || m->missions_typ != missions_typ_code::mission || m->id <= 0)
            continue;
        if (m->m_abgabe_zeit < grenze) {
            // Ended before the week: no replay of the week meets it again. It stays by the rule
            // that keeps a finished mission in the data file and takes it back at a start (its
            // expiry inside the week), so the saves before and after this recompute hold the
            // same missions.
            if (Datei_ein_und_ausgabe::mission_im_sieben_tage_fenster(*m))
                vorher.beendete.append(m);
            continue;
        }
        // One finished by hand is kept from the start too, not only once the replay comes to
        // its acceptance: a save while the recompute runs (a quit) must find it in the lists,
        // or only its deleted-items entry would be written and the mission lost. Its acceptance
        // in the replay finds it finished and passes over it, as it would after one read-in.
        if (m->m_start_time < grenze || von_hand_beendet(m))
            vorher.beendete.append(m);
    }
    return vorher;
}

// Back into the emptied lists before the replay: the active ones as they were, the finished
// ones booked again into the emptied results; their events in the week then find them and
// are passed over, as for any mission already finished.
void missionen_zurueckgeben(const missionen_vor_der_woche& vorher)
{
    for (const ed_mission_ptr& m : vorher.aktive)
        Grund_funktionen::aktive_mission_anhaengen(m);
    for (const ed_mission_ptr& m : vorher.beendete) {
        m->tick_flag = false;
        ea::beende_mission(m);
    }
}

void knoepfe_und_tabs(bool aktiv)
{
    auto& zustand = aenderungs_meldungen::spiel_zustand();
    emit zustand.haupt_tabs_aktiv(aktiv);
    emit zustand.auswertungs_knoepfe_aktiv(aktiv);
}

void beginnen()
{
    Grund_funktionen::zeige_status(QStringLiteral("Berechne die Ticks der letzten 7 Tage neu"));
    knoepfe_und_tabs(false);
    // The week's lines are read again over the game being played: what the player sees of it
    // waits aside until the end.
    Live_stand::weg_beginnt(Live_stand::weg::neuberechnung);
    // The week's lines are read again, the bonds of a zone still being fought among them: every
    // commander's zone is built anew from its first bond, not counted on from what is held.
    ea::kampfzonen_zuruecksetzen();
    // Without the journal folder nothing can be read again: the lists stay as they are (emptied,
    // a save would keep the run without the journals' progress), and the first step asks.
    if (Datei_ein_und_ausgabe::journal_ordner_vorhanden()) {
        const missionen_vor_der_woche vorher = missionen_merken();
        Grund_funktionen::loesche_event_daten();
        missionen_zurueckgeben(vorher);
        Event_auswertung::cmdr_stand_als_gelesen_merken();
    }
    naechster_tag = tag_aus_schluessel(Grund_funktionen::e_vor_sieben_tagen);
    letzter_tag = tag_aus_schluessel(Grund_funktionen::e_aktuelles_datei_datum);
    flag_vorab_ueber_grenze = true;
    e_wochen_dateien.clear();
    m_naechste_wochen_datei = -1;
    m_wochen_vorrat.reset();
    flag_ordner_fehlte = false;
    m_laengster_schritt_ms = 0;
    if (!naechster_tag.isValid() || !letzter_tag.isValid()) {
        // No day to read: the first step ends the job and gives the window back.
        letzter_tag = QDate(2000, 1, 1);
        naechster_tag = letzter_tag.addDays(1);
        flag_vorab_ueber_grenze = false;
    }
    flag_laeuft = true;
}

void abschliessen()
{
    flag_laeuft = false;
    m_wochen_vorrat.reset();
    Live_stand::weg_endet(Live_stand::weg::neuberechnung);
    Grund_funktionen::abgelaufene_missionen_bereinigen();
    knoepfe_und_tabs(true);
    Grund_funktionen::zeige_status(Grund_funktionen::e_game_mode);
    // The replay emptied the market of the station the commander is still docked at.
    Datei_ein_und_ausgabe::markt_des_dockplatzes_laden();
    Grund_funktionen::stelle_tick_ergebnisse_dar_fuer(Grund_funktionen::w_akt_bgs_tick_index, false);
    // The mission lists were emptied at the start: without this they would show nothing, or
    // the rows of before, until the next mission changed.
    Grund_funktionen::stelle_akt_missionen_dar();
    Grund_funktionen::stelle_beendete_missionen_dar();
    Grund_funktionen::datiere_kgb_cB_uc_auf();
    // A first start asked for on the way (the journal folder gone) keeps the evaluation paused
    // until its read-in has ended; the player's switch stays as it is.
    Periodische_auswertung::fortsetzen(Periodische_auswertung::pause_grund::neuberechnung);
    if (zvf::flag_erster_start)
        Periodische_auswertung::pausieren(Periodische_auswertung::pause_grund::erster_start);
    else if (Periodische_auswertung::live_auswertung_an())
        emit Periodische_auswertung::meldungen().scheduler_starten();
}

// A failed step ends the job: the error is told, and the window is usable again with what was
// read so far; periodic evaluation stays off until the user switches it on (the stored switch
// stays the player's).
void abbrechen(const std::exception& e)
{
    flag_laeuft = false;
    m_wochen_vorrat.reset();
    Live_stand::weg_endet(Live_stand::weg::neuberechnung);
    Periodische_auswertung::fortsetzen(Periodische_auswertung::pause_grund::neuberechnung);
    Periodische_auswertung::pausieren(Periodische_auswertung::pause_grund::neuberechnung_abgebrochen);
    knoepfe_und_tabs(true);
    Grund_funktionen::melde_fehler(korvane_journal(), QStringLiteral("Neuberechnung der Ticks abgebrochen"),
                                   QString::fromUtf8(e.what()));
}

// One step through the week, one day a step: of the week's journals, listed once in the order
// they were written, those named up to that day that come next in the list. A journal named on
// one day but begun after those of the next (the clock went back over midnight) is read after
// them, with the next day. The last day takes the rest, and lists its day again for a journal
// begun while the recompute ran.
void woche_weiter_lesen()
{
    const QString letzter = letzter_tag.toString(QStringLiteral("yyMMdd"));
    if (m_naechste_wochen_datei < 0) {
        e_wochen_dateien = Datei_ein_und_ausgabe::journal_namen_zum_laden(naechster_tag.toString(QStringLiteral("yyMMdd")), letzter);
        m_naechste_wochen_datei = 0;
        // A day's files, read by its step alone, were too few for the threads to get ahead of
        // the evaluation: from here they prepare the whole week's while the days are read.
        QStringList pfade;
        for (const QString& name : std::as_const(e_wochen_dateien))
            pfade.append(Datei_ein_und_ausgabe::journal_pfad(name));
        m_wochen_vorrat = std::make_shared<Datei_ein_und_ausgabe::vorrat_nach_pfad>(pfade);
    }
    const bool letzter_schritt = naechster_tag >= letzter_tag;
    const qint64 tag = Datei_ein_und_ausgabe::fuehrende_zahl(naechster_tag.toString(QStringLiteral("yyMMdd")));
    naechster_tag = naechster_tag.addDays(1);
    QStringList teil;
    while (m_naechste_wochen_datei < e_wochen_dateien.size()
           && (letzter_schritt || Datei_ein_und_ausgabe::datei_datum_aus_name(e_wochen_dateien.at(m_naechste_wochen_datei)) <= tag))
        teil.append(e_wochen_dateien.at(m_naechste_wochen_datei++));
    if (!teil.isEmpty())
        Datei_ein_und_ausgabe::Lade_Files_namen(teil, m_wochen_vorrat.get());
    if (letzter_schritt)
        Datei_ein_und_ausgabe::Lade_Files1(letzter, letzter);
    Event_auswertung::event_auswertung_von_files1(m_wochen_vorrat.get());
}

void naechsten_schritt_planen()
{
    if (!flag_laeuft || !QCoreApplication::instance())
        return;
    QTimer::singleShot(k_pause_ms, QCoreApplication::instance(), [] {
        if (schritt())
            naechsten_schritt_planen();
    });
}

// One step of a running job; the caller holds the busy flag.
void schritt_ausfuehren()
{
    QElapsedTimer uhr;
    uhr.start();
    // The window draws between the steps: the last event is shown once a step's lines are read,
    // not for every line as well.
    bool gelesen = false;
    const auto zeigen = qScopeGuard([&gelesen] {
        if (gelesen)
            Event_auswertung::letztes_event_der_neuesten_datei_zeigen();
    });
    const Event_auswertung::letztes_event_danach danach;
    try {
        const bool liest = flag_vorab_ueber_grenze || naechster_tag <= letzter_tag;
        if (liest && !Datei_ein_und_ausgabe::journal_ordner_vorhanden()) {
            // Without the folder (a drive not mounted) every day's load would ask the user again:
            // asked once, the job ends with what it has, and the next start with the folder back
            // rebuilds the week.
            flag_vorab_ueber_grenze = false;
            naechster_tag = letzter_tag.addDays(1);
            if (!flag_ordner_fehlte) {
                flag_ordner_fehlte = true;
                Datei_ein_und_ausgabe::journal_ordner_erfragen();
            }
        } else if (flag_vorab_ueber_grenze) {
            // Files are chosen by the day in their names, but the week begins at a midnight by
            // event time: a session begun the evening before goes on inside the week, in a file
            // the days below would never read. First, so the files keep their order. The day of
            // the newest journal, when it lies before the week, is read in the same pass: it may
            // hold such a file too, and every file must be evaluated once and in the order they
            // were written, so the program ends in the newest journal's commander and place.
            flag_vorab_ueber_grenze = false;
            {
                // The newest journal, the files past the gate and the newest day's files: one
                // look at the folder (of years of journals, the listing costs more than the
                // evening's files).
                const Datei_ein_und_ausgabe::ordner_blick blick;
                const QDate neuester = tag_aus_schluessel(Grund_funktionen::mit_neuestem_journal(Grund_funktionen::e_vor_sieben_tagen));
                const QString tag = neuester.isValid() && neuester < naechster_tag ? neuester.toString(QStringLiteral("yyMMdd")) : QString();
                Datei_ein_und_ausgabe::Lade_Files_ueber_grenze(Grund_funktionen::e_vor_sieben_tagen,
                                                               zvf::w_datumzeit_vor_sieben_tagen, tag);
            }
            Event_auswertung::event_auswertung_von_files1();
            gelesen = true;
        } else if (naechster_tag > letzter_tag) {
            abschliessen();
        } else {
            woche_weiter_lesen();
            gelesen = true;
        }
    } catch (const std::exception& e) {
        abbrechen(e);
    }
    m_laengster_schritt_ms = std::max(m_laengster_schritt_ms, uhr.elapsed());
}

}

bool laeuft() { return flag_laeuft; }

bool schritt()
{
    if (!flag_laeuft)
        return false;
    Periodische_auswertung::beschaeftigt_sperre sperre;
    if (!sperre.erhalten())
        return true;
    schritt_ausfuehren();
    return flag_laeuft;
}

void zu_ende_fuehren()
{
    while (schritt()) {
    }
}

bool vor_dem_speichern()
{
    if (!flag_laeuft)
        return true;
    // The replay empties the missions, the loaded files and the booked results and fills them
    // anew: saved now, the files would hold a part of the week. The rest of the steps is run
    // here, so a quit while the recompute runs saves its end, with nothing lost.
    Periodische_auswertung::beschaeftigt_sperre sperre;
    if (!sperre.erhalten()) {
        // Asked from inside other work (a dialog of a step, say): no step may run into it. The
        // user's own decisions are in the lists from the job's start, and the next start's
        // recompute rebuilds the rest from the journals.
        qCWarning(korvane_journal) << "Gespeichert während einer laufenden Neuberechnung der Ticks";
        return false;
    }
    while (flag_laeuft)
        schritt_ausfuehren();
    return true;
}

void anbinden()
{
    // A program ended while the job runs lets the week's files go before the program's own data
    // go: the threads that prepare them read tables of the program.
    static const bool beim_ende = [] {
        qAddPostRoutine([] { m_wochen_vorrat.reset(); });
        return true;
    }();
    Q_UNUSED(beim_ende);
    // A recompute that cannot be run to its end lets the save go on (see `vor_dem_speichern`).
    Datei_ein_und_ausgabe::vor_dem_speichern_eintragen([] {
        vor_dem_speichern();
        return true;
    });
}

void ticks_neu_berechnen(bool alle)
{
    if (!alle) {
        if (flag_laeuft)
            return;
        if (!Datei_ein_und_ausgabe::journal_ordner_vorhanden()) {
            // The folder gone while the evaluation runs (a drive that dropped, a folder renamed
            // away for a moment): the error line says so and the evaluation waits, the periodic
            // evaluation switched on as it was; with the folder back it reads on by itself.
            // Loading anyway would ask for a first start every ten seconds.
            Live_leser::journal_ordner_abwarten();
            return;
        }
        const Periodische_auswertung::pause_sperre pause(Periodische_auswertung::pause_grund::neuberechnung);
        periodisch();
        return;
    }
    Periodische_auswertung::pausieren(Periodische_auswertung::pause_grund::neuberechnung);
    const bool plante_schon = flag_laeuft;
    beginnen();
    // A request while a job runs starts it afresh; its steps are already planned.
    if (!plante_schon)
        naechsten_schritt_planen();
}

}

#pragma once
// The journal event dispatcher and its handlers. Its state (the event being evaluated, the
// commanders, missions and ticks known, the current position) is in
// core/event_auswertung_zustand.h, where lower layers can read it too.

#include "core/event_auswertung_zustand.h"
#include "core/grund_funktionen_zustand.h"
#include "core/ed_route.h"
#include "core/o_datum.h"
#include "journal/auswertung_von_files_zustand.h"
#include "store/routen_zustand.h"

#include <QList>
#include <QString>

#include <memory>

namespace Datei_ein_und_ausgabe {
class vorrat_nach_pfad;
}

class ed_cmdr;
class ed_mission;
class ed_tick_ergebnis;
class cl_datei;
class journal_zeilen;
class namens_auswahl;
class ed_systeme;

namespace Event_auswertung {

// ---- the dispatcher ----

// Evaluates one journal line (double quotes and line end removed): records it as the current
// event with its time and live flag and hands it to the branch of its event name. An error
// inside a branch is caught, shown on the error line with the event name and its reason, and
// written to the log with the line's file, its line index there and the line itself; the call
// always returns normally. `datei` empty means the file of `cl_aktueller_dateifile`;
// `zeilen_index` -1 an unknown place.
void event_auswertung(const QString& zeile, qint64 zeilen_index = -1, const QString& datei = {});
// The same for element `index` of a file record's lines (its line index there): a line held as
// bytes is brought into read form only when a branch or handler takes it, so the lines nobody
// evaluates (most of a long replay) are never converted. Evaluates exactly as the call above
// with `zeilen.at(index)`.
void event_auswertung(const journal_zeilen& zeilen, qsizetype index, const QString& datei = {});

// The names of the events whose lines the dispatcher takes whole (a branch of its own or a
// registered handler), as the wiring stands now: a thread that prepares files ahead brings those
// lines into read form (`journal_zeilen::vorbereiten`). A set of its own that nothing changes.
std::shared_ptr<const namens_auswahl> ausgewertete_namen();

// Replays the loaded journal files, each from behind its stored progress, and writes the game
// state and the progress back into each file record. The state held after it is that of the
// journal written last (`zuletzt_geschriebene_datei`): the game being played, not the journal
// that happens to stand last in the list. A file whose lines were let go is taken from `vorrat`
// where it was prepared there, else read again here.
void event_auswertung_von_files1(Datei_ein_und_ausgabe::vorrat_nach_pfad* vorrat = nullptr);
// Of the loaded journals whose lines were read, the one whose last line read is the newest (of
// equal ones the later in the list); nullptr when none was read.
std::shared_ptr<cl_datei> zuletzt_geschriebene_datei();
// The state held becomes that after the last line read of the journal written last, when the
// last line read stood in another journal (the catch-up read the other game account's).
void zuletzt_geschriebene_datei_setzen();
// "Letztes Event" for the last line read of the journal written last, as the dispatcher shows a
// line it reads: for a caller that read lines with `flag_letztes_event_je_datei` set.
void letztes_event_der_neuesten_datei_zeigen();
// While it lives, the dispatcher does not show the last event of every line it reads
// (`flag_letztes_event_je_datei`): for a caller whose lines are read within one turn of the
// window, which draws only the last of them, and who shows that one itself afterwards.
class letztes_event_danach {
public:
    letztes_event_danach();
    ~letztes_event_danach();
    letztes_event_danach(const letztes_event_danach&) = delete;
    letztes_event_danach& operator=(const letztes_event_danach&) = delete;

private:
    bool m_vorher;
};
// Called before journal lines read before are replayed over the data ("Bestehende Daten
// ergänzen", the recompute of the week): each commander record holds the lines of its newest
// second in full, so the change lines of that second are not counted into it again.
void cmdr_stand_als_gelesen_merken();
// Copies the current game state (commander, location, body) into the file's record.
void zustand_in_datei_schreiben(cl_datei& datei);
// Evaluates every journal file of `Grund_funktionen::Datei_namen` from its first line.
void event_auswertung_von_files();
// Reads one journal file and evaluates all its events; ends with the game state cleared.
void Suche_events_in_file(const QString& pfad);

// Forgets the station and market; with `alles` also commander, system and active file.
void loesche_zusatzdaten(bool alles);

// ---- arrival, docking and body ----
// (the branches themselves are the dispatcher's own: journal/event_intern.h)
// The one way into the star-system register: puts `system` at `position` (0 front, size() end)
// and moves every held index into the register (the current system) with the entry it
// pointed at.
void system_einfuegen(qsizetype position, const std::shared_ptr<ed_systeme>& system);
// The three StarPos coordinates of an arrival line as texts; throws, naming the fault, when
// there are fewer or one is no number within a double's range, so an arrival is checked before
// it changes anything.
QStringList sternposition(const QString& zeile);
// Registers the arrival system of `zeile` in `Grund_funktionen::Systeme`; returns its index.
qint64 checke_neues_system(const QString& zeile);
// Brings the factions of register entry `index` up to date from an arrival line.
void Checke_system_fraktionen(const QString& zeile, qint64 index);
// Gives a new or placeholder entry its controlling faction and listed factions.
void erstelle_system_fraktionen(ed_systeme& system, const QString& zeile);
// Registers the readers that find an arrival line's values ahead (the arrivals themselves are
// the dispatcher's branches).
void ort_anbinden();
// The first register entry with address `adresse` (when 0 or more) or name `name` (when not
// empty, letter case ignored); -1 none.
qint64 suche_system_index(const QString& name, qint64 adresse);

// The current commander's record; nullptr while none is current. An index beyond the list
// raises std::out_of_range, which the dispatcher reports.
std::shared_ptr<ed_cmdr> aktueller_cmdr();

}

namespace Grund_funktionen {
// Puts the combat-zone state back to its start values, without evaluating or booking the zone.
void setze_cz_flags_zurueck();
// A new pseudo-mission of the current commander in the current system, finished at the current
// event's time; the caller gives it its kind, faction, amount and id.
std::shared_ptr<ed_mission> pseudo_mission_hier();
}

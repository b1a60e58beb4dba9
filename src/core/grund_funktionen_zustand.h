#pragma once
// Shared state of the module `Grund_funktionen` that every part of the program reads: the known
// star systems, the journal files read so far, the window geometry, the searches of the data
// tab, the start date keys and the path separator.
//
// Everything here is module-level state that lives for the whole run. The start-up set-up
// (`zentrale_variablen_festlegungen::definiere_grundvariablen`) fills what it owns; before it runs
// every value holds the start value given in the list below.

#include "core/fenster_positionen.h"
#include "core/modulzustand.h"
#include "core/schluessel_liste.h"

#include <QDateTime>
#include <QList>
#include <QSemaphore>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>

class ed_systeme;

// The keys of a known star system: its SystemAddress and its name with letter case folded.
struct system_schluessel {
    static qint64 zahl(const ed_systeme& s);
    static constexpr bool mit_text = true;
    static QString text(const ed_systeme& s);
};
using system_liste = schluessel_liste<ed_systeme, system_schluessel>;
class cl_datei;

// A calendar interval (years, months, days and a time part), added to or taken from dates.
// All parts 0 means "no interval" (the state before the start-up set-up).
struct datums_intervall {
    int jahre = 0;
    int monate = 0;
    int tage = 0;
    int stunden = 0;
    int minuten = 0;
    int sekunden = 0;

    static datums_intervall von_tagen(int tage)
    {
        datums_intervall i;
        i.tage = tage;
        return i;
    }
    bool ist_leer() const
    {
        return jahre == 0 && monate == 0 && tage == 0 && stunden == 0 && minuten == 0 && sekunden == 0;
    }
    // `zeit` moved on by the interval (calendar parts first, then the time part).
    QDateTime nach(const QDateTime& zeit) const
    {
        return zeit.addYears(jahre).addMonths(monate).addDays(tage).addSecs(
            qint64(stunden) * 3600 + qint64(minuten) * 60 + sekunden);
    }
    // `zeit` moved back by the interval.
    QDateTime vor(const QDateTime& zeit) const
    {
        return zeit.addSecs(-(qint64(stunden) * 3600 + qint64(minuten) * 60 + sekunden))
            .addDays(-tage)
            .addMonths(-monate)
            .addYears(-jahre);
    }
    friend bool operator==(const datums_intervall&, const datums_intervall&) = default;
};

// Type, name and start value of every property. The list declares the properties and gives
// `setze_zustand_zurueck` its values, so a start value is written down once.
#define KORVANE_GRUND_FUNKTIONEN_ZUSTAND(X)                                                          \
    /* the star systems known to the BGS evaluation, with their factions */                         \
    X(system_liste, Systeme, {})                                                                     \
    /* the journal files read since the start, with their progress */                               \
    X(QList<std::shared_ptr<cl_datei>>, geladene_dateien, {})                                        \
    /* the journal-file states of the main data file's "FLS" records */                             \
    X(QList<std::shared_ptr<cl_datei>>, aus_inf_datei_geladene_dateien, {})                          \
    /* current geometry of the positioned windows: 11 places, filled by the start-up set-up */      \
    X(QList<std::shared_ptr<fenster_positionen>>, cl_fenster_daten,                                  \
      QList<std::shared_ptr<fenster_positionen>>(fenster_nummer::letzte + 1))                        \
    /* default geometry of the positioned windows: 11 places, filled by the start-up set-up */      \
    X(QList<std::shared_ptr<fenster_positionen>>, cl_default_fenster_daten,                          \
      QList<std::shared_ptr<fenster_positionen>>(fenster_nummer::letzte + 1))                        \
    /* the journal-file paths the data tab's analyses work through */                               \
    X(QStringList, Datei_namen, {})                                                                  \
    /* the event name of the data tab's single-event search */                                      \
    X(QString, event_fuer_suche, {})                                                                 \
    /* the event name whose sub-types the data tab's sub-type search lists */                       \
    X(QString, event_fuer_untertyp, {})                                                              \
    /* the key whose values count as sub-types: the user's key text with ":" appended */            \
    X(QString, event_untertyp_bezeichner, {})                                                        \
    /* the distinct sub-type values found, each with an example line */                             \
    X(QStringList, Event_untertyp_namen, {})                                                         \
    /* true after a sub-type search, false after a single-event search */                           \
    X(bool, flag_untertyp, false)                                                                    \
    /* the timestamp text of the event being evaluated */                                           \
    X(QString, e_aktuelle_event_zeit, {})                                                            \
    /* accepted and finished missions go into the main window's lists at once while true */         \
    X(bool, missions_update_flag, false)                                                             \
    /* index of the tick chosen on the BGS tab; -1 none */                                          \
    X(qint64, w_akt_bgs_tick_index, -1)                                                              \
    /* the start date as yymmdd (local date) */                                                     \
    X(QString, e_aktuelles_datei_datum, {})                                                          \
    /* the date seven days before the start as yymmdd */                                            \
    X(QString, e_vor_sieben_tagen, {})                                                               \
    /* seven days, set by the start-up set-up */                                                    \
    X(datums_intervall, woche_intervall, {})                                                         \
    /* newest date (yymmdd as a number) of the journal files the main data file keeps */            \
    X(qint64, m_datum_letzte_datei, 0)                                                               \
    /* name and length of the journal file last read as the active file */                          \
    X(QString, e_aktive_datei, {})                                                                   \
    X(qint64, m_aktive_datei_laenge, 0)                                                              \
    /* the version text */                                                                          \
    X(QString, e_version, {})                                                                        \
    /* the tick count noted at the start; the tick routine counts from it */                        \
    X(qint64, m_start_ticks, 0)                                                                      \
    /* path of the old-format file "Korvane.inf" */                                                 \
    X(QString, inf_datei_pfad, {})                                                                   \
    /* the path separator: a backslash until the start-up set-up makes it "/" */                    \
    X(QString, e_datei_trenner, QStringLiteral("\\"))                                                \
    /* the next free internal commander id */                                                       \
    X(qint64, next_cmdr_id, 0)                                                                       \
    /* list index of the genus or species the last look-up found; -1 none */                        \
    X(qint64, w_inf_biodaten_index, -1)                                                              \
    /* the game-mode text shown in the main window's status strip */                                \
    X(QString, e_game_mode, {})                                                                      \
    /* runs of journal lines being evaluated (read-in, replay, rebuild, live check), nested     */  \
    /* count; while one runs the exploration and voucher views are told once, at its end        */  \
    X(int, w_meldungs_lauf_tiefe, 0)                                                                 \
    /* what a run held back: the current system to show (set: `flag_...system_offen`), the     */  \
    /* commander whose unsold systems are to be listed (-2 none), the voucher views             */  \
    X(bool, flag_gebuendelt_system_offen, false)                                                     \
    X(std::shared_ptr<ed_systeme>, c_gebuendeltes_system, {})                                        \
    X(qint64, w_gebuendelte_cmdr_liste, -2)                                                          \
    X(bool, flag_gebuendelt_gutscheine_offen, false)                                                 \
    /* the faults of journal and data lines the log holds already, each as its text with the   */  \
    /* file's name without its folder and the line: a line evaluated twice (a rebuild and the   */  \
    /* recompute of its last week) is written once                                              */  \
    X(QSet<QString>, m_gemeldete_zeilen_fehler, {})

namespace Grund_funktionen {

KORVANE_GRUND_FUNKTIONEN_ZUSTAND(KORVANE_MODULWERT_DEKLARIEREN)

// Guards the organic-value calculation of the bio-data completion job (count 1). The application
// object creates and owns it at start; logic reaches it here, and finds none before the start.
inline QSemaphore* Biodaten_berechnung = nullptr; // kein Modulzustand: a handle the application object sets once; it owns the semaphore

// Returns every value above to its start value (tests start clean with it).
void setze_zustand_zurueck();

}

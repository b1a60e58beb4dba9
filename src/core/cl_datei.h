#pragma once
// One journal file: its event lines, how far they have been handed to the event
// dispatcher, and the game state at the end of the last evaluated line, so that no
// event is evaluated twice and the state carries over into the next file.
//
// The lines are held only while the file can still be evaluated: a file evaluated to its end
// keeps its record (name, length, number of lines, last line, state) but not its text, so years
// of journals do not stay in memory; should it grow, it is read again.

#include "core/journal_zeilen.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <utility>

class cl_datei {
public:
    QString e_datei_name;            // file name without folder; compared case-insensitively
    qint64 m_letzte_datei_laenge = 0; // length in bytes when last read
    journal_zeilen events;           // the event lines; element 0 holds what precedes the first event;
                                     // empty while the text is not held
    qint64 m_event_anzahl = 0;       // number of elements of `events` when last read, held or not
    QString e_letztes_event;         // the last element of `events` when last read
    qint64 m_datei_datum = 0;        // the file's date
    qint64 m_aenderungs_datum = 0;   // the file's last change
    qint64 m_beginn = 0;             // when the game began it (its first event, yyyymmddhhmmss UTC);
                                     // 0 while not known (no event in the file yet)
    qint64 m_letzte_zeile = -1;      // index of the last line handed to the dispatcher; -1 none
    QString e_cmdr;                  // state at the end of the evaluated lines ...
    QString e_akt_system;
    QString e_akt_station;
    QString e_akt_station_anzeige;   // its name for the player; stored only where it differs
                                     // from the station (a game key), else the station itself
    QString e_akt_system_fraktion;
    QString e_akt_station_fraktion;
    qint64 w_interne_cmdr_id = -1;
    QString e_market_daten;
    QString fid;
    QString e_akt_body;
    qint64 w_akt_body_id = -1;
    bool flag_beendet = false;       // the file ended with "Shutdown"
    qint64 m_fid = 0;                // the commander's account number

    // The first line still to evaluate.
    qint64 naechste_zeile() const { return m_letzte_zeile + 1; }
    // The number of elements the file's lines have, whether they are held or not.
    qint64 event_anzahl() const { return events.isEmpty() ? m_event_anzahl : events.size(); }
    // True when the lines were read but are not held now.
    bool zeilen_freigegeben() const { return events.isEmpty() && m_event_anzahl > 0; }
    // Takes `zeilen` as the file's lines (count and last line with them).
    void zeilen_setzen(journal_zeilen zeilen)
    {
        events = std::move(zeilen);
        m_event_anzahl = events.size();
        e_letztes_event = events.isEmpty() ? QString() : events.back();
    }
    // Count and last line of lines read but not held.
    void zusammenfassung_setzen(qint64 anzahl, QString letztes)
    {
        events = journal_zeilen();
        m_event_anzahl = anzahl;
        e_letztes_event = std::move(letztes);
    }
    // Lets go of the text; count and last line stay.
    void zeilen_freigeben()
    {
        m_event_anzahl = event_anzahl();
        if (!events.isEmpty())
            e_letztes_event = events.back();
        events = journal_zeilen();
    }
};
using cl_datei_ptr = std::shared_ptr<cl_datei>;

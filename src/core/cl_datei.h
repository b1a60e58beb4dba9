#pragma once
// One journal file: its event lines, how far they have been handed to the event
// dispatcher, and the game state at the end of the last evaluated line, so that no
// event is evaluated twice and the state carries over into the next file.

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

class cl_datei {
public:
    QString e_datei_name;            // file name without folder; compared case-insensitively
    qint64 m_letzte_datei_laenge = 0; // length in bytes when last read
    QStringList events;              // the event lines; element 0 holds what precedes the first event
    qint64 m_datei_datum = 0;        // the file's date
    qint64 m_aenderungs_datum = 0;   // the file's last change
    qint64 m_letzte_zeile = -1;      // index of the last line handed to the dispatcher; -1 none
    QString e_cmdr;                  // state at the end of the evaluated lines ...
    QString e_akt_system;
    QString e_akt_station;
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
};
using cl_datei_ptr = std::shared_ptr<cl_datei>;

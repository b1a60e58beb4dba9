#pragma once
// The game's status file Status.json: where the ship (or the commander on foot) is on a body.
// The game rewrites the file whenever its state changes; near a body it carries the position,
// and in flight the altitude above the surface.

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QtGlobal>

namespace Routenbearbeitung {

// Below this altitude (metres) the ship's position can be taken as a waypoint.
inline constexpr double k_wegpunkt_hoehe = 2000;

struct status_position {
    bool auf_koerper = false; // the file carries a position ("Altitude" or "Heading")
    double hoehe = -1;        // metres; -1 off a body, 0 on foot (a heading without altitude)
    double lat = 999;         // degrees, -90..90; 999 when none or refused
    double lng = 999;         // degrees, -180..180; 999 when none or refused
    qint64 kurs = 999;        // whole degrees, 0..360; 999 when none or refused
    QString body;
    double radius = -1;       // metres; -1 when the file gives none
    qint64 zeit = 0;          // the status time ("timestamp"), s since 1970; 0 when none
    QString fehler;           // why values of the file were refused (German); empty when none was
};

// The position in the text of a status file; nothing on a body for a text that is no status.
// A latitude outside -90..90 or a longitude outside -180..180 makes both unknown (a waypoint
// must never be made from half a position); a negative heading counts from 360 (-90 is 270), and
// one outside 0..360 after that makes the heading unknown. `fehler` then says which value was
// refused.
status_position status_position_lesen(const QByteArray& json);
// The same from the status file's object, for a reader that has parsed the file already.
status_position status_position_lesen(const QJsonObject& status);
// Takes `s` into the shared position state and says whether the ship's position can be taken
// now (an altitude below 2000 m was reported). A status with another status time or another
// position, altitude or heading than the last one taken raises `w_status_positions_stand`; the
// same status taken again does not; its status time is kept as the last taken
// (`m_letzte_status_zeit`). On a body its name and radius are taken (a status
// without radius leaves the radius unknown, -1) and the compass opens when its option is on; off
// a body an open compass gets its closing time.
void status_position_uebernehmen(const status_position& s);
// Reads the status file at `zentrale_variablen_festlegungen::e_status_datei_pfad` when it
// changed since the last read (its time in milliseconds or its size, so a rewrite within the same
// second is read too; or a refresh was asked for, or a planet route is followed) and takes its
// position over, unless its status time is older than the last one taken or more than 10 s behind
// now. Refused values and a file that is no JSON object are reported on the error line once for
// each change of the file, not at every read; a missing file ("Datei nicht gefunden: " and its
// path) once until it is read again, and it closes the compass. The next read of a whole JSON
// object takes the reader's own text for a missing or unreadable file off the error line, while
// it is still the text shown there. Then closes the compass when its time has come.
void lade_statusdaten();

}

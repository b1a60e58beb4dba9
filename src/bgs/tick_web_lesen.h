#pragma once
// Reading a web document synchronously, and the addresses of the web sources of the tick times.
//
// The callers want the document before they go on, as they would read a file. The wait runs a
// local event loop that leaves user input queued: the window keeps painting, but timers and
// queued signals are delivered during the wait. So that nothing re-enters a half-done
// evaluation, `web_abfrage_laeuft()` tells whether a read is waiting on this thread: the
// service scheduler and the journal dispatcher skip their turn while it is true, and the tick
// routines do nothing when they are entered from inside a wait. A read started while another
// read waits on the same thread fails at once.
//
// A worker thread blocking the GUI thread would avoid this but freeze the window for the whole
// tick estimate (fifteen pages of up to ten seconds each), so the local loop was chosen.

#include "bgs/tick_zeiten_zustand.h"

#include <QString>
#include <QtGlobal>

namespace Auswertung_von_files {

// ---- addresses: settings with a built-in default ----
// The server parts and time-outs in use are in bgs/tick_zeiten_zustand.h.

// The fixed paths behind the servers.
inline const QString k_pfad_tick_liste = QStringLiteral("/elite-ticks/bgs-ticks.txt");
inline const QString k_pfad_galaxie_tick = QStringLiteral("/galtick.json");
inline const QString k_pfad_inara_system_suche = QStringLiteral("/elite/starsystem/?search=");

// ---- time-outs in milliseconds ----

// Server and path joined; a "/" at the end of the server is dropped.
QString web_adresse(const QString& server, const QString& pfad);
// The address of the tick list and of the galaxy tick document.
QString tick_liste_adresse();
QString galaxie_tick_adresse();
// The address of the Inara star-system page of `system`; the name is percent-encoded as a whole.
QString inara_system_adresse(const QString& system);

// The body of the document at `adresse` (each blank sent as "%20"), fetched with a GET request
// that may take at most `zeitlimit_sek` seconds; the missing-file marker
// `zentrale_variablen_festlegungen::e_no_file` when the request fails, takes too long, is
// answered with a status other than 2xx, is no http or https address, or is started while
// another read waits on this thread. Never throws; reports nothing to the user.
QString lese_web_daten_ein(const QString& adresse, qint64 zeitlimit_sek);
// The same with the time-out in milliseconds.
QString lese_web_daten_ein_ms(const QString& adresse, qint64 zeitlimit_ms);

// True while a read of `lese_web_daten_ein` waits on the calling thread.
bool web_abfrage_laeuft();

}

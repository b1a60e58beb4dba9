#pragma once
// The addresses of the web sources of the tick times, and the form in which the tick routines
// take a reply. The requests go through `web_leser` (core/web_leser.h).

#include "bgs/tick_zeiten_zustand.h"

#include <QString>

struct web_antwort;

namespace Auswertung_von_files {

// ---- addresses: settings with a built-in default ----
// The server parts and time-outs in use are in bgs/tick_zeiten_zustand.h.

// The fixed paths behind the servers.
inline const QString k_pfad_tick_liste = QStringLiteral("/elite-ticks/bgs-ticks.txt");
inline const QString k_pfad_galaxie_tick = QStringLiteral("/galtick.json");
inline const QString k_pfad_inara_system_suche = QStringLiteral("/elite/starsystem/?search=");

// Server and path joined; a "/" at the end of the server is dropped.
QString web_adresse(const QString& server, const QString& pfad);
// The address of the tick list and of the galaxy tick document.
QString tick_liste_adresse();
QString galaxie_tick_adresse();
// The address of the Inara star-system page of `system`; the name is percent-encoded as a whole.
QString inara_system_adresse(const QString& system);

// A reply as the tick routines read it: the document's text; the empty text for a 2xx answer
// without a body; the missing-file marker `zentrale_variablen_festlegungen::e_no_file` for every
// other failure. A failure is also written to the log with its reason.
QString antwort_text(const web_antwort& antwort);

}

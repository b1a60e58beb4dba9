#pragma once
// The game's companion files "Market.json", "Cargo.json" and "NavRoute.json" in the journal
// folder. The game writes them around the journal event of the same name, so the event only
// leaves a request; a repeating timer then reads the file until its time stamp shows that it
// belongs to that event, and hands the content on. A request gets four attempts; after the
// fourth without a usable file the error line says which companion data could not be loaded.

#include <QString>
#include <QtGlobal>

class QTimer;

namespace Grund_funktionen {
// Stores the request (kind, TAB, event time yyyymmddhhmmss, TAB, a third value) in
// `zentrale_variablen_festlegungen::e_zusatzdaten`, replacing a pending one, and sets the timer
// running. A running timer keeps its period.
void externe_zusatzdaten_laden_anstossen(const QString& anfrage);
}

namespace Datei_ein_und_ausgabe {

// One attempt at the pending request.
void zusatz_daten_laden();

// What the attempts remember between steps: the kind being worked on and the steps spent on it
// (10 marks a request served).
namespace zusatz_daten_laden_zustand {
inline QString e_lade_event;
inline qint64 w_versuche = 0;
}

// The timer that runs the attempts: each run makes one, and it stops itself once no request
// is pending. Created on first use; needs the application's event loop.
QTimer& timer_lade_zusatz_daten();
// The timer's period in ms (1500 unless a test shortens it).
void setze_zusatz_daten_intervall(int ms);
inline constexpr int k_zusatz_daten_intervall = 1500;

// Empties the request, the reader state and stops the timer (tests start clean with it).
void zusatz_daten_zuruecksetzen();

}

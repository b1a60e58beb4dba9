#pragma once
// The game's companion files "Market.json", "Cargo.json" and "NavRoute.json" in the journal
// folder. The game writes them around the journal event of the same name, so the event only
// leaves a request; a repeating timer then reads the file until its time stamp shows that it
// belongs to that event, and hands the content on. A request gets four attempts; after the
// fourth without a usable file the error line says which companion data could not be loaded.
// Each kind has its own pending request and its own attempts: the game often writes a market
// and a plotted route within a second, and neither may push the other out.

#include <QHash>
#include <QString>
#include <QtGlobal>

class QTimer;

namespace Grund_funktionen {
// Stores the request (kind, TAB, event time yyyymmddhhmmss, TAB, a third value) in
// `zentrale_variablen_festlegungen::e_zusatzdaten`, replacing only a pending request of the same
// kind (compared without regard to case), and sets the timer running. The slot holds one line
// per pending kind, in the order the kinds were first requested. A running timer keeps its
// period.
void externe_zusatzdaten_laden_anstossen(const QString& anfrage);
}

#include "journal/zusatzdaten_zustand.h"

namespace Datei_ein_und_ausgabe {

// One attempt at each pending request.
void zusatz_daten_laden();

// The timer that runs the attempts: each run makes one per pending kind, and it stops itself
// once no request is pending. Created on first use; needs the application's event loop.
QTimer& timer_lade_zusatz_daten();
// The timer's period in ms (1500 unless a test shortens it).
void setze_zusatz_daten_intervall(int ms);

// Empties the requests and the reader state, stops the timer and puts its period back.
void zusatz_daten_zuruecksetzen();

// After a replay of the journals or a start, which leave the market text empty: the market of the
// station the commander is docked at comes back from the game's "Market.json", when that file
// is the market of that station (station name and, when the file names it, star system); its
// goods are marked again. Nothing changes when the commander is not docked, a market is already
// known, or the file is missing or another station's.
void markt_des_dockplatzes_laden();

}

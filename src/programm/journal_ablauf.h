#pragma once
// The flows around the journal read-in that reach into the evaluating parts: the start-up
// read-in and the reset before a recompute from the journals.

namespace Grund_funktionen {

// The start-up read-in: with a first start pending only the first-start window; otherwise the
// finished missions of the data file are booked again, the journals of the date window are
// loaded and replayed, and the main window is opened for use.
void Starte_datei_ueberwachung();
// Empties the missions, the loaded journal files with their stored progress and the booked tick
// results before a recompute from the journals; commanders, systems and ticks stay.
void loesche_event_daten();

}

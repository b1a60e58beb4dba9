#pragma once
// The colours the program gives its windows and controls (a black side window, white labels, the
// error line's colours, a chosen segment), kept when the desktop's theme sets its colours again
// while the program runs.
//
// A theme such as qt6ct, whose colours change while the program runs (a changed scheme, a desktop
// switching to its dark scheme in the evening), sets the new application palette and then a whole
// palette of its own on every widget, over the colours the program gave it. Each widget's own
// colours are noted as the program sets them; once the theme has changed the application's
// palette, every widget gets its own colours back, and one that had none follows its window again.
//
// The program takes its text colours from the scheme it finds at its start (light or dark), so
// from then on the application's palette is the run's as well: one the theme sets later is logged
// and the run's set back, and the windows look as they did until the next start.

class QApplication;

namespace eigene_farben {

// Keeps the own colours of every widget of `app` from now on; once is enough, more does nothing.
void halten(QApplication& app);
// The application's palette now is the run's scheme: kept from now on, until `schema_loesen`.
void schema_festhalten(QApplication& app);
void schema_loesen(QApplication& app);

}

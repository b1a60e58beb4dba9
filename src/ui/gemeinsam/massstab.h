#pragma once
// The windows are drawn for the toolkit's 9-point font. Where the texts of a window are larger
// (the font-size setting, or a larger desktop font), every design pixel value that places or
// sizes a control grows by one factor, so that what is drawn side by side stays side by side and
// each caption keeps its room. The factor is fixed for the run: the font setting takes effect
// at a restart.

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace massstab {

// The run's factor, 1 until it is set; never below 1.
double faktor();
// Sets the run's factor (values below 1 count as 1).
void setze_faktor(double f);

// A design pixel value at the run's factor. At the factor 1 every value stays exactly as it is.
int px(int entwurf);
QPoint px(QPoint entwurf);
QSize px(QSize entwurf);
QRect px(const QRect& entwurf);

// The font the windows' texts take: `grund` (the application's font) at the font-size setting
// `punkte`; 0 or less keeps its size (the desktop's font).
QFont fenster_schrift(const QFont& grund, qint64 punkte);

// The factor for windows whose texts are in `schrift`: against the toolkit's 9-point font of the
// same family, the larger of the ratios of the fonts' heights and of their average character
// widths, never below 1. Where `verfuegbar` is valid, the factor is at most what lets `entwurf`
// (a window's design size) fit into it, so that the window stays within its screen; never below
// 1 even where the screen is smaller than the design.
double faktor_fuer(const QFont& schrift, QSize verfuegbar = {}, QSize entwurf = {});

// The run's factor for windows on a desktop whose font is `desktop`, at the font-size setting
// `punkte` (0: the desktop's size): the factor of the larger of the two fonts, since a window
// shows texts in both (those that follow the setting and those that keep the desktop's size);
// limited to `verfuegbar` as `faktor_fuer` is.
double faktor_fuer_einstellung(const QFont& desktop, qint64 punkte, QSize verfuegbar = {}, QSize entwurf = {});

} // namespace massstab

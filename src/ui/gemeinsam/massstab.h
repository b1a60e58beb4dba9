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

#include <optional>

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
// A font size the design gives in points (for the 9-point font) at the run's factor, in whole
// points: the texts of a window grow with its controls.
int punkte(int entwurf);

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

// The largest point size the windows' texts take this run, 0 for none. Where the screen is too
// small for the layout at the font, the factor is capped and the texts with it: a text of a
// larger size would not fit the room its control has at the capped factor.
int schrift_kappe();
void setze_schrift_kappe(int punkte);
// The font-size setting `zentrale_variablen_festlegungen::k_font_size` as the windows take it:
// the value it had when the run's font was fixed (`wende_an`), so that a window opened after the
// setting was changed keeps the font of the layout it is drawn in until the restart; at most the
// run's cap; 0 keeps the desktop's size.
qint64 einstellungs_punkte();
// Lets the windows follow the setting and the application's font itself again, as before the
// run's font was fixed.
void lauf_einstellung_loesen();

// The run's font and factor on a screen whose free room is `schirm`, for the desktop's font
// `desktop` at the setting `punkte`: the factor of the larger of the two fonts, as
// `faktor_fuer_einstellung`. Where the main window (`entwurf`, with its menu and title bars of a
// line of the font each, and above them the row of the compass, capture and jump windows where
// the screen holds both at the design font) does not fit the screen at that factor, the texts are
// lowered to the largest whole point size whose factor lets it fit, down to the design's 9
// points, and the factor is that size's; below 9 points nothing fits better, and the window may be
// larger than its screen.
struct lauf_schrift {
    double faktor = 1.0;
    // The font the factor was measured on: the larger of the desktop's and the setting's, after
    // lowering.
    double gemessen_punkte = 0;
    // The size that font would have had on a screen large enough.
    double gewuenscht_punkte = 0;
    // The font-size setting it was found for; none: the windows follow the setting.
    std::optional<qint64> einstellung;
    // The cap for the texts (0: none, nothing was lowered).
    int kappe = 0;
    bool gesenkt() const { return kappe > 0; }
};
lauf_schrift schrift_fuer_schirm(const QFont& desktop, qint64 punkte, QSize schirm, QSize entwurf);

// Sets the run's factor, cap and setting from `s`, and lowers the application's font (the
// desktop's size) to the cap: that is the run's font. Context menus and tool tips take it at the
// run's factor, also where the setting is larger than the desktop's font. Another application
// font set later in the run (by the desktop's theme) is logged and the run's font set back, until
// the run is let go (`lauf_einstellung_loesen`).
void wende_an(const lauf_schrift& s);

} // namespace massstab

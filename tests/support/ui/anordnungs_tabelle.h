#pragma once
// The table of the windows over the game that the program opens by itself, filled and grown as in
// play, over the main window at its built-in place, on six common screens at five font settings:
// the cells of the test programs that check their layout, in the tests' own font and in the
// families of players' desktops.
//
// In every cell, after the windows opened and again after each grew:
// - none stands over another, none over the main window's title and menu bars, tab buttons, "?"
//   buttons or error line, each whole on its screen with its frame;
// - none covers a control of the main window's page that shows where a place over its lists and
//   labels only was to be had, none a control of its other pages or of the windows of its menu
//   where a place clear of those was, none a list or label where a place clear of the main window
//   was (each reckoned with the others where they stand);
// - where the room beside the main window holds them all, none over any control, list or label;
// - the compass, capture and carrier jump windows stand in their row at their places (where the
//   row lies within the main window, just below its menu bar);
// - "Fällige Missionen" stands at the screen's top right corner, "Missionswaren im Markt" in the
//   same column below it, where such a place is clear; "Interessante Planeten" at its own place
//   where that was clear as it opened, else in that column where it has room; the prospector
//   beside the main window's lower right corner where that place is clear;
// - a window that grew stands where it stood, grown from one of its corners, where such a place
//   is clear; else no further from where it stood than the nearest place that clear; the others
//   have not moved;
// - as the player then turns every page of the main window, no window moves.
// A failure names the cell and what stands where.
//
// The offscreen screen is fixed for a run of a program: the rows of another screen run the test
// program once more on that screen (KORVANE_TEST_SCHIRM=WxH), all that screen's rows in one run.
// With KORVANE_BILDER_ORDNER naming a folder, each cell is drawn there as the screen shows it.

#include "exploration/erkundungs_anzeige.h"

#include <QFont>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>

class Bio_daten_planet;
class Haupt_fenster;
class QWidget;

namespace korvane_test::anordnung {

// The screen of this run of a table program.
QSize schirm_des_laufs();

// The rows of a table test function: every screen at every font setting, without the
// colonisation overlay or, where `mit_kolonisation`, with it. Columns: schirm, desktop,
// einstellung, mit_kolonisation, raum_daneben (whether the room beside the main window is meant
// to hold the windows that open first, reckoned in the tests' own font where `eigene_schrift`).
void zellen_zeilen(bool mit_kolonisation, bool eigene_schrift);

// The current row's cell, its windows drawn in `familie` (empty: the tests' own font), checked as
// the head of this file says. `klasse` and `funktion` name the test function, whose rows of another
// screen are read from the run of this program on that screen.
void zelle_pruefen(const char* klasse, const char* funktion, const QString& familie);

// A table program's whole run on the screen of this run: its cells in `familie` (empty: the tests'
// own font), with or without the colonisation overlay; `eigene_schrift` as for `zellen_zeilen`.
int tabellen_programm(int argc, char* argv[], const QString& familie, bool mit_kolonisation, bool eigene_schrift);

// The row `tag` of the test function `funktion` of the QtTest class `klasse` on the screen `schirm`:
// whether it passed in the run of this program on that screen (KORVANE_TEST_SCHIRM=WxH) with the
// rows `tags`, made at the first row asked of that screen and function. Where it did not, its
// findings (or the run's whole output) are told.
bool auf_anderem_schirm(QSize schirm, const QString& klasse, const QString& funktion, const QString& tag,
                        const QStringList& tags);

// The program's main window at its record's place, shown, with its tab strip active where
// `tabs_aktiv` (as after the start's read-in).
QPointer<Haupt_fenster> haupt_fenster_zeigen(bool tabs_aktiv = true);

// With KORVANE_BILDER_ORDNER naming a folder, the screen `schirm` as it shows the windows (the main
// window first, the others over it) drawn there as `name`; else nothing.
void bild_der_zelle(QSize schirm, const QWidget* haupt, const QList<QPair<QString, QPointer<QWidget>>>& fenster_liste,
                    const QString& name);

// A cell's font and setting: the desktop's font at `desktop` points (in `familie` where given),
// the program's font setting `einstellung`, the records built in for the run's screen at its
// factor, the windows connected. The screen's free room.
QRect zelle_einrichten(const QString& familie, int desktop, int einstellung);
// What the program knows in play before a cell's windows open: three missions due, one of them
// with its station, the help there, bio data in the system wanted, up to four prospects, a system
// of three bodies with biological signals.
void spielstand_des_abends();

// What the windows show in play. A system of `anzahl` bodies with biological signals, two or three
// species each (species the reference list knows), as the commander's current system.
void system_mit_bios(int anzahl);
// The current system's bodies with biological signals, as "Interessante Planeten" lists them.
QList<erkundungs_anzeige::anzeige_zeile> bio_planeten();
// A row of "Interessante Planeten" for the body `body`.
erkundungs_anzeige::anzeige_zeile planeten_zeile(const QString& body);
// "Bio-Daten auf Planet" showing a body with `n` species.
void arten_zeigen(Bio_daten_planet* planet, int n);

// After a cell: its windows closed, the font, setting and factor as they were (`grund`), the
// program's state reset.
void nach_der_zelle(const QFont& grund);

}

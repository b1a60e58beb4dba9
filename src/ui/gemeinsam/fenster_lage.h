#pragma once
// The stored place and size of a window (its record among the window records, by window number).

#include "core/fenster_positionen.h"

#include <QMargins>
#include <QRect>
#include <QSize>
#include <QtGlobal>

#include <memory>

class QWidget;

// The record of window `nr`, made empty when there is none yet; nullptr for a number beyond the
// records.
std::shared_ptr<fenster_positionen> fenster_satz(qsizetype nr);
// Keeps `w`'s place and size in the record of window `nr`, but while `w` stands as the
// positions editor set its record (`satz_vom_editor`): that record stays as it was stored.
void fenster_lage_merken(const QWidget* w, qsizetype nr);
// Marks the open window `w` as standing where the positions editor stored its record (`an`), or
// no longer (the player moved or sized it since). A window cannot always take what was stored
// (its least size, a place off every display); what the editor showed as stored is what its
// closing keeps and the next start uses.
void satz_vom_editor(QWidget* w, bool an);
// `w` placed from its record at `gewuenscht`, shown at `auf_schirm` (the record kept on the screens
// present, `auf_bildschirme_begrenzt` where not given). A place or size the player gave is his:
// where the screen is too small for it the window is only shown moved in or smaller, and until
// the player moves or sizes it there its record keeps `gewuenscht` (`fenster_lage_merken`). So
// does a window moved in later by `mit_rahmen_auf_schirm`.
void auf_schirm_legen(QWidget* w, const QRect& gewuenscht, const QRect& auf_schirm);
void auf_schirm_legen(QWidget* w, const QRect& gewuenscht);
// Holds the place the program gives the window `w` (and gives it from now on) against the window
// manager's own placing of it, however late that comes. A window manager that answers late may
// frame and place a window long after the program placed it, and in pieces (its fresh frame
// reported at the screen's corner, its own place for the window): a place the window system
// reports that the program did not give is given back (also where the program has meanwhile only
// moved that place onto the screen), until the window has stood framed on the screen for a moment
// (1.5 s) without one and stands at the X server where the widget says (a window manager may leave
// a window elsewhere without a report: standing so through another moment, it is given its place
// once more). The window system's reports do not tell the window manager's places from the
// player's (openbox reports his drag only once he lets go); the pointer does: a place reported
// with the pointer on the window's title bar (under X11) is the player's drag by it, however soon
// after the window appeared, and it stays and ends the hold. Another move within that moment (by
// the keyboard, or by a drag at the window's inside) is given back; from then on every place is
// the player's. Ends also with the window's hiding, and at the latest a minute after the call
// (where nothing frames the window). Only where a window manager places windows
// (`fenstermanager_legt_fenster`).
void lage_halten(QWidget* w);
// Whether the place the window system reports for `w` just now is one its hold (`lage_halten`)
// gives back: the window manager's own (its fresh frame at the screen's corner), not the player's.
bool platz_wird_zurueckgegeben(const QWidget* w);
// Whether a window manager frames and places windows after they appear (X11), or a window system
// plays one (`fenstermanager_nachbilden`).
bool fenstermanager_legt_fenster();
// For a window system without a window manager whose reported moves of a window are to be taken
// as a window manager's (the tests' offscreen one plays a late window manager so): the hold acts
// there as under X11.
void fenstermanager_nachbilden(bool an);
// The player moved (`platz`) or sized `w`: where it stands now is his, also on a small screen.
void vom_spieler_gelegt(QWidget* w, bool platz);
// `w` (a window) moved so that it lies with its window frame within the room of the screen it
// stands on (of the displays the platform services name, the free room where the toolkit has
// it). A window the player may size is made no larger than the room, but never below its least
// size; a window larger than the room keeps that size (cut, its content would be lost just the
// same) with its title bar at the room's top left. The frame is the window's own where the
// window system has framed it, else the largest of the program's shown windows of its kind
// (fixed in size or sizable), which it will get (before its first showing a window has none).
void mit_rahmen_auf_schirm(QWidget* w);
// The frame of the window `w` (none for no window): its own once the window system has framed
// it (also where the window manager framed it in place and reported no move, which the widget's
// own frame geometry misses); before that, the largest frame the window system gave a shown
// window of the program of the same kind (fixed in size or sizable), or of any shown window where
// none is of its kind.
QMargins rahmen_fuer(const QWidget* w);
// Whether `rahmen_fuer(w)` is one the window system drew: `w`'s own, or that of a shown window of
// the program of its kind (the same window manager frames the same kind alike).
bool rahmen_bekannt(const QWidget* w);
// The room of the display `anzeige` (one the platform services name) that windows may take: without
// the desktop's panels where the toolkit has that display, else the whole display.
QRect freier_raum(const QRect& anzeige);
// Whether the window system has framed `w`: its frame is known.
bool ist_gerahmt(const QWidget* w);
// `gewuenscht`, a size for the window `w`, made no larger than the free room of the primary screen
// with the window frame (as `mit_rahmen_auf_schirm` finds it), but never below `w`'s least size:
// for a window that may be sized freely and would open larger than its screen at a large font.
QSize im_schirm_begrenzt(const QWidget* w, QSize gewuenscht);
// True for a window of the kind the window system frames and the player moves (a window, dialog
// or tool window); false for pop-ups, menus and tips, which the toolkit places itself.
bool hat_fensterrahmen(const QWidget* w);

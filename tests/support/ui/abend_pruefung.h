#pragma once
// What a player sees wrong with the windows over the game after one step of an evening (a window
// opens, grows with its rows, the pointer goes onto a row, he turns a page, drags a window): read
// off the frames as they stand before and after the step, not off the layout's rules.
// - none lies over a part of the main window that must stay free (its title and menu bars, tab
//   buttons, "?" buttons, error line) or over another, each whole on its screen; none over the
//   tab strips and "?" buttons of its pages where a place on the screen spares them; none that
//   opened, moved or changed size in the step over a control of a window of the menu that is open
//   where a place within its own larger side of where it stood spares them (one that did not
//   change stands where it stood, one that shrank within where it stood keeps a corner there; a
//   window of the row on the row's line, where a place along that line spares them);
// - one that did not change (open before and after at the same size) did not move, unless the
//   main window moved or changed size, or it made room: it stood where one that changed, moved or
//   was placed by the player stands now; or it stood over another or over what must stay free,
//   for want of room, and got out;
// - one that changed size moved its nearest corner no further than its own larger side, unless
//   no place within that reach spares what must stay free and the others; one that only shrank
//   kept a corner (but the one that goes with the row the pointer is on, which stands by the row).

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace korvane_test::abend {

// A window over the game as it stands: its frame on the screen (empty: closed), and whether the
// player placed it.
struct stand {
    QString name;
    QRect rahmen;
    bool vom_spieler = false;
    // It goes with the pointer ("Bio-Daten im System" beside the row pointed at): changed, it
    // stands by the row, not by where it stood (its own test checks that).
    bool folgt_dem_zeiger = false;
    // Where it belongs, as far as the evening knows (empty: nowhere in particular): its own place,
    // for a window of the row its place in the row. Back there, it moved for a reason.
    QRect heim = {};
    // For a window of the row, the top of the row's frames: into the row, it moved for a reason.
    std::optional<int> reihen_oben = {};
};

// A named part of the screen.
struct teil {
    QString name;
    QRect rahmen;
};

struct schritt_lage {
    QString zelle;
    QString schritt;
    QRect schirm;                // the free room of the screen
    QList<stand> vorher;         // as they stood before the step
    QList<stand> nachher;        // after it, in the same order
    QList<teil> frei_halten;     // of the main window's frame (title and menu bars, tabs, "?", error line)
    bool haupt_geaendert = false; // the main window moved or changed size in the step
    // The tab strips and "?" buttons of the main window's pages, of the page that shows and of
    // those that do not (free once their page shows, where the windows stand as long): a window
    // stands over one only where no place on the screen spares them, what must stay free and the
    // others.
    QList<teil> reiter = {};
    QList<teil> verborgen_frei = {};
    // The controls of the windows of the main window's menu that are open, as they show (each
    // named by its kind, its text and its window): a window over the game that changed in the
    // step stands over one only where no place within its own larger side spares them, what must
    // stay free, the tab strips, the others and the controls of the main window
    // (`haupt_bedienelemente`, of its page that shows and of those that do not: there for good,
    // where a window of the menu is there for a while).
    QList<teil> menue_bedienelemente = {};
    QList<teil> haupt_bedienelemente = {};
    // The room the row at the top keeps for its windows, also while they are closed: a place
    // there is none for the others.
    QList<teil> reihen_raum = {};
    // The title bars of the windows of the menu that are open: the windows over the game stay in
    // front of them, so a window over one leaves the player no way to drag that window (nor to
    // get at its controls by dragging it) and no place over one spares it.
    QList<teil> menue_titel = {};
    // The pointer went onto another row of "Interessante Planeten" in the step: the window that
    // goes with the pointer goes beside that row.
    bool zeiger_auf_neuer_zeile = false;
};

// What an evening that goes on beyond a script checks after each step besides, from the frames as
// they stand then (`jetzt`, each with where it belongs):
// - a window the program placed stands at its own place (`heim`) where that is clear: on the
//   screen, clear of the others, of what must stay free and the pages' strips (`frei_halten`) and
//   of the controls of the windows of the menu that are open; it went back once it was;
// - a window of the row stands at its place in the row where that is clear of the others and of
//   what must stay free, else on the row's line (its frame's top at `reihen_oben`) where that line
//   has such a place for it;
// - no window's title bar (`titel`: those of the main window, of the windows of its menu and of
//   the windows over the game) lies off the screen, where the player could neither read nor drag
//   it.
struct abend_blick {
    QString zelle;
    QString schritt;
    QRect schirm;
    QList<stand> jetzt;
    QList<teil> frei_halten;
    QList<teil> menue_bedienelemente = {};
    QList<teil> titel = {};
    QList<teil> reihen_raum = {};
};
QStringList heim_befunde(const abend_blick& b);
QStringList reihen_befunde(const abend_blick& b);
QStringList titel_befunde(const abend_blick& b);

// What is wrong after the step, each naming the cell, the step and the window: where the windows
// stand (`lage_befunde`: over what must stay free, over another, not whole on the screen) and how
// they went there (`wege_befunde`: moved without a reason, went too far as they changed size).
QStringList befunde(const schritt_lage& s);
QStringList lage_befunde(const schritt_lage& s);
QStringList wege_befunde(const schritt_lage& s);

// How far the frame `neu` lies from `alt`: the way of the corner that moved least (top left to top
// left, bottom right to bottom right, ...).
int ecken_weg(const QRect& alt, const QRect& neu);

// A place (top left corner) of a frame of `groesse` wholly within `schirm` covering none of
// `meiden`, with one of its corners no further than `weite` from the same corner of `alt`; none
// where there is none.
std::optional<QPoint> platz_in_reichweite(QSize groesse, const QRect& alt, int weite, const QRect& schirm, const QList<QRect>& meiden);

// A place of a frame of `groesse` wholly within `schirm` covering none of `meiden`, its top left
// corner within `ecken` (the places looked at); none where there is none.
std::optional<QPoint> platz_im_bereich(QSize groesse, const QRect& ecken, const QRect& schirm, const QList<QRect>& meiden);

// The gap between the frame `r` and the rectangle `z`, straight across (a frame off a corner of
// `z` as far as the corners are apart), in whole pixels upwards.
int luecke(const QRect& r, const QRect& z);

// The place (top left corner) of a frame of `groesse` wholly within `schirm` covering none of
// `meiden` with the least gap to `z`, and that gap; none where no place is clear.
std::optional<std::pair<QPoint, int>> naechster_platz_zu(QSize groesse, const QRect& z, const QRect& schirm, const QList<QRect>& meiden);

// A window of the row, its frame `rahmen` on its line, its own place on that line `eigen` (the
// same top): it stands at its own place while that is clear (wholly within `schirm`, covering none
// of `meiden`), else at the nearest clear place along the line (either side). A clear place on the
// line nearer its own place than where it stands (its own place itself where that is clear), or
// the nearest clear one where it stands on nothing clear; none where it stands as that rule puts
// it, or the line has no clear place.
std::optional<QRect> naeher_in_der_zeile(const QRect& rahmen, const QRect& eigen, const QRect& schirm, const QList<QRect>& meiden);
QString text(const QRect& r);

}

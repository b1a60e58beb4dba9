#pragma once
// Where a window over the game goes that the program opens by itself: as near its own place as
// the screen allows while it covers, in this order of weight, nothing of what must stay free (the
// main window's title and menu bars, its tab buttons, "?" buttons and error line), no other
// window, no tab strip or "?" button of one of the main window's pages (whichever page shows: a
// window stands as long as a page switch), no control of the main window's page that shows, no
// control of its other pages or of the windows its menu opens, none of its lists and labels, and
// as little of the main window as it can. Rectangles in, a place out: the caller knows the frames.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <algorithm>
#include <iterator>
#include <optional>

namespace fenster_anordnung {

// What a rectangle on the screen is to a window being placed, heaviest first.
enum class art {
    frei_halten,         // the main window's title and menu bars, tabs, "?" buttons, error line
    fenster,             // another window over the game (or the room kept for one)
    reiter,              // a tab strip or "?" button on a page of the main window, shown or not:
                         // free while a place is; over it rather than over another window
    bedienelement,       // a button, a field, a choice, a check box's caption of the page that shows
    bedienelement_sonst, // the same on another page of the main window or in a window of its menu
    anzeige,             // a list or a label of the main window's page that shows
    flaeche,             // the rest of the main window's frame
};
inline constexpr int k_arten = 7;

struct hindernis {
    QRect rahmen;
    art was = art::fenster;
};

// Which of the places that cover equally little a window takes.
enum class vorzug {
    naechst,     // the nearest to the place it wants
    oben_rechts, // the furthest right, of those the highest: windows so placed stack from the top
                 // right corner down the right edge, then beside that column on the same side
};

// The top left corner of the frame for a window whose frame is `groesse`, on the free room
// `frei` of its screen, beside `hindernisse`, wanted at `gewuenscht` (its own place, frame
// included). Of the places where the frame lies wholly within `frei` (at `frei`'s top left
// edge on a side where it is larger), the one covering the least of the heaviest kind, then of
// the next, and so on; of equal ones the one `wahl` prefers. Frames that only touch do not cover
// each other.
QPoint platz_fuer(QSize groesse, QPoint gewuenscht, const QRect& frei, const QList<hindernis>& hindernisse,
                  vorzug wahl = vorzug::naechst);

// What the frame `r` covers of each kind, in the order of `art`.
struct bedeckung {
    qint64 flaeche[k_arten] = {};
    bool operator<(const bedeckung& b) const
    {
        return std::lexicographical_compare(std::begin(flaeche), std::end(flaeche), std::begin(b.flaeche),
                                            std::end(b.flaeche));
    }
};
bedeckung bedeckt(const QRect& r, const QList<hindernis>& hindernisse);

// The heaviest kind `b` covers; `art::flaeche` where it covers nothing but the main window's empty
// parts (or nothing at all): a frame so placed stands clear.
art schwerste(const bedeckung& b);

// Of the places of the frame `groesse` within `frei` whose heaviest covered kind is no heavier
// than `hoechstens`, the one nearest `von` (the frame's top left corner); none where there is none.
std::optional<QPoint> naechster_platz(QSize groesse, QPoint von, const QRect& frei, const QList<hindernis>& hindernisse,
                                      art hoechstens);
// A window whose frame stood at `alt` and is now of `groesse` (as its own growing left it: `eigen`,
// where it keeps the corner that growing kept), on the free room `raum` beside `hindernisse`:
// where its frame goes. It stays where it stands, grown from one of its corners (the one its own
// growing kept first), while what it covers there weighs no more than what it covered before and
// nothing of what must stay free, of the others or of the pages' strips; else it steps aside
// within its own larger side's reach, to the nearest place that weighs no more, or, where none
// within that reach does, to the nearest within it that spares those; only where none within its
// reach does, it goes further, to the nearest place that does (where no place of the room spares
// the pages' strips and "?" buttons, one over them only, within its reach where there is one).
// One that shrinks where it stood over a page's strip or "?" button for want of room, over
// nothing heavier, keeps the corner there that covers least (`behalten`: it stands there while it
// does not change). With `schonen` (the controls of a window of the main window's menu that is
// open, on all of its pages), each step looks first for such a place that spares those as well,
// as near, then for one that spares those of them that show (`zu_sehen`). None where no place of
// the room is clear of what must stay free and of the others. Without `stand_dort` the window did
// not stand at `alt` while the others came (it opens again where it stood as it closed): smaller,
// it keeps no corner for what it covers there, but finds its place as one that grew.
struct wachs_platz {
    QPoint platz;
    bool behalten = false;
};
std::optional<wachs_platz> beim_wachsen(const QRect& alt, const QRect& eigen, const QRect& raum, const QList<hindernis>& hindernisse,
                                        const QList<QRect>& schonen = {}, const QList<QRect>& zu_sehen = {}, bool stand_dort = true);

// Whether a window whose frame stood at `alt` and is now of `groesse` stays within its own reach
// with its frame's top left corner at `platz`: no further than its larger side from one of the
// places that keep one of its corners where it was.
bool in_reichweite(const QRect& alt, QSize groesse, QPoint platz);

// The windows of one line of the row at the top, each wanted at its frame in `gewuenscht` (all of
// one top) and standing at its frame in `jetzt` (empty: nowhere yet): where each stands on that
// line. Each whose wanted place is clear of `sperren` (what no window of the row may cover: the
// parts that stay free, the other windows) and within `frei` goes there; each of the others
// that stands in the line where that is clear of those stays; each of the rest, in their order,
// goes to the nearest place along the line clear of all of them. One the line has no such place
// for gets none. A window goes back to its wanted place once that is clear, and moves along the
// line only to make room. One that moves along the line goes to the nearest place there that also
// spares `schonen` (the controls of an open window of the main window's menu), where the line has
// one, else to the nearest clear place.
QList<std::optional<QPoint>> in_der_zeile(const QList<QRect>& gewuenscht, const QList<QRect>& jetzt, const QRect& frei,
                                          const QList<QRect>& sperren, const QList<QRect>& schonen = {});

// A window of the main window's menu whose frame is `rahmen` and whose title bar is the frame's top
// `titel` pixels, under the windows over the game `davor` (they stay in front of it, so the player
// could neither read nor drag a title bar they lie over): the top left corner of its frame nearest
// where it stands, where its title bar is clear of them and the frame lies within `raum` (at
// `raum`'s top edge where the frame is higher, at its left edge where it is wider). Its own place
// where its title bar is clear there; none where no place has it clear.
std::optional<QPoint> titel_frei(const QRect& rahmen, int titel, const QRect& raum, const QList<QRect>& davor);

// A window moved aside to make room: its own place `heim` (its frame there) and where it stands
// now `jetzt`, with what it weighs besides the others moved aside (`hindernisse`).
struct beiseite {
    QRect heim;
    QRect jetzt;
    QList<hindernis> hindernisse;
};

// Of the windows `weg`, moved aside, those that go back to their own places together: each there
// covers nothing of what must stay free, of another window or of a tab strip (`art::reiter` and
// heavier), with the others that go back at their places and the rest where they stand. Two that
// each stand on the other's place go back so, where neither alone ever could. The indices, in
// their order; none where fewer than two could go.
QList<qsizetype> zusammen_heim(const QList<beiseite>& weg);

// The same, nearest any of the corners `von` (a window that changes size, from the places that keep
// each of its corners where it was).
std::optional<QPoint> naechster_platz(QSize groesse, const QList<QPoint>& von, const QRect& frei, const QList<hindernis>& hindernisse,
                                      art hoechstens);

}

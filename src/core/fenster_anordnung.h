#pragma once
// Where a window over the game goes that the program opens by itself: as near its own place as
// the screen allows while it covers, in this order of weight, nothing of what must stay free (the
// main window's title and menu bars, its tab buttons, "?" buttons and error line), no other
// window, no control of the main window, none of its lists and labels, and as little of the main
// window as it can. Rectangles in, a place out: the caller knows the frames.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <algorithm>
#include <iterator>

namespace fenster_anordnung {

// What a rectangle on the screen is to a window being placed, heaviest first.
enum class art {
    frei_halten,  // the main window's title and menu bars, tabs, "?" buttons, error line
    fenster,      // another window over the game (or the room kept for one)
    bedienelement, // a button, a field, a choice of the main window
    anzeige,      // a list or a label of the main window
    flaeche,      // the rest of the main window's frame
};
inline constexpr int k_arten = 5;

struct hindernis {
    QRect rahmen;
    art was = art::fenster;
};

// Which of the places that cover equally little a window takes.
enum class vorzug {
    naechst,     // the nearest to the place it wants
    oben_rechts, // the highest, of those the one furthest right: windows so placed stack from the top right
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

}

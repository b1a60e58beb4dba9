#pragma once
// What the two small mission side windows show, worked out without any window: the missions
// falling due within 30 hours (window "Fällige Missionen") and the goods of the active
// missions that the market offers (window "Missionswaren im Markt"), with the sizes the
// windows take from their rows.

#include "core/pixel_regel.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

namespace Grund_funktionen {

// A stored window rectangle moved and cut so that it lies on a screen present: the screen that
// holds its top-left corner, else the main screen.
QRect auf_bildschirme_begrenzt(const QRect& fenster);
// `fenster` kept on a screen as `auf_bildschirme_begrenzt` does, but without coming closer than
// `abstand` to `frei` (the window it belongs to): where the screen would push it there, it goes
// beside `frei` on the side with more room, else above `frei`; where neither fits on that
// screen, it stays where the screen put it.
QRect auf_bildschirme_neben(const QRect& fenster, const QRect& frei, int abstand);

// ---- missions due ----

struct faellige_zeile {
    bool abgelaufen = false; // shown in red
    qint64 ablauf = 0;       // yyyymmddhhmmss, UTC
    // "Abgabezeit", "Cmdr.", "Text", "Ziel"
    QStringList zellen;
};

struct faellige_anzeige {
    QList<faellige_zeile> zeilen;
    // Per column the text with the most characters among the rows looked at, from which the
    // column's width is measured.
    QStringList laengste_texte;
};

// The active missions (all commanders) that expire no later than 30 hours from now, soonest
// first. When none does, the one active mission that expires next. Nothing without active
// missions.
faellige_anzeige faellige_missionen_ermitteln();
// The window's height for `zeilen` rows of `zeilen_hoehe` in a list at `listen_oben`: at least
// 70, at most 700 (design pixels, through `px`); the rows' part follows their height.
int faellige_fenster_hoehe(int listen_oben, int zeilen_hoehe, int zeilen, pixel_regel px = nullptr);
// The columns' widths from the measured widths of the longest texts: the first three whole
// widths and the rest for the fourth. `zugabe` is what a cell needs beside its text (the
// painter's margins), added to each column; `kopf` what each heading needs: no column is
// narrower. Where they do not fit into `listen_breite`, the time keeps its width, the commander
// and the target take what they need up to the design's shares of the list (22 % and 29 %) and
// the text the rest. Empty without four widths.
QList<int> faellige_spalten_breiten(const QList<double>& gemessen, int listen_breite, int zugabe = 0,
                                    const QList<int>& kopf = {});
// The width all four columns need at their measured widths, `zugabe` added to each, each at
// least as wide as its heading needs (`kopf`).
int faellige_spalten_summe(const QList<double>& gemessen, int zugabe = 0, const QList<int>& kopf = {});
// The value a header click sorts column `spalte` by: "Text" by the whole number its first word
// begins with, "Ziel" by the number the whole cell begins with (0 where there is none). The
// other columns have none (std::nullopt) and sort by their text.
std::optional<double> faellige_sortier_wert(int spalte, const QString& zelle);

// ---- mission goods on sale ----

struct waren_zeile {
    QStringList zellen;  // goods name, amount needed, amount in stock
    QStringList details; // one entry per mission: its TAB-separated cells
};

// The lines "cells//details" as the market check hands them over; details are CR LF lines.
QList<waren_zeile> missions_waren_zeilen_lesen(const QStringList& zeilen);
// The window's height for `zeilen` shown rows (child rows counted) of `zeilen_hoehe`; its design
// pixel values through `px`.
int missions_waren_fenster_hoehe(int zeilen, int zeilen_hoehe, pixel_regel px = nullptr);
// The widths of the columns "ben." and "vorh." for a window `breite` wide (its real width); the
// design's pixel values through `px`.
QPair<int, int> missions_waren_spalten_breiten(int breite, pixel_regel px = nullptr);
// The sort value of a "vorh." cell: its leading number, "12K" counting as 12.
qint64 missions_waren_vorh_wert(const QString& zelle);

}

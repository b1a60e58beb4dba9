#pragma once
// The rules of the window positions editor that need no window: the limits the editor keeps for
// each positioned window, how a position field's text is read, the change marks of a field set,
// where the editor opens, and keeping a stored or applied place where the user can still see
// and reach the window.

#include "core/fenster_positionen.h"
#include "core/plattform_dienste.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringView>

#include <array>

namespace fensterdaten_regeln {

// The largest width and height the editor stores for a window without limits of its own.
inline constexpr qint64 k_max_groesse = 32000;
// No stored or applied window is smaller than this on either side, whatever its own minimum,
// so that it always has something to grab.
inline constexpr int k_kleinste_seite = 32;
// A window counts as reachable when a strip this high at its top edge, and this wide (or the
// whole width of a narrower window), lies on one display.
inline constexpr int k_sichtbarer_streifen = 40;

// What the editor allows for one window: the size fields it locks (the window's size is not
// the user's to choose) and the largest size it stores.
struct fenster_grenzen {
    bool breite_gesperrt = false;
    bool hoehe_gesperrt = false;
    qint64 max_breite = k_max_groesse;
    qint64 max_hoehe = k_max_groesse;
    friend bool operator==(const fenster_grenzen&, const fenster_grenzen&) = default;
};
// The limits of window `nummer` (a window number of `fenster_nummer`); none for others.
fenster_grenzen grenzen(qint64 nummer);

// The number a field's text begins with (leading blanks skipped, an optional sign, digits, "."
// as decimal point); 0 when it begins with none.
double feld_wert(QStringView text);
// That number truncated toward zero, held within the 64-bit range.
qint64 feld_zahl(QStringView text);
// The smaller of the number and `maximum`, truncated toward zero.
qint64 feld_zahl_begrenzt(QStringView text, qint64 maximum);

// The change mask of a field set after field `feld_index` (0 top, 1 left, 2 width, 3 height)
// took `text`: the field's bit (1, 2, 4, 8) set when its number differs from `satz`, cleared
// when it agrees; the other bits stay. Limits play no part here.
int maske_nach_aenderung(int maske, int feld_index, QStringView text, const fenster_positionen& satz);

// The four fields of a set (top, left, width, height) as a place: width and height cut to the
// maxima, every value truncated toward zero.
QRect uebernommene_lage(const std::array<QString, 4>& texte, qint64 max_breite, qint64 max_hoehe);

// `lage` (left, top, width, height) made usable: width and height at least `mindest` and
// `k_kleinste_seite`; a place whose top strip lies on no display is moved onto the display
// nearest to it, as far in as the window's size allows. A reachable place stays as it is, also
// partly beyond a display's edge. Without displays only the size is corrected.
QRect sichtbar_begrenzt(const QRect& lage, QSize mindest, const QList<plattform_dienste::bildschirm>& schirme);

// The top left corner that centres a window of `fenster` size on a display of `schirm` size,
// each half computed exactly and the difference truncated toward zero.
QPoint zentriert(QSize schirm, QSize fenster);

// The editor's note for a windowing platform that does not let programs place their windows
// (Wayland); empty where placing works.
QString plattform_hinweis(const QString& plattform_name);

}

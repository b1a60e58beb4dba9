#pragma once
// The window tests' waits for what the window system does: a window on the screen, active, framed.
// A window manager on a busy machine may take many seconds to map, frame, place or activate a
// window, so each wait allows for a minute and ends as soon as what it waits for has come; when it
// runs out it says what did not come.

#include <QString>

class QElapsedTimer;
class QWidget;

namespace korvane_test {

inline constexpr int k_fenster_warte_ms = 60000;
// The moment a player has seen a window standing on the screen before he moves it: a place the
// window system reports before that is taken for the window manager's own and given back.
inline constexpr int k_spieler_sieht_ms = 2000;

// Empty once `w` is on the screen (exposed), else what failed.
QString warte_bis_gezeigt(QWidget* w, int ms = k_fenster_warte_ms);
// Empty once `w` is the active window, else what failed.
QString warte_bis_aktiv(QWidget* w, int ms = k_fenster_warte_ms);

// Waits out the pause in which a pop-up list just opened by a click (a combo box's) takes no
// click: the toolkit lets it ignore the opening click's release for a double-click's time and
// ends that pause by a timer, which comes in only when the event loop runs after it is due.
// `seit_dem_oeffnen` was started once the opening click had been given. The time that really
// passed counts, not a fixed wait: on a busy machine a wait may end before the loop ran again.
void warte_bis_popup_klicks_nimmt(const QElapsedTimer& seit_dem_oeffnen);

}

// In a test function: fails it with the wait's own message.
#define KORVANE_WARTE_GEZEIGT(w)                                                                   \
    do {                                                                                           \
        const QString korvane_fehler_ = korvane_test::warte_bis_gezeigt(w);                        \
        QVERIFY2(korvane_fehler_.isEmpty(), qPrintable(korvane_fehler_));                          \
    } while (false)
#define KORVANE_WARTE_AKTIV(w)                                                                     \
    do {                                                                                           \
        const QString korvane_fehler_ = korvane_test::warte_bis_aktiv(w);                          \
        QVERIFY2(korvane_fehler_.isEmpty(), qPrintable(korvane_fehler_));                          \
    } while (false)

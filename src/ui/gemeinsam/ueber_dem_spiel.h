#pragma once
// The small windows that lie over the game (the exploration windows, the compass, route and
// capture strips, the colonisation overlay, the missions due, the mission goods on sale, the
// prospector's results): on top, with a title and a close box, and never taking the game's
// keyboard. Every such window is made by `einrichten`, so none lacks a part of it.

#include <QWidget>

namespace ueber_dem_spiel {

inline constexpr Qt::WindowFlags k_fenster_art = Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus
                                                 | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                                 | Qt::WindowCloseButtonHint;

// Makes `w` a window over the game of the kind `art` (`k_fenster_art`, or a variant of it with
// other buttons in its title): shown, clicked, hovered and scrolled without becoming the active
// window; never active, it still shows the whole text of a shortened line or cell as its tool tip.
inline void einrichten(QWidget* w, Qt::WindowFlags art = k_fenster_art)
{
    w->setWindowFlags(art | Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    w->setAttribute(Qt::WA_ShowWithoutActivating);
    w->setAttribute(Qt::WA_AlwaysShowToolTips);
}

}

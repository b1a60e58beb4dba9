#pragma once
// The small windows that lie over the game (the exploration windows, the compass, route and
// capture strips, the colonisation overlay): on top, with a title and a close box, and never
// taking the game's keyboard.

#include <QWidget>

namespace ueber_dem_spiel {

inline constexpr Qt::WindowFlags k_fenster_art = Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus
                                                 | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                                 | Qt::WindowCloseButtonHint;

// Shown, clicked, hovered and scrolled without becoming the active window; never active, it
// still shows the whole text of a shortened line or cell as its tool tip.
inline void einrichten(QWidget* w)
{
    w->setAttribute(Qt::WA_ShowWithoutActivating);
    w->setAttribute(Qt::WA_AlwaysShowToolTips);
}

}

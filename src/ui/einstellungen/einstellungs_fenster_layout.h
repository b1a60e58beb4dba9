#pragma once
// The settings window's control tables, in the order in which the window creates its controls.
// Coordinates are those of the window's content area (640 by 580), also for controls inside a
// page or a group box. Pages of `tp_einstellungen_pp`: 1 personal settings, 2 BGS,
// 3 exploration, 4 routes.
//
// The four steps keep their usual names without the leading underscore, which C++ reserves
// before a capital letter.

#include "ui/gemeinsam/fenster_bauer.h"

#include <span>

namespace einstellungs_fenster_layout {

inline constexpr QSize k_entwurf{640, 580};

// The frame (timer, buttons, tab background, tab bar, page panel), the favourite-faction column
// and the BGS page up to the demand-factor row.
std::span<const element_zeile> CreateControls0();
// The rest of the BGS page's general group and the routes page's two route groups.
std::span<const element_zeile> CreateControls1();
// The last captions of the route group, the exploration page, the download folder and the
// display-options group of the personal page.
std::span<const element_zeile> CreateControls2();
// The display options' children, the player-message and font-size groups, the start-tab pop-up
// and the help buttons.
std::span<const element_zeile> CreateControls3();

}

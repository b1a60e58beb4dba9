#pragma once
// The colonisation window's control tables, in the order in which the window creates its
// controls. Coordinates are those of the window's content area (970 by 590), also for controls
// inside a page or a group box. Pages of `tp_koloniesierung_pp`: 1 the followed projects, 2 the
// build-type catalogue; pages of `tp_mat_baum_fc_bel_pp`: 1 the materials of the selected
// projects, 2 the carrier loading plan.
//
// The five steps keep their usual names without the leading underscore, which C++ reserves
// before a capital letter.

#include "ui/gemeinsam/fenster_bauer.h"

#include <span>

namespace kolonisations_fenster_layout {

inline constexpr QSize k_entwurf{970, 590};

// The frame, the catalogue lists, the project header, the materials page and the carrier page's
// first half.
std::span<const element_zeile> CreateControls0();
// The rest of the carrier page, the inner strip and the project list.
std::span<const element_zeile> CreateControls1();
// The details of the selected project and the build-plan group box.
std::span<const element_zeile> CreateControls2();
// The build-plan page's data labels, material list and inputs.
std::span<const element_zeile> CreateControls3();
// The plan's commander, the type labels, the overlay option and the two timers.
std::span<const element_zeile> CreateControls4();

}

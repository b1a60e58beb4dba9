#pragma once
// The main window's frame tables and what the page tables share. Coordinates are those of the
// window's content area at its design size of 970 by 590; the pages' tables use them as well.

#include "ui/gemeinsam/fenster_bauer.h"

#include <span>

namespace haupt_fenster_layout {

inline constexpr QSize k_entwurf{970, 590};

// Settings and event lists that many of the tables share.
inline constexpr const char* k_schwarz = "farbe=0,0,0";
inline constexpr const char* k_schwarz_transparent = "farbe=0,0,0;transparent";
// Text that follows the font-size setting and the colour scheme's text colour.
inline constexpr const char* k_schema = "schrift;schema_text";
inline constexpr const char* k_schema_transparent = "schrift;schema_text;transparent";
// Text that follows the font-size setting up to 14 points, in the scheme's text colour.
inline constexpr const char* k_schema_14 = "schrift=14;schema_text";
// A tab strip's frame: the system's frame colour around the scheme's tab fill.
inline constexpr const char* k_tab_rahmen = "schema_rahmen";
inline constexpr const char* k_haken_beschriftung = "Opening,MouseEnter,MouseExit,MouseDown";
inline constexpr const char* k_listen_malen = "PaintCellBackground,PaintCellText,PaintHeaderBackground,PaintHeaderContent";

// Status strip, error line, version label, the window's timers and the main tab frame with its
// page panel (pages: 1 BGS evaluation, 2 missions, 3 exploration, 4 commander data, 5 routes,
// 6 data; each a page class that builds its own table).
std::span<const element_zeile> rahmen();
// Built after the pages, so that they lie above the panel: the main tab strip's segments and its
// help button.
std::span<const element_zeile> haupt_tab_leiste();

}

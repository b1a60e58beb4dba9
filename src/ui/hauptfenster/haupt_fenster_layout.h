#pragma once
// The main window's control tables, one per area, in the order in which the window builds them.
// Coordinates are those of the window's content area at its design size of 970 by 590.

#include "ui/gemeinsam/fenster_bauer.h"

#include <span>

namespace haupt_fenster_layout {

inline constexpr QSize k_entwurf{970, 590};

// Settings and event lists that many of the tables share.
inline constexpr const char* k_schwarz = "farbe=0,0,0";
inline constexpr const char* k_schwarz_transparent = "farbe=0,0,0;transparent";
inline constexpr const char* k_haken_beschriftung = "Opening,MouseEnter,MouseExit,MouseDown";
inline constexpr const char* k_listen_malen = "PaintCellBackground,PaintCellText,PaintHeaderBackground,PaintHeaderContent";

// Status strip, error line, version label, the window's timers and the main tab frame with its
// page panel (pages: 1 BGS evaluation, 2 missions, 3 exploration, 4 commander data, 5 routes,
// 6 data).
std::span<const element_zeile> rahmen();
std::span<const element_zeile> bgs_seite();
std::span<const element_zeile> missionen_seite();
std::span<const element_zeile> exploration_seite();
std::span<const element_zeile> cmdr_seite();
// The routes tab's strip and the first controls of its carrier route page.
std::span<const element_zeile> routen_seite();
std::span<const element_zeile> raumschiff_routen_seite();
std::span<const element_zeile> fc_routen_zusatz();
// The routes tab's planet route page: route choice, waypoint list, options and the panel for
// positions typed by hand and the planet's data.
std::span<const element_zeile> planeten_routen_seite();
// The data tab's frame: its strip, its page panel (1 journal evaluation, 2 data editing,
// 3 database viewer) and its help button.
std::span<const element_zeile> daten_tab_rahmen();
// Page 2 of the data tab: its inner strip with the biological reference editor (page 1) and the
// maintenance page (page 2).
std::span<const element_zeile> datenbearbeitung_seite();
// The data tab's journal evaluation page (page 1) and database viewer (page 3).
std::span<const element_zeile> daten_auswertung_seite();
std::span<const element_zeile> datenbank_seite();
// The commander data tab's value labels, page switch and raw-data list.
std::span<const element_zeile> cmdr_daten_zusatz();
// Built last, so that they lie above everything else: the main tab strip's segments and help
// button, the tick date entry, the factions button and the missions window box.
std::span<const element_zeile> haupt_tab_zusatz();

}

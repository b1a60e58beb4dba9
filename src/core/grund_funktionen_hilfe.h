#pragma once
// The error line and the help pages, two small services every window uses.
//
// The error line is the main window's status label: the newest text stands first, the others
// told with it are counted there and listed, with their times, in its tool tip; the label
// empties itself 30 seconds after the last text. The help is a set of local HTML pages in
// the folder "Hilfe" beside the program, opened in the help window by page index.

#include "core/zentrale_variablen_festlegungen.h"

#include <QString>
#include <QStringList>

namespace Grund_funktionen {

// Shows `text` in the main window's error line (and restarts the timer that clears it), and
// writes it to the log as a warning. While no main window exists the text is held, and the
// main window shows it when it opens; no window is opened for it.
void fehler_anzeige(const QString& text);

// Opens help page `index` (one of the k_w_hilfe_index_ constants; 0 is the help folder itself)
// in the help window. An index without a page, or a page that cannot be shown, is told to the
// user in a message box.
void zeige_hilfe(qint64 index);

}

namespace zentrale_variablen_festlegungen {

// The help state (`flag_hilfe_ist_da`, `e_grund_hilfe_pfad`, `e_hilfe_pfade`) is in the
// module's list in core/zentrale_variablen_festlegungen.h.

// The help pages, by index. The pages must carry exactly the names in `k_hilfe_seiten`.
inline constexpr qint64 k_w_hilfe_index_vorwort = 1;
inline constexpr qint64 k_w_hilfe_index_hf_tab_bgs_auswertung = 2;
inline constexpr qint64 k_w_hilfe_index_hf_tab_missionen = 3;
inline constexpr qint64 k_w_hilfe_index_hf_tab_exploration = 4;
inline constexpr qint64 k_w_hilfe_index_hf_tab_cmdr_daten = 5;
inline constexpr qint64 k_w_hilfe_index_hf_tab_daten = 6;
inline constexpr qint64 k_w_hilfe_index_einstellungen = 7;
inline constexpr qint64 k_w_hilfe_index_erster_start = 8;
inline constexpr qint64 k_w_hilfe_index_hf_tab_routen = 9;
inline constexpr qint64 k_w_hilfe_index_einstellungen_bgs = 10;
inline constexpr qint64 k_w_hilfe_index_einstellungen_expl = 11;
inline constexpr qint64 k_w_hilfe_index_einstellungen_routen = 12;
inline constexpr qint64 k_w_hilfe_index_hf_tab_routen_rs = 13;
inline constexpr qint64 k_w_hilfe_index_hf_tab_routen_fc = 14;
inline constexpr qint64 k_w_hilfe_index_hf_tab_routen_pl = 15;
inline constexpr qint64 k_w_hilfe_index_kompassfenster = 16;
inline constexpr qint64 k_w_hilfe_index_hauptfenster = 17;
inline constexpr qint64 k_w_hilfe_index_hf_tab_daten_ausw = 18;
inline constexpr qint64 k_w_hilfe_index_hf_tab_daten_bear = 19;
inline constexpr qint64 k_w_hilfe_index_hf_tab_daten_ravazi = 20;
inline constexpr qint64 k_w_hilfe_index_fenstereditor = 21;
inline constexpr qint64 k_w_hilfe_index_fenster_int_planeten = 22;
inline constexpr qint64 k_w_hilfe_index_missionswaren_im_markt = 23;
inline constexpr qint64 k_w_hilfe_index_fc_sprunganzeige = 24;
inline constexpr qint64 k_w_hilfe_index_erkennung_rkz_bkz = 25;
inline constexpr qint64 k_w_hilfe_index_versionsuebersicht = 26;
inline constexpr qint64 k_w_hilfe_index_fenster_prospektor = 27;
inline constexpr qint64 k_w_hilfe_index_kolonisation = 28;
inline constexpr qint64 k_w_hilfe_index_inara_auswertung = 29;
inline constexpr qint64 k_w_hilfe_index_cmdr_daten_fcbeladung = 30;
inline constexpr qint64 k_w_hilfe_index_inara_fraktionl_bearb = 31;
inline constexpr qint64 k_w_hilfe_index_kolonisation_mats = 32;
inline constexpr qint64 k_w_hilfe_index_kolonisation_fc = 33;

// The page of each index, index 1 first (two with an anchor after "#").
extern const QStringList k_hilfe_seiten;

// The help set-up at start: finds "Hilfe/vorwort.html" in the program folder
// `e_programm_pfad`, sets `e_grund_hilfe_pfad` and `flag_hilfe_ist_da` and builds
// `e_hilfe_pfade`. Without a help folder the table holds the bare page names.
void hilfe_pfade();
// The same for the program folder `programm_pfad` (ending in "/").
void hilfe_pfade_in(const QString& programm_pfad);

}

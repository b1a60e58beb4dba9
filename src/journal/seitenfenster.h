#pragma once
// The side windows that journal events open and close, behind one controller keyed by the
// window enum.
//
// Logic keeps each window's open flag; touching a closed window would create it, so every
// close goes through `schliesse_wenn_offen`, which asks the windows only while the flag is set.
// The window access of the user interface connects to the controller's signals and does the
// opening and closing. The window's own closing handling clears the flag as well; clearing it
// here keeps the logic right when no window exists (tests, start-up read-in).

#include "core/zentrale_variablen_festlegungen.h"
#include "journal/kolonisation_zustand.h"
#include "store/routen_zustand.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstddef>
#include <iterator>
#include <string_view>
#include <utility>

namespace Seitenfenster {

enum class fenster {
    kompass,
    missions_waren,
    bio_daten_planet,
    prospektor,
    kolonisation,
    mat_anzeige_kolonisation,
    missions_fenster,
    faellige_missionen,
    fraktion,
    fc_routen,
    weg_punkt_aufnehmen,
    hval_explorer,
    bios_im_system,
    // Not a window: how many there are. A new window's value goes above it, and its row into
    // `k_fenster` below at the same place.
    anzahl,
};

// How a window stands among the others on the screen.
enum class lage {
    // An ordinary window of the program: the player brings it to the front to work in and
    // places it himself.
    gewoehnlich,
    // Over the game (on top, never taking the game's keyboard), laid out by the program beside
    // the main window as it opens and grows.
    ueber_dem_spiel,
    // Over the game in the row at the top, which keeps its room while its windows are closed.
    obere_reihe,
};

// What the logic and the layout know of one window. Every value of `fenster` has exactly one
// row; the build refuses a window without one, a row out of the enum's order, a row without a
// name and two windows of one name. (That no two share an open flag the window table's test
// checks: under the sanitizers the compiler cannot compare the flags' addresses.)
struct fenster_daten {
    // Every field is given: a row with one left out does not build.
    constexpr fenster_daten(fenster f_, const char* name_, bool& offen_, lage wie_) : f(f_), name(name_), offen(&offen_), wie(wie_) {}
    fenster f;
    // The window's name among the window records; the stored window data use it.
    const char* name;
    // The window's open flag, which its own opening and closing set and clear.
    bool* offen;
    lage wie;
};

inline constexpr fenster_daten k_fenster[] = {
    {fenster::kompass, "kompass_Window", Routenbearbeitung::flag_kompass_window_open, lage::obere_reihe},
    {fenster::missions_waren, "missions_waren_im_markt", zentrale_variablen_festlegungen::flag_window_waren_vorh_open,
     lage::ueber_dem_spiel},
    {fenster::bio_daten_planet, "Bio_daten_planet", zentrale_variablen_festlegungen::flag_bio_daten_planet_open,
     lage::ueber_dem_spiel},
    {fenster::prospektor, "Anzeige_prospektor", zentrale_variablen_festlegungen::flag_prospector_anzeige_open,
     lage::ueber_dem_spiel},
    {fenster::kolonisation, "kolonisations_fenster", Kolonisation::flag_fenster_kolonisation_open, lage::gewoehnlich},
    {fenster::mat_anzeige_kolonisation, "Mat_anzeige_kolonisation", Kolonisation::flag_fenster_kolonisation_mat_anz_open,
     lage::ueber_dem_spiel},
    {fenster::missions_fenster, "Missions_fenster", zentrale_variablen_festlegungen::flag_missions_fenster_offen,
     lage::gewoehnlich},
    {fenster::faellige_missionen, "startanzeige_faellige_missionen",
     zentrale_variablen_festlegungen::flag_start_anz_fael_mis_open, lage::ueber_dem_spiel},
    {fenster::fraktion, "Fraktionswindow", zentrale_variablen_festlegungen::flag_fraktionswindow_offen, lage::gewoehnlich},
    {fenster::fc_routen, "fc_RoutenWindow", Routenbearbeitung::flag_fc_routen_window_open, lage::obere_reihe},
    {fenster::weg_punkt_aufnehmen, "weg_punkt_aufnehmen", zentrale_variablen_festlegungen::flag_pos_wdw_uebern_open,
     lage::obere_reihe},
    {fenster::hval_explorer, "HighValExplorer", zentrale_variablen_festlegungen::flag_hval_window_open, lage::ueber_dem_spiel},
    {fenster::bios_im_system, "Bios_im_System", zentrale_variablen_festlegungen::flag_bios_im_system_open,
     lage::ueber_dem_spiel},
};

namespace pruefung {

// Checked for each window on its own, so that the compiler's message names the window
// (`eine_zeile<Seitenfenster::fenster::…>`).
template <fenster F>
constexpr bool eine_zeile()
{
    constexpr std::size_t i = std::size_t(F);
    static_assert(i < std::size(k_fenster) && k_fenster[i < std::size(k_fenster) ? i : 0].f == F,
                  "Seitenfenster::k_fenster has no row for this window at its place in the order of the enum");
    if constexpr (i < std::size(k_fenster)) {
        static_assert(k_fenster[i].name && k_fenster[i].name[0], "this window's row in Seitenfenster::k_fenster has no name");
        constexpr bool eigener_name = [] {
            for (std::size_t j = 0; j < std::size(k_fenster); ++j)
                if (j != i && std::string_view(k_fenster[j].name) == k_fenster[i].name)
                    return false;
            return true;
        }();
        static_assert(eigener_name, "this window has the name of another row of Seitenfenster::k_fenster");
    }
    return true;
}

template <std::size_t... I>
constexpr bool jede_zeile(std::index_sequence<I...>)
{
    return (eine_zeile<fenster(I)>() && ...);
}

static_assert(jede_zeile(std::make_index_sequence<std::size_t(fenster::anzahl)>{}));
static_assert(std::size(k_fenster) == std::size_t(fenster::anzahl),
              "Seitenfenster::k_fenster has not one row per window of Seitenfenster::fenster");

}

// Ends the program for a value that is no window (`anzahl`): no other window's row stands in.
[[noreturn]] void kein_fenster(fenster f);

// The window's row.
constexpr const fenster_daten& daten(fenster f)
{
    if (std::size_t(f) >= std::size(k_fenster))
        kein_fenster(f);
    return k_fenster[std::size_t(f)];
}

// What the windows are asked to do; the user interface connects to it.
class steuerung : public QObject {
    Q_OBJECT
signals:
    // Show the window, creating it when it does not exist; `breite` above 0 places it at
    // `oben`, `links` with that width, else where it was last.
    void oeffnen(Seitenfenster::fenster f, qint64 oben, qint64 links, qint64 breite);
    void schliessen(Seitenfenster::fenster f);
    // The planet bio window's close timer is to run once; the window closes when it fires.
    void bio_schliess_timer_starten();
    // The mission-goods window's lines ("cells//details"); restarts its self-closing timer.
    void missions_waren_zeilen(const QStringList& zeilen);
};

// The one controller.
steuerung& fenster_steuerung();

// The window's name among the window records.
QString name(fenster f);
// The window's open flag.
bool& offen(fenster f);
// Closes the window when its flag is set and clears the flag; a closed window is not touched.
void schliesse_wenn_offen(fenster f);
// The colonisation window marks the goods of the current market anew; nothing while it is closed.
void kolonisation_market_kennzeichnen();
// Shows the window (creating it) and sets its flag, as the window's own opening does;
// `breite` above 0 places it.
void zeige(fenster f, qint64 oben = 0, qint64 links = 0, qint64 breite = 0);
// Starts the planet bio window's close timer.
void starte_bio_fenster_schliess_timer();
// Fills the mission-goods window with its lines.
void missions_waren_im_markt_datiere_anzeigen_auf(const QStringList& zeilen);

}

Q_DECLARE_METATYPE(Seitenfenster::fenster)

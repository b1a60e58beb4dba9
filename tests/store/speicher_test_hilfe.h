#pragma once
// What the data-store tests share: a clean start of every module the store reads and writes,
// a small tick list standing in for the tick module, and a data folder of fixture files.

#include "core/grund_funktionen_zustand.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "store/datei_ein_und_ausgabe.h"
#include "store/routen_zustand.h"
#include "support/test_umgebung.h"
#include "programm/module_zuruecksetzen.h"

#include <algorithm>
#include <cstdlib>

namespace speicher_test {

namespace dea = Datei_ein_und_ausgabe;
namespace zvf = zentrale_variablen_festlegungen;

// Ticks as the store stores them: newest first, negative for a tick marked deleted.
inline QList<qint64> ticks;

inline void tick_einfuegen(qint64 zeit, bool geloescht)
{
    for (qint64 t : std::as_const(ticks)) {
        if (std::llabs(t) == zeit)
            return;
    }
    ticks.append(geloescht ? -zeit : zeit);
    std::sort(ticks.begin(), ticks.end(), [](qint64 a, qint64 b) { return std::llabs(a) > std::llabs(b); });
}

// The "TKS" record as the tick module registers it, onto `ticks`.
inline void tick_liste_anbinden()
{
    ticks.clear();
    dea::einstellung_eintragen(QStringLiteral("TKS"),
                               {.lesen = [](const QString& wert) { dea::tick_eintraege_lesen(wert, &tick_einfuegen); },
                                .schreiben = [] { return dea::tick_eintraege_text(ticks); }});
}

// Every module at its start values, eleven windows on one display 1920 wide, the seven-day
// limit at 1 March 2025, and the data paths in the folder `ordner` (ending in "/").
inline void sauberer_start(const QString& ordner)
{
    Grund_funktionen::alle_module_zuruecksetzen();
    // The store is tested on its own: only what a test registers (holding a
    // `dea::register_sicherung` while it does) is in its registry.
    dea::register_leeren();
    Grund_funktionen::e_datei_trenner = QStringLiteral("/");
    zvf::default_fenster_daten(-1);
    zvf::setze_default_fensterdaten(-1);
    zvf::w_min_left = 0;
    zvf::w_max_left = 1920;
    zvf::w_datumzeit_vor_sieben_tagen = 20250301000000;
    dea::daten_pfad = ordner + QStringLiteral("VYK_Daten.txt");
    dea::sternen_systeme_pfad = ordner + QStringLiteral("VYK_Sternensysteme.txt");
    dea::allgemeiner_daten_pfad = ordner + QStringLiteral("VYK_sonstige_Daten.txt");
    dea::e_routen_pfad = ordner + QStringLiteral("VYK_Routen.txt");
    Grund_funktionen::inf_datei_pfad = ordner + QStringLiteral("Korvane.inf");
    tick_liste_anbinden();
}
inline void sauberer_start(const korvane_test::TestOrdner& ordner)
{
    sauberer_start(ordner.pfad());
}

}

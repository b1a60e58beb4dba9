#pragma once
// The carrier route page's fuel-planning entries: the carrier's total weight, the tritium in its
// market and in its tank, prefilled from the chosen carrier's statistics and the plan of the chosen
// carrier route, and the weight kept at least the market stock plus the crew's space.

#include <QString>
#include <QtGlobal>

#include <optional>

namespace Routenbearbeitung {

// What the prefill remembers between calls: the effective commander of the last call and the
// next-target index at the moment that commander was chosen (the carrier's reported fuel counts
// only until the carrier has passed a target since).
struct tritium_gedaechtnis {
    qint64 w_letzter_cmdr = -1;
    qint64 w_erster_sz_index = -1;
};

enum class tritium_fall { route, fc_statistik, ohne_fc, leer };

// The prefill's result. A field left empty (nullopt) keeps its text: the prefill stopped before
// it because a value it needed is missing.
struct tritium_werte {
    tritium_fall fall = tritium_fall::leer;
    bool gruppe_an = false;
    bool knopf_an = false; // only ever switched on
    std::optional<QString> gewicht;
    std::optional<QString> tank;
    std::optional<QString> markt;
    // The weight is written after the market (the market field's own rule would overwrite it).
    bool gewicht_zuletzt = false;
};

// The route's value modus: the chosen carrier route index, or -2 after new carrier statistics.
inline constexpr qint64 k_nach_fc_statistik = -2;

// Prefill for `route_vorgabe` (see above) and `cmdr_vorgabe` (a commander index that wins over the
// carrier choice's, or -1); `zeilen_tag` the tag of the row chosen in the carrier choice
// (-1 "Kein FC ausgewählt"), nullopt when no row is chosen (then nothing happens).
std::optional<tritium_werte> belege_tritium_werte(qint64 route_vorgabe, qint64 cmdr_vorgabe,
                                                  std::optional<qint64> zeilen_tag, tritium_gedaechtnis& gedaechtnis);

// The weight text after the market field changed to `markt`, for the carrier of commander
// `fc_cmdr`: the larger of the occupied space and market plus crew; nullopt when the field keeps
// `gewicht` (no carrier chosen, or it already shows that value).
std::optional<QString> gewicht_nach_markt(qint64 fc_cmdr, const QString& markt, const QString& gewicht);

// "Verbrauch neu berechnen": recomputes the chosen carrier route from its next target with the
// three entries. False, and nothing changed, when no carrier route is chosen or the next target
// is not a target of it that has one before it.
bool tritium_neu_berechnen(const QString& gewicht, const QString& tank, const QString& markt);

}

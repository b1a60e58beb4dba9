// A latitude or longitude typed by hand: what is taken lies within its range, and written as the
// route list writes it, it reads back to the same text.

#include "fuzz_hilfe.h"

#include "routes/planet_routen.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace rb = Routenbearbeitung;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    korvane_fuzz::einrichten(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const QString text = korvane_fuzz::als_text(daten, groesse);
    for (const double grenze : {90.0, 180.0}) {
        const auto wert = rb::koordinate_lesen(text, grenze);
        if (!wert)
            continue;
        if (!std::isfinite(*wert) || std::abs(*wert) > grenze)
            korvane_fuzz::gleich_oder_abbruch("Koordinate außerhalb ihres Bereichs", text, QString::number(*wert));
        const QString erst = rb::koordinate_text(*wert, 8);
        const auto wieder = rb::koordinate_lesen(erst, grenze);
        if (!wieder)
            korvane_fuzz::gleich_oder_abbruch("Koordinate (geschriebener Wert unlesbar)", erst, QString());
        korvane_fuzz::gleich_oder_abbruch("Koordinate", erst, rb::koordinate_text(*wieder, 8));
    }
    return 0;
}

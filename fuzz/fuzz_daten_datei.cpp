// The main data file of any content, read, written, read again and written again: the second
// writing must give the first text back (nothing lost or changed by the readers and writers).

#include "fuzz_hilfe.h"

#include "store/datei_ein_und_ausgabe.h"

#include <cstddef>
#include <cstdint>

namespace dea = Datei_ein_und_ausgabe;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    korvane_fuzz::einrichten(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    korvane_fuzz::sauberer_zustand();
    if (!korvane_fuzz::hauptdatei_lesen(korvane_fuzz::als_text(daten, groesse)))
        return 0;
    const QString erst = dea::export_aller_daten();
    korvane_fuzz::sauberer_zustand();
    if (!korvane_fuzz::hauptdatei_lesen(erst))
        korvane_fuzz::gleich_oder_abbruch("Einstellungskopf (zweites Lesen verweigert)", erst, QString());
    korvane_fuzz::gleich_oder_abbruch("Hauptdatei", erst, dea::export_aller_daten(), true);
    return 0;
}

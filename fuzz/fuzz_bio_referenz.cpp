// The biological reference file of any content: read, written, read again and written again;
// the second writing must equal the first, read by the merge and by the start's reader of the
// user's own file alike.

#include "fuzz_hilfe.h"

#include "exploration/bio_referenz.h"

#include <cstddef>
#include <cstdint>
#include <exception>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    korvane_fuzz::einrichten(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    korvane_fuzz::sauberer_zustand();
    try {
        Bio_referenz::import_zusatzdaten(korvane_fuzz::als_text(daten, groesse));
    } catch (const std::exception&) {
        return 0; // refused with its reason: the loader offers the backup copy
    }
    const QString erst = Bio_referenz::export_zusatzdaten();
    korvane_fuzz::sauberer_zustand();
    try {
        Bio_referenz::import_zusatzdaten(erst);
    } catch (const std::exception& e) {
        korvane_fuzz::gleich_oder_abbruch("Bio-Referenz (geschriebene Datei unlesbar)", erst, QString::fromUtf8(e.what()));
    }
    korvane_fuzz::gleich_oder_abbruch("Bio-Referenz", erst, Bio_referenz::export_zusatzdaten());
    korvane_fuzz::sauberer_zustand();
    try {
        Bio_referenz::import_gespeicherte_zusatzdaten(erst);
    } catch (const std::exception& e) {
        korvane_fuzz::gleich_oder_abbruch("Bio-Referenz (eigene Datei unlesbar)", erst, QString::fromUtf8(e.what()));
    }
    korvane_fuzz::gleich_oder_abbruch("Bio-Referenz (eigene Datei)", erst, Bio_referenz::export_zusatzdaten());
    return 0;
}

// The main data file of any content, read, written, read again and written again: the second
// writing must give the first text back (nothing lost or changed by the readers and writers).

#include "fuzz_hilfe.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    korvane_fuzz::einrichten(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    korvane_fuzz::hauptdatei_rundreise("Hauptdatei", korvane_fuzz::als_text(daten, groesse));
    return 0;
}

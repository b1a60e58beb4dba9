// One record of the main data file as its reader gets it: the first byte chooses the record kind
// among those with a reader, the rest is the record after "TAG:" (placed as `satz_in_datei`
// says). Read, written, read again and written again: the second writing must give the first
// text back.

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
    const QStringList& tags = korvane_fuzz::satz_tags();
    if (groesse < 1 || tags.isEmpty())
        return 0;
    const QString& tag = tags.at(daten[0] % tags.size());
    korvane_fuzz::hauptdatei_rundreise(qPrintable(tag),
                                       korvane_fuzz::satz_in_datei(tag, korvane_fuzz::als_text(daten + 1, groesse - 1)));
    return 0;
}

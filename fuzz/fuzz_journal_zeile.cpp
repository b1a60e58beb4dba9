// Journal lines of any content through the event dispatcher, with a commander and a known
// system in place. The input is read as the journal reader reads a file, so the dispatcher gets
// exactly what it gets from a journal: event lines in read form, without double quotes. The
// seeds are lines in that form already, so the mutations work on what the dispatcher reads.

#include "fuzz_journal.h"

#include "core/textdaten.h"
#include "programm/anbindungen.h"
#include "support/test_umgebung.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Lives as long as the process: the fuzzer never returns to main.
    new QCoreApplication(*argc, *argv);
    korvane_test::init_test_umgebung();
    Textdaten::definiere_texte();
    Grund_funktionen::alle_anbindungen_einrichten();
    korvane_fuzz::journal_ziel_einrichten();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    korvane_fuzz::journal_auswerten(QByteArrayView(reinterpret_cast<const char*>(daten), qsizetype(groesse)));
    return 0;
}

// A tick-list body of any content: every line read as a stamp and checked against the window.

#include "bgs/tick_quellen.h"
#include "support/test_umgebung.h"

#include <QCoreApplication>
#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    new QCoreApplication(*argc, *argv);
    korvane_test::init_test_umgebung();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    for (const auto& zeit : Event_auswertung::listen_zeitpunkte(text)) {
        if (zeit)
            Event_auswertung::tick_zeit_plausibel(*zeit);
    }
    return 0;
}

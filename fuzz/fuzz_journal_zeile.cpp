// One journal line of any content through the event dispatcher, with a commander and a known
// system in place, as the read-in would hand it over.

#include "core/ed_cmdr.h"
#include "core/textdaten.h"
#include "journal/event_auswertung.h"
#include "programm/anbindungen.h"
#include "support/test_umgebung.h"

#include <QCoreApplication>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace ea = Event_auswertung;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Lives as long as the process: the fuzzer never returns to main.
    new QCoreApplication(*argc, *argv);
    korvane_test::init_test_umgebung();
    Textdaten::definiere_texte();
    Grund_funktionen::alle_anbindungen_einrichten();
    auto cmdr = std::make_shared<ed_cmdr>();
    cmdr->name = QStringLiteral("Tester");
    cmdr->m_fid = 4711;
    ea::cl_cmdrs.append(cmdr);
    ea::w_aktueller_cmdr_index = 0;
    ea::m_aktuelle_interne_cmdr_fid = 4711;
    ea::event_auswertung(QStringLiteral("{ timestamp:2023-04-16T09:00:00Z, event:FSDJump, StarSystem:Alt, "
                                        "SystemAddress:2, StarPos:[1,2,3], Population:10 }"),
                         0, QString());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const QString zeile = QString::fromUtf8(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    ea::event_auswertung(zeile, 1, QString());
    return 0;
}

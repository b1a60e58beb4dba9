// The star-systems file of any content, in its layout (first byte even) or the old one (odd):
// read, written, read again and written again; the second writing must equal the first.

#include "fuzz_hilfe.h"

#include "store/sternsysteme_datei.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>

namespace dea = Datei_ein_und_ausgabe;

namespace {

QString alt_schreiben()
{
    QStringList zeilen;
    dea::ausgabe_Sternen_systeme_mit_fraktionen(zeilen, true);
    return zeilen.join(QStringLiteral("\r\n"));
}

}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    korvane_fuzz::einrichten(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    if (groesse < 1)
        return 0;
    const QString text = korvane_fuzz::als_text(daten + 1, groesse - 1);
    const bool alt = daten[0] & 1;
    korvane_fuzz::sauberer_zustand();
    if (alt)
        dea::sternensysteme_erstellen(text);
    else
        dea::importiert_fraktionen_sternensysteme(text);
    const QString erst = alt ? alt_schreiben() : dea::export_fraktionen_sternensysteme(true);
    korvane_fuzz::sauberer_zustand();
    if (alt)
        dea::sternensysteme_erstellen(erst);
    else
        dea::importiert_fraktionen_sternensysteme(erst);
    korvane_fuzz::gleich_oder_abbruch(alt ? "Sternensysteme (altes Format)" : "Sternensysteme", erst,
                                      alt ? alt_schreiben() : dea::export_fraktionen_sternensysteme(true));
    return 0;
}

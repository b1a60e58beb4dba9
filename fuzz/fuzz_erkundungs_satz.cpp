// The exploration records of a voucher item: the first byte chooses the star-system record
// ("STS:" with its bodies) or the species record ("BIO:" payload); the rest is the record. What
// is read is written, read again and written again: the second writing must equal the first.
// And any text escaped for a record reads back as itself.

#include "fuzz_hilfe.h"

#include "core/ed_kgb_cb_uc.h"
#include "store/erkundungs_saetze.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>

namespace dea = Datei_ein_und_ausgabe;

namespace {

std::optional<qint64> keine_adresse(const QString&)
{
    return std::nullopt;
}

void system_rundreise(const QString& satz)
{
    ed_systeme_ptr erst_gelesen;
    try {
        erst_gelesen = dea::import_ucc_system(satz, &keine_adresse);
    } catch (const std::exception&) {
        return; // refused with its reason: the loader keeps the record as it stands
    }
    const QString erst = dea::export_ucc_system(*erst_gelesen);
    ed_systeme_ptr dann_gelesen;
    try {
        dann_gelesen = dea::import_ucc_system(erst, &keine_adresse);
    } catch (const std::exception& e) {
        korvane_fuzz::gleich_oder_abbruch("STS (geschriebener Satz unlesbar)", erst, QString::fromUtf8(e.what()));
    }
    korvane_fuzz::gleich_oder_abbruch("STS", erst, dea::export_ucc_system(*dann_gelesen));
}

void bio_rundreise(const QString& nutzlast)
{
    ed_item_kgb_cb_uc erst_gelesen;
    const QString erst = dea::export_bio_daten(dea::import_bio_daten(erst_gelesen, nutzlast));
    ed_item_kgb_cb_uc dann_gelesen;
    korvane_fuzz::gleich_oder_abbruch("BIO", erst,
                                      dea::export_bio_daten(dea::import_bio_daten(dann_gelesen, erst.mid(4))));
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
    if (daten[0] & 1)
        bio_rundreise(text);
    else
        system_rundreise(text);
    korvane_fuzz::gleich_oder_abbruch("Feldschutz", text, dea::feld_lesen(dea::feld_schuetzen(text)));
    return 0;
}

#include "store/fdev_texte.h"

#include "core/ed_kolonisierung.h"
#include "core/textdaten_zustand.h"
#include "store/datei_ein_und_ausgabe.h"
#include "store/speicher_register.h"

namespace Datei_ein_und_ausgabe {

void import_fdev_texte(const QString& text)
{
    // A second reading in the same run (the shipped copy at a first start, then the user's)
    // replaces the table instead of adding to it.
    Textdaten::cl_fdev_bezeichnungen.clear();
    const QStringList zeilen = zeilen_von(text);
    for (const QString& zeile : zeilen) {
        // Empty cells stay, so every value keeps the position of its column's caption.
        QStringList zellen = zeile.split(QLatin1Char('\t'));
        if (zellen.size() < 2)
            continue;
        auto eintrag = std::make_shared<ed_fdev_bez_zu_sprache>();
        eintrag->e_fdev_wert = zellen.takeFirst();
        eintrag->e_sprachwerte = std::move(zellen);
        Textdaten::cl_fdev_bezeichnungen.append(std::move(eintrag));
    }
}

void fdev_texte_anbinden()
{
    datei_eintragen(daten_datei::fdev_texte, {.lesen = &import_fdev_texte, .schreiben = {}, .hat_daten = {}});
}

}

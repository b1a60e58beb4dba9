/*
 * Turns the faction lists into the text of their file and back, and registers both directions with
 * the store. Both work on the shared `e_inara_fraktionen`; reading appends to it and does not
 * clear it first, so reading the same text twice doubles the lists.
 */
#include "factions/inara_fraktions_datei.h"

#include "factions/inara_fraktions_bearbeitung.h"
#include "core/textdaten.h"
#include "store/datei_ein_und_ausgabe.h"
#include "store/speicher_register.h"

namespace Datei_ein_und_ausgabe {

void import_inara_fraktionsdaten(const QString& text)
{
    for (const QString& zeile : zeilen_von(text)) {
        const qsizetype doppelpunkt = zeile.indexOf(u':');
        if (doppelpunkt < 0)
            continue;
        // Only the first colon separates the tag. The entry has colons of its own, in its web
        // address and in "fraktionsende:", and these stay in the text after it.
        if (QStringView(zeile).left(doppelpunkt).compare(u"INA", Qt::CaseInsensitive) == 0)
            Inara_fraktions_bearbeitung::e_inara_fraktionen.append(zeile.mid(doppelpunkt + 1));
    }
}

QString export_inara_fraktionsdaten()
{
    using namespace Textdaten;
    QStringList zeilen{QStringList{wtxt(k_wtxt_Anzeigename), wtxt(k_wtxt_fraktion), wtxt(k_wtxt_Inara_weblink),
                                   wtxt(k_wtxt_systeme)}
                           .join(u'\t')};
    for (const QString& eintrag : std::as_const(Inara_fraktions_bearbeitung::e_inara_fraktionen))
        zeilen.append(QStringLiteral("INA:") + eintrag);
    return zeilen.join(QStringLiteral("\r\n"));
}

}

void fraktionen_anbinden()
{
    namespace dea = Datei_ein_und_ausgabe;
    dea::datei_eintragen(dea::daten_datei::inara_fraktionen,
                         {.lesen = &dea::import_inara_fraktionsdaten,
                          .schreiben = &dea::export_inara_fraktionsdaten,
                          .hat_daten = [] { return !Inara_fraktions_bearbeitung::e_inara_fraktionen.isEmpty(); }});
}

/*
 * Translates event kind names into group codes by a linear search of a fixed table in which
 * several names share one code.
 */
#include "core/ed_kgb_cb_uc.h"

#include <array>

QString ed_kgb_cb_uc::typ_code(const QString& art)
{
    struct zuordnung {
        const char* name;
        const QString* code;
    };
    // Rows hold pointers to the class's static strings, so a code is copied only on a match.
    static const std::array<zuordnung, 9> tabelle{{
        {"BOUNTY", &k_kopfgeld},
        {"FACTIONKILLBOND", &k_kampfbonds},
        {"CAPSHIPBOND", &k_kampfbonds},
        {"COMBATBOND", &k_kampfbonds},
        {"CODEXENTRY", &k_codex},
        {"CODEX", &k_codex},
        {"SETTLEMENT", &k_siedlung},
        {"SCANNABLE", &k_scannable},
        {"SCANORGANIC", &k_bio},
    }};
    for (const zuordnung& z : tabelle) {
        if (art.compare(QLatin1String(z.name), Qt::CaseInsensitive) == 0)
            return *z.code;
    }
    return art.left(3);
}

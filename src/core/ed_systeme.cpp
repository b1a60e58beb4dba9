/*
 * Finds a faction's name by its number in two parallel global lists, trying the expected position
 * before a full scan.
 */
#include "core/ed_systeme.h"

#include "core/zentrale_variablen_festlegungen.h"

QString ed_system_fraktion::name() const
{
    return name_aus_nummer(interne_id);
}

QString ed_system_fraktion::name_aus_nummer(qint64 nummer)
{
    namespace zvf = zentrale_variablen_festlegungen;
    const QStringList& namen = zvf::e_alle_fraktionen;
    const QList<qint64>& nummern = zvf::w_alle_fraktionen_interne_nr;
    // The shorter length bounds both lists, so no index overruns either one.
    const qsizetype anzahl = qMin(namen.size(), nummern.size());
    // Also keeps the guessed index below from going negative.
    if (nummer <= 0)
        return {};
    // Numbers are handed out in order, so the number usually stands at its own position.
    const qint64 vermutet = nummer - 1;
    if (vermutet < anzahl && nummern.at(vermutet) == nummer)
        return namen.at(vermutet);
    for (qsizetype i = 0; i < anzahl; ++i) {
        if (nummern.at(i) == nummer)
            return namen.at(i);
    }
    return {};
}

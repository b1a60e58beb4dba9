#include "bgs/bgs_buchung.h"

#include "core/ed_tick_ergebnis.h"
#include "core/fraktions_tabelle.h"
#include "journal/event_auswertung.h"

#include <stdexcept>

namespace Suchen {

qint64 suche_fraktion_in_tick(qint64 tick_index, const QString& name)
{
    auto& ticks = Event_auswertung::c_ticks;
    if (tick_index < 0 || tick_index >= ticks.size() || !ticks.at(tick_index))
        throw std::out_of_range("suche_fraktion_in_tick: tick index out of range");
    ed_tick_ergebnis& tick = *ticks.at(tick_index);
    // One faction is one row however the journal spells it (the game's key of one of its own
    // factions, or the name it shows).
    const QString einheitlich = Suchen::fraktions_name_einheitlich(name);
    const QString suche = einheitlich.trimmed();
    for (qsizetype i = 0; i < tick.c_fraktionen.size(); ++i) {
        const auto& f = tick.c_fraktionen.at(i);
        // The stored name is kept as passed, so it is trimmed here too: " X" and "X" are one faction.
        if (f && QString::compare(Suchen::fraktions_name_einheitlich(f->name).trimmed(), suche, Qt::CaseInsensitive) == 0)
            return i;
    }
    if (suche.isEmpty())
        return -1;
    auto neu = std::make_shared<bgs_fraktion>();
    // The entry keeps the name as first booked; later spellings only find it.
    neu->name = einheitlich;
    tick.c_fraktionen.append(neu);
    tick.e_fraktions_liste.append(einheitlich);
    return tick.c_fraktionen.size() - 1;
}

}

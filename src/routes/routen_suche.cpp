/*
 * Finds a system's index in a route by name, and hands that search and the next-target clipboard
 * copy to the journal code as function pointers.
 */
#include "routes/routen_suche.h"

#include "core/basiczusatzfunktionen.h"
#include "journal/journal_anschluesse.h"
#include "routes/naechstes_sprungziel.h"

namespace Routenbearbeitung {

qint64 suche_system_in_route(const ed_route_ptr& route, const QString& name)
{
    if (!route)
        return -1;
    const auto& ziele = route->cl_sprung_ziele;
    // Null entries are skipped, and a system listed twice gives its first index.
    for (qsizetype i = 0; i < ziele.size(); ++i)
        if (ziele.at(i) && Basiczusatzfunktionen::gleich(ziele.at(i)->e_name, name))
            return i;
    return -1;
}

void routen_anbinden()
{
    Grund_funktionen::journal_anschluesse& a = Grund_funktionen::anschluesse();
    a.suche_system_in_route = &suche_system_in_route;
    a.next_jump_target_to_clipbd = &Event_auswertung::next_jump_target_to_clipbd;
}

}

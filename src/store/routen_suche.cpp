#include "store/routen_suche.h"

#include "core/basiczusatzfunktionen.h"

namespace Routenbearbeitung {

qint64 suche_system_in_route(const ed_route_ptr& route, const QString& name)
{
    if (!route)
        return -1;
    const auto& ziele = route->cl_sprung_ziele;
    for (qsizetype i = 0; i < ziele.size(); ++i)
        if (ziele.at(i) && Basiczusatzfunktionen::gleich(ziele.at(i)->e_name, name))
            return i;
    return -1;
}

}

#include "store/routen_suche.h"

#include "core/basiczusatzfunktionen.h"
#include "store/routen_zustand.h"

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

namespace Routenbearbeitung {

qint64 suche_wp_route_mit_sysnr_bdyid(qint64 system_nr, qint64 body_id, qint64 typ)
{
    const auto& listen = cl_planet_routen;
    for (qsizetype i = 0; i < listen.size(); ++i) {
        const auto& l = listen.at(i);
        if (l && l->m_system_nr == system_nr && l->w_body_id == body_id && (typ == -1 || l->w_typ == typ))
            return i;
    }
    return -1;
}

}

/*
 * Finds an item of a group by its system's name or address through an index built on first use and
 * kept per group in `m_gruppen`. Both searches take the index from `aktuell`, which rebuilds it
 * when `passt` sees another list, and check a hit against the item itself before giving its
 * position in `cl_items`; -1 means no match.
 */
#include "exploration/ucc_index.h"

#include "core/basiczusatzfunktionen.h"

// Compares only the group, the item count and the two end items, so the cost does not grow with
// the list. The weak pointer matters because a new group can get the address of a destroyed one
// and so meet its old entry. A system changed in place goes unnoticed here.
bool ucc_index::passt(const eintrag& e, const ed_kgb_cb_uc_ptr& gruppe)
{
    const auto& items = gruppe->cl_items;
    return e.gruppe.lock() == gruppe && e.anzahl == items.size()
        && e.erstes == (items.isEmpty() ? nullptr : items.first().get())
        && e.letztes == (items.isEmpty() ? nullptr : items.last().get());
}

ucc_index::eintrag& ucc_index::neu_aufbauen(const ed_kgb_cb_uc_ptr& gruppe)
{
    eintrag e;
    e.gruppe = gruppe;
    const auto& items = gruppe->cl_items;
    e.anzahl = items.size();
    e.erstes = items.isEmpty() ? nullptr : items.first().get();
    e.letztes = items.isEmpty() ? nullptr : items.last().get();
    // Walked backwards so that the first of two items of one name or address wins.
    for (qsizetype i = items.size() - 1; i >= 0; --i) {
        const auto& item = items.at(i);
        if (!item || !item->cl_system)
            continue;
        if (!item->cl_system->e_name.isEmpty())
            e.namen.insert(schluessel(item->cl_system->e_name), i);
        e.adressen.insert(item->cl_system->m_system_id, i);
    }
    eintrag& ziel = m_gruppen[gruppe.get()];
    ziel = std::move(e);
    return ziel;
}

ucc_index::eintrag& ucc_index::aktuell(const ed_kgb_cb_uc_ptr& gruppe)
{
    const auto it = m_gruppen.find(gruppe.get());
    if (it != m_gruppen.end() && passt(*it, gruppe))
        return *it;
    return neu_aufbauen(gruppe);
}

qint64 ucc_index::suche_name(const ed_kgb_cb_uc_ptr& gruppe, const QString& name)
{
    if (!gruppe || name.isEmpty())
        return -1;
    // -1 means the index lacks the name, -2 that it has it but the item there no longer fits; only
    // -2 is worth a rebuild.
    const auto pruefe = [&](const eintrag& e) -> qint64 {
        const qint64 i = e.namen.value(schluessel(name), -1);
        if (i < 0)
            return -1;
        const auto item = gruppe->cl_items.value(i);
        return item && item->cl_system && Basiczusatzfunktionen::gleich(item->cl_system->e_name, name) ? i : -2;
    };
    const qint64 i = pruefe(aktuell(gruppe));
    // A hit whose item no longer carries the name: a system record was renamed in place.
    return i == -2 ? std::max<qint64>(pruefe(neu_aufbauen(gruppe)), -1) : i;
}

qint64 ucc_index::suche_adresse(const ed_kgb_cb_uc_ptr& gruppe, qint64 adresse)
{
    if (!gruppe)
        return -1;
    const auto pruefe = [&](const eintrag& e) -> qint64 {
        const qint64 i = e.adressen.value(adresse, -1);
        if (i < 0)
            return -1;
        const auto item = gruppe->cl_items.value(i);
        return item && item->cl_system && item->cl_system->m_system_id == adresse ? i : -2;
    };
    const qint64 i = pruefe(aktuell(gruppe));
    if (i >= 0)
        return i;
    // Addresses are filled in after an item is made, so a miss is checked on a fresh index.
    return std::max<qint64>(pruefe(neu_aufbauen(gruppe)), -1);
}

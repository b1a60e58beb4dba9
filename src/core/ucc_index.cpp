#include "core/ucc_index.h"

#include "core/basiczusatzfunktionen.h"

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

bool ucc_index::nur_angehaengt(const eintrag& e, const ed_kgb_cb_uc_ptr& gruppe)
{
    const auto& items = gruppe->cl_items;
    return e.gruppe.lock() == gruppe && e.anzahl > 0 && items.size() > e.anzahl
        && e.erstes == items.first().get() && e.letztes == items.at(e.anzahl - 1).get();
}

void ucc_index::ergaenzen(eintrag& e, const ed_kgb_cb_uc_ptr& gruppe)
{
    const auto& items = gruppe->cl_items;
    // An earlier item of the same name or address stays the one found.
    for (qsizetype i = e.anzahl; i < items.size(); ++i) {
        const auto& item = items.at(i);
        if (!item || !item->cl_system)
            continue;
        if (!item->cl_system->e_name.isEmpty()) {
            const QString name = schluessel(item->cl_system->e_name);
            if (!e.namen.contains(name))
                e.namen.insert(name, i);
        }
        if (!e.adressen.contains(item->cl_system->m_system_id))
            e.adressen.insert(item->cl_system->m_system_id, i);
    }
    e.anzahl = items.size();
    e.letztes = items.last().get();
}

ucc_index::eintrag& ucc_index::aktuell(const ed_kgb_cb_uc_ptr& gruppe)
{
    const auto it = m_gruppen.find(gruppe.get());
    if (it != m_gruppen.end()) {
        if (passt(*it, gruppe))
            return *it;
        // A system reached for the first time adds its item at the end: the index takes the new
        // items on instead of being built again for every jump.
        if (nur_angehaengt(*it, gruppe)) {
            ergaenzen(*it, gruppe);
            return *it;
        }
    }
    return neu_aufbauen(gruppe);
}

qint64 ucc_index::suche_name(const ed_kgb_cb_uc_ptr& gruppe, const QString& name)
{
    if (!gruppe || name.isEmpty())
        return -1;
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
    eintrag& e = aktuell(gruppe);
    const qint64 i = pruefe(e);
    if (i >= 0)
        return i;
    // Addresses are filled in after an item is made, so a miss is checked against the items
    // themselves: the first item with the address, as a fresh index would give it. A walk over
    // the addresses costs far less than building the index again (names folded, hashed).
    const auto& items = gruppe->cl_items;
    for (qsizetype k = 0; k < items.size(); ++k) {
        const auto& item = items.at(k);
        if (item && item->cl_system && item->cl_system->m_system_id == adresse) {
            e.adressen.insert(adresse, k);
            return k;
        }
    }
    return -1;
}

#include "core/ucc_index.h"

#include "core/basiczusatzfunktionen.h"
#include "core/gefalteter_schluessel.h"

namespace {

// The very text noted, not only equal letters: the index holds a copy of it, so a text at the
// same place cannot have been changed in place since.
bool selber_text(const QString& a, const QString& b)
{
    return a.constData() == b.constData() && a.size() == b.size();
}

}

bool ucc_index::passt(const eintrag& e, const ed_kgb_cb_uc_ptr& gruppe)
{
    const auto& items = gruppe->cl_items;
    return e.gruppe.lock() == gruppe && e.anzahl == items.size()
        && e.erstes == (items.isEmpty() ? nullptr : items.first().get())
        && e.letztes == (items.isEmpty() ? nullptr : items.last().get());
}

ucc_index::stelle ucc_index::stelle_von(const ed_item_kgb_cb_uc_ptr& item)
{
    stelle s;
    s.item = item.get();
    if (!item || !item->cl_system)
        return s;
    s.system = item->cl_system.get();
    s.name = item->cl_system->e_name;
    if (!s.name.isEmpty())
        s.schluessel = schluessel(s.name);
    return s;
}

void ucc_index::adressen_aufbauen(eintrag& e, const ed_kgb_cb_uc_ptr& gruppe)
{
    const auto& items = gruppe->cl_items;
    e.adressen.clear();
    // Walked backwards so that the first of two items of one address wins.
    for (qsizetype i = items.size() - 1; i >= 0; --i) {
        const auto& item = items.at(i);
        if (item && item->cl_system)
            e.adressen.insert(item->cl_system->m_system_id, i);
    }
}

ucc_index::eintrag& ucc_index::neu_aufbauen(const ed_kgb_cb_uc_ptr& gruppe)
{
    eintrag e;
    e.gruppe = gruppe;
    const auto& items = gruppe->cl_items;
    e.anzahl = items.size();
    e.erstes = items.isEmpty() ? nullptr : items.first().get();
    e.letztes = items.isEmpty() ? nullptr : items.last().get();
    e.stellen.reserve(size_t(items.size()));
    for (const auto& item : items)
        e.stellen.push_back(stelle_von(item));
    // Walked backwards so that the first of two items of one name or address wins.
    for (qsizetype i = items.size() - 1; i >= 0; --i) {
        const stelle& s = e.stellen[size_t(i)];
        if (!s.system)
            continue;
        if (!s.schluessel.isEmpty()) {
            name_stelle& n = e.namen[s.schluessel];
            n.position = i;
            ++n.anzahl;
        }
        e.adressen.insert(items.at(i)->cl_system->m_system_id, i);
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
        e.stellen.push_back(stelle_von(item));
        const stelle& s = e.stellen.back();
        if (!s.system)
            continue;
        if (!s.schluessel.isEmpty()) {
            name_stelle& n = e.namen[s.schluessel];
            if (n.anzahl++ == 0)
                n.position = i;
        }
        if (!e.adressen.contains(item->cl_system->m_system_id))
            e.adressen.insert(item->cl_system->m_system_id, i);
    }
    e.anzahl = items.size();
    e.letztes = items.last().get();
}

bool ucc_index::verkleinern(eintrag& e, const ed_kgb_cb_uc_ptr& gruppe)
{
    const auto& items = gruppe->cl_items;
    const qsizetype n = items.size();
    if (e.gruppe.lock() != gruppe || qsizetype(e.stellen.size()) != e.anzahl)
        return false;
    if (n == 0) {
        e.erstes = nullptr;
        e.letztes = nullptr;
        e.anzahl = 0;
        e.namen.clear();
        e.adressen.clear();
        e.stellen.clear();
        return true;
    }
    // The group's items are taken as noted positions, in their order, with the same system and
    // the same name; the noted positions left over are the items gone, the group's items after
    // the last one taken were added at its end (since the index last looked, a new system's item
    // is added after the look-up that missed it).
    std::vector<qint64> neu(e.stellen.size(), -1);
    qsizetype j = 0;
    for (size_t i = 0; i < e.stellen.size() && j < n; ++i) {
        const stelle& s = e.stellen[i];
        const auto& item = items.at(j);
        if (s.item != item.get())
            continue;
        const ed_systeme* system = item ? item->cl_system.get() : nullptr;
        if (s.system != system || (system && !selber_text(system->e_name, s.name)))
            continue;
        neu[i] = j++;
    }
    if (j == 0)
        return false; // nothing kept: indexed anew
    // The names of the items gone: a name no item carries any more is dropped; where the first
    // item of a name went, the next one of that name left is the first now.
    struct nachfolge {
        QString schluessel;
        size_t ab;
    };
    std::vector<nachfolge> nachfolgen;
    for (size_t i = 0; i < e.stellen.size(); ++i) {
        const stelle& s = e.stellen[i];
        if (neu[i] >= 0 || s.schluessel.isEmpty())
            continue;
        const auto it = e.namen.find(s.schluessel);
        if (it == e.namen.end())
            return false; // never so; a rebuild is right whatever happened
        if (--it->anzahl == 0) {
            e.namen.erase(it);
        } else if (it->position == qint64(i)) {
            it->position = -1;
            nachfolgen.push_back({s.schluessel, i + 1});
        }
    }
    for (const nachfolge& f : nachfolgen) {
        const auto it = e.namen.find(f.schluessel);
        if (it == e.namen.end())
            continue; // every item of the name went
        for (size_t k = f.ab; k < e.stellen.size() && it->position < 0; ++k) {
            if (neu[k] >= 0 && e.stellen[k].schluessel == f.schluessel)
                it->position = qint64(k);
        }
        if (it->position < 0)
            return false; // never so; a rebuild is right whatever happened
    }
    for (auto it = e.namen.begin(); it != e.namen.end(); ++it) {
        it->position = neu[size_t(it->position)];
        if (it->position < 0)
            return false; // never so; a rebuild is right whatever happened
    }
    std::vector<stelle> bleiben;
    bleiben.reserve(size_t(n) + size_t(n) / 2); // room for the items to come
    for (size_t i = 0; i < e.stellen.size(); ++i) {
        if (neu[i] >= 0)
            bleiben.push_back(std::move(e.stellen[i]));
    }
    e.stellen = std::move(bleiben);
    e.anzahl = j;
    e.erstes = items.first().get();
    e.letztes = items.at(j - 1).get();
    if (j < n)
        ergaenzen(e, gruppe);
    adressen_aufbauen(e, gruppe);
    return true;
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
        // A sale or a death took items: the others move up.
        if (verkleinern(*it, gruppe))
            return *it;
    }
    return neu_aufbauen(gruppe);
}

qint64 ucc_index::suche_name(const ed_kgb_cb_uc_ptr& gruppe, const QString& name)
{
    if (!gruppe || name.isEmpty())
        return -1;
    const gefalteter_schluessel gesucht(name);
    const auto pruefe = [&](const eintrag& e) -> qint64 {
        const auto treffer = e.namen.constFind(gesucht.text());
        const qint64 i = treffer == e.namen.cend() ? -1 : treffer->position;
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

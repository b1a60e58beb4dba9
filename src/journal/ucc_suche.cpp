/*
 * Resolves a commander, then his group of a given kind, then a system's item in that group,
 * handing on list positions, with -1 for a miss at each stage. The searches by system name or
 * address go through the shared `ea::ucc_systeme`, the commanders come from `ea::cl_cmdrs`. One
 * search can also create the missing group and item; the others leave the stored data as it is. A
 * returned position is good only until entries before it in its list are removed or inserted.
 */
#include "journal/ucc_suche.h"

#include "core/basiczusatzfunktionen.h"
#include "core/ed_cmdr.h"
#include "core/event_auswertung_zustand.h"
#include "journal/cmdr_kontext.h"

namespace Suchen {

namespace ea = Event_auswertung;

namespace {

std::shared_ptr<ed_cmdr> cmdr_an(qint64 cmdr_index)
{
    return cmdr_index < 0 ? nullptr : ea::cl_cmdrs.value(cmdr_index);
}

}

qint64 gruppen_index_nach_typ(qint64 cmdr_index, QStringView typ)
{
    const auto cmdr = cmdr_an(cmdr_index);
    if (!cmdr)
        return -1;
    const auto& gruppen = cmdr->cl_items_kgb_etc;
    for (qsizetype i = 0; i < gruppen.size(); ++i) {
        // Empty entries are passed over, so a position of 0 or more proves that both commander and
        // group exist; callers below dereference on the strength of that.
        if (gruppen.at(i) && Basiczusatzfunktionen::gleich(gruppen.at(i)->e_typ, typ))
            return i;
    }
    return -1;
}

qint64 ucc_gruppen_index(qint64 cmdr_index) { return gruppen_index_nach_typ(cmdr_index, ed_kgb_cb_uc::k_kartographie); }

qint64 suche_sternsystem_in_ucc_daten(const QString& name, qint64 cmdr_index, qint64 cmdr_id,
                                      qint64& gruppen_index, bool anlegen, qint64 event_zeit, qint64 adresse)
{
    const qint64 c = cmdr_index >= 0 ? cmdr_index : cmdr_index_aus_interne_id_ermitteln(cmdr_id);
    const auto cmdr = cmdr_an(c);
    if (!cmdr)
        return -1;
    auto& gruppen = cmdr->cl_items_kgb_etc;
    // Written back through the reference, so a caller with several systems can pass the position
    // in again and spare the search.
    if (gruppen_index < 0)
        gruppen_index = ucc_gruppen_index(c);
    if (gruppen_index < 0) {
        if (!anlegen)
            return -1;
        auto gruppe = std::make_shared<ed_kgb_cb_uc>();
        gruppe->e_typ = ed_kgb_cb_uc::k_kartographie;
        gruppe->e_typ_kurz = ed_kgb_cb_uc::k_kartographie;
        // One below the event's time: an event at 5000 stores 4999, so the event itself already
        // counts as later than the last hand-in.
        gruppe->m_letztes_abgabe_datum = event_zeit - 1;
        gruppen.append(gruppe);
        gruppen_index = gruppen.size() - 1;
    }
    // A position given by the caller arrives here unchecked; one past the end yields null and ends
    // in the exception.
    const auto gruppe = gruppen.value(gruppen_index);
    if (!gruppe)
        throw std::out_of_range("Gruppe der Kartografiedaten fehlt");
    qint64 gefunden = ea::ucc_systeme.suche_name(gruppe, name);
    // An item stored under another spelling, or without a name (made while the system's name
    // was not known), is the system's all the same: the address decides, so a replay never adds
    // the system a second time.
    if (gefunden < 0 && adresse > 0) {
        gefunden = ea::ucc_systeme.suche_adresse(gruppe, adresse);
        // `gefunden` may still be -1 here; `value` then gives null and the naming is skipped.
        const auto item = gruppe->cl_items.value(gefunden);
        if (item && item->cl_system && item->cl_system->e_name.isEmpty() && !name.trimmed().isEmpty())
            item->cl_system->e_name = name;
    }
    // An item is never made without its system's name: nothing could find it or sell it again.
    if (gefunden >= 0 || !anlegen || name.trimmed().isEmpty())
        return gefunden;
    auto item = std::make_shared<ed_item_kgb_cb_uc>();
    item->cl_system = std::make_shared<ed_systeme>();
    item->cl_system->e_name = name;
    gruppe->cl_items.append(item);
    return gruppe->cl_items.size() - 1;
}

ed_body_ptr suche_planet_in_aktuellen_uc_daten(qint64 cmdr_index, qint64 system_nr, qint64 body_id)
{
    const qint64 c = cmdr_index < 0 ? ea::w_aktueller_cmdr_index : cmdr_index;
    const qint64 adresse = system_nr < 0 ? ea::m_aktuelles_system_nr : system_nr;
    const qint64 g = ucc_gruppen_index(c);
    if (g < 0)
        return nullptr;
    // No null check needed: `g` of 0 or more means the commander was found.
    const auto gruppe = cmdr_an(c)->cl_items_kgb_etc.at(g);
    const qint64 i = ea::ucc_systeme.suche_adresse(gruppe, adresse);
    if (i < 0)
        return nullptr;
    return gruppe->cl_items.at(i)->cl_system->body(body_id);
}

qint64 suche_sternsystem_in_allen_ucc_daten(const QString& name, qint64& cmdr_index, qint64& gruppen_index)
{
    for (qsizetype c = 0; c < ea::cl_cmdrs.size(); ++c) {
        // Both outputs are overwritten on each pass, so after a miss they don't name a hit: with
        // three commanders `cmdr_index` ends at 2. Only the return value tells.
        cmdr_index = c;
        gruppen_index = ucc_gruppen_index(c);
        if (gruppen_index < 0)
            continue;
        const qint64 i = ea::ucc_systeme.suche_name(ea::cl_cmdrs.at(c)->cl_items_kgb_etc.at(gruppen_index), name);
        if (i >= 0)
            return i;
    }
    return -1;
}

}

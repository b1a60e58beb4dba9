#pragma once
// A commander with cartographic data for the exploration tests, and journal lines in the form
// the dispatcher takes them.

#include "core/ed_cmdr.h"
#include "core/event_auswertung_zustand.h"
#include "core/grund_funktionen_ereignis.h"
#include "journal/ucc_suche.h"

#include <QString>

namespace erkundung_test {

namespace ea = Event_auswertung;

// One commander, current, in system `name` (address `adresse`), without cartographic data.
inline void cmdr_im_system(const QString& name, qint64 adresse)
{
    ea::cl_cmdrs = {std::make_shared<ed_cmdr>()};
    ea::w_aktueller_cmdr_index = 0;
    ea::e_aktuelles_system = name;
    ea::m_aktuelles_system_nr = adresse;
    ea::w_akt_ucc_index = -1;
    ea::w_akt_ucc_item_index = -1;
}

// The cartographic-data item of system `name` of the current commander; nullptr when none.
inline ed_item_kgb_cb_uc_ptr item_von(const QString& name)
{
    qint64 gruppe = -1;
    const qint64 i = Suchen::suche_sternsystem_in_ucc_daten(name, ea::w_aktueller_cmdr_index, -1, gruppe, false, 0);
    return i < 0 ? nullptr : ea::cl_cmdrs.at(ea::w_aktueller_cmdr_index)->cl_items_kgb_etc.at(gruppe)->cl_items.at(i);
}

inline ed_kgb_cb_uc_ptr ucc_gruppe()
{
    const qint64 g = Suchen::ucc_gruppen_index(ea::w_aktueller_cmdr_index);
    return g < 0 ? nullptr : ea::cl_cmdrs.at(ea::w_aktueller_cmdr_index)->cl_items_kgb_etc.at(g);
}

// A journal line (JSON as the game writes it) in the dispatcher's form.
inline QString zeile(const QString& json)
{
    return Grund_funktionen::in_lese_form(json);
}

}

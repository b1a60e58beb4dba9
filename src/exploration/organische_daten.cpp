#include "exploration/organische_daten.h"

#include "core/basiczusatzfunktionen.h"
#include "core/aenderungs_meldungen.h"
#include "core/ed_cmdr.h"
#include "core/event_auswertung_zustand.h"
#include "core/grund_funktionen_ereignis.h"
#include "journal/cmdr_kontext.h"
#include "journal/ucc_suche.h"

#include <stdexcept>

namespace Grund_funktionen {

namespace ea = Event_auswertung;

ed_item_kgb_cb_uc_ptr extrahiere_organic(const QString& zeile)
{
    auto item = std::make_shared<ed_item_kgb_cb_uc>();
    item->e_genus_gen = wert_bis_getrimmt(zeile, u"Genus:", u";");
    item->e_genus_local = wert_bis_getrimmt(zeile, u"Genus_Localised:", u",");
    item->e_species_gen = wert_bis_getrimmt(zeile, u"Species:", u";");
    item->e_species_local = wert_bis_getrimmt(zeile, u"Species_Localised:", u",");
    return item;
}

void add_bio_daten_zu_cmdr(qint64 cmdr_index, qint64 interne_cmdr_id, const ed_item_kgb_cb_uc_ptr& item)
{
    if (interne_cmdr_id >= 0)
        cmdr_index = Suchen::cmdr_index_aus_interne_id_ermitteln(interne_cmdr_id);
    if (cmdr_index < 0 || cmdr_index >= ea::cl_cmdrs.size() || !ea::cl_cmdrs.at(cmdr_index))
        throw std::out_of_range("Kommandant für biologische Daten nicht gefunden");
    if (!item)
        throw std::invalid_argument("keine biologischen Daten übergeben");
    auto& gruppen = ea::cl_cmdrs.at(cmdr_index)->cl_items_kgb_etc;

    // The first group of kind "BIO", letter case ignored; the commander's only one as far as
    // the organic data is concerned.
    const qint64 gruppen_index = Suchen::gruppen_index_nach_typ(cmdr_index, ed_kgb_cb_uc::k_bio);
    ed_kgb_cb_uc_ptr gruppe = gruppen_index < 0 ? nullptr : gruppen.at(gruppen_index);
    if (!gruppe) {
        gruppe = std::make_shared<ed_kgb_cb_uc>();
        gruppe->e_typ = ed_kgb_cb_uc::k_bio;
        gruppen.append(gruppe);
    }

    const qint64 zeit = ea::m_aktuelle_event_zeit;
    // Data sold once must not come back when its analysis is replayed; an analysis is known by
    // its time alone, so a replay of one still held is not filed twice.
    if (gruppe->m_letztes_abgabe_datum < zeit) {
        qsizetype stelle = 0;
        bool schon_da = false;
        for (; stelle < gruppe->cl_items.size(); ++stelle) {
            const auto& vorhanden = gruppe->cl_items.at(stelle);
            const qint64 t = vorhanden ? vorhanden->m_time : 0;
            if (t == zeit) {
                schon_da = true;
                break;
            }
            if (t > zeit)
                break;
        }
        if (!schon_da) {
            gruppe->cl_items.insert(stelle, item);
            gruppe->m_ges_summe = Basiczusatzfunktionen::summe_begrenzt(gruppe->m_ges_summe, item->m_wert);
        }
    }
    datiere_kgb_cB_uc_auf();
}

}

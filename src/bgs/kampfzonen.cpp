#include "bgs/kampfzonen.h"

#include "bgs/gutscheine.h"
#include "bgs/missionen.h"
#include "bgs/suchen_missionen.h"
#include "core/aenderungs_meldungen.h"
#include "core/basiczusatzfunktionen.h"
#include "core/ed_cmdr.h"
#include "core/ed_mission.h"
#include "core/ereignis_zeit.h"
#include "core/fraktions_tabelle.h"
#include "core/grund_funktionen_ereignis.h"
#include "core/pseudo_mission_id.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/event_auswertung.h"

#include <algorithm>

namespace zvf = zentrale_variablen_festlegungen;
using Basiczusatzfunktionen::gleich;

namespace Grund_funktionen {

kampfzonen_stufe kampfzonen_stufe_ermitteln(bool am_boden, qint64 kills, qint64 spec_ops, qint64 angekuendigt,
                                            qint64 marke, qint64 max_belohnung)
{
    kampfzonen_stufe s;
    if (am_boden) {
        if (max_belohnung >= zvf::w_min_wert_bcz_high)
            s.stufe = 3;
        else if (max_belohnung > zvf::w_max_wert_bcz_low)
            s.stufe = 2;
        else
            s.stufe = 1;
        return s;
    }
    s.spec_ops = spec_ops > 0 ? 2 : (spec_ops == 0 ? 1 : 0);
    // A destroyed SpecOps target shows that a zone announced as low was harder than that.
    if (s.spec_ops == 2 && angekuendigt == 1)
        angekuendigt = std::max<qint64>(2, marke);
    if (angekuendigt > 0) {
        s.stufe = angekuendigt;
        return s;
    }
    if (kills > zvf::w_min_anz_rcz_high)
        s.stufe = std::max<qint64>(3, marke);
    else if (kills > zvf::w_min_anz_rcz_mid || s.spec_ops > 0)
        s.stufe = std::max<qint64>(2, marke);
    else if (kills >= zvf::w_min_anz_rcz_low)
        s.stufe = std::max<qint64>(1, marke);
    else
        s.stufe = marke;
    s.stufe = std::max<qint64>(0, s.stufe);
    return s;
}

QString kampfzonen_beschreibung(bool am_boden, const kampfzonen_stufe& s, const QString& verbuendet,
                                const QString& gegner)
{
    static const char* const k_stufen_wort[] = {"unbekannt ", "Leichte ", "Mittlere ", "Hohe "};
    QString text = QString::fromUtf8(k_stufen_wort[std::clamp<qint64>(s.stufe, 0, 3)]);
    text += am_boden ? QStringLiteral("Bodenkampfzone für") : QStringLiteral("Raumkampfzone für");
    text += u' ' + verbuendet + QStringLiteral(" gegen ") + gegner;
    if (s.spec_ops == 2)
        text += QStringLiteral(" mit SpecOps");
    else if (s.spec_ops == 1)
        text += QStringLiteral(" (mit SpecOps)??");
    text += QStringLiteral(" gewonnen");
    if (s.stufe == 0)
        text += QStringLiteral("(?)");
    return text;
}

}

namespace Event_auswertung {

namespace {

// The zone state goes back to its start values however the end went: a zone that failed to
// book must not run on into the next one.
struct zone_zuruecksetzen {
    zone_zuruecksetzen() = default;
    zone_zuruecksetzen(const zone_zuruecksetzen&) = delete;
    zone_zuruecksetzen& operator=(const zone_zuruecksetzen&) = delete;
    ~zone_zuruecksetzen() { Grund_funktionen::setze_cz_flags_zurueck(); }
};

// The value of `schluessel`, or of its localised key when the game wrote an internal name.
QString fraktions_name(const QString& zeile, QStringView schluessel, QStringView lokal, QStringView ende)
{
    const QString name = Grund_funktionen::wert_bis(zeile, schluessel, ende);
    return name.contains(u'$') ? Grund_funktionen::wert_bis(zeile, lokal, ende) : name;
}

}

void event_beende_kampfzone(const ereignis& e)
{
    const zone_zuruecksetzen am_ende;
    if (w_aktueller_cmdr_index < 0 || w_rkz_anz_zerstoerter_ziele == 0 || m_rkz_start_zeit == 0)
        return;
    // The zone's id comes from its first bond's line: read again, the zone finds itself booked.
    const qint64 id = pseudo_mission_id(m_rkz_start_zeit, w_rkz_start_zeile);
    if (Suchen::Index_zu_erledigter_mission_suchen(id) >= 0)
        return;

    // The ending event comes before a new system becomes current: the current one is the
    // zone's system, and the zone ends at the ending event's time.
    auto m = Grund_funktionen::pseudo_mission_hier();
    m->m_abgabe_zeit = e.zeit;
    m->c_abgabe_zeit = ereignis_zeit_objekt(e);
    m->id = id;
    m->quell_fraktion = e_rkz_allied_fra;
    m->ziel_fraction = e_rkz_target_fra;
    m->w_interne_quell_frkt_id = Suchen::Fraktions_nr_ermitteln(m->quell_fraktion);
    m->w_interne_ziel_frkt_id = Suchen::Fraktions_nr_ermitteln(m->ziel_fraction);
    m->ziel_system = m->quell_system;
    m->ziel_system_nr = m->quell_system_nr;
    m->m_start_time = m_rkz_start_zeit;

    const auto s = Grund_funktionen::kampfzonen_stufe_ermitteln(flag_cz_on_foot, w_rkz_anz_zerstoerter_ziele,
                                                                 w_rkz_anz_zerst_spec_ops, w_flag_in_rkz, w_flag_in_cz,
                                                                 w_cz_max_reward);
    m->missions_typ = flag_cz_on_foot ? missions_typ_code::bodenkampfzone : missions_typ_code::raumkampfzone;
    m->w_quell_system_inf = s.stufe;
    m->w_quell_system_rep = s.spec_ops;
    m->e_missions_name = Grund_funktionen::kampfzonen_beschreibung(flag_cz_on_foot, s, e_rkz_allied_fra, e_rkz_target_fra);
    beende_mission(m);
}

void event_factionKillBound(const ereignis& e)
{
    const QString& z = e.zeile;
    w_flag_in_cz = std::max<qint64>(w_flag_in_cz, 0);

    const QString verleiher = fraktions_name(z, u"AwardingFaction:", u"AwardingFaction_Localised:", u", ");
    if (e_rkz_allied_fra.isEmpty()) {
        e_rkz_allied_fra = verleiher;
    } else if (!gleich(verleiher, e_rkz_allied_fra)) {
        event_beende_kampfzone(e);
        e_rkz_allied_fra = verleiher;
    }
    const QString opfer = fraktions_name(z, u"VictimFaction:", u"VictimFaction_Localised:", u"}").trimmed();
    if (!gleich(opfer, e_rkz_target_fra)) {
        if (!e_rkz_target_fra.isEmpty()) {
            event_beende_kampfzone(e);
            // The new zone is the one this bond was earned in, for its awarding faction too.
            e_rkz_allied_fra = verleiher;
        }
        e_rkz_target_fra = opfer;
    }
    // A zone is fought where its second bond was earned (its first, while it has one).
    if (w_rkz_anz_zerstoerter_ziele < 2)
        flag_cz_on_foot = flag_on_foot;
    ++w_rkz_anz_zerstoerter_ziele;
    if (flag_rkz_ziel_ist_spez_targed) {
        w_rkz_anz_zerst_spec_ops = std::max<qint64>(w_rkz_anz_zerst_spec_ops + 1, 1);
        flag_rkz_ziel_ist_spez_targed = false;
    }
    if (m_rkz_start_zeit == 0) {
        m_rkz_start_zeit = e.zeit;
        w_rkz_start_zeile = e.zeilen_index;
    }

    const auto cmdr = aktueller_cmdr();
    if (!cmdr)
        return;
    auto item = std::make_shared<ed_item_kgb_cb_uc>();
    item->m_time = e.zeit;
    item->w_zeile = e.zeilen_index;
    item->m_wert = Grund_funktionen::gutschein_betrag(Grund_funktionen::wert_bis(z, u"Reward:", u","));
    w_cz_max_reward = std::max(w_cz_max_reward, item->m_wert);
    item->e_body = (flag_on_foot ? QStringLiteral("BKZ ") : QStringLiteral("RKZ ")) + opfer;
    item->flag_bkz_gescannt = flag_on_foot;
    Grund_funktionen::gutschein_eintragen(cmdr->cl_items_kgb_etc, Grund_funktionen::Bounty_etc_zu_three_ltr(e.name),
                                          Suchen::Fraktions_nr_ermitteln(verleiher), item);
    Grund_funktionen::datiere_kgb_cB_uc_auf();
}

}

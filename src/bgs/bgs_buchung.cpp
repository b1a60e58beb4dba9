#include "bgs/bgs_buchung.h"

#include "bgs/suchen_missionen.h"
#include "core/basiczusatzfunktionen.h"
#include "core/ed_mission.h"
#include "core/ed_tick_ergebnis.h"
#include "core/grund_funktionen_hilfe.h"
#include "core/protokoll.h"
#include "core/textdaten.h"
#include "journal/event_auswertung.h"

#include <exception>
#include <stdexcept>

namespace Event_auswertung {

namespace {

namespace mt = missions_typ_code;

// The index variables of one booking: the period, and the faction and system entries of both
// sides within it (-1 none; -2 for a target system that was not looked up).
struct buchungs_indexe {
    qint64 tick = -1;
    qint64 quell_fraktion = -1;
    qint64 quell_system = -1;
    qint64 ziel_fraktion = -1;
    qint64 ziel_system = -2;
};

// Every access to the tree is checked: an index that addresses no entry ends the booking with
// its error report instead of touching memory that is not there.
bgs_star_system& system_eintrag(qint64 tick_index, qint64 fraktions_index, qint64 system_index)
{
    if (tick_index < 0 || tick_index >= c_ticks.size() || !c_ticks.at(tick_index))
        throw std::out_of_range("tick");
    const auto& fraktionen = c_ticks.at(tick_index)->c_fraktionen;
    if (fraktions_index < 0 || fraktions_index >= fraktionen.size() || !fraktionen.at(fraktions_index))
        throw std::out_of_range("fraktion");
    const auto& systeme = fraktionen.at(fraktions_index)->c_systeme;
    if (system_index < 0 || system_index >= systeme.size() || !systeme.at(system_index))
        throw std::out_of_range("system");
    return *systeme.at(system_index);
}

void addiere(bgs_star_system& eintrag, int slot, qint64 betrag)
{
    if (slot < 0 || slot >= bgs_star_system::k_anzahl_ergebnisse)
        throw std::out_of_range("slot");
    qint64& ergebnis = eintrag.w_ergebnisse.at(static_cast<std::size_t>(slot));
    ergebnis = Basiczusatzfunktionen::summe_begrenzt(ergebnis, betrag);
}

bool ist_flottentraeger(const ed_mission& m)
{
    return QString::compare(m.e_stations_typ, QStringLiteral("FleetCarrier"), Qt::CaseInsensitive) == 0;
}

void buche_mission(const ed_mission& m, const buchungs_indexe& ix)
{
    addiere(system_eintrag(ix.tick, ix.quell_fraktion, ix.quell_system), bgs_star_system::k_influenz,
            m.w_quell_system_inf);
    // A failed mission moves only its giver; the target side is left alone.
    if (ix.ziel_system >= 0 && m.flag_erfolgreich)
        addiere(system_eintrag(ix.tick, ix.ziel_fraktion, ix.ziel_system), bgs_star_system::k_influenz,
                m.w_ziel_system_inf);
}

void buche_gutschein(const ed_mission& m, const buchungs_indexe& ix)
{
    // Transactions at a fleet carrier do not move the background simulation.
    if (ist_flottentraeger(m))
        return;
    int slot = bgs_star_system::k_schwarzmarkt;
    if (m.missions_typ == mt::kopfgeld)
        slot = bgs_star_system::k_kopfgeld;
    else if (m.missions_typ == mt::kampfbonds)
        slot = bgs_star_system::k_kampfbonds;
    else if (m.missions_typ == mt::kartographie)
        slot = bgs_star_system::k_uc_daten;
    addiere(system_eintrag(ix.tick, ix.quell_fraktion, ix.quell_system), slot, m.m_bezahlung);
}

void buche_kampfzone_seite(bgs_star_system& eintrag, const ed_mission& m, bool quellseite)
{
    const bool boden = m.missions_typ == mt::bodenkampfzone;
    const qint64 level = m.w_quell_system_inf;
    const qint64 marker = m.w_quell_system_rep;
    // The level is seen from the source faction: a negative one is its loss and the enemy's win.
    const qint64 won_lost = ((quellseite && level < 0) || (!quellseite && level > 0)) ? -1 : 1;
    bool gefunden = false;
    // The outcome is compared too: a zone the faction won and one it lost at the same level
    // (once as the fighting side, once as the enemy) must not be counted as one kind.
    // Every matching entry is counted, so a list that already holds two equal entries keeps
    // both of them in step.
    for (const ed_cz_ptr& cz : std::as_const(eintrag.cl_cz)) {
        if (!cz)
            continue;
        const bool passt = cz->w_won_lost == won_lost
            && (boden ? (cz->flag_bcz && cz->w_typ == level)
                      : (!cz->flag_bcz && cz->w_typ == level && cz->w_flag_spec_ops == marker));
        if (passt) {
            ++cz->w_anz;
            cz->m_id.append(m.id);
            gefunden = true;
        }
    }
    if (gefunden)
        return;
    auto neu = std::make_shared<ed_cz>();
    neu->w_typ = level;
    neu->w_won_lost = won_lost;
    neu->w_anz = 1;
    neu->w_flag_spec_ops = marker;
    // The letter names the zone's intensity, which is the same for winner and loser, so it is
    // taken from the absolute level on both sides (the result list shows it that way).
    neu->e_typ = ed_cz::typ_buchstabe(level);
    neu->flag_bcz = boden;
    neu->m_id.append(m.id);
    eintrag.cl_cz.append(neu);
}

void buche_kampfzone(const ed_mission& m, const buchungs_indexe& ix)
{
    buche_kampfzone_seite(system_eintrag(ix.tick, ix.quell_fraktion, ix.quell_system), m, true);
    if (ix.ziel_fraktion >= 0 && ix.ziel_system >= 0)
        buche_kampfzone_seite(system_eintrag(ix.tick, ix.ziel_fraktion, ix.ziel_system), m, false);
}

void buche_profit(const ed_mission& m, const buchungs_indexe& ix)
{
    if (ist_flottentraeger(m))
        return;
    bgs_star_system& eintrag = system_eintrag(ix.tick, ix.quell_fraktion, ix.quell_system);
    auto& slot = eintrag.w_ergebnisse.at(bgs_star_system::k_profit);
    // At the factor 1 the amount itself is added: a double holds amounts beyond 2^53 inexactly.
    // Otherwise the running total is truncated toward zero after each booking, so it stays whole
    // credits; beyond the Int64 range either stays at the limit it passed.
    if (m.m_bgs_verkauf_multiplikator == 1) {
        slot = Basiczusatzfunktionen::summe_begrenzt(slot, m.m_bezahlung);
        return;
    }
    const double summe = static_cast<double>(slot)
        + m.m_bgs_verkauf_multiplikator * static_cast<double>(m.m_bezahlung);
    slot = Basiczusatzfunktionen::ganzzahl_begrenzt(summe);
}

void buche(ed_mission& m, qint64 tick_filter)
{
    buchungs_indexe ix;
    ix.tick = Suchen::suche_tick(m.m_abgabe_zeit);
    if (ix.tick < 0)
        return;
    if (tick_filter >= 0 && tick_filter != ix.tick)
        return;
    // Marked before anything is booked, so a record that fails half-way is never booked twice.
    m.tick_flag = true;
    ix.quell_fraktion = Suchen::suche_fraktion_in_tick(ix.tick, m.quell_fraktion);
    // A target the journal's effects gave no entry (an on-foot massacre names the fought faction,
    // the game moves only the giver) gets no row, not even an empty one.
    const bool ohne_ziel = m.ziel_fraction.isEmpty() || (m.missions_typ == mt::mission && m.flag_ziel_ohne_effekt);
    ix.ziel_fraktion = ohne_ziel ? -1 : Suchen::suche_fraktion_in_tick(ix.tick, m.ziel_fraction);
    ix.quell_system = Suchen::Suche_system_in_tick(m.quell_system_nr, m.quell_system, ix.tick, ix.quell_fraktion);
    // Combat zones always have an opposing side; a failed ordinary mission has none.
    if (ix.ziel_fraktion >= 0 && (m.flag_erfolgreich || m.missions_typ > 7))
        ix.ziel_system = Suchen::Suche_system_in_tick(m.ziel_system_nr, m.ziel_system, ix.tick, ix.ziel_fraktion);

    switch (m.missions_typ) {
    case mt::mission:
        buche_mission(m, ix);
        break;
    case mt::kopfgeld:
    case mt::kampfbonds:
    case mt::kartographie:
    case mt::schwarzmarkt:
        buche_gutschein(m, ix);
        break;
    case mt::raumkampfzone:
    case mt::bodenkampfzone:
        buche_kampfzone(m, ix);
        break;
    default:
        buche_profit(m, ix);
        break;
    }
}

}

void bgs_mission_auswertung(const std::shared_ptr<ed_mission>& mission, qint64 tick_index)
{
    if (!mission || mission->quell_fraktion.isEmpty() || mission->tick_flag
        || mission->missions_typ >= missions_typ_code::bio_daten)
        return;
    try {
        buche(*mission, tick_index);
    } catch (const std::exception& e) {
        // The caller goes on with the next event; the user sees which record was not booked, the
        // log also why.
        Grund_funktionen::melde_fehler_ohne_grund(korvane_bgs(),
                                       Textdaten::wtxt(Textdaten::k_wtxt_Mission) + QStringLiteral(": ")
                                           + mission->e_missions_name
                                           + Textdaten::wtxt(Textdaten::k_wtxt_fehleranz_inkorrekte_BGS_Auswertung),
                                       QString::fromUtf8(e.what()));
    }
}

}

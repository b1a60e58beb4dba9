#pragma once
// A mission a commander accepted, or a BGS action booked like one (a pseudo-mission:
// trade, market purchase, vouchers, data sales, combat zones). Plain record, created
// empty and filled field by field. Pseudo-mission ids come from pseudo_mission_id().

#include "core/o_datum.h"

#include <QString>
#include <QtGlobal>

#include <memory>

// Type codes (`ed_mission::missions_typ`).
namespace missions_typ_code {
inline constexpr qint64 mission = 0;
inline constexpr qint64 handel = 1;            // trade profit, trade voucher
inline constexpr qint64 kopfgeld = 2;          // bounty vouchers
inline constexpr qint64 kampfbonds = 3;        // combat bonds
inline constexpr qint64 kartographie = 4;      // cartographic data, codex vouchers
inline constexpr qint64 markt_einkauf = 5;
inline constexpr qint64 schwarzmarkt = 6;
inline constexpr qint64 raumkampfzone = 8;
inline constexpr qint64 bodenkampfzone = 11;
inline constexpr qint64 bio_daten = 99;
}

class ed_mission {
public:
    qint64 id = 0;                       // MissionID (> 0) or pseudo-mission id (< 0)
    QString quell_fraktion;
    QString ziel_fraction;
    qint64 ziel_system_nr = 0;           // SystemAddress of the destination; 0 unset
    bool flag_erfolgreich = true;
    qint64 missions_typ = missions_typ_code::mission;
    bool flag_abandoned = false;
    QString e_cmdr;
    qint64 m_bezahlung = 0;              // cr; negative: a donation paid
    QString quell_system;
    QString ziel_system;
    qint64 quell_system_nr = -1;         // SystemAddress of the source; -1 unset
    QString e_mission_typ;               // internal name, or the fixed label of a pseudo-mission
    qint64 m_start_time = 0;             // yyyymmddhhmmss
    bool flag_wing_mission = false;
    qint64 m_ablauf_datum = 0;           // expiry
    QString ziel_station;
    QString e_missions_name;             // display name
    qint64 w_ziel_system_inf = 0;
    qint64 w_ziel_system_rep = 0;
    qint64 w_quell_system_inf = 0;       // combat zone: the zone level
    qint64 w_quell_system_rep = 0;       // combat zone: the SpecOps marker
    QString quell_station;
    qint64 m_abgabe_zeit = 0;            // finished at; below 1 while active
    qint64 w_mission_rep = 0;            // reputation announced at acceptance
    bool tick_flag = false;              // booked into the tick results
    o_datum_ptr c_start_zeit;
    o_datum_ptr c_abgabe_zeit;
    o_datum_ptr c_ablauf_datum;
    qint64 w_mission_inf = 0;            // influence announced at acceptance
    QString e_accepted;                  // developer mode: the MissionAccepted line
    QString e_completed;                 // developer mode: the MissionCompleted line
    bool flag_spende = false;            // donation mission
    qint64 w_gelieferte_menge = 0;
    qint64 w_zu_liefernde_menge = 0;     // negative: a passenger count
    QString e_stations_typ;
    double m_bracket_multiplikator = 1;
    double m_bgs_verkauf_multiplikator = 1;
    qint64 w_interne_cmdr_id = -1;
    qint64 w_interne_quell_frkt_id = -1;
    qint64 w_interne_ziel_frkt_id = -1;
    bool flag_manuell_geaendert = false;
    QString e_commody;
    qint64 m_fid = -1;
    bool flag_ziel_ohne_effekt = false;  // the journal's effects hold no entry for the target

    bool ist_aktiv() const { return m_abgabe_zeit < 1; }
};
using ed_mission_ptr = std::shared_ptr<ed_mission>;

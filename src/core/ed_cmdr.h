#pragma once
// One commander (a player account seen in the journals) and the commander's fleet
// carrier. Plain records; every per-commander datum hangs from `ed_cmdr`.

#include "core/ed_kgb_cb_uc.h"
#include "core/ed_route.h"
#include "core/ereignis.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <QStringList>
#include <QtGlobal>

#include <memory>

// A commander's fleet carrier.
class ed_carrier {
public:
    QString e_name;               // "Name" of CarrierStats
    QString e_callsign;           // "Callsign"
    QStringList e_cargo;          // entries "commodity:count"
    qint64 id = 0;                // CarrierID (= its MarketID); 0 unset
    qint64 w_interne_cmdr_id = -1; // owner's internal id; -1 unset
    QString e_akt_position;       // star system where the carrier stands
    qint64 m_fid = -1;            // owner's numeric FID; -1 unset
    qint64 w_fuel_level = 0;      // tritium in the tank, t
    qint64 w_free_space = 0;      // t
    qint64 w_total_capacity = 25000; // t
    qint64 w_cargo_space = 0;     // t used by cargo
    qint64 w_reserved_space = 0;  // t reserved for buy orders
    qint64 w_crew = 0;
};
using ed_carrier_ptr = std::shared_ptr<ed_carrier>;

class ed_cmdr {
public:
    QString name;                 // "Name:" of the Commander event
    QString e_fid;                // account id text ("F" and digits)
    qint64 w_interne_id = -1;     // the program's running number for the commander; -1 unset
    qint64 w_carrier_id = 0;
    QString e_stored_ships;
    QString e_statistic;          // last Statistics line
    QString e_stored_module;
    QString e_materials;          // last Materials line
    QString e_loadout;
    QString e_engineer_progress;  // last EngineerProgress line
    QStringList e_suit_loadouts;
    QString e_back_pack;          // last Backpack line that listed items
    QString e_rank;               // last Rank line
    QString e_progress;           // last Progress line
    QString e_reputation;         // last Reputation line
    QString e_shiplocker;         // last ShipLocker line
    qint64 m_lst_upd_time = 0;    // time of the newest event stored in the record (the stamp)
    // Not stored: the second whose lines the record already holds in full when a replay of lines
    // read before begins (0: none), for lines of that second the stamp's line below does not
    // place. See `Cmdr_stempel`.
    qint64 m_gelesen_bis = 0;
    // Not stored: the journal file (its name) and the last line of it that changed the record in
    // the stamp's second, valid while `m_stempel_zeile_zeit` is that second.
    QString e_stempel_datei;
    qint64 m_stempel_zeile = -1;
    qint64 m_stempel_zeile_zeit = 0;
    QStringList e_kgb;
    QStringList e_cb;
    QStringList e_bio;
    QList<ed_kgb_cb_uc_ptr> cl_items_kgb_etc; // voucher and unsold-data groups
    QString e_fc_status;          // last CarrierStats line of the own carrier
    qint64 m_fid = -1;            // numeric form of e_fid; -1 unset
    QString e_position;           // position text after the last event
    QString e_fc_pos;             // target system of the last carrier jump request
    // The carrier's position before its last jump request, kept in the data file so that a
    // cancel read after a restart puts it back; empty when there is nothing to put back.
    QString e_alte_fc_pos;
    // From this moment (s since 1970, UTC) the jump of that request can no longer be cancelled,
    // and the position is of no more use; 0 unknown (a position read from a data file written
    // before the file kept it, or a request line without a time). The data file keeps it with
    // the position, as the departure of that jump.
    qint64 m_alte_fc_pos_frist = 0;
    // The carrier exists from the commander's creation on (its fields at their
    // defaults while the commander owns none), so readers never meet a missing one.
    ed_carrier_ptr cl_fc_daten = std::make_shared<ed_carrier>();
    ed_wegpunkte_ptr cl_bio_scan_positionen; // samples of the species being scanned; shared with the body
    qint64 m_last_upd_fc_pos = 0;
    qint64 m_lst_upd_cmdr_pos = 0;
    QString e_powerplay;          // last PowerPlay line
    QString e_squadron;           // squadron name
    QString e_ship;               // last Loadout line
    QString e_ship_cargo;         // ship cargo entries, "Gesamt:" total first
};
using ed_cmdr_ptr = std::shared_ptr<ed_cmdr>;

// The one rule for what of the journals a commander's record already holds. Every change a
// journal line makes to the record (materials and ship locker, a mission's material reward, the
// ship's and the carrier's cargo by reports, trades, transfers and contributions) asks it first
// and, when it makes the change, moves the stamp to the line, as every other change does that
// moves the stamp (the place, the carrier's state, which are set, not counted); whichever
// way a line comes again (a first start and the start-up after it, a rebuild, "Bestehende Daten
// ergänzen", the seven-day recompute, the live reader), it is then evaluated once.
// A line of an earlier second than the stamp is in the record; a later one is new. In the
// stamp's own second the game writes many lines (a cargo report, the sale after it, materials
// collected two at a time): a line of the file whose line moved the stamp is in the record up to
// that line and new after it; any other line of that second is in the record when a replay
// began with that second complete (`als_gelesen_merken`), and new otherwise. The file and line
// are kept in memory only: a record read from the data file knows its stamp's second alone,
// and the stored progress of each journal resumes reading behind what was read.
namespace Cmdr_stempel {
// `datei` is the journal's name or path (empty: a line of no file), `zeile` the line's index in
// it (below 0: no line at all, such as a companion file).
bool schon_ausgewertet(const ed_cmdr& c, qint64 zeit, QStringView datei, qint64 zeile);
inline bool schon_ausgewertet(const ed_cmdr& c, const ereignis& e)
{
    return schon_ausgewertet(c, e.zeit, e.datei, e.zeilen_index);
}
// The record now holds the line: the stamp moves to it (never back).
void setzen(ed_cmdr& c, qint64 zeit, QStringView datei, qint64 zeile);
inline void setzen(ed_cmdr& c, const ereignis& e) { setzen(c, e.zeit, e.datei, e.zeilen_index); }
// At the start of a replay of lines read before: the record holds its stamp's second in full.
inline void als_gelesen_merken(ed_cmdr& c) { c.m_gelesen_bis = c.m_lst_upd_time; }
}

// Numbers below this are internal commander ids, numbers from it on numeric FIDs.
inline constexpr qint64 k_kleinste_fid_nummer = 10000;

namespace Grund_funktionen {
// The numeric form of an account id text: every character whose code lies above that
// of the digit nine is replaced by its code minus 48 written in decimal ("F" -> "22",
// "f" -> "54", "A" -> "17"); digits and the characters below "0" stay. The leading
// number of the result is the id: "F1000" -> 221000, "f1000" -> 541000, "AB7" -> 17187.
// An empty text, or one without a leading number, gives 0; so does a text too long to
// be a 64-bit number.
qint64 interne_cmdr_id_aus_fid_berechnen(const QString& fid);

// The account id text back from its number, for ids of the usual form of one letter
// followed by digits: 221000 -> "F1000", 541000 -> "f1000". Only the leading letter is
// restored (17187 -> "A187", not "AB7"); a number without a letter code in front gives
// its plain digits, and 0 or less gives the empty text.
QString fid_text_aus_nummer(qint64 fid);
}

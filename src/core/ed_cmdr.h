#pragma once
// One commander (a player account seen in the journals) and the commander's fleet
// carrier. Plain records; every per-commander datum hangs from `ed_cmdr`.

#include "core/ed_kgb_cb_uc.h"
#include "core/ed_route.h"

#include <QList>
#include <QString>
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
    qint64 m_lst_upd_time = 0;    // time of the newest event stored in the record
    // Not stored: the second whose lines the record already holds in full when a replay of lines
    // read before begins (0: none). A change line of that second (materials collected, say) is
    // then in the record already and is not counted again; the lines of a later second are.
    qint64 m_gelesen_bis = 0;
    // Not stored: the journal file and line of the trade that last moved the stamp, while the
    // stamp is still that trade's second. Another line of the same second is a new event; the
    // same line or an earlier one of that file, evaluated again, is not.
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

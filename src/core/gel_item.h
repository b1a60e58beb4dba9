#pragma once
// Something the user deleted or ended by hand (a tick, a mission, or a voucher). When the journals
// are read again it keeps the item from coming back and keeps a by-hand result in force.

#include "core/ed_mission.h"

#include <QtGlobal>

#include <memory>

class gel_item {
public:
    // Kinds (`w_typ`).
    static constexpr qint64 k_tick = 0;
    static constexpr qint64 k_mission = 1;
    static constexpr qint64 k_gutschein = 2;
    // Mission results (`w_flag`).
    static constexpr qint64 k_verworfen = 0;   // abandoned or deleted
    static constexpr qint64 k_erfolg = 1;      // finished by hand as a success
    static constexpr qint64 k_fehlschlag = -1; // finished by hand as a failure

    qint64 id = 0;              // MissionID, or the tick time
    qint64 w_typ = k_tick;
    qint64 w_flag = k_verworfen;
    ed_mission_ptr mission;     // the very mission taken out of the active list; none for a tick
    qint64 m_datum = 0;         // yyyymmddhhmmss
    // A mission finished by hand: the moment it was handed in (its tick period). 0 in records of
    // older versions, which give only `m_datum`.
    qint64 m_abgabe_zeit = 0;
    bool flag_do_not_save = false; // lives only for this run (abandoned missions)
    // A voucher removed by hand: its kind code, faction number and journal line (the time is
    // `m_datum`). One journal line can hold vouchers of several factions.
    QString e_typ;
    qint64 w_fraktion_id = -1;
    qint64 w_zeile = -1;
};
using gel_item_ptr = std::shared_ptr<gel_item>;

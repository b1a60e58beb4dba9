#pragma once
// The BGS booking of one tick period as a chain: a tick (`ed_tick_ergebnis`) holds the
// factions booked in its period (`bgs_fraktion`), each faction the star systems where it
// was booked (`bgs_star_system`), each of those six running totals and its combat-zone
// tallies (`ed_cz`). Each record is owned by its container.

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <memory>

// One tally of combat zones of one kind, for one faction in one system and period.
class ed_cz {
public:
    QString e_typ;               // intensity letter: "?", "L", "M", "H"
    qint64 w_flag_spec_ops = 0;  // 0 none, 1 possibly, 2 with special operations
    qint64 w_won_lost = 1;       // 1 won, -1 lost
    bool flag_bcz = false;       // ground (true) or space (false) combat zone
    qint64 w_anz = 0;            // zones counted
    qint64 w_typ = 0;            // signed level: 1 low, 2 medium, 3 high, 0 undetermined; < 0 lost
    QList<qint64> m_id;          // ids of the counted combat-zone pseudo-missions

    // The intensity letter of a level: |level| 0 "?", 1 "L", 2 "M", 3 "H", else empty.
    static QString typ_buchstabe(qint64 level);
    // Sets `w_typ`, and from it `e_typ` and `w_won_lost`.
    void setze_typ(qint64 level);
    // The tally as the BGS result list shows it: count × won/lost, a blank, the letter,
    // "B" (ground) or "R" (space), "CZ", then " SpecOps" and for the uncertain mark "(?)":
    // "2 HRCZ", "-1 HBCZ", "1 MRCZ SpecOps(?)".
    QString text() const;
    // A system entry's tallies joined by ", ".
    static QString texte(const QList<std::shared_ptr<ed_cz>>& tallies);
};
using ed_cz_ptr = std::shared_ptr<ed_cz>;

// One star system of one faction within one tick period.
class bgs_star_system {
public:
    // Indexes of `w_ergebnisse`.
    static constexpr int k_influenz = 0;
    static constexpr int k_profit = 1;
    static constexpr int k_kopfgeld = 2;
    static constexpr int k_kampfbonds = 3;
    static constexpr int k_uc_daten = 4;
    static constexpr int k_schwarzmarkt = 5;
    static constexpr int k_anzahl_ergebnisse = 6;

    qint64 system_nr = 0;      // SystemAddress; 0 or less when none was known
    QString system_name;
    std::array<qint64, k_anzahl_ergebnisse> w_ergebnisse{}; // fixed six totals, all 0 at first
    QList<ed_cz_ptr> cl_cz;
};
using bgs_star_system_ptr = std::shared_ptr<bgs_star_system>;

// One faction within one tick period.
class bgs_fraktion {
public:
    QString name;                        // as passed at the first booking (not trimmed)
    QList<bgs_star_system_ptr> c_systeme;
};
using bgs_fraktion_ptr = std::shared_ptr<bgs_fraktion>;

// One BGS tick and the results of the period it opens.
class ed_tick_ergebnis {
public:
    static constexpr qint64 k_offenes_ende = 99991231235959;

    qint64 w_last_tick = -1;             // this tick, yyyymmddhhmmss UTC: start of the period, included
    qint64 w_next_tick = k_offenes_ende; // the next newer tick: end of the period, excluded
    QList<bgs_fraktion_ptr> c_fraktionen;
    QStringList e_system_liste;          // systems booked in the period, each once
    QStringList e_fraktions_liste;       // parallel to c_fraktionen
    bool flag_tick_not_internet = false; // the tick came from no tick service
    qint64 flag_tick_not_deleted = 1;    // sign of the stored tick time: 1, or -1
    qint64 m_tick_datum_in_sek = -1;     // the tick time in seconds since 1970 UTC; -1 unset

    // Whether an event time belongs to this tick's period: from the tick itself up to,
    // but not including, the next tick. A time equal to the next tick belongs to the
    // newer period.
    bool enthaelt(qint64 zeit) const { return w_last_tick <= zeit && zeit < w_next_tick; }
    // The stored form of the tick time: the time with its sign.
    qint64 gespeicherte_zeit() const { return w_last_tick * flag_tick_not_deleted; }
    // Empties the results and keeps the times.
    void ergebnisse_loeschen()
    {
        c_fraktionen.clear();
        e_system_liste.clear();
        e_fraktions_liste.clear();
    }
};
using ed_tick_ergebnis_ptr = std::shared_ptr<ed_tick_ergebnis>;

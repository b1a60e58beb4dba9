#pragma once
// A star system, in two uses: an entry of the BGS system list (address, name,
// population, position, controlling faction and the factions present), and an
// exploration record of a commander's unsold cartographic data (bodies, counts, values).
// A record of one use leaves the fields of the other at their defaults.

#include "core/ed_body.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <memory>

// One faction present in a star system.
class ed_system_fraktion {
public:
    QString e_name;          // as listed by the event (or found for the number in the file)
    qint64 interne_id = 0;   // internal faction number; 0 or less = none

    // The name registered for `interne_id` in the table of all factions; empty when
    // the number is not there, whatever `e_name` holds. Callers that compare factions
    // by name use this, not `e_name`.
    QString name() const;

    // The name that the table of all factions holds for a faction number; empty when
    // the number is not there (0 or less never is).
    static QString name_aus_nummer(qint64 nummer);
};
using ed_system_fraktion_ptr = std::shared_ptr<ed_system_fraktion>;

class ed_systeme {
public:
    // Coordinates that mean "no position known" (all three together).
    static constexpr double k_x_unbekannt = 0.1;
    static constexpr double k_y_unbekannt = 0.2;
    static constexpr double k_z_unbekannt = 0.3;

    qint64 m_system_id = -1;                    // SystemAddress; -1 not set
    QList<ed_system_fraktion_ptr> c_fraktionen; // factions present, in order first seen
    qint64 w_system_population = 0;
    QString e_name;                             // "n.n." = placeholder to fill from the next event
    QString e_system_fraktion;                  // controlling faction, trimmed
    // Exploration: the bodies by BodyID (slot n holds body n; slots may be empty).
    QList<ed_body_ptr> bodies;
    qint64 w_total_body_count = 0;
    qint64 w_planet_count = 0;
    qint64 w_system_wert = 0;                   // cr
    bool flag_erste_entdkg = false;
    bool flag_honk = false;
    qint64 w_main_star_id = 0;
    qint64 w_honk_bonus = 0;                    // cr
    qint64 w_total_planet_count = 0;
    QString e_system_sterne;
    QString e_galactic_region_nr;               // region number + 100, as text
    double d_x_pos = k_x_unbekannt;             // ly; note the order x, z, y
    double d_z_pos = k_z_unbekannt;
    double d_y_pos = k_y_unbekannt;
    qint64 m_file_position = -1;                // carried through the star-systems file ("FLP:"); -1 none
    qint64 w_interne_id = -1;
    qint64 w_system_fraktion_interne_nr = 0;    // number of the controlling faction as read

    // False while all three coordinates still hold the "unknown" values; a system
    // really standing at exactly those coordinates is taken as unknown too.
    bool hat_position() const
    {
        return !(d_x_pos == k_x_unbekannt && d_y_pos == k_y_unbekannt && d_z_pos == k_z_unbekannt);
    }
    // The body in slot `body_id`, or none when the slot is empty or out of range.
    ed_body_ptr body(qint64 body_id) const
    {
        return body_id < 0 || body_id >= bodies.size() ? nullptr : bodies.at(body_id);
    }
};
using ed_systeme_ptr = std::shared_ptr<ed_systeme>;

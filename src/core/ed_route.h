#pragma once
// Routes through star systems (ship and fleet-carrier routes) and lists of surface
// positions on one body (planet routes, and the sample positions of a species being
// scanned). Plain records; the routes' derived values are filled by `strecken_berechnen`.

#include <QList>
#include <QString>
#include <QtGlobal>

#include <memory>

// One system of a route.
class ed_routen_item {
public:
    QString e_name;                       // system name
    double d_distanz_n_ziel = 0;          // ly of the leg that reaches this system; 0 for the start
    double d_gesamt_teil_strecke = 0;     // ly from the start to here
    double d_rest_strecke = 0;            // ly still to go (as the route source gives it)
    qint64 m_tankinhalt = 0;              // fuel on arrival, t (tritium in carrier routes; 1000 = full)
    qint64 m_tritium_in_market = 0;       // tritium in the carrier's market here, t
    qint64 m_est_verbrauch = 0;           // estimated fuel used by the leg, t
    bool flag_erreicht = false;           // reached
    QString e_sonnen_klasse;              // "NS", "n.n." or the journal's StarClass
    QString e_tanken;                     // "X" where the route refuels or restocks
    qint64 w_anzahl_ges_spruenge = 0;     // jumps from here to the end of the route
    qint64 w_anzahL_spruenge_nxt_ziel = 1; // jumps from here to the next item
    bool flag_wp = false;                 // a stop (waypoint) of the route
    QString e_position;                   // StarPos "x,y,z" as the journal writes it
};
using ed_routen_item_ptr = std::shared_ptr<ed_routen_item>;

// Route type codes (`ed_route::w_typ`).
namespace route_typ {
inline constexpr qint64 normal = 0;
inline constexpr qint64 neutron_eigen = 1;  // own table "TYP:NEU"
inline constexpr qint64 carrier = 2;
inline constexpr qint64 nav = 3;
inline constexpr qint64 neutron_spansh = 4;
inline constexpr qint64 nav_temporaer = 5;
}

// A ship or fleet-carrier route.
class ed_route {
public:
    QString e_name;
    QString e_start;
    QString e_ziel;
    double d_gesamt_strecke = 0;              // ly, sum of the items' legs
    QList<ed_routen_item_ptr> cl_sprung_ziele; // travel order, first = start
    qint64 w_typ = route_typ::normal;
    qint64 m_time = 0;                        // yyyymmddhhmmss UTC
    qint64 w_cmdr_id = -1;                    // owner's numeric FID; -1 no owner
    bool flag_wp = false;                     // a repeated system was merged into one of the targets
    qint64 id = 0;                            // number within this run; never stored
    qint64 w_fc_free_space = 0;               // free space of the carrier the route was planned for

    // Fills the derived values from the legs: each item's distance from the start,
    // the route's total, and the jumps still to go counted back from the end
    // (the last item keeps 0).
    void strecken_berechnen();
};
using ed_route_ptr = std::shared_ptr<ed_route>;

// One surface position.
class ed_wegpunkt_position {
public:
    double m_lat = -1;      // degrees
    double m_lng = -1;      // degrees
    QString e_kommentar;
    bool flag_erreicht = false;
    QString e_plg_abst;     // bearing and distance to the next point, as last shown; not stored
};
using ed_wegpunkt_position_ptr = std::shared_ptr<ed_wegpunkt_position>;

// Planet route type codes (`ed_wegpunkte::w_typ` of a planet route).
namespace planet_route_typ {
inline constexpr qint64 manuell = 1;
inline constexpr qint64 uebernommen = 3;
inline constexpr qint64 bio_scan = 5;
}

// A list of surface positions on one body: a planet route, or the sample positions of
// one species. One list can be shared by a commander and a body.
class ed_wegpunkte {
public:
    QList<ed_wegpunkt_position_ptr> way_points;
    qint64 m_system_nr = -1;        // SystemAddress
    QString e_system_name;
    QString e_body;
    qint64 w_body_id = -1;
    qint64 m_cmdr_id = 0;
    // Planet route: index of the waypoint steered to (-1 none).
    // Sample list: the number of samples taken.
    qint64 w_akt_wp_index = -1;
    // Planet route: its type (planet_route_typ). Sample list: the species' minimum
    // distance between samples, in metres.
    qint64 w_typ = 0;
    qint64 id = 0;                  // number within this run; never stored
    double d_radius = 0;            // metres; 0 = not known
    QString e_name;
    qint64 m_erstellungs_datum = 0; // yyyymmddhhmmss UTC
    QString e_genus;                // sample list: the species code; not stored
    qint64 m_wert = 0;
};
using ed_wegpunkte_ptr = std::shared_ptr<ed_wegpunkte>;

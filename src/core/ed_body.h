#pragma once
// One body (star, planet or moon) of a star system as learned from exploration.
// Plain record; bodies sit in the `bodies` list of an exploration record `ed_systeme`.

#include "core/ed_route.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

class ed_body {
public:
    qint64 w_body_id = -1;              // journal BodyID; -1 not set
    QString e_fssbodysignals;           // last FSSBodySignals line
    bool flag_discovered = false;       // discovered before by anyone ("D")
    bool flag_ist_gemappt = false;      // mapped before by anyone ("M")
    QString e_scan;                     // last Scan line; not stored
    bool flag_is_sun = false;           // a star ("S")
    bool flag_landable = false;         // ("L")
    QString e_typ_lang;                 // planet class or star type; not stored
    bool flag_is_main_star = false;     // ("H")
    qint64 w_anz_geo_signale = 0;
    qint64 w_anz_bio_signale = 0;
    bool flag_effz_mapped = false;      // mapped within the probe target ("E")
    QString e_name;
    double d_masse = 0;                 // solar masses (star) or Earth masses (planet)
    double d_distanz = 0;               // light seconds from the arrival point
    bool flag_terraformierbar = false;  // ("T")
    qint64 w_wert = 0;                  // estimated value as the body stands, cr
    qint64 w_max_wert = 0;              // estimated value when mapped, cr
    qint64 w_k = 0;                     // k factor of the body type
    QString e_typ_kurz;                 // short type code ("HMC", "EL", "NS", ...)
    QString e_atmosph_typ;              // atmosphere reference number as text
    QString e_signale;                  // signal summary
    bool flag_wurde_gemappt = false;    // mapped by the commander ("W")
    double mp_faktor = 1;               // mapping factor; not stored
    double m_fd_faktor = 1;             // first-discovery factor; not stored
    double m_effz_faktor = 1;           // efficiency-mapping factor; not stored
    QString e_bio_arten;                // genera of the biological signals
    double d_surface_temp = 0;          // K
    QString e_atmosphere;
    double d_suface_gravity = 0;        // g (journal m/s² / 9.98)
    double d_suface_pressure = 0;       // atm (journal Pa / 101325)
    QString e_volcanism;                // volcanism reference number as text
    QStringList e_bio_spzies;           // species entries "id=state"
    qint64 w_bio_min_wert = 0;          // not stored
    qint64 w_bio_max_wert = 0;          // not stored
    QString e_stern_typen;
    qint64 w_akt_bio_scan_index = -1;   // species being sampled; -1 none
    ed_wegpunkte_ptr cl_scan_positionen; // sample positions on the body; shared with the commander
    QString e_mats;                     // rare-material numbers joined by ","
    bool flag_autoscan = false;         // ("Y")
    bool flag_nur_navboje = false;      // known only from a nav beacon's data, which the game does not pay ("N")
    QString e_sas_scan_compl;           // last SAAScanComplete line
    qint64 w_typ = 0;
    double d_schwerkraft = 0;
    double d_radius = 0;
    qint64 w_anz_bio_scans = 0;         // species fully analysed on the body

    // The journal's units to the record's.
    static constexpr double k_g_in_m_s2 = 9.98;
    static constexpr double k_atm_in_pa = 101325.0;
    static double schwerkraft_aus_journal(double m_s2) { return m_s2 / k_g_in_m_s2; }
    static double druck_aus_journal(double pascal) { return pascal / k_atm_in_pa; }
};
using ed_body_ptr = std::shared_ptr<ed_body>;

#pragma once
// The program's knowledge of the game's biological species: entries of the reference
// table (`ed_bio_daten`, a species or a genus), and the statistics of one species
// gathered from one statistics document (`ed_bio_auswertung`). Plain records.
//
// Units: kelvin; gravities in units of 9.98 m/s²; pressures in atmospheres; distances in
// metres; values in credits.

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

class ed_bio_daten {
public:
    qint64 m_wert = 0;                 // species: value; genus: minimum distance between samples
    QString e_generelle_bezeichnug;    // species code (key) or genus code
    QString e_lokale_bezeichnung;      // localised name
    QString e_genus;                   // species: "$Codex_Ent_" + genus + "_Genus_Name"
    qint64 w_anzahl = 0;               // species: minimum distance between samples; 0 = the genus's
    double d_min_temp = 0;
    double d_max_temp = 9999;
    QString e_atmo;
    QString e_vulkanismus;
    QString e_body_typen;
    double d_min_g = 0;
    double d_max_g = 9999;
    double d_min_p = 0;
    double d_max_p = 9999;
    qint64 id = 0;                     // species: genus number × 1000 + n; genus: 100..999
    QString e_primary_stars;
    QString e_local_stars;
    QString e_regions;
    QString e_mats;
    qint64 w_flags = 0;
    double d_min_d = 0;
    double d_max_d = 1000000;
};
using ed_bio_daten_ptr = std::shared_ptr<ed_bio_daten>;

class ed_bio_auswertung {
public:
    static constexpr int k_anzahl_felder = 9;

    QStringList e_body_typen{QString()};
    QString e_name_untertyp;
    QStringList e_atmosphaeren{QString()};
    QString e_name_fdev;
    QStringList e_body_vulkanismus{QString()};
    QStringList e_namen;
    QStringList e_data = QStringList(QList<QString>(k_anzahl_felder));
    QString e_tab;
    QStringList e_minmax_typ = QStringList(QList<QString>(k_anzahl_felder));
    double d_min_gravity = 9999;
    double d_max_temp = 0;
    double d_min_temp = 9999;
    double d_max_gravity = 0;
    double d_max_pressure = 0;
    double d_min_pressure = 9999;
    QList<qint64> w_ges_anz{0};
    double d_min_dist = 9999999999.0;
    double d_max_dist = 0;
    QList<qint64> w_body_typen{0};
    QList<qint64> w_body_vulkanismus{0};
    QList<qint64> w_atmosphaeren{0};
    qint64 id = 0;
    QStringList e_primary_stars{QString()};
    QList<qint64> w_primary_stars{0};
    QStringList e_local_stars{QString()};
    QList<qint64> w_local_stars{0};
    QStringList e_regions{QString()};
    QStringList e_materialien{QString()};
    QList<qint64> w_materialien{0};
    QList<qint64> w_regions{0};
    qint64 w_primary_white_dwarfs = 0;
    qint64 w_local_white_dwarfs = 0;
};
using ed_bio_auswertung_ptr = std::shared_ptr<ed_bio_auswertung>;

#pragma once
// Plain records of colonisation and of the display texts of the game's internal names.
//
// A goods entry is the game's internal commodity name, ":" and an amount in tonnes.

#include <QString>
#include <QStringList>

// One row of the colonisation catalogue: a build type a commander can construct.
class ed_kolonisierungs_grunddaten {
public:
    qint64 w_tier = 0;
    QString e_ort;
    QString e_art;
    QString e_grundtyp;
    QString e_typ;
    // The name of the build type; constructions refer to their catalogue row by it.
    QString e_aufbau;
    QString e_voraussetzung;
    QString e_kosten;
    QString e_belohnung;
    QString e_landeplatz;
    QString e_stationswirtschaftstyp;
    qint64 w_Sicherheit = 0;
    qint64 w_TechLevel = 0;
    qint64 w_Reichtum = 0;
    qint64 w_lebenstandart = 0;
    qint64 w_Entwicklungsstufe = 0;
    QString e_Systemwirtschaftstyp;
    // The goods the build needs: goods entries joined by ";", in column order.
    QString e_benoetigte_waren;
    // Not filled from the catalogue; kept so a row and a construction share their goods fields.
    QStringList e_waren;
};

// One construction a commander follows, with the goods it still needs.
class ed_aktive_kolonisierungen {
public:
    QString e_aufbau;
    // The needed goods as one text; not stored (the list below is what counts down).
    QString e_benoetigte_waren;
    QString e_system_name;
    qint64 m_system_nr = -1; // system address; -1 while not set
    QString e_fid;
    // The goods still needed, one goods entry per element; the amounts count down as goods are
    // delivered.
    QStringList e_waren;
    // The construction site's station; "ColonisationShip" when the user gives none.
    QString e_station_name;
    QString e_market_id;
    qint64 m_lst_update = 0; // last change, yyyymmddhhmmss UTC
    // The newest contribution booked against the goods (time yyyymmddhhmmss UTC and the line's
    // index in its journal file): a journal passed again must not lower the goods twice.
    qint64 m_lst_beitrag = 0;
    qint64 w_lst_beitrag_zeile = -1;
};

// One line of the display-text table: an internal name and its display texts per language.
// In the table's first record (the header line) `e_sprachwerte` name the columns.
class ed_fdev_bez_zu_sprache {
public:
    QString e_fdev_wert;
    QStringList e_sprachwerte;
};

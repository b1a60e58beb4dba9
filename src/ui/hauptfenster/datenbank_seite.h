#pragma once
// The data tab's database viewer: any SQLite file opened read-only, its tables, the columns to
// show and the rows, or the event counts of a RAVAZI database.

#include "ui/gemeinsam/tab_seite.h"

class datenbank_betrachter;

// clang-format off
#define DATENBANK_SEITE_ELEMENTE(X, S) \
    X(QLabel, la_zeilenzahl, "") \
    X(QPushButton, pb_opendata_base, "Pressed") \
    X(listen_feld, LB_Database_tables, "CellPressed") \
    X(QLabel, la_datenbank_anzeige, "") \
    X(listen_feld, lb_daten_zeilen, "") \
    X(QLabel, Label13, "") \
    X(listen_feld, LB_spalten_namen_gew_table, "") \
    X(QCheckBox, cb_table_spalten, "ValueChanged") \
    X(QPushButton, cb_gewaehlte_spalten_darstellen, "Pressed") \
    X(QPushButton, pb_ravazi_events_darstellen, "Pressed")
// clang-format on

class datenbank_seite : public tab_seite {
    Q_OBJECT
public:
    // Page 3 of the data tab's panel.
    explicit datenbank_seite(fenster_bauer& eltern);

    TAB_SEITE_MITGLIEDER(DATENBANK_SEITE_ELEMENTE)

    ~datenbank_seite() override;

    QList<qint64> w_gewaehlte_daten_spalten;
    QStringList e_daten_spalten_name;

public slots:
    void pb_opendata_base_Pressed();
    void LB_Database_tables_CellPressed(const QModelIndex& index);
    void cb_table_spalten_ValueChanged(bool an);
    void cb_gewaehlte_spalten_darstellen_Pressed();
    void pb_ravazi_events_darstellen_Pressed();

private:
    // The row list keeps the columns and headings it shows, without rows (the shown model may
    // belong to a database about to close).
    void behalte_spalten_ohne_zeilen();

    std::unique_ptr<datenbank_betrachter> m_datenbank;
};

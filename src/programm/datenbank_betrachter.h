#pragma once
// The data tab's viewer for any SQLite database file the user picks. It only reads: the file is
// opened read-only, and nothing is ever written to it. A table is shown through a query model
// that fetches its rows in steps as the list scrolls, so a table of millions of rows opens at
// once; the row count comes from its own count query.

#include "trade/zeilen_modell.h"

#include <QAbstractListModel>
#include <QList>
#include <QSqlQueryModel>
#include <QString>
#include <QStringList>

#include <memory>

// Rows of texts under fixed headings (the event counts of a table, the tables of a database).
class text_zeilen_modell : public zeilen_modell<QStringList> {
    Q_OBJECT
public:
    explicit text_zeilen_modell(const QStringList& ueberschriften, QObject* eltern = nullptr);
    QVariant data(const QModelIndex& index, int rolle = Qt::DisplayRole) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle = Qt::DisplayRole) const override;

private:
    QStringList m_ueberschriften;
};

// The chosen columns of a table's rows, fetched in steps as the list scrolls. Every value shows as
// the text it holds: a REAL whole, in the shortest form that reads back as the same number
// (74.65625, 1234567.5), not rounded to a few digits by the list's number display.
class tabellen_daten_modell : public QSqlQueryModel {
    Q_OBJECT
public:
    using QSqlQueryModel::QSqlQueryModel;
    QVariant data(const QModelIndex& index, int rolle = Qt::DisplayRole) const override;
};

// The chosen table's column names, each with a check box; the row is the column's index.
class spalten_wahl_modell : public QAbstractListModel {
    Q_OBJECT
public:
    explicit spalten_wahl_modell(QObject* eltern = nullptr);
    int rowCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& wert, int rolle = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle = Qt::DisplayRole) const override;

    // New names, all unchecked.
    void setze(const QStringList& namen);
    void alle_setzen(bool an);
    // The indexes of the checked names, top to bottom.
    QList<qint64> gewaehlte() const;

private:
    QStringList m_namen;
    QList<bool> m_an;
};

class datenbank_betrachter {
public:
    // The page cache of the opened file, in KiB (64 MiB).
    static constexpr int k_seiten_speicher_kib = 65536;

    datenbank_betrachter();
    ~datenbank_betrachter();
    datenbank_betrachter(const datenbank_betrachter&) = delete;
    datenbank_betrachter& operator=(const datenbank_betrachter&) = delete;

    // Opens `pfad` read-only and lists its tables. Empty on success, else the German message
    // for the user; after a failure no database is open.
    QString oeffne(const QString& pfad);
    // Closes the database and empties every model. Every query of the connection is gone before
    // the connection is: the shown rows' model is a new one afterwards (`daten()`).
    void schliesse();
    bool ist_offen() const { return !m_verbindung.isEmpty(); }
    // The name shown for the open database: the file's name.
    const QString& name() const { return m_name; }

    // The tables of the open database, in the order the database lists them.
    text_zeilen_modell& tabellen_liste() { return m_tabellen; }

    // Reads table `tabelle` (any name: it is quoted as an identifier): its columns go into
    // `spalten_wahl()`, all unchecked. Empty on success, else the message; on a failure the
    // chosen table stays as it was.
    QString waehle_tabelle(const QString& tabelle);
    const QString& gewaehlte_tabelle() const { return m_tabelle; }
    const QStringList& spalten_namen() const { return m_spalten; }
    // The chosen table's row count; -1 while none is chosen.
    qint64 zeilen_anzahl() const { return m_zeilen_anzahl; }
    spalten_wahl_modell& spalten_wahl() { return m_spalten_wahl; }

    // Shows the checked columns of every row of the chosen table in `daten()`. Empty on success,
    // else the message.
    QString zeige_spalten();
    // The shown rows. A close replaces the model: a view shows `daten()` again after showing.
    tabellen_daten_modell& daten() { return *m_daten; }

    // Counts the chosen table's rows per event type: the fourth column's whole number, the
    // fifth column's text as the name (of the type's first row); types below 1 are left out.
    // The rows go into `event_zahlen()`, the rarest type first (of equal counts the higher type). Empty on success, else the message.
    QString zeige_events();
    text_zeilen_modell& event_zahlen() { return m_events; }

private:
    // The open database's connection; empty while none is open.
    QString m_verbindung;
    QString m_name;
    QString m_tabelle;
    QStringList m_spalten;
    qint64 m_zeilen_anzahl = -1;
    std::unique_ptr<tabellen_daten_modell> m_daten;
    text_zeilen_modell m_events;
    text_zeilen_modell m_tabellen;
    spalten_wahl_modell m_spalten_wahl;
};

#pragma once
// The material list of a construction project: good, amount still needed (editable while one
// project is shown), tonnes in the ship's hold and flights left. A good the current market
// sells shows its stock in brackets, in bold. Sorting by a column reorders the rows and is kept
// for the next fill, so a sort the user chose survives a refill.

#include "colonisation/bau_material.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>

#include <functional>

struct bau_material_zeile {
    QString schluessel;
    QString text;
    QString menge;
    QString ladung;
    QString fluege;
    qint64 markt = 0; // stock at the current market; 0: not marked
};

class bau_material_modell : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit bau_material_modell(QObject* eltern = nullptr);

    // The row's key (`Qt::UserRole`) and whether a cell is drawn bold (a good the market sells).
    static constexpr int fett_rolle = Qt::UserRole + 2;

    int rowCount(const QModelIndex& eltern = {}) const override;
    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle = Qt::DisplayRole) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& wert, int rolle = Qt::EditRole) override;
    // Column 0 by display name, the others by their whole-number reading; equal values keep
    // their order.
    void sort(int spalte, Qt::SortOrder reihenfolge = Qt::AscendingOrder) override;

    const QList<bau_material_zeile>& zeilen() const { return m_zeilen; }
    // New rows, sorted again by the column the user chose last.
    void setze(const QList<bau_material_zeile>& zeilen);
    void anhaengen(const bau_material_zeile& zeile);
    void entferne(int zeile);
    // The amount column can be edited (one project shown) or not (summed view).
    void setze_editierbar(bool an);
    bool editierbar() const { return m_editierbar; }
    int sortier_spalte() const { return m_spalte; }
    Qt::SortOrder sortier_reihenfolge() const { return m_reihenfolge; }
    // Sorts again by the column and direction the user chose last, if any: after the hold
    // column has been filled, a sort by it holds again.
    void nachsortieren();

    // The hold column from the ship's cargo (empty cells for goods not carried); `gefunden` and
    // `tonnen` count the goods carried and their tonnes.
    void setze_ladung(const QHash<QString, Kolonisation::ladungs_stapel>& ladung, qint64& gefunden, qint64& tonnen);
    // The stock of each good at the current market (`bestand` of its key); below 1 unmarks.
    void markiere(const std::function<qint64(const QString&)>& bestand);
    // The shown rows as the apply of hand edits takes them.
    QList<Kolonisation::editier_zeile> editier_zeilen() const;

signals:
    // The user typed a new amount in row `zeile`.
    void menge_bearbeitet(int zeile);

private:
    void sortiere();

    QList<bau_material_zeile> m_zeilen;
    bool m_editierbar = false;
    int m_spalte = -1;
    Qt::SortOrder m_reihenfolge = Qt::AscendingOrder;
};

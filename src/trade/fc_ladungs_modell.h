#pragma once
// The lists of the carrier-cargo editor: the carrier's cargo with its editable amounts, and the
// one-column lists of categories and of commodities to add.

#include "trade/zeilen_modell.h"

#include <QString>

struct kennungs_zeile {
    QString text;
    QString kennung;
};

// A one-column list of display texts with an identifier per row (`Qt::UserRole`).
class kennungs_liste_modell : public zeilen_modell<kennungs_zeile> {
    Q_OBJECT
public:
    explicit kennungs_liste_modell(QObject* eltern = nullptr);
    QVariant data(const QModelIndex& index, int rolle = Qt::DisplayRole) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle = Qt::DisplayRole) const override;
    QString m_ueberschrift;
};

struct fc_ladungs_zeile {
    QString kennung;
    QString text;
    QString menge;
    QString kategorie;
};

// The carrier's cargo: commodity, amount (editable digits), category; the identifier in
// `Qt::UserRole`. Sorting by a column reorders the rows themselves, so accepting stores them in
// the order shown.
class fc_ladungs_modell : public zeilen_modell<fc_ladungs_zeile> {
    Q_OBJECT
public:
    explicit fc_ladungs_modell(QObject* eltern = nullptr);
    QVariant data(const QModelIndex& index, int rolle = Qt::DisplayRole) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& wert, int rolle = Qt::EditRole) override;
    void sort(int spalte, Qt::SortOrder reihenfolge = Qt::AscendingOrder) override;

signals:
    // The user typed a new amount in row `zeile`.
    void menge_bearbeitet(int zeile, const QString& kennung, const QString& menge);
};

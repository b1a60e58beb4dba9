#pragma once
// The rows of the BGS result list as a table model: one row per star system and faction of the
// chosen tick, amounts shown with thousands grouping, columns 2 to 7 right-aligned. Sorting by a
// column uses the strict row comparison, so equal rows keep their order.

#include "bgs/bgs_auswertung.h"

#include <QAbstractTableModel>
#include <QLocale>

class bgs_ergebnis_modell : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit bgs_ergebnis_modell(QObject* parent = nullptr);

    // The rows anew (a reset: a new tick or filter changes most of them).
    void setze_zeilen(const QList<Grund_funktionen::bgs_ergebnis_zeile>& zeilen);
    // The rows in their present order, as the list shows them.
    const QList<Grund_funktionen::bgs_ergebnis_zeile>& zeilen() const { return m_zeilen; }
    // The locale of the shown amounts (the computer's by default).
    void setze_sprache(const QLocale& sprache) { m_sprache = sprache; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    QList<Grund_funktionen::bgs_ergebnis_zeile> m_zeilen;
    QLocale m_sprache;
};

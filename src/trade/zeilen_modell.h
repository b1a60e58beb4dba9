#pragma once
// A list model over a list of plain row records: the row count, the fixed column count and the
// row changes with their exact notices. The models of this part derive from it and give the
// cells.

#include <QAbstractTableModel>
#include <QList>

template <typename Z>
class zeilen_modell : public QAbstractTableModel {
public:
    int rowCount(const QModelIndex& eltern = {}) const override { return eltern.isValid() ? 0 : int(m_zeilen.size()); }
    int columnCount(const QModelIndex& eltern = {}) const override { return eltern.isValid() ? 0 : m_spalten; }

    const QList<Z>& zeilen() const { return m_zeilen; }
    void setze(const QList<Z>& zeilen)
    {
        beginResetModel();
        m_zeilen = zeilen;
        endResetModel();
    }
    void anhaengen(const Z& zeile)
    {
        beginInsertRows({}, int(m_zeilen.size()), int(m_zeilen.size()));
        m_zeilen.append(zeile);
        endInsertRows();
    }
    // An index outside the list changes nothing.
    void entferne(int zeile)
    {
        if (zeile < 0 || zeile >= m_zeilen.size())
            return;
        beginRemoveRows({}, zeile, zeile);
        m_zeilen.removeAt(zeile);
        endRemoveRows();
    }

protected:
    explicit zeilen_modell(int spalten, QObject* eltern = nullptr)
        : QAbstractTableModel(eltern)
        , m_spalten(spalten)
    {
    }
    // The row of `index`, or none for an index that is not one of this model's.
    const Z* zeile_bei(const QModelIndex& index) const
    {
        return index.isValid() && index.row() < m_zeilen.size() ? &m_zeilen.at(index.row()) : nullptr;
    }

    QList<Z> m_zeilen;

private:
    int m_spalten;
};

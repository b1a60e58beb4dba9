/*
 * Answers a table view from three lists: the titles, which alone set the column count, the rows,
 * and the keys, matched to rows by position. `setze` and `leeren` exchange all three inside one
 * model reset, so that an attached view does not read old rows under new titles.
 */
#include "programm/cmdr_rohdaten_modell.h"

cmdr_rohdaten_modell::cmdr_rohdaten_modell(QObject* eltern) : QAbstractTableModel(eltern) {}

// A valid parent is a cell, and cells have no children in a flat table.
int cmdr_rohdaten_modell::rowCount(const QModelIndex& eltern) const { return eltern.isValid() ? 0 : int(m_zeilen.size()); }

int cmdr_rohdaten_modell::columnCount(const QModelIndex& eltern) const
{
    return eltern.isValid() ? 0 : int(m_titel.size());
}

QVariant cmdr_rohdaten_modell::data(const QModelIndex& index, int rolle) const
{
    if (!index.isValid() || index.row() >= m_zeilen.size() || index.column() >= m_titel.size())
        return {};
    if (rolle == Qt::DisplayRole)
        // A row of more cells than columns (a whole line in the one-column layout) shows its
        // first cells; one of fewer leaves the rest empty.
        return m_zeilen.at(index.row()).value(index.column());
    if (rolle == Qt::UserRole)
        return m_schluessel.value(index.row());
    return {};
}

QVariant cmdr_rohdaten_modell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const
{
    if (richtung == Qt::Horizontal && rolle == Qt::DisplayRole)
        return m_titel.value(abschnitt);
    return {};
}

void cmdr_rohdaten_modell::setze(const cmdr_rohdaten::anzeige& anzeige)
{
    beginResetModel();
    // Without titles one blank column remains; with none at all, `data` would refuse every cell.
    m_titel = anzeige.spalten_titel.isEmpty() ? QStringList{QStringLiteral(" ")} : anzeige.spalten_titel;
    m_zeilen = anzeige.zeilen;
    m_schluessel = anzeige.schluessel;
    endResetModel();
}

void cmdr_rohdaten_modell::leeren()
{
    beginResetModel();
    m_titel = {QStringLiteral(" ")};
    m_zeilen.clear();
    m_schluessel.clear();
    endResetModel();
}

/*
 * Answers the view's queries for the editor's lists from their row structs and takes edits and
 * sorting for the cargo list. Reads go through `zeile_bei`, and an index without a row yields an
 * empty value. An edited amount is written into `m_zeilen`, then announced to the view and to
 * listeners of `menge_bearbeitet`. Sorting permutes the same `m_zeilen`, so row numbers held from
 * before a sort may point to other goods; the identifier stays with its row.
 */
#include "trade/fc_ladungs_modell.h"

#include "core/basiczusatzfunktionen.h"

#include <algorithm>

namespace bzf = Basiczusatzfunktionen;

kennungs_liste_modell::kennungs_liste_modell(QObject* eltern)
    : zeilen_modell(1, eltern)
{
}

QVariant kennungs_liste_modell::data(const QModelIndex& index, int rolle) const
{
    const kennungs_zeile* z = zeile_bei(index);
    if (!z)
        return {};
    if (rolle == Qt::DisplayRole)
        return z->text;
    if (rolle == Qt::UserRole)
        return z->kennung;
    return {};
}

QVariant kennungs_liste_modell::headerData(int, Qt::Orientation richtung, int rolle) const
{
    return richtung == Qt::Horizontal && rolle == Qt::DisplayRole ? QVariant(m_ueberschrift) : QVariant();
}

fc_ladungs_modell::fc_ladungs_modell(QObject* eltern)
    : zeilen_modell(3, eltern)
{
}

QVariant fc_ladungs_modell::data(const QModelIndex& index, int rolle) const
{
    const fc_ladungs_zeile* z = zeile_bei(index);
    if (!z)
        return {};
    switch (rolle) {
    case Qt::DisplayRole:
    // Both roles give the same text, so a cell editor starts from the amount shown.
    case Qt::EditRole: return index.column() == 0 ? z->text : index.column() == 1 ? z->menge : z->kategorie;
    case Qt::UserRole: return z->kennung;
    case Qt::TextAlignmentRole:
        return int((index.column() == 1 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    default: return {};
    }
}

QVariant fc_ladungs_modell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const
{
    if (richtung != Qt::Horizontal || rolle != Qt::DisplayRole)
        return {};
    static const char* const k_titel[] = {"Material", "Anzahl", "Material Kategorie"};
    return abschnitt >= 0 && abschnitt < 3 ? QString::fromUtf8(k_titel[abschnitt]) : QString();
}

Qt::ItemFlags fc_ladungs_modell::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // Must name the same column as the check in `setData`, or cells would open for editing and
    // then refuse the input.
    if (index.isValid() && index.column() == 1)
        f |= Qt::ItemIsEditable;
    return f;
}

bool fc_ladungs_modell::setData(const QModelIndex& index, const QVariant& wert, int rolle)
{
    if (!zeile_bei(index) || index.column() != 1 || rolle != Qt::EditRole)
        return false;
    const QString text = wert.toString();
    fc_ladungs_zeile& z = m_zeilen[index.row()];
    // Committing an unchanged amount succeeds silently, so it does not count as an edit.
    if (z.menge == text)
        return true;
    // Stored before the signals, so a receiver that reads the row back sees the new amount. The
    // text is taken as typed, without a check for digits.
    z.menge = text;
    emit dataChanged(index, index);
    emit menge_bearbeitet(index.row(), z.kennung, text);
    return true;
}

void fc_ladungs_modell::sort(int spalte, Qt::SortOrder reihenfolge)
{
    // No column (a view that shows no sort mark): the rows keep their order.
    if (spalte < 0 || spalte >= columnCount())
        return;
    emit layoutAboutToBeChanged();
    // Strict "less": equal rows keep their order.
    const auto kleiner = [spalte](const fc_ladungs_zeile& a, const fc_ladungs_zeile& b) {
        if (spalte == 0)
            return a.text.compare(b.text, Qt::CaseInsensitive) < 0;
        const QString& ta = spalte == 1 ? a.menge : a.kategorie;
        const QString& tb = spalte == 1 ? b.menge : b.kategorie;
        // Amounts compare as numbers: "9" comes before "10", which a text comparison would
        // reverse.
        return bzf::mystringtoint64(ta) < bzf::mystringtoint64(tb);
    };
    if (reihenfolge == Qt::AscendingOrder)
        std::stable_sort(m_zeilen.begin(), m_zeilen.end(), kleiner);
    else
        std::stable_sort(m_zeilen.begin(), m_zeilen.end(),
                         [&](const fc_ladungs_zeile& a, const fc_ladungs_zeile& b) { return kleiner(b, a); });
    emit layoutChanged();
}

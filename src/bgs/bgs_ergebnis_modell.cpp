/*
 * Holds a copy of the result rows and answers the view's queries from it, turning amounts into
 * text only on display. Sorting reorders that copy itself, so the cells and the row list handed
 * out follow the same order. New rows replace it in the order given; an earlier sort is not
 * applied again.
 */
#include "bgs/bgs_ergebnis_modell.h"

#include <algorithm>

using namespace Grund_funktionen;

bgs_ergebnis_modell::bgs_ergebnis_modell(QObject* parent) : QAbstractTableModel(parent) {}

void bgs_ergebnis_modell::setze_zeilen(const QList<bgs_ergebnis_zeile>& zeilen)
{
    beginResetModel();
    m_zeilen = zeilen;
    endResetModel();
}

int bgs_ergebnis_modell::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : int(m_zeilen.size());
}

int bgs_ergebnis_modell::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(k_bgs_spalten_anzahl);
}

QVariant bgs_ergebnis_modell::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_zeilen.size())
        return {};
    const int spalte = index.column();
    if (role == Qt::TextAlignmentRole)
        return spalte >= k_sp_influenz && spalte <= k_sp_schwarzmarkt ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter))
                                                                       : QVariant();
    if (role != Qt::DisplayRole)
        return {};
    const bgs_ergebnis_zeile& z = m_zeilen.at(index.row());
    switch (spalte) {
    case k_sp_system: return z.system;
    case k_sp_fraktion: return z.fraktion;
    case k_sp_influenz: return z.influenz;
    // Zero amounts come back as empty text. Sorting compares the stored numbers, so 900 stands
    // before 85000 whatever the grouping.
    case k_sp_profit: return bgs_betrag_text(z.profit, m_sprache);
    case k_sp_kopfgeld: return bgs_betrag_text(z.kopfgeld, m_sprache);
    case k_sp_kampfbonds: return bgs_betrag_text(z.kampfbonds, m_sprache);
    case k_sp_uc_daten: return bgs_betrag_text(z.uc_daten, m_sprache);
    case k_sp_schwarzmarkt: return bgs_betrag_text(z.schwarzmarkt, m_sprache);
    case k_sp_kampfzonen: return z.kampfzonen;
    default: return {};
    }
}

QVariant bgs_ergebnis_modell::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Indexed directly by section, so it needs one entry per column in the order of bgs_spalte.
    static const char* const k_ueberschriften[] = {"Sternensystem", "Fraktion",     "Influenz",
                                                   "Profit",        "Kopfgeld",     "Kampfbel.",
                                                   "UC-Daten",      "Schwarzmarkt", "Kampfzonen"};
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= k_bgs_spalten_anzahl)
        return {};
    return QString::fromLatin1(k_ueberschriften[section]);
}

void bgs_ergebnis_modell::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= k_bgs_spalten_anzahl)
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::stable_sort(m_zeilen.begin(), m_zeilen.end(), [column, order](const auto& a, const auto& b) {
        const int c = bgs_zeilen_vergleich(a, b, column);
        // Descending tests c > 0 instead of negating c < 0: the negation would be true for equal
        // rows, which breaks the strict order std::stable_sort requires.
        return order == Qt::AscendingOrder ? c < 0 : c > 0;
    });
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

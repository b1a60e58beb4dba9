/*
 * Serves the rows built by gutschein_zeilen to a Qt view as a tree of two levels. neu_aufbauen
 * swaps the row list inside a model reset, and the other methods only read that list. An index
 * holds no pointer: its internal id tells a group from an item and names the item's group, and
 * zeile turns it back into a row for rowCount and data.
 */
#include "bgs/gutschein_modell.h"

#include "core/aenderungs_meldungen.h"
#include "core/event_auswertung_zustand.h"

namespace {
// Item rows carry their group row + 1 as internal id; group rows carry 0.
constexpr quintptr k_gruppe = 0;
constexpr const char* k_kopf[] = {"Typ", "Fra./Sys./etc", "Summe"};
}

gutschein_modell::gutschein_modell(QObject* parent) : QAbstractItemModel(parent)
{
    connect(&aenderungs_meldungen::missionen(), &missions_meldungen::gutscheine_geaendert, this,
            &gutschein_modell::neu_aufbauen);
    connect(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::haupt_tabs_aktiv, this,
            [this](bool aktiv) {
                m_gesperrt = !aktiv;
                if (m_gesperrt)
                    neu_aufbauen();
            });
    neu_aufbauen();
}

void gutschein_modell::neu_aufbauen()
{
    const auto cmdr = m_gesperrt ? nullptr : Event_auswertung::cl_cmdrs.value(Event_auswertung::w_aktueller_cmdr_index);
    // With no commander and no rows there is nothing to take away, so the view is spared a reset.
    if (!cmdr && m_zeilen.isEmpty())
        return;
    beginResetModel();
    m_zeilen.clear();
    if (cmdr) {
        // gutschein_zeilen sets totals just for the groups it meets, so the old values must go
        // first. Without a commander the last totals stay and no signal is sent.
        m_summen = {};
        m_zeilen = Grund_funktionen::gutschein_zeilen(*cmdr, QLocale(), &m_summen);
    }
    endResetModel();
    if (cmdr)
        emit summen_geaendert();
}

// The pointer leads into m_zeilen and holds only until the next rebuild. A row beyond the present
// list gives null, which rowCount answers with 0 and data with an empty value.
const Grund_funktionen::gutschein_zeile* gutschein_modell::zeile(const QModelIndex& index) const
{
    if (!index.isValid())
        return nullptr;
    if (index.internalId() == k_gruppe)
        return index.row() < m_zeilen.size() ? &m_zeilen.at(index.row()) : nullptr;
    const qsizetype gruppe = qsizetype(index.internalId()) - 1;
    if (gruppe >= m_zeilen.size() || index.row() >= m_zeilen.at(gruppe).kinder.size())
        return nullptr;
    return &m_zeilen.at(gruppe).kinder.at(index.row());
}

QModelIndex gutschein_modell::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || column < 0 || column >= 3)
        return {};
    if (!parent.isValid())
        return row < m_zeilen.size() ? createIndex(row, column, k_gruppe) : QModelIndex();
    if (parent.internalId() != k_gruppe || parent.row() >= m_zeilen.size())
        return {};
    if (row >= m_zeilen.at(parent.row()).kinder.size())
        return {};
    // Item 2 of group row 3 gets id 4, and parent subtracts 1 to return to row 3. The shift keeps
    // the items of group 0 apart from the group rows.
    return createIndex(row, column, quintptr(parent.row()) + 1);
}

QModelIndex gutschein_modell::parent(const QModelIndex& child) const
{
    if (!child.isValid() || child.internalId() == k_gruppe)
        return {};
    return createIndex(int(child.internalId() - 1), 0, k_gruppe);
}

int gutschein_modell::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return int(m_zeilen.size());
    // Children hang on column 0 alone, the column that parent returns.
    if (parent.internalId() != k_gruppe || parent.column() != 0)
        return 0;
    const auto* z = zeile(parent);
    return z ? int(z->kinder.size()) : 0;
}

int gutschein_modell::columnCount(const QModelIndex&) const { return 3; }

QVariant gutschein_modell::data(const QModelIndex& index, int role) const
{
    const auto* z = zeile(index);
    if (!z)
        return {};
    if (role == Qt::DisplayRole)
        return z->spalten[index.column()];
    if (role == tag_rolle)
        return z->tag;
    return {};
}

QVariant gutschein_modell::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= 3)
        return {};
    return QString::fromLatin1(k_kopf[section]);
}

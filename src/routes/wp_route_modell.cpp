/*
 * Serves one planet route to a table view from a display copy, m_anzeige, built when the route is
 * chosen. Reads come from that copy, while edits go to the live waypoints first and are then
 * carried into the copy, so both must stay in step. Row numbers are waypoint positions in both.
 */
#include "routes/wp_route_modell.h"

#include "core/textdaten.h"
#include "store/routen_zustand.h"

namespace rb = Routenbearbeitung;

namespace {

constexpr int k_spalten = 5;
constexpr int k_bemerkung = 4;

}

wp_route_modell::wp_route_modell(QObject* parent) : QAbstractTableModel(parent) {}

// Looked up anew at each call, so an index that no longer fits the list gives null instead of an
// old route.
ed_wegpunkte_ptr wp_route_modell::route() const
{
    if (m_index < 0 || m_index >= rb::cl_planet_routen.size())
        return nullptr;
    return rb::cl_planet_routen.at(m_index);
}

void wp_route_modell::zeige(qint64 index)
{
    // Index and copy change inside one reset, so a view never combines the rows of one route with
    // the index of another.
    beginResetModel();
    m_index = index;
    m_anzeige = rb::wp_route_darstellen(index);
    endResetModel();
}

int wp_route_modell::rowCount(const QModelIndex& parent) const
{
    // A table has no child rows, hence 0 below a valid parent.
    return parent.isValid() ? 0 : int(m_anzeige.zeilen.size());
}

int wp_route_modell::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : k_spalten; }

QVariant wp_route_modell::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_anzeige.zeilen.size() || index.column() >= k_spalten)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return m_anzeige.zeilen.at(index.row()).value(index.column());
    case Qt::CheckStateRole:
        // at() needs an entry in haken for each row of zeilen.
        if (index.column() == 0)
            return m_anzeige.haken.at(index.row()) ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::TextAlignmentRole:
        // Columns 1 to 3 hold the figures and are set right; number and remark keep the view's
        // default.
        if (index.column() > 0 && index.column() < k_bemerkung)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

bool wp_route_modell::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const auto r = route();
    // The row is checked against the live route, not the copy, because the waypoint is written.
    if (!r || !index.isValid() || index.row() >= r->way_points.size())
        return false;
    if (index.column() == 0 && role == Qt::CheckStateRole) {
        // Only Qt::Checked sets the mark; a partly checked value clears it.
        rb::checke_wp_routen_haken(*r, index.row(), value.toInt() == Qt::Checked);
        // Every box after (or before) the row may have changed with it.
        for (qint64 i = 0; i < r->way_points.size() && i < m_anzeige.haken.size(); ++i)
            m_anzeige.haken[i] = r->way_points.at(i)->flag_erreicht;
        emit dataChanged(this->index(0, 0), this->index(rowCount() - 1, 0), {Qt::CheckStateRole});
        return true;
    }
    if (index.column() == k_bemerkung && role == Qt::EditRole) {
        r->way_points.at(index.row())->e_kommentar = value.toString();
        // Without this the view would go on showing the old remark, as data() reads the copy for
        // both roles.
        m_anzeige.zeilen[index.row()][k_bemerkung] = value.toString();
        emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
        return true;
    }
    return false;
}

Qt::ItemFlags wp_route_modell::flags(const QModelIndex& index) const
{
    // Only the space outside the rows accepts drops, so a dragged row lands between others and not
    // on one.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
    if (index.column() == 0)
        f |= Qt::ItemIsUserCheckable;
    if (index.column() == k_bemerkung)
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant wp_route_modell::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= k_spalten)
        return {};
    // Both arrays follow the column order used by data(); a new column needs an entry in each and
    // a higher k_spalten.
    static constexpr qint64 k_texte[k_spalten] = {Textdaten::k_wtxt_Nr_pkt, Textdaten::k_wtxt_Lat, Textdaten::k_wtxt_Lng,
                                                  Textdaten::k_wtxt_Plg_Abst, Textdaten::k_wtxt_Bemerkung};
    static constexpr const char* k_vorgaben[k_spalten] = {"Nr.", "Lat.", "Lng.", "Plg. - Abst.", "Bemerkung"};
    return Textdaten::wtxt_oder(k_texte[section], QString::fromUtf8(k_vorgaben[section]));
}

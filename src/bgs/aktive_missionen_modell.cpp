/*
 * Serves the shared mission list as table cells without keeping a copy, so row count and texts are
 * read from that list at the moment of each call. The constructor ties the mission notices to the
 * model's begin and end calls. Views react to those signals by asking `rowCount` and `data` again.
 */
#include "bgs/aktive_missionen_modell.h"

#include "bgs/mission_zu_text.h"
#include "core/aenderungs_meldungen.h"
#include "core/ed_mission.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/event_auswertung.h"

namespace {

constexpr int k_spalten = 7;

}

aktive_missionen_modell::aktive_missionen_modell(QObject* parent) : QAbstractTableModel(parent)
{
    missions_meldungen& m = aenderungs_meldungen::missionen();
    // The begin notice has to come before the list changes and its partner afterwards: `rowCount`
    // reads the live list, and a view still needs the old count when `beginInsertRows` runs.
    connect(&m, &missions_meldungen::aktive_einfuegen_beginnt, this,
            [this](qint64 index) { beginInsertRows(QModelIndex(), int(index), int(index)); });
    connect(&m, &missions_meldungen::aktive_eingefuegt, this, [this] { endInsertRows(); });
    connect(&m, &missions_meldungen::aktive_entfernen_beginnt, this,
            [this](qint64 index) { beginRemoveRows(QModelIndex(), int(index), int(index)); });
    connect(&m, &missions_meldungen::aktive_entfernt, this, [this] { endRemoveRows(); });
    connect(&m, &missions_meldungen::aktive_zeile_geaendert, this, [this](qint64 index) {
        emit dataChanged(this->index(int(index), 0), this->index(int(index), k_spalten - 1));
    });
    connect(&m, &missions_meldungen::aktive_zuruecksetzen_beginnt, this, [this] { beginResetModel(); });
    connect(&m, &missions_meldungen::aktive_zurueckgesetzt, this, [this] { endResetModel(); });
    // A redraw of the whole list: commander names or the time zone may have changed the texts.
    connect(&m, &missions_meldungen::aktive_darstellen, this, [this](qint64 index) {
        // Only a negative index stands for the whole list here. An empty list is left out because
        // it has no last row to name as the end of the range.
        if (index < 0 && rowCount() > 0)
            emit dataChanged(this->index(0, 0), this->index(rowCount() - 1, k_spalten - 1));
    });
}

int aktive_missionen_modell::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(Event_auswertung::c_aktive_missionen.size());
}

int aktive_missionen_modell::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : k_spalten; }

QVariant aktive_missionen_modell::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const auto m = Event_auswertung::c_aktive_missionen.value(index.row());
    // The row is within the list after `checkIndex`, so this catches an entry that holds no
    // mission.
    if (!m)
        return {};
    switch (role) {
    case Qt::DisplayRole: {
        // The whole row is built for each cell and one field cut out. The shift by one skips the
        // id: column 2 takes field 3, the commander.
        const QString zeile = Grund_funktionen::Mission_zu_text(*m, 1);
        return zeile.section(zentrale_variablen_festlegungen::k_txt_tab, index.column() + 1, index.column() + 1);
    }
    case id_rolle: return m->id;
    case cmdr_rolle: return m->w_interne_cmdr_id;
    case sortier_rolle:
        // The date columns sort by the stored number, so their order does not depend on how the
        // date is written.
        if (index.column() == 0)
            return m->m_ablauf_datum;
        if (index.column() == 1)
            return m->m_start_time;
        return data(index, Qt::DisplayRole);
    default: return {};
    }
}

QVariant aktive_missionen_modell::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const char* const titel[k_spalten] = {"Enddatum", "Startdatum", "Cmdr", "Bezeichnung", "Start", "Ziel",
                                                 "Bel. + BGS"};
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= k_spalten)
        return {};
    return QString::fromUtf8(titel[section]);
}

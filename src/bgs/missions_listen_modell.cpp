/*
 * Holds the rows of one mission list as ready-made texts plus two numeric time keys, detached from
 * the missions they came from. stelle_dar is the way in: it either rebuilds everything or places
 * one row, and both paths go through the commander filter and baue_zeile. Sorting, removal and
 * editing then work on the stored rows alone. The list direction in the shared variables decides
 * the order of the active missions, while finished ones run upwards by hand-in time until a header
 * click sorts them.
 */
#include "bgs/missions_listen_modell.h"

#include "bgs/mission_zu_text.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/event_auswertung.h"

#include <algorithm>

namespace zvf = zentrale_variablen_festlegungen;

namespace {

// The titles must stand in the order of the cells that baue_zeile leaves; columnCount takes the
// number of columns from the length of these arrays.
const char* const k_aktive_titel[] = {"Enddatum", "Startdatum", "Cmdr", "Bezeichnung", "Start", "Ziel", "Bel. + BGS"};
const char* const k_beendete_titel[] = {"Beendet", "Cmdr",  "Bezeichnung", "Start", "Start BGS",
                                        "Ziel",    "Bel. + Ziel-BGS", ""};

const QList<ed_mission_ptr>& sammlung(missions_listen_modell::art a)
{
    if (a == missions_listen_modell::art::aktiv)
        return Event_auswertung::c_aktive_missionen;
    return Event_auswertung::c_beendete_missionen;
}

}

// Until setze_cmdr_quelle replaces it, the filter reads the shared variable afresh on every call,
// so a changed choice counts from the next row tested.
missions_listen_modell::missions_listen_modell(art a, QObject* parent)
    : QAbstractTableModel(parent), m_art(a), m_gewaehlter_cmdr([] { return zvf::e_akt_gew_cmdr; })
{
}

// The name only switches the filter on or off. Which missions pass is decided by the commander id,
// so name and id have to be changed together before the list is rebuilt.
bool missions_listen_modell::zeigt_mission(const ed_mission& m) const
{
    return m_gewaehlter_cmdr().isEmpty() || m.w_interne_cmdr_id == zvf::w_akt_gew_cmdr_id;
}

missions_listen_modell::zeile missions_listen_modell::baue_zeile(const ed_mission& m) const
{
    zeile z;
    z.id = m.id;
    const bool aktiv = m_art == art::aktiv;
    z.zellen = Grund_funktionen::Mission_zu_text(m, aktiv ? 1 : 0).split(zvf::k_txt_tab);
    // The leading field is not shown; without dropping it every text would sit one column too far
    // right.
    if (!z.zellen.isEmpty())
        z.zellen.removeFirst();
    z.schluessel0 = aktiv ? m.m_ablauf_datum : m.m_abgabe_zeit;
    z.schluessel1 = m.m_start_time;
    return z;
}

// `pos` may run from 0 to the number of rows, the latter appending. The insertion has to stay
// between the begin and end calls, or attached views lose track of the rows.
void missions_listen_modell::fuege_ein(int pos, zeile z)
{
    beginInsertRows(QModelIndex(), pos, pos);
    m_zeilen.insert(m_zeilen.begin() + pos, std::move(z));
    endInsertRows();
    m_letzte_angehaengt = pos;
}

void missions_listen_modell::stelle_dar(qint64 index)
{
    if (index < 0) {
        baue_neu();
        return;
    }
    // value() yields null for an index outside the collection, which the next check turns into
    // doing nothing.
    const ed_mission_ptr m = sammlung(m_art).value(index);
    if (!m || !zeigt_mission(*m))
        return;
    zeile z = baue_zeile(*m);
    const int n = int(m_zeilen.size());
    if (m_art == art::beendet || n == 0) {
        fuege_ein(n, std::move(z));
        return;
    }
    // A row is later when it started after the new mission; an equal start is not later.
    const auto spaeter = [&z](const zeile& r) { return r.schluessel1 > z.schluessel1; };
    // Ascending, the row goes before the first later start; descending, behind the last later one.
    // With starts 10, 20, 30 a new 20 lands at row 2, with 30, 20, 10 at row 1. Without a later
    // start it goes to the end or to the top respectively.
    int pos = 0;
    if (zvf::w_akt_missionen_liste_richtung > 0) {
        pos = n;
        for (int i = 0; i < n; ++i)
            if (spaeter(m_zeilen[size_t(i)])) {
                pos = i;
                break;
            }
    } else {
        for (int i = n - 1; i >= 0; --i)
            if (spaeter(m_zeilen[size_t(i)])) {
                pos = i + 1;
                break;
            }
    }
    fuege_ein(pos, std::move(z));
}

void missions_listen_modell::baue_neu()
{
    std::vector<zeile> neu;
    for (const ed_mission_ptr& m : sammlung(m_art))
        if (m && zeigt_mission(*m))
            neu.push_back(baue_zeile(*m));
    std::stable_sort(neu.begin(), neu.end(),
                     [](const zeile& a, const zeile& b) { return a.schluessel0 < b.schluessel0; });
    // Reversing the sorted rows also turns round those with equal times. The test on the direction
    // must mirror the one in stelle_dar, or single rows would be placed against the order of the
    // rebuilt list.
    if (m_art == art::aktiv && zvf::w_akt_missionen_liste_richtung <= 0)
        std::reverse(neu.begin(), neu.end());
    beginResetModel();
    m_zeilen = std::move(neu);
    endResetModel();
    // An empty list gives -1, the value for no row.
    m_letzte_angehaengt = int(m_zeilen.size()) - 1;
}

bool missions_listen_modell::entferne_mission(qint64 id)
{
    for (size_t i = 0; i < m_zeilen.size(); ++i) {
        if (m_zeilen[i].id != id)
            continue;
        beginRemoveRows(QModelIndex(), int(i), int(i));
        m_zeilen.erase(m_zeilen.begin() + qsizetype(i));
        endRemoveRows();
        // Rows below the removed one move up, so the remembered position follows: with 3
        // remembered, removing row 1 makes it 2.
        if (m_letzte_angehaengt >= int(i))
            --m_letzte_angehaengt;
        return true;
    }
    return false;
}

qint64 missions_listen_modell::sortiere(int spalte, bool nach_schluessel, bool absteigend)
{
    const auto text = [spalte](const zeile& z) { return z.zellen.value(spalte); };
    // Column 1 sorts by start time, every other column by the expiry or hand-in time.
    const auto schluessel = [spalte](const zeile& z) { return spalte == 1 ? z.schluessel1 : z.schluessel0; };
    emit layoutAboutToBeChanged();
    const QModelIndexList alt = persistentIndexList();
    std::vector<qint64> alte_ids;
    // Persistent indexes know only row numbers, which the sort makes stale. The mission ids are
    // noted beforehand so that selection and current row can be carried to the rows' new places.
    for (const QModelIndex& i : alt)
        alte_ids.push_back(m_zeilen[size_t(i.row())].id);
    if (nach_schluessel)
        std::stable_sort(m_zeilen.begin(), m_zeilen.end(),
                         [&](const zeile& a, const zeile& b) { return schluessel(a) < schluessel(b); });
    else
        std::stable_sort(m_zeilen.begin(), m_zeilen.end(),
                         [&](const zeile& a, const zeile& b) { return text(a) < text(b); });
    if (absteigend)
        std::reverse(m_zeilen.begin(), m_zeilen.end());
    QModelIndexList neu;
    for (size_t k = 0; k < alte_ids.size(); ++k) {
        int r = 0;
        while (r < int(m_zeilen.size()) && m_zeilen[size_t(r)].id != alte_ids[k])
            ++r;
        // An id that is no longer found yields an invalid index, which drops that entry; the
        // column is kept.
        neu.append(r < int(m_zeilen.size()) ? index(r, alt[qsizetype(k)].column()) : QModelIndex());
    }
    // Has to happen before layoutChanged, since views read their persistent indexes again on that
    // signal.
    changePersistentIndexList(alt, neu);
    emit layoutChanged();
    return absteigend ? -1 : 1;
}

int missions_listen_modell::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_zeilen.size());
}

int missions_listen_modell::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return m_art == art::aktiv ? int(std::size(k_aktive_titel)) : int(std::size(k_beendete_titel));
}

QVariant missions_listen_modell::data(const QModelIndex& index, int role) const
{
    // Rejects indexes of another model or outside the list, so the row access below stays within
    // the vector.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const zeile& z = m_zeilen[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    // value() shows an empty text where a mission produced fewer fields than there are columns.
    case Qt::EditRole: return z.zellen.value(index.column());
    case id_rolle: return z.id;
    case schluessel_rolle:
        if (index.column() == 0)
            return z.schluessel0;
        // In the finished list column 1 holds the commander, not a date, and so has no key.
        if (index.column() == 1 && m_art == art::aktiv)
            return z.schluessel1;
        return {};
    default: return {};
    }
}

Qt::ItemFlags missions_listen_modell::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() >= k_erste_bearbeitbare_spalte && index.column() <= k_letzte_bearbeitbare_spalte)
        f |= Qt::ItemIsEditable;
    return f;
}

bool missions_listen_modell::setData(const QModelIndex& index, const QVariant& wert, int role)
{
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)
        || !(flags(index) & Qt::ItemIsEditable))
        return false;
    // Only the row's copy of the text changes: the mission keeps its own, and the next rebuild
    // shows that again.
    QStringList& zellen = m_zeilen[size_t(index.row())].zellen;
    // A row can hold fewer cells than the list has columns. Padding keeps the access below in
    // range: with two cells, an edit in column 4 first extends the row to five.
    while (zellen.size() <= index.column())
        zellen.append(QString());
    zellen[index.column()] = wert.toString();
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

QVariant missions_listen_modell::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The section is checked against columnCount because it indexes the title arrays directly.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return {};
    return QString::fromUtf8(m_art == art::aktiv ? k_aktive_titel[section] : k_beendete_titel[section]);
}

/*
 * Presents one route as a table and switches its reached marks. zeige keeps a shared pointer to
 * the route and, for carrier routes with waypoints, works out the running remainder. Cells are
 * then read from the targets on demand, so a change made to the route elsewhere reaches the view
 * only after haken_aufdatieren or another zeige. Captions, cell texts and the bold test must agree
 * on the column layout, which depends on m_fc and the route's flag_wp.
 */
#include "routes/sprung_liste_modell.h"

#include "core/event_auswertung_zustand.h"
#include "core/textdaten.h"
#include "store/routen_haken.h"
#include "store/routen_zustand.h"

#include <QLocale>

#include <algorithm>

namespace {

// "###,###,##0.0": one decimal, grouped thousands.
QString strecke_text(double wert) { return QLocale(QLocale::German).toString(wert, 'f', 1); }
// "###,##0": whole number, grouped thousands.
QString menge_text(qint64 wert) { return QLocale(QLocale::German).toString(wert); }

QString text(qint64 index, const char* vorgabe) { return Textdaten::wtxt_oder(index, QString::fromUtf8(vorgabe)); }

}

sprung_liste_modell::sprung_liste_modell(bool fc, QObject* parent) : QAbstractTableModel(parent), m_fc(fc) {}

void sprung_liste_modell::zeige(const ed_route_ptr& route)
{
    // The reset encloses both the route and the remainders, since row count, column count and cell
    // texts may all change with them.
    beginResetModel();
    m_route = route;
    m_restlaenge.clear();
    if (mit_wegpunkten()) {
        // Each row shows what is left once it is reached, so the next row's distance is taken off
        // after the value is stored. A total of 1200 with distances 0, 500, 700 gives 1200, 700,
        // 0.
        double rest = m_route->d_gesamt_strecke;
        const auto& ziele = m_route->cl_sprung_ziele;
        for (qsizetype k = 0; k < ziele.size(); ++k) {
            m_restlaenge.append(rest);
            if (k + 1 < ziele.size() && ziele.at(k + 1))
                rest -= ziele.at(k + 1)->d_distanz_n_ziel;
        }
    }
    endResetModel();
}

void sprung_liste_modell::haken_aufdatieren()
{
    // An empty list has no last row to name in the signal. Only the check state of the first
    // column is reported, so other cells are not announced as changed.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::CheckStateRole});
}

bool sprung_liste_modell::haken_umschalten(qint64 zeile)
{
    if (!m_route || zeile < 0 || zeile >= m_route->cl_sprung_ziele.size() || !m_route->cl_sprung_ziele.at(zeile))
        return false;
    // The marks are carried along the chosen route of the list's kind: a list still showing
    // another one (the choice changed under it) is not switched.
    const ed_route_ptr gewaehlt = m_fc ? Routenbearbeitung::cl_fc_routen.value(Event_auswertung::w_akt_fc_route)
                                       : Routenbearbeitung::cl_rs_routen.value(Routenbearbeitung::w_akt_rs_route);
    // QList::value gives a null pointer for an index outside the list, so without a chosen route
    // nothing is switched.
    if (gewaehlt != m_route)
        return false;
    auto& ziel = *m_route->cl_sprung_ziele.at(zeile);
    // Flipped before the call below, which gets only the row number and so has to find the new
    // mark in the route itself.
    ziel.flag_erreicht = !ziel.flag_erreicht;
    if (m_fc)
        Routenbearbeitung::checke_fc_routen_haken(zeile);
    else
        Routenbearbeitung::checke_rs_routen_haken(zeile);
    haken_aufdatieren();
    return true;
}

// Decides between seven and eight carrier columns. Whatever depends on column numbers has to ask
// here, and the answer can change with each route shown.
bool sprung_liste_modell::mit_wegpunkten() const { return m_fc && m_route && m_route->flag_wp; }

qint64 sprung_liste_modell::erste_sichtbare_zeile() const
{
    if (!m_route)
        return 0;
    // Counts the marks rather than looking for the last one, so it fits marks that run without
    // gaps from the top. Twelve reached targets give row 4, five give row 0.
    const auto erreicht = std::count_if(m_route->cl_sprung_ziele.cbegin(), m_route->cl_sprung_ziele.cend(),
                                        [](const ed_routen_item_ptr& z) { return z && z->flag_erreicht; });
    return std::max<qint64>(0, erreicht - 8);
}

QStringList sprung_liste_modell::ueberschriften() const
{
    using namespace Textdaten;
    // The order of these captions has to match the column numbers in zellen_text, for the ship
    // layout here and the carrier layouts below.
    if (!m_fc)
        return {text(k_wtxt_System, "System"), text(k_wtxt_Distanz, "Distanz"), text(k_wtxt_Restdistanz, "Restdistanz"),
                text(k_wtxt_Sonnenkl_pkt, "Sonnenkl."), text(k_wtxt_Spruenge, "Sprünge")};
    QStringList k{text(k_wtxt_System, "System"), text(k_wtxt_Distanz, "Distanz"), text(k_wtxt_Restdistanz, "Restdistanz")};
    if (mit_wegpunkten())
        k.append(text(k_wtxt_WP_Distanz, "WP Distanz"));
    k << text(k_wtxt_Tank, "Tank") << text(k_wtxt_Markt, "Markt") << text(k_wtxt_Verbrauch, "Verbrauch")
      << text(k_wtxt_Spruenge, "Sprünge");
    return k;
}

QString sprung_liste_modell::zellen_text(int zeile, int spalte) const
{
    if (!m_route || zeile < 0 || zeile >= m_route->cl_sprung_ziele.size() || !m_route->cl_sprung_ziele.at(zeile))
        return {};
    const ed_routen_item& z = *m_route->cl_sprung_ziele.at(zeile);
    if (!m_fc) {
        switch (spalte) {
        case 0: return z.e_name;
        case 1: return strecke_text(z.d_distanz_n_ziel);
        case 2: return strecke_text(z.d_rest_strecke);
        case 3: return z.e_sonnen_klasse;
        case 4: return QString::number(z.w_anzahl_ges_spruenge);
        default: return {};
        }
    }
    // The waypoint layout has the running remainder and the stored remainder as "WP Distanz".
    const bool wp = mit_wegpunkten();
    // The extra column sits at index 3, so later columns move back by one to share the switch
    // below: column 4 becomes 3, the tank, and column 7 becomes 6, the jumps. Columns 0 and 1 need
    // no shift.
    if (wp && spalte >= 2) {
        if (spalte == 2)
            return strecke_text(m_restlaenge.value(zeile));
        if (spalte == 3)
            return strecke_text(z.d_rest_strecke);
        --spalte;
    }
    switch (spalte) {
    case 0: return z.e_name;
    case 1: return strecke_text(z.d_distanz_n_ziel);
    case 2: return strecke_text(z.d_rest_strecke);
    case 3: return menge_text(z.m_tankinhalt);
    case 4: return menge_text(z.m_tritium_in_market);
    case 5: return menge_text(z.m_est_verbrauch);
    case 6: return QString::number(z.w_anzahl_ges_spruenge);
    default: return {};
    }
}

QStringList sprung_liste_modell::tabellen_zeilen(const QString& typ_marke) const
{
    QStringList zeilen;
    QString kopf;
    for (const QString& k : ueberschriften())
        kopf += k + u'\t';
    zeilen.append(kopf + typ_marke);
    // Numbers go out as displayed, 1234.5 as "1.234,5", so a changed number format in the cells
    // also changes the exported table.
    for (int r = 0; r < rowCount(); ++r) {
        QString zeile;
        for (int s = 0; s < columnCount(); ++s)
            zeile += zellen_text(r, s) + u'\t';
        zeilen.append(zeile);
    }
    return zeilen;
}

int sprung_liste_modell::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, so a valid parent gives 0 rows.
    return parent.isValid() || !m_route ? 0 : int(m_route->cl_sprung_ziele.size());
}

int sprung_liste_modell::columnCount(const QModelIndex& parent) const
{
    // The captions set the width, so the columns stay even while no route is shown.
    return parent.isValid() ? 0 : int(ueberschriften().size());
}

QVariant sprung_liste_modell::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_route || index.row() >= m_route->cl_sprung_ziele.size())
        return {};
    const auto& z = m_route->cl_sprung_ziele.at(index.row());
    if (!z)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return zellen_text(index.row(), index.column());
    case Qt::CheckStateRole:
        if (index.column() == 0)
            return z->flag_erreicht ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::TextAlignmentRole:
        return index.column() == 0 ? QVariant() : QVariant(int(Qt::AlignRight | Qt::AlignVCenter));
    case fett_rolle: {
        // In the first column bold stands for a waypoint, in any layout.
        if (index.column() == 0)
            return z->flag_wp;
        // A carrier jump that needs more tritium than its tank holds; the destination has no jump.
        const int tank = mit_wegpunkten() ? 4 : 3;
        const bool letzte = index.row() == m_route->cl_sprung_ziele.size() - 1;
        // Tank and market are adjacent, hence tank + 1. With 80 in the tank and a use of 120 both
        // cells turn bold, except in the last row.
        return m_fc && !letzte && (index.column() == tank || index.column() == tank + 1)
               && z->m_tankinhalt < z->m_est_verbrauch;
    }
    default:
        return {};
    }
}

QVariant sprung_liste_modell::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // A section beyond the last caption gives an empty string instead of an invalid access.
    return ueberschriften().value(section);
}

Qt::ItemFlags sprung_liste_modell::flags(const QModelIndex& index) const
{
    // The box is switched by the list's press handling, never by the view on its own.
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

namespace Routenbearbeitung {

QString rs_typ_marke(const ed_route* route)
{
    if (route && route->w_typ == route_typ::neutron_eigen)
        return QStringLiteral("TYP:NEU");
    if (route && route->w_typ == route_typ::nav)
        return QStringLiteral("TYP:NAV");
    return QStringLiteral("TYP:RS");
}

}

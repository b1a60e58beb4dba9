#pragma once
// One ship or carrier route as a table for the routes tab: one row per jump target in route
// order, a check box in the first column for the reached mark, the distances and, for carrier
// routes, tank, market and use. The cell texts are also what a route table export writes and what
// its import reads back. The rows are never sorted: row k is target k.

#include "core/ed_route.h"

#include <QAbstractTableModel>
#include <QStringList>

class sprung_liste_modell : public QAbstractTableModel {
    Q_OBJECT
public:
    // Cells the list draws in bold (a waypoint's system, a carrier's short tank and its market).
    static constexpr int fett_rolle = Qt::UserRole + 1;

    // `fc`: the carrier layout (7 columns, 8 with waypoints); else the ship layout (5 columns).
    explicit sprung_liste_modell(bool fc, QObject* parent = nullptr);

    // Shows `route` (nullptr: no rows, the layout stays).
    void zeige(const ed_route_ptr& route);
    const ed_route_ptr& route() const { return m_route; }
    // The marks changed on the route itself: the check boxes follow.
    void haken_aufdatieren();
    // Toggles the reached mark of row `zeile` and carries it along the route (the route of the
    // list's kind that is chosen). False for a row the route does not have.
    bool haken_umschalten(qint64 zeile);
    // The carrier layout with waypoints.
    bool mit_wegpunkten() const;
    // The top row after a display: eight rows of reached targets stay in view above it.
    qint64 erste_sichtbare_zeile() const;

    // The list as a route table: the captions each followed by TAB and then `typ_marke`, then
    // every row's cells each followed by TAB.
    QStringList tabellen_zeilen(const QString& typ_marke) const;
    QStringList ueberschriften() const;
    QString zellen_text(int zeile, int spalte) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    bool m_fc;
    ed_route_ptr m_route;
    // Carrier layout with waypoints: the running remainder shown in each row.
    QList<double> m_restlaenge;
};

namespace Routenbearbeitung {

// The type marker of a ship route table: "TYP:NEU" for type 1, "TYP:NAV" for type 3, else
// "TYP:RS" (also without a route).
QString rs_typ_marke(const ed_route* route);

}

#pragma once
// The current planet route as a table: one row per waypoint, with the columns "Nr." (a check
// box for the reached mark and the waypoint's number), "Lat.", "Lng.", "Plg. - Abst." (bearing
// and distance to the next waypoint) and "Bemerkung" (editable). Ticking a box carries the mark
// along the route (all before it ticked, all after it cleared); editing the remark stores it in
// the waypoint. The rows are never sorted: they are the route's order.

#include "routes/planet_routen.h"

#include <QAbstractTableModel>

class wp_route_modell : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit wp_route_modell(QObject* parent = nullptr);

    // Shows the route at `index` of `Routenbearbeitung::cl_planet_routen` (below 0: none).
    void zeige(qint64 index);
    qint64 route_index() const { return m_index; }
    // The texts beside the list: body, waypoint count and distance, radius.
    const Routenbearbeitung::wp_route_anzeige& anzeige() const { return m_anzeige; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Rows are moved by dragging within the list only.
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    ed_wegpunkte_ptr route() const;

    qint64 m_index = -1;
    Routenbearbeitung::wp_route_anzeige m_anzeige;
};

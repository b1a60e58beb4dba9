#pragma once
// The voucher summary as a tree model: group rows (kind, faction or count, total) with their
// item rows beneath (date, description, value). It follows the voucher notice and is rebuilt
// whole each time (every group row closed again). While the main tabs are disabled (a journal
// replay runs, which tells of vouchers with every bounty) a notice only empties it; the replay's
// end draws it once.

#include "bgs/gutschein_uebersicht.h"

#include <QAbstractItemModel>

class gutschein_modell : public QAbstractItemModel {
    Q_OBJECT
public:
    enum rolle {
        // The row's tag: a group's index (as text), or "g;i" for an item.
        tag_rolle = Qt::UserRole + 1,
    };

    explicit gutschein_modell(QObject* parent = nullptr);

    // Anew from the current commander's book (`stelle_kgb_cB_uc_dar`).
    void neu_aufbauen();
    // The totals of the last rebuild that found a commander.
    const Grund_funktionen::gutschein_summen& summen() const { return m_summen; }

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    // The totals changed (after a rebuild that found a commander).
    void summen_geaendert();

private:
    const Grund_funktionen::gutschein_zeile* zeile(const QModelIndex& index) const;

    QList<Grund_funktionen::gutschein_zeile> m_zeilen;
    Grund_funktionen::gutschein_summen m_summen;
    bool m_gesperrt = false;
};

/*
 * Sits as an identity proxy between a route's jump list and the view and passes rows and values
 * through unchanged, adding the bold font, the clickable box and the path a click takes back into
 * the model.
 */
#include "ui/hauptfenster/sprung_listen_anzeige.h"

#include "routes/sprung_liste_modell.h"
#include "ui/gemeinsam/listen_feld.h"

#include <QFont>
#include <QHeaderView>

void sprung_listen_anzeige::einrichten(listen_feld* liste, sprung_liste_modell* modell)
{
    auto* anzeige = new sprung_listen_anzeige(liste);
    anzeige->setSourceModel(modell);
    liste->setModel(anzeige);
    liste->setSortingEnabled(false);
    liste->setSelectionMode(QAbstractItemView::NoSelection);
    liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    liste->setDragEnabled(false);
    liste->header()->setSectionsClickable(false);
    liste->header()->setSectionsMovable(false);
}

QVariant sprung_listen_anzeige::data(const QModelIndex& index, int role) const
{
    if (role == Qt::FontRole && QIdentityProxyModel::data(index, sprung_liste_modell::fett_rolle).toBool()) {
        QFont f;
        f.setBold(true);
        return f;
    }
    return QIdentityProxyModel::data(index, role);
}

bool sprung_listen_anzeige::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // A click on the box: the mark is carried along the route by the route logic.
    auto* modell = qobject_cast<sprung_liste_modell*>(sourceModel());
    // haken_umschalten takes no target state, it toggles; a request for the state already shown is
    // therefore refused, or it would switch the mark back.
    if (!modell || role != Qt::CheckStateRole || index.column() != 0
        || value.toInt() == QIdentityProxyModel::data(index, Qt::CheckStateRole).toInt())
        return false;
    return modell->haken_umschalten(index.row());
}

Qt::ItemFlags sprung_listen_anzeige::flags(const QModelIndex& index) const
{
    // Without this flag on column 0 the view would not turn a click into a setData call.
    Qt::ItemFlags f = QIdentityProxyModel::flags(index);
    if (index.isValid() && index.column() == 0)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

#pragma once
// Puts a route's jump list on one of the routes tab's lists: bold where the model says so, the
// reached box switched by a click on it, the rows in the route's order.

#include <QIdentityProxyModel>

class listen_feld;
class sprung_liste_modell;

class sprung_listen_anzeige : public QIdentityProxyModel {
public:
    // Shows `modell` on `liste`; the proxy belongs to the list.
    static void einrichten(listen_feld* liste, sprung_liste_modell* modell);

    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
};

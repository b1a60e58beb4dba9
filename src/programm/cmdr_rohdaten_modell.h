#pragma once
// The rows of the commander raw-data list as a table model: the columns, titles and rows of one
// display (`cmdr_rohdaten::anzeige`), each row's key in `Qt::UserRole`. Every display replaces
// the whole list, so the model is reset each time; it keeps nothing else.

#include "programm/cmdr_rohdaten.h"

#include <QAbstractTableModel>

class cmdr_rohdaten_modell : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit cmdr_rohdaten_modell(QObject* eltern = nullptr);

    int rowCount(const QModelIndex& eltern = {}) const override;
    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle = Qt::DisplayRole) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle = Qt::DisplayRole) const override;

    // Shows the rows of `anzeige` (their titles and keys).
    void setze(const cmdr_rohdaten::anzeige& anzeige);
    // One column headed by a blank and no rows: the page with no category chosen.
    void leeren();

    // The key of row `zeile` (empty for a row without one or outside the list).
    QString schluessel(int zeile) const { return m_schluessel.value(zeile); }

private:
    QStringList m_titel{QStringLiteral(" ")};
    QList<QStringList> m_zeilen;
    QStringList m_schluessel;
};

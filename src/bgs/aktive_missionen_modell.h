#pragma once
// The active missions as a table: one row per entry of `Event_auswertung::c_aktive_missionen`,
// in list order, with the seven columns of the active lists ("Enddatum", "Startdatum", "Cmdr",
// "Bezeichnung", "Start", "Ziel", "Bel. + BGS"). The texts are the fields 1 to 7 of the mission's
// active row (`Grund_funktionen::Mission_zu_text` with 1); field 0, the id, is the row's tag.
//
// The model follows the mission notices row by row (insert, remove, change, reset), so a view
// keeps its selection and scroll position. A window shows it through a QTableView in src/ui,
// with a sort and commander-filter proxy over `sortier_rolle` and `cmdr_rolle` and a delegate
// for the multi-line cells; it creates the model when the window is created, so the model
// listens only while the window is open.

#include <QAbstractTableModel>

class aktive_missionen_modell : public QAbstractTableModel {
    Q_OBJECT
public:
    enum rolle {
        // The mission's id (the row's tag).
        id_rolle = Qt::UserRole + 1,
        // The sort key: expiry (column 0) and start (column 1) as yyyymmddhhmmss, the text elsewhere.
        sortier_rolle,
        // The mission's internal commander id, for the commander filter.
        cmdr_rolle,
    };

    explicit aktive_missionen_modell(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
};

#pragma once
// What the colonisation windows share for their lists and controls: the role the first cell
// keeps a row's tag in, appending and clearing rows, reading a row's tag, the texts of the window
// (from the text table or in the window's own wording) and the scheme's font size.

#include <QString>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <QtGlobal>

class QStandardItem;
class QWidget;
class QStandardItemModel;
class listen_feld;

namespace kolonisations_listen {

// The role of a row's first cell that holds the row's tag (a goods key, a project index, …).
inline constexpr int k_tag_rolle = Qt::UserRole + 1;

// A text of the text table, or the window's own wording while the table holds none.
QString tx(qint64 index, const char16_t* vorgabe);

// The list's own model; nullptr without a list.
QStandardItemModel* modell(listen_feld* l);
// Removes every row.
void leere(listen_feld* l);
// Appends a row of read-only cells; the first cell carries `tag` when it is given. Returns the
// first cell (nullptr for no cells).
QStandardItem* zeile(listen_feld* l, const QStringList& zellen, const QVariant& tag = {});
// The tag of row `row`, empty outside the list or for a row without a first cell.
QString tag_von(listen_feld* l, int row);

// Puts the rows in the order `folge` gives (for each new place the old row that goes there).
// The selected rows and the current row stay the same rows; the move is no change of the
// selection, so it raises no selection handler.
void ordne_zeilen(listen_feld* l, const QList<int>& folge);

// The scheme's font size on `w` (nothing for 0 or less, or without a control).
void setze_schrift(QWidget* w);

// A catalogue range "5000_8000" as "5000-8000"; "n.a." for an empty text.
QString mit_strich(const QString& text);

}

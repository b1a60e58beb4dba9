#pragma once
// The one painter of list cells: the cell filled in the scheme's fill colour (or the colour the
// model gives), the text in the scheme's text colour (or the model's), aligned as the list's
// column says, and a vertical grid line between the columns where the list asks for one. A
// selected row shows the list's highlight colour without a focus frame over it, or, where the
// list asks for it, is drawn like the others; where it asks for it, the rows grow to the height
// the drawn texts need when wrapped at their column's width. A text too wide for its cell
// is shortened by the column's own rule where the list has one, else with the list's ellipsis;
// in a list without an ellipsis a right-aligned text that does not fit shows its beginning.

#include <QStyledItemDelegate>

class zellen_delegat : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit zellen_delegat(QObject* parent = nullptr);

    void paint(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The row height the cell's text needs, wrapped at the cell's width; 0 for an empty text or
    // a cell of no width.
    int benoetigte_hoehe(const QStyleOptionViewItem& option, const QModelIndex& index) const;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

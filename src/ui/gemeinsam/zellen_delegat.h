#pragma once
// The one painter of list cells: the cell filled in the scheme's fill colour (or the colour the
// model gives), the text in the scheme's text colour (or the model's), aligned as the list's
// column says, and a vertical grid line between the columns where the list asks for one.

#include <QStyledItemDelegate>

class zellen_delegat : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit zellen_delegat(QObject* parent = nullptr);

    void paint(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

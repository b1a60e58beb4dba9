#pragma once
// The one painter of list cells: the cell filled in the scheme's fill colour (or the colour the
// model gives), the text in the scheme's text colour (or the model's), aligned as the list's
// column says, and the grid lines the list asks for (between the columns, or between columns
// and rows). A selected row shows the list's highlight colour (the style's, or blue with white
// text) without a focus frame over it, or, where the list asks for it, is drawn like the
// others; where it asks for it, the rows grow (all alike, or each by its own texts) to the height
// the texts need when wrapped at their column's width. A text too wide for its cell is shortened
// by the column's own rule where the list has one, else it ends in ".."
// (`listen_feld::mit_punkten`); a list that wraps its texts or turns shortening off (no elide
// mode) keeps the whole text, and there a right-aligned text that does not fit shows its
// beginning; a list that elides in the middle or at the left keeps the toolkit's ellipsis.
//
// Outside a `listen_feld` (a table in the scheme, see `schema_farben`) the grid and the blue
// selection are the delegate's own settings.
//
// The small black windows over the game draw their cells their own way (`seitenfenster_art`):
// black (or the model's fill), the text white (or in the model's colour) placed as
// `seitenfenster_zellen_text` places it, a selection not shown. A cell's tool tip follows the
// same rule in both kinds: a text drawn shortened shows whole in it.

#include "ui/gemeinsam/listen_feld.h"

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
    // The room the painter keeps between a cell's text and each of its side edges.
    static int text_rand(const QWidget* liste, const QStyleOption* option = nullptr);
    // The cell's tool tip: the model's, else, for a text or an amount shown shortened or cut by
    // the cell's edge, the whole text (of a text up to a thousand characters long).
    bool helpEvent(QHelpEvent* ereignis, QAbstractItemView* ansicht, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
    // A multi-line text editor where the list asks for one, else the toolkit's.
    QWidget* createEditor(QWidget* eltern, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // For a view that is no `listen_feld`: lines between the columns and the rows, as the
    // program's lists with a grid draw them, and a selected row in blue with white text.
    void setze_gitter_linien(bool an) { m_linien = an; }
    void setze_auswahl_blau(bool an) { m_blau = an; }
    // The cells as the small black windows over the game draw them.
    void setze_seitenfenster_art(bool an) { m_seitenfenster = an; }
    bool seitenfenster_art() const { return m_seitenfenster; }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    bool auswahl_blau() const;
    // The grid lines the cells are drawn with.
    listen_feld::gitter_art zeilen_gitter() const;

    // The text a cell of the side windows' kind shows at its width now.
    QString seitenfenster_text(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void seitenfenster_malen(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const;

    bool m_linien = false;
    bool m_blau = false;
    bool m_seitenfenster = false;
};

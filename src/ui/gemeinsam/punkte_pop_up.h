#pragma once
// A pop-up menu whose chosen row may be wider than its field, whatever the font: the row is
// drawn ending in ".." after the letters that fit, instead of being cut through a letter at the
// edge of the field. The rows themselves keep their whole texts (the opened list shows them
// whole), and a pop-up without a tool tip of its own shows the whole row as the tool tip while it
// is shortened.

#include <QComboBox>

class QStyleOptionComboBox;

class punkte_pop_up : public QComboBox {
    Q_OBJECT
public:
    explicit punkte_pop_up(QWidget* parent = nullptr);

    // The chosen row's text as drawn now: the whole text, or a beginning and "..".
    QString gezeigter_text() const;
    bool gekuerzt() const { return gezeigter_text() != currentText(); }

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    bool event(QEvent* ereignis) override;

private:
    QString gezeigter_text(const QStyleOptionComboBox& opt) const;
};

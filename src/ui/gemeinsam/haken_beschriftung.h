#pragma once
// The caption of a check box (or radio button), a separate label beside it: pressing the label toggles the box, and
// while the pointer is over the box or the label, the label is drawn in the hover colour. A
// disabled caption (or box) neither changes colour nor toggles.

#include <QLabel>
#include <QPointer>

#include <QAbstractButton>

class haken_beschriftung : public QLabel {
    Q_OBJECT
public:
    explicit haken_beschriftung(QWidget* parent = nullptr);

    void verbinde(QAbstractButton* box);
    QAbstractButton* box() const { return m_box; }
    static QColor hover_farbe() { return QColor(162, 68, 162); }

protected:
    void mousePressEvent(QMouseEvent* ereignis) override;
    void enterEvent(QEnterEvent* ereignis) override;
    void leaveEvent(QEvent* ereignis) override;
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    void hervorheben(bool an);

    QPointer<QAbstractButton> m_box;
    // The box as a plain object, for comparing event targets also while the box is being destroyed.
    const QObject* m_box_objekt = nullptr;
    QColor m_vorher;
    bool m_hervorgehoben = false;
};

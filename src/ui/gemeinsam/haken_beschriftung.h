#pragma once
// The caption of a check box (or radio button), a separate label beside it: pressing the label toggles the box, and
// while the pointer is over the box or the label, the label is drawn in the hover colour (each
// can be left out). Too long for its room at the font, it ends in "..". A disabled caption (or
// box) does not toggle, and by default does not change colour either.

#include "ui/gemeinsam/punkte_label.h"

#include <QPointer>

#include <QAbstractButton>

class haken_beschriftung : public punkte_label {
    Q_OBJECT
public:
    explicit haken_beschriftung(QWidget* parent = nullptr);

    // `hover_von_box`: the pointer over the box colours the caption as well.
    void verbinde(QAbstractButton* box, bool hover_von_box = true);
    QAbstractButton* box() const { return m_box; }
    static QColor hover_farbe() { return QColor(162, 68, 162); }
    // Whose hover colours the caption also while the caption is disabled: the pointer over the
    // caption itself, over its box, or both. Off by default.
    void setze_hover_auch_deaktiviert(bool ueber_sich, bool ueber_box);
    // Whether the pointer over the caption itself colours it. On by default.
    void setze_eigener_hover(bool an) { m_eigener_hover = an; }
    // Whether a press on the caption toggles the box also while the box is disabled (the box's
    // change handling then decides what a disabled box does). Off by default.
    void setze_schaltet_auch_aus(bool an) { m_schaltet_auch_aus = an; }

protected:
    void mousePressEvent(QMouseEvent* ereignis) override;
    void enterEvent(QEnterEvent* ereignis) override;
    void leaveEvent(QEvent* ereignis) override;
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    void hervorheben(bool an, bool von_box);

    QPointer<QAbstractButton> m_box;
    // The box as a plain object, for comparing event targets also while the box is being destroyed.
    const QObject* m_box_objekt = nullptr;
    // The text colour of each colour group before the hover (a disabled caption draws with its own).
    QColor m_vorher[QPalette::NColorGroups];
    bool m_hervorgehoben = false;
    bool m_deaktiviert_ueber_sich = false;
    bool m_deaktiviert_ueber_box = false;
    bool m_eigener_hover = true;
    bool m_schaltet_auch_aus = false;
};

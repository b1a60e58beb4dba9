#pragma once
// Anchors: a control keeps its distance to the anchored edges of its parent when the parent
// changes size (L left, T top, R right, B bottom); anchored on both L and R (T and B) it stretches
// with the parent. The helper keeps each control's design rectangle relative to its parent and
// the parent's design size, and re-applies all anchors, parents before children, whenever the
// root widget is resized. Working from the design values, never from the last geometry, repeated
// resizes cannot drift; controls on hidden pages are placed as well.
//
// The design values are those of the 9-point font; the helper keeps them at the run's factor
// (`massstab`). Rectangles are scaled where they lie in the window, so that controls of different
// parents that meet at the design font still meet.

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

class anker_helfer : public QObject {
    Q_OBJECT
public:
    explicit anker_helfer(QWidget* wurzel);

    // `relativ` is the control's design rectangle in its parent's coordinates, `eltern_entwurf`
    // the parent's design size and `eltern_ursprung` where the parent lies in the window, at the
    // design font; `anker` holds the letters of the anchored edges (none means left and top).
    void fuege_hinzu(QWidget* element, const QRect& relativ, const QSize& eltern_entwurf, QStringView anker,
                     QPoint eltern_ursprung = {});
    // `neu` takes over the place and anchors of `alt`.
    void ersetze(QWidget* alt, QWidget* neu);
    // Places every control for the current sizes of the parents.
    void wende_an();

signals:
    // All controls are placed; code that corrects a size by hand goes after this.
    void angewendet();

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    struct eintrag {
        QPointer<QWidget> element;
        QRect relativ;
        QSize eltern_entwurf;
        bool links = true, oben = true, rechts = false, unten = false;
    };
    QPointer<QWidget> m_wurzel;
    QList<eintrag> m_eintraege;
};

#pragma once
// The factions button's hidden switch: a click with the Shift key held switches the button
// between enabled and disabled instead of pressing it. Alt (the secondary menu-shortcut
// modifier) does the same, though many window managers take an Alt-click for moving the window. A disabled button receives no clicks: its parent does, so the switch watches the button
// and its parent alike. While the pointer is over the button `flag_button_test` is set.

#include <QObject>
#include <QPointer>

class QAbstractButton;

class fraktions_knopf_schalter : public QObject {
    Q_OBJECT
public:
    fraktions_knopf_schalter(QAbstractButton* knopf, bool& flag_button_test);

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    QPointer<QAbstractButton> m_knopf;
    bool& m_flag;
};

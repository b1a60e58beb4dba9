#pragma once
// The about window: logo, name, version, a one-line description and the author line. It serves
// as the start-up splash (shown without waiting, closed by the main window's start-up timer) and
// as the about dialog of the menu (modal over the main window). A key or mouse press closes it.

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QSize>

class QLabel;

class AboutWindow : public QDialog {
    Q_OBJECT
public:
    // The open window, or a new one when none is open (every showing is a fresh, newly placed window).
    static AboutWindow* instanz();
    // The open window, or nullptr; never creates one.
    static AboutWindow* wenn_offen();

    // Where the window goes to sit centred on the main window `haupt`: both coordinates are
    // computed in floating point and truncated toward zero.
    static QPoint position_ueber(const QRect& haupt, const QSize& eigene);

    QLabel* Canvas3 = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* Version = nullptr;
    QLabel* StaticText3 = nullptr;
    QLabel* StaticText4 = nullptr;
    QLabel* Canvas1 = nullptr;

protected:
    void showEvent(QShowEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;

private:
    explicit AboutWindow(QWidget* parent = nullptr);
    void Version_Opening();
    bool m_platziert = false;
};

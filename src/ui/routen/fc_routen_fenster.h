#pragma once
// The carrier jump display: a small black window over the game with the countdown line and the
// jump target. The countdown writes both lines through the routes notice; a click copies the next
// jump target of the chosen carrier route.

#include <QWidget>

#include <memory>

class QLabel;
class fenster_bauer;

class fc_RoutenWindow : public QWidget {
    Q_OBJECT
public:
    // The window, created and opened when it is not open.
    static fc_RoutenWindow* instanz();
    // The window while it is open, else nullptr; never creates it.
    static fc_RoutenWindow* wenn_offen();
    ~fc_RoutenWindow() override;

    QLabel* lb_sprung_info = nullptr;
    QLabel* lb_sprungziel = nullptr;

    // The title from the chosen carrier route.
    void setze_fenster_titel();

protected:
    void closeEvent(QCloseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    fc_RoutenWindow();
    void oeffnen();
    void sprung_anzeige(const QString& info, const QString& ziel);

    std::unique_ptr<fenster_bauer> m_bauer;
};

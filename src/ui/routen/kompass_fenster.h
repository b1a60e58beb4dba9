#pragma once
// The compass window: a narrow black strip of two lines over the game with the heading between
// two steering marks, the waypoint or position, bearings and distances. It draws what
// `Kompass::anzeige` holds whenever the logic says it changed, writing a label only when its
// text or colour changed (the refresh may come every 0.2 s).

#include <QTimer>
#include <QWidget>

#include <memory>

class QLabel;
class fenster_bauer;

class kompass_Window : public QWidget {
    Q_OBJECT
public:
    // The window, created and opened when it is not open.
    static kompass_Window* instanz();
    // The window while it is open, else nullptr; never creates it.
    static kompass_Window* wenn_offen();
    ~kompass_Window() override;

    QLabel* lb_zeiger_links = nullptr;
    QLabel* lb_plg_dist2 = nullptr;
    QLabel* lb_zeiger_rechts = nullptr;
    QLabel* lb_kurs = nullptr;
    QLabel* lb_wp_pos = nullptr;
    QLabel* lb_plg_Abst_txt = nullptr;
    QLabel* lb_wp_txt = nullptr;
    QLabel* lb_plg_dist1 = nullptr;
    QLabel* lb_slip_time = nullptr;
    QTimer* Timer_route_beendet = nullptr;

    // Draws the logic's label texts and colours.
    void zeichnen();

public slots:
    void lb_wp_pos_MouseUp();
    void lb_plg_dist1_MouseUp();
    void lb_plg_dist2_MouseUp();
    void Timer_route_beendet_Action();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    kompass_Window();
    void oeffnen();

    std::unique_ptr<fenster_bauer> m_bauer;
};

#pragma once
// The waypoint capture window: one button over the game. Resting the pointer on it for two
// seconds (a countdown on the button) stores the current surface position as the next waypoint
// of the current planet route; leaving the button before cancels. In immediate mode the position
// is stored as soon as the pointer arrives.

#include <QWidget>

#include <memory>

class QPushButton;
class QTimer;
class fenster_bauer;

class weg_punkt_aufnehmen : public QWidget {
    Q_OBJECT
public:
    // The window, created and opened when it is not open.
    static weg_punkt_aufnehmen* instanz();
    // The window while it is open, else nullptr; never creates it.
    static weg_punkt_aufnehmen* wenn_offen();
    ~weg_punkt_aufnehmen() override;

    QPushButton* bb_position_uebernehmen = nullptr;
    QTimer* timer_ausloesung = nullptr;
    // Seconds left of the running countdown.
    qint64 w_counter = 0;

public slots:
    void bb_position_uebernehmen_MouseEnter();
    void bb_position_uebernehmen_MouseExit();
    void timer_ausloesung_Action();

protected:
    void closeEvent(QCloseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    weg_punkt_aufnehmen();
    void oeffnen();
    void knopf_farbe(int r, int g, int b);

    std::unique_ptr<fenster_bauer> m_bauer;
};

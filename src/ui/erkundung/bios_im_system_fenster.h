#pragma once
// The system bio window: the species of the bodies of the current system, beside the row of the
// interesting-planets window's bio list the pointer is on, while the pointer is over that list or
// over this window. The layout of the windows over the game places it; it sizes itself to its rows.

#include <QTimer>
#include <QWidget>

#include <memory>

class anzeige_modell;
class fenster_bauer;
class listen_feld;

class Bios_im_System : public QWidget {
    Q_OBJECT
public:
    explicit Bios_im_System(QWidget* eltern = nullptr);
    ~Bios_im_System() override;

    static Bios_im_System* instanz();
    static Bios_im_System* wenn_offen();

    // Shows the current system's bodies whose name holds `filter` (empty: all), with their species.
    void datiere_anzeigen_auf(const QString& filter);

    listen_feld* lb_alle_bio_werte = nullptr;
    anzeige_modell* modell() const { return m_modell; }
    QTimer tm_close_timer;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    std::unique_ptr<fenster_bauer> m_bauer;
    anzeige_modell* m_modell = nullptr;
};

#pragma once
// The system bio window: the species of the bodies of the current system, under the
// interesting-planets window while the pointer is over that window's bio list or over this one.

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
    // `groesse` at the window's place by the interesting-planets window as it opens: below it,
    // beside it at the pointed row where the screen has no room below, never over its bio list,
    // and always on the screen (no higher than it). Grown or shrunk with its rows while open, it
    // keeps its place and grows from there; where that would run off the screen or onto the bio
    // list, it comes back onto the screen beside that list. The windows over the game laid out
    // together then see that it covers none of them.
    void platz_nehmen(const QSize& groesse, bool oeffnen);
    std::unique_ptr<fenster_bauer> m_bauer;
    anzeige_modell* m_modell = nullptr;
    bool m_geoeffnet = false;
    bool m_erste_fuellung = false;
};

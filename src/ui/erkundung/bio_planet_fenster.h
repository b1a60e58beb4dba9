#pragma once
// The planet bio window: the species of the body the commander works on, their samples and
// values, under the interesting-planets window. It closes itself 20 seconds after its close
// timer starts.

#include <QTimer>
#include <QWidget>

#include <memory>

class anzeige_modell;
class ed_body;
class fenster_bauer;
class listen_feld;
class QLabel;

class Bio_daten_planet : public QWidget {
    Q_OBJECT
public:
    explicit Bio_daten_planet(QWidget* eltern = nullptr);
    ~Bio_daten_planet() override;

    static Bio_daten_planet* instanz();
    static Bio_daten_planet* wenn_offen();
    void setVisible(bool sichtbar) override;

    void datiere_anzeigen_auf(const ed_body& body);

    QLabel* tl_wert_von_bis = nullptr;
    QLabel* tl_akt_wert = nullptr;
    listen_feld* lb_bio_werte = nullptr;
    anzeige_modell* modell() const { return m_modell; }
    QTimer tm_close_timer;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // The window as high as its list's heading and rows need, at least three rows.
    void hoehe_nach_zeilen();

    std::unique_ptr<fenster_bauer> m_bauer;
    anzeige_modell* m_modell = nullptr;
    bool m_geoeffnet = false;
};

// Enters the three exploration side windows in the side-window table and connects the planet
// bio window to the exobiology notices.
void erkundungs_seitenfenster_anbinden();

#pragma once
// The first-start window `vyk_erster_start`: where the data files are to live, where the game's
// journals lie and how far back they are read in. Built from its control table; what it does
// with the inputs is the logic's (`Erster_start`). Where the last first start was left before
// the end of its read-in, the window says so above its controls.
//
// During a first start every way out but "Programm starten" ends the program: "Abbruch", the
// Escape key and the close box. The end goes through the platform services' quit, so nothing of
// a half-set-up start is written.

#include <QWidget>

#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;
class fenster_bauer;

class vyk_erster_start : public QWidget {
    Q_OBJECT
public:
    // The window, created when none is open (not shown).
    static vyk_erster_start* instanz();
    // The window when it is open, else nullptr; never creates it.
    static vyk_erster_start* wenn_offen();
    ~vyk_erster_start() override;

    QObject* element(const QString& name) const;
    QStringList offene_ereignisse() const;

    QPushButton* pb_aenderungen_uebernehmen = nullptr;
    QPushButton* pb_cancel_fraktionen_uebernahme = nullptr;
    QToolButton* BevelButton11 = nullptr;
    QGroupBox* gb_daten_speicherort = nullptr;
    QRadioButton* rb_programm_pfad = nullptr;
    QRadioButton* rb_system_pfad = nullptr;
    QLabel* tl_pfad_ordner_spielstands_dateien = nullptr;
    QComboBox* pu_daten_einlese_zeitraum = nullptr;
    // The notice that the last first start was left before its end; nullptr when it was not.
    QLabel* tl_unvollendeter_start = nullptr;

    // True from the opening until "Programm starten" closes the window: closing meanwhile during
    // a first start ends the program.
    bool flag_closing = false;

public slots:
    void pb_aenderungen_uebernehmen_Pressed();
    void pb_cancel_fraktionen_uebernahme_Pressed();
    void BevelButton11_Pressed();
    void Button1_Pressed();

protected:
    void showEvent(QShowEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    vyk_erster_start();
    void initialisiere_fenster();
    void zeige_ordner(bool gueltig, const QString& text);
    // The periods that fit the journal folder as it stands, the shortest chosen.
    void zeitraeume_aufbauen();

    std::unique_ptr<fenster_bauer> m_bauer;
    bool m_geoeffnet = false;
};

#pragma once
// The separate missions window: the missions tab's commander pop-up, count and two lists in a
// resizable window of their own, built from its control table with the main window's builder.
// At most one exists; it is created when it is opened and ends when it is closed.

#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class fenster_bauer;
class listen_feld;
class missions_listen_steuerung;

class Missions_fenster : public QWidget {
    Q_OBJECT
public:
    // The window, created and shown when it is not open.
    static Missions_fenster* instanz();
    // The window when it is open, else nullptr; never creates it.
    static Missions_fenster* wenn_offen();
    ~Missions_fenster() override;

    void stelle_akt_missionen_dar(qint64 index, bool sofort_zeichnen);
    void stelle_beendete_missionen_dar(qint64 index);
    void loesche_aktive_mission_aus_darstellung(qint64 id);
    // Refills the commander pop-up; no row is chosen afterwards.
    void cmdr_pop_up_aufdatieren();
    // Writes the window's place and size into its window record.
    void geometrie_merken() const;

    QObject* element(const QString& name) const;
    QStringList offene_ereignisse() const;
    missions_listen_steuerung& listen() { return *m_listen; }

    QLabel* label_anzahl_akt_missionen = nullptr;
    QComboBox* PU_cmdr_auswahl_mission = nullptr;
    listen_feld* lb_aktive_missionen = nullptr;
    listen_feld* lb_beendete_missionen = nullptr;
    QPushButton* pb_beendete_mission_speichern = nullptr;

    // The commander chosen in this window (empty: all) and the choice the lists were last
    // built for.
    QString e_akt_gew_cmdr;
    QString e_letzte_wahl;

public slots:
    void PU_cmdr_auswahl_mission_SelectionChanged(int zeile);
    void lb_aktive_missionen_HeaderPressed(int spalte);
    void lb_beendete_missionen_HeaderPressed(int spalte);
    void pb_beendete_mission_speichern_Pressed();

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    Missions_fenster();
    void oeffnen();

    std::unique_ptr<fenster_bauer> m_bauer;
    missions_listen_steuerung* m_listen = nullptr;
};

#pragma once
// The two small mission side windows, tool windows that stay above the others where the
// platform allows it and close themselves after a set time: the missions falling due
// ("Fällige Missionen") and the goods of the active missions that the market offers
// ("Missionswaren im Markt"). Each exists only while it is open.

#include <QWidget>

class QStandardItemModel;
class QTimer;
class listen_feld;

class startanzeige_faellige_missionen : public QWidget {
    Q_OBJECT
public:
    // The window, created and opened when it is not open.
    static startanzeige_faellige_missionen* instanz();
    static startanzeige_faellige_missionen* wenn_offen();

    // Lists the missions due anew and fits the window's height to the rows.
    void datiere_anzeigen_auf();
    void geometrie_merken() const;
    listen_feld* lb_missionen = nullptr;
    QTimer* tm_close_timer = nullptr;

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    startanzeige_faellige_missionen();
    QStandardItemModel* m_modell;
};

class missions_waren_im_markt : public QWidget {
    Q_OBJECT
public:
    static missions_waren_im_markt* instanz();
    static missions_waren_im_markt* wenn_offen();

    // The goods lines ("cells//details"): the list anew, and the self-closing starts again.
    void datiere_anzeigen_auf(const QStringList& zeilen);
    void geometrie_merken() const;
    listen_feld* lb_alle_vorh_waren = nullptr;
    QTimer* Timer_self_close = nullptr;

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    missions_waren_im_markt();
    void hoehe_anpassen();
    QStandardItemModel* m_modell;
};

// Enters the mission side windows that the logic opens and closes in the side-window table.
void missions_seitenfenster_anbinden();

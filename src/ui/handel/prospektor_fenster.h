#pragma once
// The prospector results window: a small black tool window above all others that lists the
// held prospector results and grows upward from a fixed anchor as rows are added.

#include "trade/prospektor.h"

#include <QTimer>
#include <QWidget>

class QTableView;

class Anzeige_prospektor : public QWidget {
    Q_OBJECT
public:
    explicit Anzeige_prospektor(QWidget* eltern = nullptr);

    // Rebuilds the list from the held results and sizes and places the window.
    void datiere_anzeigen_auf();
    // Keeps the window's place in its record: the top it has at its small height, and at most
    // that height, so a list grown downwards does not move its next opening.
    void geometrie_merken() const;
    // Moves the window to `platz` (its top left corner) as the layout of the windows over the game
    // gives it: its anchor follows, so that it keeps growing upwards from there.
    void angeordnet_bei(QPoint platz);

    prospektor_modell& modell() { return m_modell; }
    QTableView* lb_prospektor_inhalt_anz() const { return m_liste; }
    // The top the window has when it is 90 pixels high; below 0: not yet set.
    qint64 w_start_fenster_Position = -1;
    bool flag_auto_bewegt = false;
    qint64 w_contextual_menue_zeile = -1;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    void kontext_menue(const QPoint& ort);
    void spalten_breiten();
    void schrift_folgen();
    // The list's font by the window's width, once the player has sized the window.
    void schrift_nach_breite();
    // The largest height: the design's, or where the list's font draws taller rows, what a
    // heading and the rows of three results of three materials need.
    int hoechste_hoehe() const;
    int oben() const;

    prospektor_modell m_modell;
    QTableView* m_liste = nullptr;
    QTimer m_timer_reset_flag;
    bool m_geoeffnet = false;
};

namespace handel_fenster {

// The one prospector window, created when none exists.
Anzeige_prospektor* anzeige_prospektor();
// The prospector window when one exists, else nullptr; never creates it.
Anzeige_prospektor* anzeige_prospektor_wenn_offen();
// Enters the prospector window in the side-window table.
void seitenfenster_anbinden();

}

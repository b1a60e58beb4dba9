#pragma once
// The behaviour of the main window, kept apart from its controls: a controller that attaches to
// a main window and finds what it needs by object name (the timers, the labels of the status
// strip, the main tab strip and the commander pop-ups). A control the window does not have is
// left out; the rest works.
//
// It handles the window's events (opening: stored geometry on the display it was saved on, held
// there against the window manager's own placing;
// closing: window record, then the orderly end, or nothing written while saving is not armed;
// while a rebuild from the journals or an organic-value search runs, the close waits for its end),
// runs the timers through the logic (scheduler, tick watch, rebuild, start-up, error line), and
// shows what the logic reports.

#include "programm/programm_start.h"

#include <QObject>
#include <QPointer>

class QAbstractButton;
class QComboBox;
class QLabel;
class QMainWindow;
class QStackedWidget;
class QTimer;
class segment_knopf;

class haupt_fenster_ablauf : public QObject {
    Q_OBJECT
public:
    // Attaches to `fenster` (which becomes the parent).
    explicit haupt_fenster_ablauf(QMainWindow* fenster);

    // The page `index` of the main tab strip's help pages.
    static qint64 hilfe_seite(int tab_index);
    // The six captions of the main tab strip.
    static QStringList tab_beschriftungen();

    // The start-up sequence: the logic's sequence, then the controls it names.
    void timer_Starte_programm_Action();
    // Applies window record 0 (kept on the displays present) to the window.
    void timer_resizing_at_start_Action();
    // Refills the three commander pop-ups from the commander list, keeping their choices (the
    // missions pop-up's choice runs its handler), then an open missions window's pop-up.
    void cmdr_pop_up_aufdatieren();
    // A quit asked for (the window's close, the menu's quit) while the rebuild from the journals
    // goes on run by run, or an organic-value search runs: true when it is put off until the
    // job's end, which closes the window then.
    bool beenden_aufschieben();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void verbinde_timer();
    void verbinde_anzeigen();
    void verbinde_tab_leiste();
    void beim_oeffnen();
    void beim_schliessen();
    void waehle_cmdr(const QString& fid, bool missionen_auch);
    void setze_text(const char* name, const QString& text);
    // A job that a quit waited for has ended: the window closes.
    void aufgeschoben_beenden();

    QMainWindow* m_fenster;
    QTimer* m_neuaufbau = nullptr;
    segment_knopf* m_tab_leiste = nullptr;
    QStackedWidget* m_seiten = nullptr;
    bool m_geoeffnet = false;
};

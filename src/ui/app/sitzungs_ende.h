#pragma once
// An end the player did not choose in the program: the desktop session ends (a logout, a
// shutdown: the session manager asks the program to commit its data, or sends SIGTERM or
// SIGHUP), a `kill`, Ctrl+C in the terminal it was started from (SIGINT). Each ends the program
// the way File → Quit does, with the data saved, instead of ending it at once without.
//
// A signal may come at any instant, in the middle of any work: its handler only writes a byte
// into a socket pair; the window thread reads it through a notifier and runs the quit from its
// event loop, where a quit from the menu runs too. A signal that comes while that quit saves is
// passed over, so the save is never cut short; one that comes after a quit that did not end the
// program (a rebuild first comes to its end, a failed save the player wanted to stay after) asks
// once more.

#include <QObject>

#include <functional>

// A write to a pipe or socket whose other end has gone returns its error (EPIPE) instead of ending
// the program. Libraries write to their peers directly (the speech client to a speech service that
// may end at any time, the toolkit to a terminal closed behind the program): a peer that goes away
// would otherwise end the program by SIGPIPE, with nothing saved. Process-wide; call it before
// anything connects to a peer.
void schreibfehler_statt_sigpipe();

class QSessionManager;
class QSocketNotifier;

class sitzungs_ende : public QObject {
    Q_OBJECT
public:
    // `beenden`: the program's quit (File → Quit). One object at a time: it takes the signals
    // over while it lives and gives them back to what handled them before.
    explicit sitzungs_ende(std::function<void()> beenden, QObject* eltern = nullptr);
    ~sitzungs_ende() override;
    sitzungs_ende(const sitzungs_ende&) = delete;
    sitzungs_ende& operator=(const sitzungs_ende&) = delete;

    // False when the signals could not be taken over (no socket pair); the session manager's
    // request is served all the same.
    bool bereit() const { return m_bereit; }

private:
    void signal_angekommen();
    void sitzung_endet(QSessionManager& sitzung);
    // Runs the quit once; what comes meanwhile is passed over.
    void beenden(const QString& anlass);
    // The signal numbers waiting in the socket, read without waiting.
    QList<int> wartende_signale();

    std::function<void()> m_beenden;
    QSocketNotifier* m_melder = nullptr;
    int m_lese_ende = -1;
    bool m_bereit = false;
    bool m_im_beenden = false;
};

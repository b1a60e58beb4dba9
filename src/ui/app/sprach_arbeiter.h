#pragma once
// The speech engine's own side: it lives on a thread of its own, where the engine is made, asked
// and spoken to. A speech server may take any time to answer, or never answer (one stuck in its
// shutdown, one whose sound output cannot open); only this thread waits for it, never the window.

#include <QDeadlineTimer>
#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>

#include <atomic>
#include <optional>

class QTextToSpeech;

class sprach_arbeiter : public QObject {
    Q_OBJECT

public:
    // With the engine of that name, the platform's first when empty.
    explicit sprach_arbeiter(const QString& engine_name);
    ~sprach_arbeiter() override;

    // The voice to set for German texts among the locales an engine offers: none where the
    // engine speaks German already or offers no German; else German of Germany where offered,
    // otherwise the first German one.
    static std::optional<QLocale> deutsche_stimme(const QList<QLocale>& angeboten, const QLocale& aktuell);

    // Speaks text number `nr` once the engine is ready (making it first); a text whose deadline
    // has passed by the time this thread gets to it is left out, since the window has told the
    // player already. With `neu_verbinden` the engine is made anew first, so the text reaches the
    // service on a new connection. A text the engine made before it refuses before anything of
    // it was spoken is tried once more at once on a new connection: the service may have been
    // restarted while nothing was said, and the old connection is closed. Answers with
    // `beantwortet`.
    void sprich(quint64 nr, const QString& text, QDeadlineTimer frist, bool neu_verbinden = false);
    // Lets the engine go and ends this thread's event loop.
    void ende();
    // The window no longer waits for this thread: whatever it finishes later is not reported.
    void aufgeben() { m_aufgegeben = true; }
    // Whether this thread is in a call to the engine just now (asked from any thread). A call
    // that outlasts a text's time waits for a service that does not answer on its connection.
    bool im_aufruf() const { return m_im_aufruf; }
    // Closes this process's connections to the speech service (asked from any thread, while this
    // thread is held in a call): the call waiting on one for an answer returns, as when the
    // service closes it, and this thread lets that engine go with the next text. Returns how
    // many were closed; none where the engine's client library is not loaded or its address is
    // no Unix socket.
    static int verbindungen_schliessen();

signals:
    // The engine has been made and reached its server, with a German voice or without one.
    void erreicht(bool deutsch);
    // The engine made for text `nr` found no server to speak to: none runs, and none could be
    // started for it.
    void nicht_erreicht(quint64 nr);
    // The service has begun speaking text `nr`.
    void begonnen(quint64 nr);
    // Text `nr` has been spoken to its end (`gesprochen`), or the engine could not speak it.
    void beantwortet(quint64 nr, bool gesprochen);

private:
    // One try of the text on the engine there is (made first where there is none).
    void versuche(quint64 nr, const QString& text, QDeadlineTimer frist);
    // Lets the engine go; the next try makes one anew, on a new connection.
    void engine_loslassen();
    void zustand_geaendert(int zustand);
    void melde(quint64 nr, bool gesprochen);

    QString m_engine_name;
    QTextToSpeech* m_sprache = nullptr;
    // The text being spoken, and whether the engine has begun it (an engine reports its end by
    // turning ready again).
    std::optional<quint64> m_laufend;
    bool m_begonnen = false;
    // The text being spoken and its deadline, for its second try; whether it may have one (the
    // engine was made before it, and it has not been tried anew yet).
    QString m_text;
    QDeadlineTimer m_frist;
    bool m_neuer_versuch_erlaubt = false;
    // `erreicht` has been told for the engine made last.
    bool m_erreicht_gemeldet = false;
    std::atomic_bool m_aufgegeben{false};
    std::atomic_bool m_im_aufruf{false};
};

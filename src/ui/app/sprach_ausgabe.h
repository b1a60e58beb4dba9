#pragma once
// Speech as the window thread sees it: texts are handed to the engine's own thread one after
// the other, and nothing here waits for the engine. A text the engine has not spoken within its
// time goes to the error line; for a short while after such a failure further texts go there at
// once, then the engine is tried again on a new connection, so speech comes back by itself once
// the service serves again; a connection that let a text's time pass in a call without an answer
// is closed, so that the call returns. Whoever asks may hear what became of a text, and why it
// was not spoken, as far as can be told from here.

#include "core/plattform_dienste.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QQueue>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>

class QThread;
class sprach_arbeiter;

class sprach_ausgabe : public QObject {
public:
    // With the engine of that name, the platform's first when empty. `tonausgabe` tells whether
    // the machine has a sound output at all (`tonausgabe_vorhanden` when not given).
    explicit sprach_ausgabe(const QString& engine_name, std::function<bool()> tonausgabe = {});
    // Waits for the engine's goodbye at most `k_ende_frist` (see `ende_abwarten`).
    ~sprach_ausgabe() override;
    sprach_ausgabe(const sprach_ausgabe&) = delete;
    sprach_ausgabe& operator=(const sprach_ausgabe&) = delete;

    // Speaks the text after those before it. False where it is known that no engine speaks:
    // none is installed, or the engine failed a moment ago; the text is not tried then, and
    // `antwort` is not called. A text taken is answered through `antwort` once it is spoken or
    // has failed.
    bool sprich(const QString& text, plattform_dienste::sprach_antwort antwort = {});
    // Whether an engine is installed at all; one that is installed may still not answer.
    bool eingerichtet() const { return m_eingerichtet; }
    // Why no text is spoken, for the player: the cause the last failure showed, with what
    // helps; before any failure, that no engine is set up or that its service does not answer.
    QString grund() const;

    // Asks the engine's thread to end and waits for it at most `limit`; true once it has ended.
    // A thread that has not ended is left to itself when this object goes.
    bool ende_abwarten(std::chrono::milliseconds limit);

    // The time a text has to be spoken in, from when it is handed to the engine: a few seconds
    // to reach the engine, and a generous speaking time for its length.
    static std::chrono::milliseconds frist_fuer(const QString& text);
    static constexpr std::chrono::milliseconds k_ende_frist{2000};
    // After a failure, texts are not tried for this long.
    static constexpr std::chrono::milliseconds k_pause_nach_fehler{10000};

    // Whether this machine has a sound output a speech service can play on: a sound server's
    // socket (PulseAudio, PipeWire) or a playback device. Looks at files only, waits for nothing.
    static bool tonausgabe_vorhanden();

    // What kept a text from being spoken.
    enum class ursache {
        keine_tonausgabe,      // the machine has no sound output (whether the service answers or not)
        keine_antwort,         // the service said nothing of the text within its time: never reached, or it hangs
        kein_dienst,           // no service runs, and none could be started: the engine said so at once
        keine_deutsche_stimme, // reached, without a German voice, and the text not spoken
        spricht_nicht,         // reached, with sound and voice, yet the text not spoken to its end
    };
    static QString ursachen_text(ursache u);

private:
    void naechster();
    void beantwortet(quint64 nr, bool gesprochen);
    void frist_abgelaufen();
    // `geantwortet`: the service answered while the text was with the engine (a new connection
    // reached it, it began the text, or the engine refused it); without that the text's time
    // passed with no word from the service.
    // `kein_dienst`: the engine made for the text found no service at all.
    void nicht_gesprochen(const QString& text, const plattform_dienste::sprach_antwort& antwort, bool geantwortet,
                          bool kein_dienst);
    ursache ursache_jetzt(bool geantwortet, bool kein_dienst) const;

    QString m_engine_name;
    std::function<bool()> m_tonausgabe;
    bool m_eingerichtet = false;
    QThread* m_faden = nullptr;
    sprach_arbeiter* m_arbeiter = nullptr;
    bool m_ende_erbeten = false;
    struct eintrag {
        QString text;
        plattform_dienste::sprach_antwort antwort;
    };
    QQueue<eintrag> m_warteschlange;
    struct laufend {
        quint64 nr;
        eintrag was;
        // The service answered while the text was with the engine: a connection made for it
        // reached the service, or the service began speaking it.
        bool geantwortet = false;
        // The engine made for the text found no service running.
        bool kein_dienst = false;
    };
    std::optional<laufend> m_laufend;
    quint64 m_letzte_nr = 0;
    QTimer m_frist;
    // Until then texts are not tried (after a failure); expired when none was seen.
    QDeadlineTimer m_pause{0};
    // Once the engine has reached its server: whether it has a German voice.
    std::optional<bool> m_deutsch;
    // A text failed since the engine was last made: the next text goes on a new connection.
    bool m_neu_verbinden = false;
    std::optional<ursache> m_letzte_ursache;
};

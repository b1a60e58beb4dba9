#pragma once
// Speech as the window thread sees it: texts are handed to the engine's own thread one after
// the other, and nothing here waits for the engine. A text the engine has not spoken within its
// time goes to the error line; for a short while after such a failure further texts go there at
// once, then the engine is tried again.

#include <QDeadlineTimer>
#include <QObject>
#include <QQueue>
#include <QString>
#include <QTimer>

#include <chrono>
#include <optional>

class QThread;
class sprach_arbeiter;

class sprach_ausgabe : public QObject {
public:
    // With the engine of that name, the platform's first when empty.
    explicit sprach_ausgabe(const QString& engine_name);
    // Waits for the engine's goodbye at most `k_ende_frist` (see `ende_abwarten`).
    ~sprach_ausgabe() override;
    sprach_ausgabe(const sprach_ausgabe&) = delete;
    sprach_ausgabe& operator=(const sprach_ausgabe&) = delete;

    // Speaks the text after those before it. False where it is known that no engine speaks:
    // none is installed, or the engine failed a moment ago; the text is not tried then.
    bool sprich(const QString& text);
    // Whether an engine is installed at all; one that is installed may still not answer.
    bool eingerichtet() const { return m_eingerichtet; }

    // Asks the engine's thread to end and waits for it at most `limit`; true once it has ended.
    // A thread that has not ended is left to itself when this object goes.
    bool ende_abwarten(std::chrono::milliseconds limit);

    // The time a text has to be spoken in, from when it is handed to the engine: a few seconds
    // to reach the engine, and a generous speaking time for its length.
    static std::chrono::milliseconds frist_fuer(const QString& text);
    static constexpr std::chrono::milliseconds k_ende_frist{2000};
    // After a failure, texts are not tried for this long.
    static constexpr std::chrono::milliseconds k_pause_nach_fehler{10000};

private:
    void naechster();
    void beantwortet(quint64 nr, bool gesprochen);
    void frist_abgelaufen();
    void nicht_gesprochen(const QString& text);

    QString m_engine_name;
    bool m_eingerichtet = false;
    QThread* m_faden = nullptr;
    sprach_arbeiter* m_arbeiter = nullptr;
    bool m_ende_erbeten = false;
    QQueue<QString> m_warteschlange;
    struct laufend {
        quint64 nr;
        QString text;
    };
    std::optional<laufend> m_laufend;
    quint64 m_letzte_nr = 0;
    QTimer m_frist;
    // Until then texts are not tried (after a failure); expired when none was seen.
    QDeadlineTimer m_pause{0};
};

#include "ui/app/sprach_ausgabe.h"

#include "core/fehlerzeile.h"
#include "core/leck_pruefung.h"
#include "core/protokoll.h"
#include "ui/app/sprach_arbeiter.h"

#include <QDir>
#include <QFileInfo>
#include <QTextToSpeech>
#include <QThread>

#include <utility>

sprach_ausgabe::sprach_ausgabe(const QString& engine_name, std::function<bool()> tonausgabe)
    : m_engine_name(engine_name), m_tonausgabe(tonausgabe ? std::move(tonausgabe) : &sprach_ausgabe::tonausgabe_vorhanden)
{
    // Reading the plug-ins' descriptions makes no engine and asks no server.
    const QStringList engines = QTextToSpeech::availableEngines();
    m_eingerichtet = engine_name.isEmpty() ? !engines.isEmpty() : engines.contains(engine_name);
    m_frist.setSingleShot(true);
    // A coarse timer may fire a twentieth early: the text gets its whole time.
    m_frist.setTimerType(Qt::PreciseTimer);
    connect(&m_frist, &QTimer::timeout, this, &sprach_ausgabe::frist_abgelaufen);
}

sprach_ausgabe::~sprach_ausgabe()
{
    if (!m_faden)
        return;
    if (!m_ende_erbeten)
        ende_abwarten(k_ende_frist);
    // A thread still running is stuck in a call to a speech server that does not answer
    // (libspeechd's connect and close wait without a limit), and nothing can free it safely:
    // terminating it would leave the library's locks and socket in an unknown state, and deleting
    // a running QThread aborts the program. So it is left running, never joined and never deleted.
    // It holds no data of the player, and the process's end takes it along: the program's exit
    // does not wait for it.
    if (m_faden->isFinished()) {
        delete m_arbeiter;
        delete m_faden;
        return;
    }
    // Kept on purpose, and so told to the leak check: should the thread end after all, nothing
    // points at the two any more.
    absichtlich_behalten(m_faden);
    absichtlich_behalten(m_arbeiter);
}

std::chrono::milliseconds sprach_ausgabe::frist_fuer(const QString& text)
{
    return std::chrono::milliseconds(5000 + 100 * text.size());
}

bool sprach_ausgabe::tonausgabe_vorhanden()
{
#ifdef Q_OS_LINUX
    if (!qEnvironmentVariableIsEmpty("PULSE_SERVER"))
        return true;
    const QString lauf = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!lauf.isEmpty()
        && (QFileInfo::exists(lauf + QStringLiteral("/pulse/native")) || QFileInfo::exists(lauf + QStringLiteral("/pipewire-0"))))
        return true;
    // A playback device of the sound system's own ("pcmC0D0p").
    return !QDir(QStringLiteral("/dev/snd")).entryList({QStringLiteral("pcmC*D*p")}, QDir::System).isEmpty();
#else
    return true;
#endif
}

QString sprach_ausgabe::ursachen_text(ursache u)
{
    switch (u) {
    case ursache::keine_antwort:
        // The text after the pause goes on a new connection: a service ended since is reached
        // anew, so ending a stuck one is all that helps.
        return QStringLiteral("speech-dispatcher antwortet nicht. Abhilfe: \u201Ekillall speech-dispatcher\u201C; "
                              "Korvane verbindet neu.");
    case ursache::kein_dienst:
        // Nothing runs to be ended or logged out of: what helps is a service that can start.
        return QStringLiteral("speech-dispatcher l\u00e4uft nicht und startet nicht. Abhilfe: installieren oder "
                              "\u201Espeech-dispatcher -d\u201C aufrufen.");
    case ursache::keine_tonausgabe:
        return QStringLiteral("Dieser Rechner hat keine Tonausgabe. Abhilfe: PulseAudio oder PipeWire mit einem "
                              "Tonger\u00e4t einrichten.");
    case ursache::keine_deutsche_stimme:
        return QStringLiteral("speech-dispatcher hat keine deutsche Stimme. Abhilfe: espeak-ng-data installieren.");
    case ursache::spricht_nicht:
        // Often the service ended while it spoke and serves again: the new connection is enough.
        return QStringLiteral("speech-dispatcher spricht nicht zu Ende. Korvane verbindet neu; sonst "
                              "\u201Ekillall speech-dispatcher\u201C.");
    }
    return {};
}

QString sprach_ausgabe::grund() const
{
    if (!m_eingerichtet)
        return plattform_dienste::keine_sprachausgabe_hinweis();
    return ursachen_text(m_letzte_ursache.value_or(ursache::keine_antwort));
}

sprach_ausgabe::ursache sprach_ausgabe::ursache_jetzt(bool geantwortet, bool kein_dienst) const
{
    // Without a sound output nothing is ever spoken, whatever the service does: speech-dispatcher
    // whose sound output cannot open keeps its clients waiting, even for its list of voices.
    if (!m_tonausgabe())
        return ursache::keine_tonausgabe;
    // No service there at all for this text: none to end or wait for. One found missing for an
    // earlier text may have started since, and kept this one waiting.
    if (kein_dienst)
        return ursache::kein_dienst;
    // A service never reached tells nothing of its voices; one that let the text's whole time
    // pass without a word while the text was with it does not answer, whatever it answered
    // before (it hangs).
    if (!m_deutsch || !geantwortet)
        return ursache::keine_antwort;
    if (!*m_deutsch)
        return ursache::keine_deutsche_stimme;
    return ursache::spricht_nicht;
}

bool sprach_ausgabe::sprich(const QString& text, plattform_dienste::sprach_antwort antwort)
{
    if (!m_eingerichtet || m_ende_erbeten || !m_pause.hasExpired())
        return false;
    if (!m_faden) {
        m_faden = new QThread;
        m_faden->setObjectName(QStringLiteral("Sprachausgabe"));
        m_arbeiter = new sprach_arbeiter(m_engine_name);
        m_arbeiter->moveToThread(m_faden);
        connect(m_arbeiter, &sprach_arbeiter::erreicht, this, [this](bool deutsch) {
            m_deutsch = deutsch;
            if (m_laufend)
                m_laufend->geantwortet = true;
        });
        connect(m_arbeiter, &sprach_arbeiter::nicht_erreicht, this, [this](quint64 nr) {
            if (m_laufend && m_laufend->nr == nr)
                m_laufend->kein_dienst = true;
        });
        connect(m_arbeiter, &sprach_arbeiter::begonnen, this, [this](quint64 nr) {
            if (m_laufend && m_laufend->nr == nr)
                m_laufend->geantwortet = true;
        });
        connect(m_arbeiter, &sprach_arbeiter::beantwortet, this, &sprach_ausgabe::beantwortet);
        m_faden->start();
    }
    m_warteschlange.enqueue({text, std::move(antwort)});
    naechster();
    return true;
}

void sprach_ausgabe::naechster()
{
    if (m_laufend || m_warteschlange.isEmpty())
        return;
    m_laufend = laufend{++m_letzte_nr, m_warteschlange.dequeue()};
    const std::chrono::milliseconds frist = frist_fuer(m_laufend->was.text);
    const bool neu = std::exchange(m_neu_verbinden, false);
    QMetaObject::invokeMethod(
        m_arbeiter,
        [a = m_arbeiter, nr = m_laufend->nr, text = m_laufend->was.text, ende = QDeadlineTimer(frist), neu] {
            a->sprich(nr, text, ende, neu);
        },
        Qt::QueuedConnection);
    m_frist.start(frist);
}

void sprach_ausgabe::beantwortet(quint64 nr, bool gesprochen)
{
    if (!m_laufend || m_laufend->nr != nr) {
        // A text the player was told of, spoken after all: the engine answers again, on the
        // connection it has.
        if (gesprochen) {
            m_pause = QDeadlineTimer(0);
            m_neu_verbinden = false;
        }
        return;
    }
    const eintrag was = m_laufend->was;
    const bool kein_dienst = m_laufend->kein_dienst;
    m_laufend.reset();
    m_frist.stop();
    if (!gesprochen) {
        nicht_gesprochen(was.text, was.antwort, true, kein_dienst);
        return;
    }
    if (was.antwort) {
        // Spoken, yet not in German: the player hears what helps.
        const bool deutsch = m_deutsch.value_or(true);
        was.antwort({true, deutsch ? QString() : ursachen_text(ursache::keine_deutsche_stimme)});
    }
    naechster();
}

void sprach_ausgabe::frist_abgelaufen()
{
    if (!m_laufend)
        return;
    const eintrag was = m_laufend->was;
    const bool geantwortet = m_laufend->geantwortet;
    const bool kein_dienst = m_laufend->kein_dienst;
    m_laufend.reset();
    nicht_gesprochen(was.text, was.antwort, geantwortet, kein_dienst);
    if (m_arbeiter->im_aufruf()) {
        // The engine's thread is still in the call the text went into: the service took the
        // connection and does not answer on it, and the thread would take no other text before
        // it does, while new connections may well be served. The connection is given up: the
        // call returns, and the text after the pause goes on a new one, from the same thread
        // and with one engine, as the engine's plug-in needs (it keeps one list of its engines
        // for the whole process, unguarded, and tells each of them every event).
        sprach_arbeiter::verbindungen_schliessen();
    }
}

void sprach_ausgabe::nicht_gesprochen(const QString& text, const plattform_dienste::sprach_antwort& antwort,
                                      bool geantwortet, bool kein_dienst)
{
    m_pause = QDeadlineTimer(k_pause_nach_fehler);
    m_neu_verbinden = true;
    m_letzte_ursache = ursache_jetzt(geantwortet, kein_dienst);
    const QString warum = ursachen_text(*m_letzte_ursache);
    qCWarning(korvane_programm).noquote() << QStringLiteral("Sprachausgabe: ") + warum;
    // What waited behind it is not kept waiting on an engine that failed.
    QList<eintrag> alle{{text, antwort}};
    while (!m_warteschlange.isEmpty())
        alle.append(m_warteschlange.dequeue());
    for (const eintrag& e : std::as_const(alle)) {
        Grund_funktionen::zeige_fehlerzeile(plattform_dienste::keine_sprachausgabe_text(e.text));
        if (e.antwort)
            e.antwort({false, warum});
    }
}

bool sprach_ausgabe::ende_abwarten(std::chrono::milliseconds limit)
{
    if (!m_faden)
        return true;
    if (!m_ende_erbeten) {
        m_ende_erbeten = true;
        m_frist.stop();
        // Whatever the thread finishes from now on is not reported: nobody waits for it.
        disconnect(m_arbeiter, nullptr, this, nullptr);
        m_arbeiter->aufgeben();
        QMetaObject::invokeMethod(m_arbeiter, [a = m_arbeiter] { a->ende(); }, Qt::QueuedConnection);
    }
    return m_faden->wait(QDeadlineTimer(limit));
}

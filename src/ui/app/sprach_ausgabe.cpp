#include "ui/app/sprach_ausgabe.h"

#include "core/fehlerzeile.h"
#include "core/plattform_dienste.h"
#include "ui/app/sprach_arbeiter.h"

#include <QTextToSpeech>
#include <QThread>

sprach_ausgabe::sprach_ausgabe(const QString& engine_name) : m_engine_name(engine_name)
{
    // Reading the plug-ins' descriptions makes no engine and asks no server.
    const QStringList engines = QTextToSpeech::availableEngines();
    m_eingerichtet = engine_name.isEmpty() ? !engines.isEmpty() : engines.contains(engine_name);
    m_frist.setSingleShot(true);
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
    }
}

std::chrono::milliseconds sprach_ausgabe::frist_fuer(const QString& text)
{
    return std::chrono::milliseconds(5000 + 100 * text.size());
}

bool sprach_ausgabe::sprich(const QString& text)
{
    if (!m_eingerichtet || m_ende_erbeten || !m_pause.hasExpired())
        return false;
    if (!m_faden) {
        m_faden = new QThread;
        m_faden->setObjectName(QStringLiteral("Sprachausgabe"));
        m_arbeiter = new sprach_arbeiter(m_engine_name);
        m_arbeiter->moveToThread(m_faden);
        connect(m_arbeiter, &sprach_arbeiter::beantwortet, this, &sprach_ausgabe::beantwortet);
        m_faden->start();
    }
    m_warteschlange.enqueue(text);
    naechster();
    return true;
}

void sprach_ausgabe::naechster()
{
    if (m_laufend || m_warteschlange.isEmpty())
        return;
    m_laufend = laufend{++m_letzte_nr, m_warteschlange.dequeue()};
    const std::chrono::milliseconds frist = frist_fuer(m_laufend->text);
    QMetaObject::invokeMethod(
        m_arbeiter,
        [a = m_arbeiter, nr = m_laufend->nr, text = m_laufend->text, ende = QDeadlineTimer(frist)] {
            a->sprich(nr, text, ende);
        },
        Qt::QueuedConnection);
    m_frist.start(frist);
}

void sprach_ausgabe::beantwortet(quint64 nr, bool gesprochen)
{
    if (!m_laufend || m_laufend->nr != nr) {
        // A text the player was told of, spoken after all: the engine answers again.
        if (gesprochen)
            m_pause = QDeadlineTimer(0);
        return;
    }
    const QString text = m_laufend->text;
    m_laufend.reset();
    m_frist.stop();
    if (gesprochen)
        naechster();
    else
        nicht_gesprochen(text);
}

void sprach_ausgabe::frist_abgelaufen()
{
    if (!m_laufend)
        return;
    const QString text = m_laufend->text;
    m_laufend.reset();
    nicht_gesprochen(text);
}

void sprach_ausgabe::nicht_gesprochen(const QString& text)
{
    m_pause = QDeadlineTimer(k_pause_nach_fehler);
    Grund_funktionen::zeige_fehlerzeile(plattform_dienste::keine_sprachausgabe_text(text));
    // What waited behind it is not kept waiting on an engine that failed.
    while (!m_warteschlange.isEmpty())
        Grund_funktionen::zeige_fehlerzeile(plattform_dienste::keine_sprachausgabe_text(m_warteschlange.dequeue()));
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

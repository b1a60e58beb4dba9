#include "journal/journal_such_arbeiter.h"

#include <exception>
#include <utility>

journal_such_arbeiter::journal_such_arbeiter(QObject* eltern) : QObject(eltern) {}

journal_such_arbeiter::~journal_such_arbeiter()
{
    if (m_faden) {
        m_faden->requestInterruption();
        m_faden->wait();
        delete m_faden.data();
    }
}

bool journal_such_arbeiter::starte(art was,
                                   std::function<QStringList(const Auswertung_von_files::such_meldungen&)> arbeit)
{
    if (m_faden)
        return false;
    // The destructor waits for the thread, so this object outlives the work; messages are
    // queued to it and arrive on its thread in order (and are dropped if it is gone by then).
    m_faden = QThread::create([this, was, arbeit = std::move(arbeit)] {
        QStringList ergebnis;
        QString fehler;
        // An error must not end the program from a thread, nor leave the caller waiting for a
        // result that never comes: it is handed back like a result.
        try {
            Auswertung_von_files::such_meldungen meldungen;
            meldungen.fortschritt = [this](const QString& text) {
                QMetaObject::invokeMethod(this, [this, text] { emit fortschritt(text); }, Qt::QueuedConnection);
            };
            meldungen.datei_beginnt = [this](const QString& pfad) {
                QMetaObject::invokeMethod(this, [this, pfad] { emit datei_beginnt(pfad); }, Qt::QueuedConnection);
            };
            meldungen.datei_fehlt = [this](const QString& pfad) {
                QMetaObject::invokeMethod(this, [this, pfad] { emit datei_fehlt(pfad); }, Qt::QueuedConnection);
            };
            ergebnis = arbeit(meldungen);
        } catch (const std::exception& e) {
            fehler = QString::fromUtf8(e.what());
            if (fehler.isEmpty())
                fehler = QStringLiteral("Unbekannter Fehler");
        } catch (...) {
            fehler = QStringLiteral("Unbekannter Fehler");
        }
        if (QThread::currentThread()->isInterruptionRequested())
            return;
        QMetaObject::invokeMethod(
            this,
            [this, was, ergebnis, fehler] {
                // The thread has ended its work: a new search may start from the receiver.
                if (m_faden) {
                    m_faden->wait();
                    m_faden->deleteLater();
                    m_faden = nullptr;
                }
                if (fehler.isEmpty())
                    emit fertig(was, ergebnis);
                else
                    emit fehlgeschlagen(was, fehler);
            },
            Qt::QueuedConnection);
    });
    m_faden->start();
    return true;
}

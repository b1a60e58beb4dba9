#pragma once
// Runs one journal search at a time on a thread of its own. The search gets its inputs as
// copies when it starts and hands its progress and its result back through queued signals, so
// the window and the search never write the same data: the window stores the result it
// receives, on its own thread.

#include "journal/journal_suche.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QThread>

#include <functional>

class journal_such_arbeiter : public QObject {
    Q_OBJECT
public:
    // What a search was started for, so the receiver knows where its result goes.
    enum class art { alle_events, ein_event, untertypen, planeten };
    Q_ENUM(art)

    explicit journal_such_arbeiter(QObject* eltern = nullptr);
    // Asks a running search to stop and waits for its thread.
    ~journal_such_arbeiter() override;

    // Starts `arbeit` on the thread; false (nothing started) while another search runs. What
    // the work tells through the messages it is given arrives as the signals below.
    bool starte(art was, std::function<QStringList(const Auswertung_von_files::such_meldungen&)> arbeit);
    bool laeuft() const { return m_faden != nullptr; }

signals:
    // Progress text of the running search ("read/listed").
    void fortschritt(const QString& text);
    // The search begins to read the file `pfad`.
    void datei_beginnt(const QString& pfad);
    // A listed file is missing or cannot be read; the search goes on with the next.
    void datei_fehlt(const QString& pfad);
    // The search `was` ended with `ergebnis`.
    void fertig(journal_such_arbeiter::art was, const QStringList& ergebnis);
    // The search `was` ended with an error instead (`grund`, for the user); no result comes.
    void fehlgeschlagen(journal_such_arbeiter::art was, const QString& grund);

private:
    QPointer<QThread> m_faden;
};

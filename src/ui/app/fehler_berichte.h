#pragma once
// Reports of run-time errors that no code caught.
//
// The application catches every exception that leaves an event handler, a slot or a timer action
// and hands it here, so the program keeps running. Each error is numbered and kept as a text
// report. The user is asked with a dialog to save all collected reports as "Korvane_fehler.txt",
// at most once per quiet period of 3600 ticks (60 seconds) after the last dialog was answered; in
// between only the error line tells of each further error.

#include <QString>
#include <QStringList>

#include <exception>
#include <functional>

// What is known of one caught error.
struct fehler_info {
    // A stable name of the error's type (for C++ exceptions the demangled class name).
    QString klassen_name;
    // One line per entry of what is known of where it happened; may be empty.
    QStringList stapel;

    // The error held by `ausnahme`, with `ort` (receiver, event) as its last lines.
    static fehler_info aus(const std::exception_ptr& ausnahme, const QStringList& ort = {});
};

class unbehandelte_fehler {
public:
    unbehandelte_fehler();

    // The clock of the quiet period in ticks of 1/60 s (the program's tick count; tests set it).
    std::function<qint64()> ticks;

    // Handles one error; `fehler` may be null (nothing to report). True when the error was dealt
    // with; false only when the handler itself failed (the report file could not be written).
    bool Event_UnhandledException(const fehler_info* fehler);

    // One report: "Fehler start ", the number, the class name, the stack lines, "Fehler ende".
    static QString bericht(qint64 nummer, const fehler_info& fehler);
    // The text of the report file: the request to send it, an empty line, every report.
    QString datei_text() const;

    const QStringList& e_alle_fehler() const { return m_alle_fehler; }
    qint64 fehler_counter() const { return m_fehler_counter; }
    qint64 next_error_time() const { return m_next_error_time; }

private:
    bool zeige_dialog(const QString& klassen_name);
    bool speichere(const QString& pfad) const;

    QStringList m_alle_fehler;
    qint64 m_fehler_counter = 0;
    qint64 m_next_error_time = 0;
    // An error raised while the dialog waits is only counted, so dialogs never stack up.
    bool m_dialog_offen = false;
};

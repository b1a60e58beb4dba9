#pragma once
// The program's log. Caught errors are written with their reason and, where a journal line
// caused them, its file and line, so that nothing a user reports is lost when the error line
// has cleared itself.
//
// Messages go through Qt's logging categories, one per area ("korvane.journal",
// "korvane.store", ...), so QT_LOGGING_RULES can switch them. Once the data folder is known,
// every message is also appended to "Korvane.log" in that folder. The file is kept small: when
// a message would take it past the size limit it becomes "Korvane.log.1" (the old ".1" becomes
// ".2", the old ".2" is dropped) and a new file starts. Any thread may log; one lock orders the
// lines, so a line is never mixed with another.

#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>

Q_DECLARE_LOGGING_CATEGORY(korvane_journal)
Q_DECLARE_LOGGING_CATEGORY(korvane_store)
Q_DECLARE_LOGGING_CATEGORY(korvane_bgs)
Q_DECLARE_LOGGING_CATEGORY(korvane_routes)
Q_DECLARE_LOGGING_CATEGORY(korvane_programm)

namespace Protokoll {

inline constexpr qint64 k_max_groesse = 1024 * 1024;
inline constexpr int k_alte_dateien = 2;
inline constexpr auto k_datei_name = "Korvane.log";

// Writes every further message to "Korvane.log" in `ordner` as well (the folder is created when
// missing); a file of `max_groesse` bytes or more is rotated. Installs the message handler the
// first time; the handler passes each message on to the one before it. Called again, it moves
// the log to the new folder. Messages held since `vormerken` are written first. False when the
// file cannot be opened there: the log then stays in the file it was in (a log without a file
// holds its messages as `vormerken` does), and `verlegen_nachholen` tries the folder again.
bool einrichten(const QString& ordner, qint64 max_groesse = k_max_groesse);
// Installs the message handler before the log's folder is known: every message is held (at most
// `k_max_vorgemerkt` lines, the oldest go) until `einrichten` names the folder, so that the
// warnings of the start-up check land in the same log as everything after them.
inline constexpr qsizetype k_max_vorgemerkt = 2000;
void vormerken();
// Moves the log to `ordner` when the program keeps one (after `vormerken` or `einrichten`);
// otherwise does nothing and returns false.
bool verlegen(const QString& ordner);
// Tries once more the folder the log could not be opened in (called once a save has written the
// data files there); false when no such folder is outstanding or the log still cannot be opened.
bool verlegen_nachholen();
// Stops writing to the file and puts the handler before back.
void beenden();
// The full path of the log file now written; empty when there is none.
QString datei_pfad();

// The text of a log entry's place: "Datei <datei>, Zeile <zeile>" and then the cut line itself,
// each left out when unknown (empty `datei`, `zeile` below 0, empty `inhalt`). A long line is
// cut to `k_max_zeilen_text` characters, so one broken line cannot fill the log.
inline constexpr qsizetype k_max_zeilen_text = 400;
QString ort_text(const QString& datei, qint64 zeile, const QString& inhalt);

}

namespace Grund_funktionen {

// Tells the user an error that the program caught and goes on from: "<was>: <grund>" on the
// error line (only on the GUI thread, which owns it), and the same with `ort` (where it
// happened, see `Protokoll::ort_text`) as a warning in the log under `bereich`, written once.
// Returns the text put on the error line (empty off the GUI thread), for a caller that takes it
// back once the fault is over (`nimm_fehlerzeile_zurueck`).
QString melde_fehler(const QLoggingCategory& bereich, const QString& was, const QString& grund,
                     const QString& ort = {});
// The same where the error line has a fixed text of its own: it shows `was` alone, and the
// reason goes to the log only.
QString melde_fehler_ohne_grund(const QLoggingCategory& bereich, const QString& was, const QString& grund,
                                const QString& ort = {});

}

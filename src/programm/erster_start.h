#pragma once
// What the first-start window does with its inputs: the read-in periods that fit the journal
// folder, the journal-folder choice, the data folder and its file paths, and the start of the
// initial read-in. The window only wires its controls to these routines.
//
// Nothing here changes a stored setting before it is safe: a journal folder that fails the check
// is not kept, and a data folder that cannot be made stops the take-over before any path moves,
// so the user can choose again and the read-in never runs into a save that must fail.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

namespace Erster_start {

// One row of the read-in period pop-up: its text and its tag (a number of seconds, or the date
// 20151215 for the last row).
struct zeitraum_zeile {
    QString text;
    QString tag;
    bool operator==(const zeitraum_zeile&) const = default;
};

// The moment a journal file's name stamps, in UTC: the second "."-field of the name, either
// yyyy-mm-ddThhmmss or yymmddhhmmss. Invalid for a name without such a stamp.
QDateTime stempel_zeit(QStringView datei_name);

// The period rows for the journal files `pfade` (paths or names), shortest first. A period,
// counted back from `jetzt` to its first day in the computer's zone, is offered when it holds
// the day of the newest journal (it reads something) and begins after the day of the oldest
// (else it reads what the Horizon row reads). So the first row, which the window selects, is
// the shortest period that holds the newest journal. Files without a stamp do not count;
// without any stamped file every period is offered. The Horizon row always comes last.
QList<zeitraum_zeile> zeitraum_zeilen(const QStringList& pfade, const QDateTime& jetzt);
// The same for the journal folder as it stands (a missing folder is told by the listing).
QList<zeitraum_zeile> zeitraum_zeilen_des_journal_ordners();

// The journal folder as the window shows it: valid (the stored path) or not (the prompt).
struct ordner_anzeige {
    bool gueltig = false;
    QString text;
    // A folder with journals was just chosen and is now the journal folder: the periods are
    // to be built anew from it.
    bool neu_gewaehlt = false;
};
inline constexpr const char* k_ordner_hinweis = "Pfad zu den Spieledateien mit Knopf links auswählen";

// Checks the stored journal folder (at opening) into `flag_spielstands_ordner_vorhanden`.
ordner_anzeige journal_ordner_pruefen();
// Lets the user choose the journal folder. A folder that passes the check is stored; one that
// fails leaves the stored folder as it was and the start disabled. A cancelled dialog leaves the
// check's result as it was, so the window shows what it showed.
ordner_anzeige journal_ordner_waehlen();

// Points the seven data-file paths into `ordner`; the user's copy of the display texts goes into
// `texte_ordner`.
void setze_datenpfade(const QString& ordner, const QString& texte_ordner);

// The window's inputs.
struct eingaben {
    bool system_pfad = true; // the Documents folder "Korvane" rather than "Data" beside the program
    QString zeitraum_tag;    // the tag of the chosen period row
};

// What the take-over needs of the windows.
struct uebernahme_schritte {
    // Shows the main window at its stored place with its tab area disabled.
    std::function<void()> haupt_fenster_zeigen;
    // Loads the BGS tick times and calls its argument once they are loaded.
    std::function<void(const std::function<void()>&)> lade_ticks;
    // Arms the main window's rebuild timer.
    std::function<void()> neuaufbau_starten;
};

// Takes the inputs over: makes sure the data folder exists, points the data files into it,
// keeps a copy of each data file already there (".vor-neuaufbau-…"), opens the main window and
// loads the tick times; once they are loaded the read-in starts. False, after telling the user,
// when the data folder cannot be made or a copy cannot be kept; then nothing on disk changed.
bool eingaben_uebernehmen(const eingaben& e, const uebernahme_schritte& schritte);

// Sets the first day to read (from the period tag and `jetzt`), stops the periodic evaluation and
// arms the rebuild through `neuaufbau_starten`.
void daten_neu_einlesen_starten(const QString& zeitraum_tag, const QDateTime& jetzt,
                                const std::function<void()>& neuaufbau_starten);

// A first start saves only at the end of its read-in; a quit before writes nothing, and the
// next start is a first start again. So the take-over leaves a mark in the settings folder
// (`inf_datei_folder_system`, where the log of a first start lives) until a save has written the
// data files, whichever save that is (`anbinden`).
inline constexpr auto k_unvollendet_datei = "Erster_Start_nicht_beendet.txt";
void unvollendet_vermerken(const QDateTime& jetzt);
// The read-in has come to its end; the mark stays until the save has written the data files, and
// then tells a save that failed, not a quit before the end.
void eingelesen_vermerken();
void vollendet_vermerken();
// Where the last first start left its mark: the notice that it was not finished, also written to
// the log and held for the error line; the mark goes. Empty when there is none. The first-start
// window asks for it as it is built, so it stands where the player looks then.
QString unvollendeten_melden();
// A quit while a first start has saved nothing (its read-in not yet at its end): the log says so
// with the way the quit came (`anlass`: the signal, the close box, the menu), alike for each.
// False, and nothing logged, when the quit saves as any other.
bool beenden_ohne_speichern_melden(const QString& anlass);

// Registers with the store that a save which wrote the data files takes the mark away.
void anbinden();

}

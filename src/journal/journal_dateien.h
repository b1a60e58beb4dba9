#pragma once
// The game's journal files: finding them by the date stamp in their names, reading them into
// `cl_datei` records of event lines, remembering across runs how far each has been evaluated
// ("FLS:" records of the main data file), the journal folder, and the text dumps of the data
// tab's journal searches.
//
// A journal is one JSON event per line. A file is read whole and cut at its line ends first,
// so no text inside an event (a chat message holding "{ timestamp:") can start another one.
// Only complete lines count: a last line the game is still writing is left for the next read,
// which comes because the file's length then differs from the length recorded.

#include "core/cl_datei.h"

#include <QAnyStringView>
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QtGlobal>

#include <functional>

namespace Datei_ein_und_ausgabe {

class vorrat_nach_pfad;

// ---- names and dates ----

// The date key of a journal file name: its second "."-separated field; a field holding "-"
// (stamp yyyy-mm-ddThhmmss) loses every "-" and "T" and then its first two characters, so the
// game's names give twelve digits yymmddhhmmss ("Journal.2024-03-05T101500.01.log" and
// "Journal.240305101500.01.log" both give "240305101500").
QString journal_datums_schluessel(QStringView name);
// The leading whole number of a text (optional sign, then digits); 0 when it starts with none.
qint64 fuehrende_zahl(QStringView text);
// The order of journal file names: ascending by date key; the parts of one play period (same key)
// by name, so ".01" comes before ".02". Strict: a name never comes before itself.
bool journal_datei_vor(const QString& name_a, const QString& name_b);
// When the game began the journal file at `pfad` (yyyymmddhhmmss, UTC): the time of its first
// event, the header the game writes first. Only the first line of a plain file is read (a pipe
// is not opened). `aus_kopf` tells whether the file held one; without, the stamp of its name read
// as local time counts (0 for a name without a valid stamp).
qint64 journal_beginn(const QString& pfad, bool* aus_kopf = nullptr);
// The order in which the game wrote journal files: by their beginning (`journal_beginn`); files
// begun in the same second by their names (`journal_datei_vor`). The game names a file by the local
// time it began, so after the clock went back (the repeated hour at the end of summer time,
// another time zone) a new file's name sorts before older ones: the names alone would read it
// too early. Every listing for reading and the loaded records are kept in this order.
bool journal_datei_frueher(qint64 beginn_a, const QString& name_a, qint64 beginn_b, const QString& name_b);
// The date yymmdd of a key: the leading number of its first six characters.
qint64 datum_aus_schluessel(QStringView schluessel);
// The file date yymmdd of a journal file name; 0 when the stamp does not begin with a digit.
qint64 datei_datum_aus_name(QStringView name);

// ---- listing and loading ----

// The full paths of the journal folder's files whose name date lies between `von` and `bis`
// (yymmdd, either order, both included), in the order the game wrote them. With an empty `von`
// every file whose name holds ".log" and not "Alpha" is taken, whatever its date. A missing
// journal folder is told in a message box and leaves `pfade` as it was.
void Lade_Files(const QString& von, const QString& bis, QStringList& pfade);
// As `Lade_Files`, but in the order of the names (`journal_datei_vor`), and no file is opened:
// for a caller that wants only the days the names give, not the order of reading.
void Lade_Files_nach_namen(const QString& von, const QString& bis, QStringList& pfade);
// Loads the journal files of the period into `Grund_funktionen::geladene_dateien`: a file not
// loaded yet gets a record, a loaded one whose length changed gets its events and length
// anew; an unchanged file is not read. The newest file keeps its lines (as bytes); of the others
// the lines are only counted, a record keeps count and last line, and the evaluation reads the
// file again when its turn comes (`zeilen_laden`). During start-up a new record takes over the stored
// progress of its file. Too many unreadable files, or a missing journal folder, bring the
// journal dialog.
void Lade_Files1(const QString& von, const QString& bis);

// The names of the journal files named on the day before the day `vor` (yymmdd) whose last event
// is not earlier than `grenze` (yyyymmddhhmmss, UTC, as the seven-day gate reads event times): a
// play session begun the evening before that day and gone on past its midnight. The name gives
// the day a session began, not the days its events fall on. A journal named earlier is not
// taken, however far its events reach. Files last changed a day or more before `grenze` are not
// opened. In the loader's order; empty without a folder.
QStringList journal_dateien_ueber_grenze(const QString& vor, qint64 grenze);

// Loads those files as `Lade_Files1` loads the files of a period; with `auch_tag` (yymmdd) the
// files named on that day too. All of them in one pass, in the loader's order and each once, so
// that the evaluation after it ends in the newest file's state.
void Lade_Files_ueber_grenze(const QString& vor, qint64 grenze, const QString& auch_tag = QString());
// The names of the journal files `Lade_Files1` would load for the period, in the order the game
// wrote them; empty without a folder. A caller that loads them in parts keeps that order across
// the parts, which loading period by period cannot: after the clock went back over midnight a
// journal named on one day was begun after those of the next.
QStringList journal_namen_zum_laden(const QString& von, const QString& bis);
// Loads the journal files named in `namen` (as that list gives them, in the order the game wrote
// them) as `Lade_Files1` loads the files of a period. A file prepared in `vorrat` is taken from
// there, and its record keeps its lines for the evaluation that follows.
void Lade_Files_namen(const QStringList& namen, vorrat_nach_pfad* vorrat = nullptr);
// Reads the lines of a record's file (in the journal folder) again, for a record whose lines were
// let go; length, count and last line follow what is read. False, with the reason on the error
// line, when the file cannot be read; the record then stays as it was.
bool zeilen_laden(cl_datei& datei);
// The same, reading the file into `puffer`, which a caller reading several files reuses.
bool zeilen_laden(cl_datei& datei, QByteArray& puffer);
// Where the file of a record lies (in the journal folder), as `zeilen_laden` reads it.
QString zeilen_pfad(const cl_datei& datei);
// The same for the journal named `name`.
QString journal_pfad(const QString& name);
// Takes the lines of a file prepared ahead (`journal_vorbereitung`, the record's file read as
// lines) into the record as `zeilen_laden` would have read them, telling what it tells.
bool zeilen_uebernehmen(cl_datei& datei, struct vorbereitete_datei& vorbereitet);
// While one lives on the window thread, the folder's listings take what the first of them found
// there: for one step of a job that lists the folder several times in one go (the newest journal,
// the files past the week's gate, the files of a day), which then lists it once. A journal begun
// later is found by the next step's listing. One made while another lives shares that one's; on
// another thread it does nothing.
class ordner_blick {
public:
    ordner_blick();
    ~ordner_blick();
    ordner_blick(const ordner_blick&) = delete;
    ordner_blick& operator=(const ordner_blick&) = delete;

private:
    bool aktiv = false;
};
// True when the journal folder is there (and a folder); the loader asks the user when it is not.
bool journal_ordner_vorhanden();
// True when the journal folder is there and can be listed. A folder that holds no journal, or
// only old ones, is usable: only a missing or unreadable one is not.
bool journal_ordner_lesbar();
// The name of the newest journal file the loader would take (the one the game began last); empty
// when the folder holds none or cannot be listed. Tells nothing to the user.
QString neueste_journal_datei();
// Asks the user, the journal folder being unusable, for a first start ("1. Start initialisieren"
// sets `flag_erster_start`) or the program's end ("Programm beenden": the orderly end with the
// save, once the work that asked has returned). Escape and the close box close the dialog and
// change nothing; the result is false then, true when a button was pressed.
bool journal_ordner_dialog();
// The same; after "1. Start initialisieren" the live evaluation stops and the first-start window
// opens, as for a start that turned into a first start.
bool journal_ordner_erfragen();
// Index in `Grund_funktionen::geladene_dateien` of the first record named `name` (letter case
// ignored); -1 when there is none.
qint64 suche_geladenen_datei_index(const QString& name);

// The event lines of a journal file's bytes, from its complete lines only (a last line without
// line end counts when it is a whole JSON object). Element 0 holds what stands before the first event (usually nothing),
// elements 1 and up the events without double quotes, line ends and the blanks around them. A line
// is an event when `Grund_funktionen::ist_event_zeile` says so, the dispatcher's own test.
QStringList journal_events_aus_text(QByteArrayView inhalt);
// Hands every event line of the complete lines of `inhalt` to `f`: as the file holds it (without
// its line end) and in read form, each line taken as `journal_events_aus_text` takes it.
void journal_event_zeilen_durchgehen(QByteArrayView inhalt,
                                      const std::function<void(QAnyStringView roh, const QString& lese_form)>& f);
// The same elements held as `journal_zeilen`: the event lines of ASCII stay views into `inhalt`
// (shared, not copied) and are brought into read form when asked for; `at(i)` gives what
// element i of `journal_events_aus_text(inhalt)` holds.
journal_zeilen journal_zeilen_aus_bytes(const QByteArray& inhalt);
// What a record of a file whose lines are not held keeps of them.
struct journal_zusammenfassung {
    qsizetype anzahl = 0; // the number of elements
    QString letztes;      // the last element
};
// Number of elements and last element of `journal_events_aus_text(inhalt)`, without building
// the other elements.
journal_zusammenfassung journal_events_zaehlen(QByteArrayView inhalt);
// How many leading bytes of `inhalt` form complete lines in the sense above.
qsizetype journal_vollstaendige_laenge(const QByteArray& inhalt);

// ---- per-file progress ("FLS:" records) ----

// The "FLS:" lines of every loaded journal file, joined by CR LF. Completes the records first:
// a progress of 0 becomes the last event index; a missing commander id is looked up by name.
QString aktuelle_dateidaten_ausgeben();
// Reads the payload of one "FLS:" line (the line without its tag) into
// `Grund_funktionen::aus_inf_datei_geladene_dateien`.
void letzte_benutzte_dateien_laden(const QString& payload);
// Copies the stored progress of the file of the same name into a record just created.
void checke_datei_bei_start(cl_datei& datei);
// Copies the stored progress `gespeichert` (of the file of the record's name) into the record.
void fortschritt_uebernehmen(cl_datei& datei, const cl_datei& gespeichert);

// "Letztes Event" for the journal line `zeile`: its event and the time it was written, as the
// status strip shows a line read.
void letztes_event_der_zeile_zeigen(const QString& zeile);

// Registers in the data store the "FLS:" reader and writer, the "SOP:" record with this module's
// journal folder check and choice, and the commander look-ups. Called once at start, before the
// data files are read.
void journal_anbindungen_einrichten();

// ---- journal search dumps ----

// Saves every event name with one example line (save dialog in the Documents folder).
void Speichere_eventbeispiele();
// Saves the sub-types of the last sub-type search, or the lines of the last one-event search.
void Speichere_event_untertypen();
// The text and the lines those two write, without the dialog.
QString eventbeispiele_text();
QStringList event_untertypen_zeilen();

}

namespace Suchen {
// True when `pfad` is an existing folder holding a journal file; an existing folder becomes the
// journal folder (with a trailing separator) even when it holds none, which a message tells.
bool checke_Spielstandsordner(const QString& pfad);
}

namespace Grund_funktionen {
// Lets the user choose the journal folder and checks it into
// `zentrale_variablen_festlegungen::flag_spielstands_ordner_vorhanden`. True when a folder was
// chosen and holds journals; false when the dialog was cancelled or the folder holds none.
bool spielstandsordner_auswaehlen();
}

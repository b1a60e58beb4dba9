#pragma once
// The store's registry: what the other parts of the program plug into the data files.
//
// The store knows the layout of its files, not the modules whose data they carry. Each module
// registers, in its own `…_anbinden()` called from the program's wiring, the readers of its
// records by tag, the writer of its block of the main data file, the reading and writing of a
// data file of its own, and the steps it takes at a moment of loading. Nothing here is named
// after a function of another module: entries are keyed by tag, block, file or moment.
//
// What nobody registered is kept: a record whose tag has no reader stays as it stands and is
// written back unchanged, a data file without a writer stays as it is on disk, a settings value
// nobody keeps is written back as it was read. What the program needs and lacks (a block whose
// records are read but that has no writer, so they would be lost at the next save; the
// commander look-up of the commander-keyed records; an entry registered half) is a fault of the
// wiring: `Grund_funktionen::empfaenger_fehlt` stops a debug build naming it and puts it on the
// error line of the program.

#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <functional>

class ed_item_kgb_cb_uc;

namespace Datei_ein_und_ausgabe {

// Working state of one reading pass over the main data file.
struct lese_zustand {
    qint64 cmdr_index = -1;       // position in the commander list of the current commander
    qint64 cmdr_id = -1;          // the commander id that index was resolved from
    qint64 gutschein_gruppe = -1; // position of the current voucher group of that commander
    bool gruppe_unlesbar = false; // the last group line could not be read: its items are kept unread
};

// A reader of one record kind of the main data file: tag (upper case), the rest after the fourth
// character, the whole line and the pass state. It throws `std::exception` for a record it
// cannot read.
using satz_leser_fn = std::function<void(const QString& tag, const QString& rest, const QString& zeile,
                                         lese_zustand& zustand)>;

// The blocks of the main data file after the settings, in the order they are written.
enum class daten_block {
    befehlshaber,       // the commanders and what hangs from them ("CDR" ... "CSC")
    dateizustaende,     // the journal files read ("FLS")
    gemeldete_zeilen,   // the journal lines that told the player something ("FLM")
    aktive_missionen,   // "MSN" of the open missions (the reader of "MSN" belongs here)
    beendete_missionen, // "MSN" of the finished ones
    kolonisation,       // the followed colonisation projects ("AKD")
};
inline constexpr int k_anzahl_daten_bloecke = 6;

// The files beside the main data file, the shipped reference files, and the old layout.
enum class daten_datei {
    sternensysteme,           // "VYK_Sternensysteme.txt"
    sternensysteme_alt,       // its old layout ("FNI:"), read once by the conversion
    sonstige_daten,           // "VYK_sonstige_Daten.txt"; the shipped biological file goes to its `ergaenzen`
    routen,                   // "VYK_Routen.txt"
    inara_fraktionen,         // the factions kept from Inara
    kolonisations_grunddaten, // base data of the colonisation (read only)
    fdev_texte,               // "VYK_Mat_Texte.txt" (read only)
    bauprojekte,              // the construction file of developer mode (read here; written by "AKD")
};
inline constexpr int k_anzahl_daten_dateien = 8;

// The reading and writing of one data file. `lesen` takes the file's text (CR LF line ends, a
// closing record taken off). `schreiben` gives the text to write; a file of a block without it
// stays as it is on disk. `hat_daten`, when set, says whether there is anything to write: with
// nothing, a file read this run is written empty (so what the user deleted does not come back)
// and a missing one is not created. `ergaenzen`, for a file the program brings a version of its
// own (the biological reference data), reads that version over what `lesen` read: it may add,
// never change what the user's file holds.
struct datei_block {
    std::function<void(const QString& text)> lesen{};
    std::function<QString()> schreiben{};
    std::function<bool()> hat_daten{};
    std::function<void(const QString& text)> ergaenzen{};
};

// A settings record of the main data file's head whose value another module keeps (the tick
// list "TKS", the sale multipliers "MPL", the journal folder "SOP"): both halves or none. Without
// an entry the store keeps the value itself.
struct einstellungs_satz {
    std::function<void(const QString& wert)> lesen{};
    std::function<QString()> schreiben{}; // the value after "TAG:"
};

// The reader of a part of a voucher item ("STS:" ..., given whole, its tag included). Without one
// the part is kept as read and written back unchanged.
using gutschein_teil_leser_fn = std::function<void(ed_item_kgb_cb_uc& item, const QString& teil)>;

// The look-ups of the commander list that the commander-keyed records need: the position of the
// commander with that internal id (below 10000) or account number, or with that name (letter
// case ignored); -1 for none.
struct befehlshaber_suche {
    std::function<qint64(qint64 nummer)> nach_nummer;
    std::function<qint64(const QString& name)> nach_name;
};

// Moments of loading that other modules follow (what they redraw or recompute then).
enum class lade_moment {
    hauptdatei_gelesen,   // the records of the main data file were read (also by the conversion)
    daten_geladen,        // the start's load read the star systems and the main data file
    routen_geladen,       // the start's load read the routes file (or there was none)
    altdaten_uebernommen, // the old data format was read, before it is saved in the new one
    entwickler_konto,     // a commander of the developer account was read: developer mode is on
};
inline constexpr int k_anzahl_lade_momente = 5;

// The whole table. Only the store reads it; the functions below fill it.
struct speicher_register {
    struct leser_eintrag {
        daten_block block = daten_block::befehlshaber;
        satz_leser_fn leser;
    };
    QHash<QString, leser_eintrag> satz_leser; // by tag, upper case
    std::array<std::function<QString()>, k_anzahl_daten_bloecke> block_schreiber;
    std::array<datei_block, k_anzahl_daten_dateien> dateien;
    QHash<QString, einstellungs_satz> einstellungen;     // by tag, upper case
    QHash<QString, gutschein_teil_leser_fn> gutschein_teile; // by tag, upper case
    befehlshaber_suche suche;
    std::array<QList<std::function<void()>>, k_anzahl_lade_momente> lade_schritte;
    QList<std::function<bool()>> vor_dem_speichern;
    QList<std::function<void()>> nach_dem_speichern;
};
const speicher_register& registrierung();

// ---- registering (each module in its own `…_anbinden()`) ----
// The reader of the records `tag` of the main data file, written back by the writer of `block`.
void satz_leser_eintragen(const QString& tag, daten_block block, satz_leser_fn leser);
// The writer of a block of the main data file: its lines joined by CR LF.
void block_schreiber_eintragen(daten_block block, std::function<QString()> schreiber);
void datei_eintragen(daten_datei datei, datei_block block);
void einstellung_eintragen(const QString& tag, einstellungs_satz satz);
void gutschein_teil_eintragen(const QString& tag, gutschein_teil_leser_fn leser);
void befehlshaber_suche_eintragen(befehlshaber_suche suche);
// A step taken at `moment`, after the steps registered before it.
void lade_schritt_eintragen(lade_moment moment, std::function<void()> schritt);
// A step taken before every save of the data files: work under way that holds the data in a
// passing state (lists emptied to be filled anew) brings them to a whole state first, so that no
// save writes half of it. The step returns false when it cannot (asked from inside other work):
// that save then writes nothing.
void vor_dem_speichern_eintragen(std::function<bool()> schritt);
// A step taken after every save that has written the data files, and only then: what waits for
// the data to be on disk (a mark that they are not yet) follows the save that really wrote them.
void nach_dem_speichern_eintragen(std::function<void()> schritt);
// Empties the whole table; the program's wiring begins with it, so wiring twice wires once.
void register_leeren();

// Keeps the table as it is and puts it back when it goes out of scope. A test that registers
// entries (often onto its own locals) holds one for as long as they may be called.
class register_sicherung {
public:
    register_sicherung();
    ~register_sicherung();
    register_sicherung(const register_sicherung&) = delete;
    register_sicherung& operator=(const register_sicherung&) = delete;

private:
    speicher_register m_vorher;
};

// ---- using the table (the store) ----
// The registered commander look-ups; -1 (and the wiring fault reported) when none is registered.
qint64 befehlshaber_nach_nummer(qint64 nummer);
qint64 befehlshaber_nach_name(const QString& name);
// Runs the steps registered for `moment`.
void lade_moment_melden(lade_moment moment);
// Runs the steps registered to come before a save, in order; false at the first that could not
// bring its work to a whole state (the steps after it are not run).
bool vor_dem_speichern_melden();
// Runs the steps registered to follow a save that wrote the data files.
void nach_dem_speichern_melden();
// The text of the file at `pfad` handed to the reader of `datei`; false when the file is missing
// or empty or the block has no reader.
bool datei_lesen(daten_datei datei, const QString& pfad);
// A block's or file's name for the messages.
QString block_name(daten_block block);
QString datei_name(daten_datei datei);

}

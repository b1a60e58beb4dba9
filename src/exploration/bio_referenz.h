#pragma once
// The biological reference table (`cl_liste_aller_gef_bios`, species, and `cl_bio_entf`,
// genera): its file, the prepared file that comes with the program, and the rules of its
// editor on the data tab. The editor's window holds the field texts; everything it decides
// (what an entry shows, which conditions are ticked, what a take-over writes) is here.

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class ed_bio_daten;

namespace Bio_referenz {

// ---- the reference file ----
// Merges the text of a reference file into the two tables: a species is found by its code, a
// genus by the first genus whose name occurs in the row's name; a known entry is updated, a new
// one appended; a genus row's distance goes to the species whose code holds its name, once the
// whole text is read (so the rows' order does not matter). Lines may end in CR LF, LF or CR. Sorts the species afterwards and switches the
// bio prediction off when no usable species is left.
void import_zusatzdaten(const QString& text);
// The user's own file ("VYK_sonstige_Daten.txt"): the two tables become what it holds, each row
// as it was written (a name, a value below 1000000, a range of 0 and an emptied list included),
// and a species' own distance stays; the genus distances go only to species whose row gave none.
void import_gespeicherte_zusatzdaten(const QString& text);
// A file that comes with the program, read over the user's: it adds the species and genera the
// tables do not hold yet and changes nothing of those they do.
void ergaenze_zusatzdaten(const QString& text);
// The file text of both tables (and the identifier lists behind them), lines joined by CR LF.
QString export_zusatzdaten();
// What became of the prepared file beside the program and its ".bak" copy.
struct vorgefertigte_datei {
    enum class art {
        gelesen,  // one of them was merged
        fehlt,    // neither is there
        unlesbar  // one is there, but none could be read
    };
    art ergebnis = art::fehlt;
    // For `gelesen` the file merged; for `unlesbar` the last file that could not be read, and
    // why, in German.
    QString datei;
    QString grund;
};
// Merges the prepared file, or its ".bak" copy when it is missing or cannot be read; with
// `nur_ergaenzen` it only adds what the tables lack, as the shipped file is read over the user's.
// An error inside the import is not caught here.
vorgefertigte_datei lade_vorgefertigte_bio_datei(bool nur_ergaenzen = false);
// The same; false when neither could be read.
bool lade_vorgefertigte_bio_daten();

// ---- the editor ----
// Tags of the list rows: a species' index in its table; the heading row; genus k as 1000 + k.
inline constexpr qint64 k_tag_ueberschrift = -1;
inline constexpr qint64 k_tag_erster_genus = 1000;

// The entry as its text fields and its six condition lists hold it.
struct bio_eingabe {
    QString lokaler_name, interne_id, fdev_name, wert;
    QString min_tem, max_tem, min_g, max_g, min_p, max_p, min_dist, genus;
    QString body_typen, atmos, local_stars, vulkanismus, mats, regions;
};
// The entry of a species, decimals written with the decimal sign of `sprache` (the system's:
// "," on a German system); the take-over reads "," and "." alike.
bio_eingabe eingabe_aus_spezies(const ed_bio_daten& spezies, const QLocale& sprache = QLocale());

// The condition kinds of the choice pop-up, in its row order.
enum class bedingung { planetentypen, atmosphaeren, lokale_sterne, vulkanismus, materialien, regionen };
inline constexpr int k_anzahl_bedingungen = 6;
// The entry's list of one kind.
QString& bedingungs_liste(bio_eingabe& eingabe, bedingung art);

// One row of the check list: shown text, tag (the code written back), ticked.
struct auswahl_zeile {
    QString text;
    QString tag;
    bool haken = false;
};
// The check list's rows for a kind, from its reference table. A row is ticked when its code is
// one of the codes in the entry's own list of that kind (whole codes, so code 1 is not ticked by
// a list holding 12).
QList<auswahl_zeile> auswahl_zeilen(bedingung art, const bio_eingabe& eingabe);
// Writes the codes of the ticked rows into the entry's list of that kind.
void auswahl_uebernehmen(bio_eingabe& eingabe, bedingung art, const QList<auswahl_zeile>& zeilen);
// "n  von m ausgewählt".
QString zaehl_text(qsizetype angehakt, qsizetype zeilen);

// "Uebernehmen": writes the entry into the chosen species (`gewaehlt` its index), or, with no
// species chosen (below 0), appends a new one. A genus row, a stale index and an entry without
// game identifier are refused with a message and change nothing. Returns the index of the
// species written, or -1 when refused. A gravity or pressure limit whose field still shows the
// species' stored limit keeps that limit exactly (the field shows at most five decimals), and
// whole numbers are taken digit for digit, however long.
qint64 uebernehme_bio_daten(qint64 gewaehlt, const bio_eingabe& eingabe);

// "Neues Bio" (developer mode): an internal id from 100 to 1000 adds a genus, a larger one a
// species; a smaller one is refused with a message. The table that grew is sorted by id.
enum class neues_bio_ergebnis { abgelehnt, genus, spezies };
neues_bio_ergebnis neues_bio(const bio_eingabe& eingabe);

}

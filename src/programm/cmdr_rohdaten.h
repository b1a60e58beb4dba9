#pragma once
// The commander raw-data list of the commander-data page: one commander's stored journal
// snapshots (materials, statistics, engineers, ranks, …, carrier data) and unredeemed vouchers
// and unsold data, one category at a time, as rows of texts.
//
// Every display is built anew: a small builder per category code (`k_bausteine`) collects the
// lines of its category into the hand-over values, and one common tail turns them into what the
// list shows (heading, columns, widths, rows, row keys, selection). A builder touches no list;
// the tail knows no category. The page shows the result through `cmdr_rohdaten_modell`.
//
// Line list as the tail reads it: line 0 the heading, line 1 the column titles joined by tabs,
// then one line per row. A heading holding "Gesamtsumme:" has a caption line after it that is
// not shown (the column titles follow it), and its rows carry a key before their first ":".

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class ed_cmdr;

namespace cmdr_rohdaten {

// What a builder gets and fills. The start values are those of a display with no data.
struct uebergabe {
    // inputs
    QString code;           // the category code ("MAT", "KGB", …)
    QString kategorie_text; // the category's caption in the pop-up ("Kopfgeldbescheinigungen")
    QLocale sprache;        // thousands separator of voucher totals
    // filled by the builder
    QStringList zeilen;
    QString breiten = QStringLiteral("30%,45%,25%");
    qint64 listen_breite = 400;
    qint64 auswahl_modus = 0; // 0 none required, 1 one row at a time, 2 several rows
    bool mit_schluessel = false;
    QString arbeits_text;
    qint64 stand_zeit = 0;
};

// A builder: fills `u` from `cmdr`'s record.
using baustein = void (*)(const ed_cmdr& cmdr, uebergabe& u);

struct baustein_eintrag {
    const char16_t* code;
    baustein bauen;
};

// The builder of a category code (letter case ignored); the voucher builder for a code not in
// the table, none for "KAW" and "FCL", which collect no line.
baustein baustein_fuer(const QString& code);

// What the list shows after one display.
struct anzeige {
    enum class art { keine_daten, spalten, eine_spalte };
    art layout = art::keine_daten;
    QStringList spalten_titel{QStringLiteral(" ")};
    QString breiten = QStringLiteral("100%");
    qint64 listen_breite = -1;     // -1: the list keeps its width
    bool ueberschrift_setzen = false;
    QString ueberschrift;
    qint64 auswahl_modus = 0;
    QList<QStringList> zeilen;
    QStringList schluessel;        // one per row; empty for a row without key
    bool fc_ladung = false;        // the carrier cargo editor is shown instead of the list
    bool seite_setzen = false;     // the page panel is set (list page, or editor for "FCL")
    qint64 cmdr_index = -1;        // the commander shown; -1 none found
};

// The whole display for the commander with account id `fid` (empty: none chosen) and category
// `code` with its caption. A commander not found, no category data, "KAW" and "FCL" give the
// no-data layout; "FCL" also asks for the carrier cargo editor.
anzeige darstellen(const QString& fid, const QString& code, const QString& kategorie_text,
                   const QLocale& sprache = QLocale());

// The common tail: what the list shows of the hand-over values `u`.
anzeige schluss(uebergabe u);

// The snapshot heading line "Stand vom: dd.mm.yyyy hh:mm" of the time of the text before the
// first `zeit_schluessel` in `snapshot` (the whole snapshot when it is missing); sets
// `u.stand_zeit` and appends the heading and `spalten` as the column title line.
void kopf_anhaengen(uebergabe& u, const QString& snapshot, QStringView zeit_schluessel, const QStringList& spalten);

// ---- the builders (one per view) ----
void baue_materialien(const ed_cmdr& cmdr, uebergabe& u);   // "MAT"
void baue_schifflager(const ed_cmdr& cmdr, uebergabe& u);   // "SLG"
void baue_rucksack(const ed_cmdr& cmdr, uebergabe& u);      // "RSK"
void baue_statistik(const ed_cmdr& cmdr, uebergabe& u);     // "STA"
void baue_ingenieure(const ed_cmdr& cmdr, uebergabe& u);    // "ING"
void baue_schluessel_werte(const ed_cmdr& cmdr, uebergabe& u); // "RNG", "REP", "FOR", "CPP"
void baue_fc_daten(const ed_cmdr& cmdr, uebergabe& u);      // "FCD"
void baue_gutscheine(const ed_cmdr& cmdr, uebergabe& u);    // "KGB", "CBD", "UCC", "CDX", "BIO"

// A Statistics value for the list: a whole number grouped in threes with "," whatever the
// locale ("1000001" -> "1,000,001"); anything else (a decimal, a text) as it stands, without
// the event's closing braces.
QString statistik_wert(QStringView wert);

// "Item löschen" on the rows with keys `schluessel` (each "g;i": group and item index, as the
// voucher views give them) of the commander with account id `fid`, in the category `code`
// shown. Rows are taken from the last to the first, so the keys of the rows before stay right;
// a key without ";" or of a group of another kind deletes nothing. Each deleted item lowers its
// group's total by its value and is recorded as removed, so that reading the journals again
// does not bring it back; the current system's place in the cartographic data is looked up
// anew at the next exploration event. The voucher views are told to redraw. False when the
// commander is not found or a key names no item (`fehler` then holds the reason; the items
// deleted before stay deleted).
bool items_loeschen(const QString& fid, const QString& code, const QStringList& schluessel, QString* fehler = nullptr);

}

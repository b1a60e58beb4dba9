#pragma once
// What the materials page of a construction project shows, worked out from the stored goods
// entries in one pass: the rows of the material list and of the carrier list, the flights left
// at the ship's capacity, the totals lines, the goods that can still be added, the summed goods
// of several projects, the ship's cargo beside the goods and the apply of hand edits.
//
// Goods are matched by whole normalised names (`Grund_funktionen::normalisierter_warenname`,
// letter case ignored), never as substrings: "water" is not "waterpurifiers".

#include "colonisation/kolonisation_daten_zustand.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace Kolonisation {

// A goods entry "key:amount" as the projects keep it. The key is trimmed; the amount text stays
// as typed ("007"), the amount is its whole-number reading (7; a text without digits reads 0).
struct waren_eintrag {
    QString schluessel;
    QString menge_text;
    qint64 menge = 0;
};
waren_eintrag lies_waren_eintrag(const QString& eintrag);

// The same good? Whole normalised names, letter case ignored.
bool gleiche_ware(const QString& a, const QString& b);

// Flights for `menge` tonnes at `kapazitaet` tonnes per flight, rounded up; " ? " while the
// capacity is not known (0 or less).
QString fluege_text(qint64 menge, qint64 kapazitaet);

// Passes `schluessel` the filter ";key1;key2;" (empty: every good passes)?
bool im_filter(const QString& filter, const QString& schluessel);

// A totals line: "[j von ]N Waren mit Menge in t: 25.000[ noch 36 Flüge]", the first part only
// when `gezeigt` is above 0, the flights only when the capacity is known.
QString gesamt_text(qint64 gezeigt, qint64 anzahl, qint64 tonnen, qint64 kapazitaet);

struct bau_zeile {
    QString schluessel;
    QString text;       // display name
    QString menge_text; // amount as stored
    qint64 menge = 0;
    QString fluege;     // flights text (material list only)
};

// Both lists of the materials page and their totals for the (sorted) goods entries.
struct bau_fuellung {
    QList<bau_zeile> material;
    QList<bau_zeile> fc;  // carrier list, without its totals row
    qint64 anzahl = 0;    // N: every entry, also one without a key
    qint64 gezeigt = 0;   // j: chosen goods shown in the material list
    qint64 fc_gezeigt = 0; // k: chosen goods shown in the carrier list
    qint64 gesamt = 0;    // W: tonnes shown in the material list
    qint64 fc_gesamt = 0; // T: the carrier total
    QString gesamt_zeile;
    QString fc_gesamt_zeile;
};
bau_fuellung berechne_bau_fuellung(const QStringList& eintraege, const QString& filter, const QString& filter_fc,
                                   qint64 kapazitaet);

// The goods of several projects summed, one entry per good (spelled as first met), sorted.
QStringList summierte_waren(const QList<QStringList>& projekt_waren);

// The keys of `basis` (sorted) that the project does not list yet.
QStringList noch_nicht_gelistet(QStringList basis, const QStringList& projekt_eintraege);

// ---- the ship's cargo ----

// The cargo text of a commander ("Gesamt:720<TAB>steel:400<TAB>…") as name → count text; the
// names normalised, a later stack of the same good replacing the earlier one's count, and the
// number of stacks and their sum for each good.
struct ladungs_stapel {
    QString anzahl_text; // the last stack's count as written
    qint64 summe = 0;    // all stacks together
    qint64 stapel = 0;
};
QHash<QString, ladungs_stapel> schiffs_ladung(const QString& ship_cargo);
// The stacks of a good in the cargo (looked up by its normalised, lower-case name).
const ladungs_stapel* stapel_von(const QHash<QString, ladungs_stapel>& ladung, const QString& schluessel);
// The hold line: "2 benötigte Waren im Frachtraum in t: 720", empty below 1 t.
QString frachtraum_text(qint64 gefunden, qint64 tonnen);

// Is an event time `zeit` for commander `cmdr_fid` (account id, letter case ignored) current
// against the newest times in `zeiten`? 0 always is; a time older than the newest one seen for
// that commander is not. A current time becomes the newest. Keyed by account id, not list
// position: a rebuild refills the commander list.
bool zeit_aktuell(zeiten_je_cmdr& zeiten, const QString& cmdr_fid, qint64 zeit);
// The same for the hold column's refreshes.
bool ladung_zeit_aktuell(const QString& cmdr_fid, qint64 zeit);

// ---- hand edits ----

// The goods list after an apply: the stored entries of goods the filter hides (neither shown nor
// removed by the user) stay as stored; the shown rows (key, amount text) with an amount above 0
// follow in their order. An amount of 0 or none drops the good.
struct editier_zeile {
    QString schluessel;
    QString menge_text;
};
QStringList waren_nach_uebernahme(const QStringList& gespeichert, const QString& filter,
                                  const QList<editier_zeile>& zeilen, const QStringList& entfernt);

// The station part of a construction site's name ("… Construction Site: Name" gives "Name").
QString baustellen_station(const QString& station);

}

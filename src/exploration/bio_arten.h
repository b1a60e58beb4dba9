#pragma once
// Species the game names that the species table lacks, and the values the game pays for them:
// a species is added in its genus's block of ids, and a sale teaches the table what each sold
// species is worth.

#include <QString>
#include <QStringView>
#include <QtGlobal>

namespace Grund_funktionen {

// Adds a species (its journal code, ";" dropped; the localised name up to its first "-"; the
// value, at least 1000000) in id order and returns its index, or -1 when its genus is not in
// the genus table. Its id lies in the genus's block: genus × 1001 + the code's number, or for
// genera from 900 on the block's next free number. Callers look the code up first.
qint64 erstelle_neues_bio_item(const QString& code, const QString& lokaler_name, qint64 wert);

// Whether a sale at `zeit` (yyyymmddhhmmss) teaches the values it paid: sales before 29 November
// 2022, 12:00 UTC paid other values.
bool verkauf_lehrt_werte(qint64 zeit);

// Reads one "SellOrganicData" line (in read form): from sales that teach values (the line's own
// time) a species not in the table is added, and, where `erstmals` (the line is read for the
// first time), a known one takes the paid value (at least 1000000 when it changes). A sale read
// again leaves the table's value as it is: the player may have taken another one in the editor
// since. Returns the sold species' codes joined by TAB.
QString organische_werte_aus_verkauf_ermitteln(const QString& zeile, bool erstmals = true);

}

#pragma once
// The voucher summary of the BGS page (`LB_kgb_anz_etc`): per group of the current commander's
// unredeemed vouchers and unsold data one row (kind, faction or count, total), beneath it one
// row per item worth more than 50 cr (date, description, value); the totals of unsold
// cartographic and organic data for the exploration labels; and the removal of a group or an
// item by hand, which stays in force when the journals are read again.

#include "core/ed_cmdr.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QtGlobal>

namespace Grund_funktionen {

// One row of the summary; a group row holds its item rows.
struct gutschein_zeile {
    QString spalten[3];
    // A group row: the group's index in `cl_items_kgb_etc`; an item row: "g;i".
    QString tag;
    QList<gutschein_zeile> kinder;
};

// The totals of unsold cartographic ("UCC") and organic ("BIO") data, as the last group of
// each kind with a row gives them.
struct gutschein_summen {
    QString ucc_wert = QStringLiteral("0 cr");
    QString ucc_zusatz;
    qint64 ucc_anzahl = 0;
    QString bio_wert = QStringLiteral("0 cr");
    QString bio_zusatz;
    qint64 bio_anzahl = 0;

    QString ucc_text() const { return ucc_wert + ucc_zusatz; }
    QString bio_text() const { return bio_wert + bio_zusatz; }
    // The high-value window's lines.
    QString ucc_fenster_text() const;
    QString bio_fenster_text() const;
};

// The rows of `cmdr`'s groups with a non-zero total, in the book's order; `summen` (when given)
// gets the totals.
QList<gutschein_zeile> gutschein_zeilen(const ed_cmdr& cmdr, const QLocale& sprache, gutschein_summen* summen = nullptr);

// "Item löschen" on the row tagged `tag` of the current commander: a group tag empties the
// group (its hand-in time becomes now, so older vouchers read again stay out); an item tag
// "g;i" takes item i out, lowers the total by its value and records the removal so that the
// item does not come back from the journals. False when the tag names no group or item (the
// list was drawn for other data); the views are told of a change.
bool gutschein_entfernen(const QString& tag);

}

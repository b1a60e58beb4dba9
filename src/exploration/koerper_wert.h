#pragma once
// The estimated sale value of a body's exploration data, and its sums over the system, the
// system's item in the unsold cartographic data and the commander's cartographic-data group.

#include <QString>
#include <QStringView>
#include <QtGlobal>

namespace Grund_funktionen {

// Abbreviation and base value k of a body class (star type for a star, planet class for a
// planet); the terraformable flag counts for planets only.
struct koerper_klasse {
    QString kurz;
    qint64 k = 0;
};
koerper_klasse faktor_k(const QString& typ, bool terraformierbar, bool stern);
// The same for a planet in two steps: the number of its class (-1 for a class without a row of
// its own), which depends on the class's name alone, and what that number gives.
int planeten_klasse_nr(QStringView typ);
koerper_klasse planeten_klasse(int nr, bool terraformierbar);
// The same as one text: abbreviation, TAB and k in plain digits.
QString bestimme_faktor_k(const QString& typ, bool terraformierbar, bool stern);

// Values body `body_id` of the system of item `item_index` in group `gruppen_index` of
// commander `cmdr_index`, keeps the system's value and honk bonus and carries the system's
// worth into the item and the group's total. Throws std::out_of_range when the path does not
// lead to a body.
void Berechne_ucc_body_wert(qint64 cmdr_index, qint64 gruppen_index, qint64 item_index, qint64 body_id);

// The system's honk bonus summed anew over its bodies and its worth carried into the item and
// the group (after the discovery scan, which may come after the scans).
void ucc_system_wert_neu(qint64 cmdr_index, qint64 gruppen_index, qint64 item_index);

// Sets the total of the commander's cartographic-data group to the sum of its items' values
// (commander by index, or when that is negative by internal id); nothing without such a group.
void ucc_wert_eines_cmdrs_neu_berechnen(qint64 cmdr_index, qint64 cmdr_id);

}

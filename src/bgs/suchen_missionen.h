#pragma once
// Look-ups shared by the mission handlers, the tick booking and the handlers of other events:
// tick periods and their system entries, voucher groups, the order of a mission list and the
// mission goods of the current market. The star-system register's look-up and the stored BGS sale
// multipliers live beside their data (core/system_suche.h, core/verkaufs_multiplikatoren.h).

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace Suchen {

// Position in Event_auswertung::c_ticks of the period that contains `zeit`; -1 none.
qint64 suche_tick(qint64 zeit);
// Position of the system's entry under faction `fraktions_index` of tick `tick_index`, found by
// name, then by number (above 0), else created. -1 with a message on the error line when the
// tick or the faction does not exist.
qint64 Suche_system_in_tick(qint64 system_nr, const QString& system_name, qint64 tick_index, qint64 fraktions_index);
// Position of the voucher group of kind `typ` of a commander (by its internal id when that is
// 0 or more, else by `cmdr_index`); -1 none, also for a commander that does not exist.
qint64 suche_kgb_item_index_in_cmdr(qint64 cmdr_index, qint64 interne_cmdr_id, const QString& typ);
// Shows the goods that the current commander's active missions still need and the market just
// read has in stock, in the side window of mission goods.
void ermittele_ob_benoetigte_commodies_vorhanden();
// The lines of that window: "name TAB needed TAB stock//details"; empty when nothing matches.
QStringList benoetigte_waren_im_markt();

}

namespace Grund_funktionen {

// The kind code of a voucher or data kind ("Bounty" -> "KGB", ...).
QString Bounty_etc_zu_three_ltr(const QString& typ);

// One row of a mission list for sorting: its cell texts and the key of the sorted column.
struct listen_zeile {
    QStringList zellen;
    QString schluessel;
};
// Orders the rows by their keys as text, ascending, or for `absteigend` the exact reverse; rows
// with equal keys keep their order among themselves (reversed when descending). Returns the
// direction used: 1 ascending, -1 descending.
qint64 list_box_sort(QList<listen_zeile>& zeilen, bool absteigend);

}

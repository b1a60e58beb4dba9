#pragma once
// Look-ups shared by the mission handlers, the tick booking and the handlers of other events:
// known star systems, tick periods and their system entries, voucher groups, the stored BGS
// sale multipliers, the order of a mission list and the mission goods of the current market.

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace Suchen {

// Position in Grund_funktionen::Systeme of the first system whose address equals `adresse`
// (tested when it is 0 or more) or whose name equals `name` (tested when not empty; letter case
// ignored); -1 none.
qint64 Suche_System(const QString& name, qint64 adresse);
// Position in Event_auswertung::c_ticks of the period that contains `zeit`; -1 none.
qint64 suche_tick(qint64 zeit);
// Position of the system's entry under faction `fraktions_index` of tick `tick_index`, found by
// name, then by number (above 0), else created. -1 with a message on the error line when the
// tick or the faction does not exist.
qint64 Suche_system_in_tick(qint64 system_nr, const QString& system_name, qint64 tick_index, qint64 fraktions_index);
// Position of the voucher group of kind `typ` of a commander (by its internal id when that is
// 0 or more, else by `cmdr_index`); -1 none, also for a commander that does not exist.
qint64 suche_kgb_item_index_in_cmdr(qint64 cmdr_index, qint64 interne_cmdr_id, const QString& typ);
// The multiplier stored for the sale at `zeit` booked by pseudo-mission `id`; 1 when none.
double suche_vergangene_verk_multipl(qint64 zeit, qint64 id);
// Shows the goods that the current commander's active missions still need and the market just
// read has in stock, in the side window of mission goods.
void ermittele_ob_benoetigte_commodies_vorhanden();
// The lines of that window: "name TAB needed TAB stock//details"; empty when nothing matches.
QStringList benoetigte_waren_im_markt();

}

namespace Grund_funktionen {

// The kind code of a voucher or data kind ("Bounty" -> "KGB", ...).
QString Bounty_etc_zu_three_ltr(const QString& typ);
// Redraws the main window's voucher summary and its commander data view.
void datiere_kgb_cB_uc_auf();

// Replaces the stored sale multipliers by the TAB-separated entries of `nutzlast`, in time
// order, without those older than the seven-day threshold.
void verkauf_mtpl_indexe_erstellen(const QString& nutzlast);
// Stores the multiplier of one sale at its place in time order, so that the look-up finds it
// even when an older sale is evaluated late.
void verkauf_mtpl_eintragen(qint64 zeit, qint64 id, double multiplikator);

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

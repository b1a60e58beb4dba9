#pragma once
// A commander's voucher book: bounty vouchers, combat bonds and codex vouchers earned and not
// yet handed in, and their hand-in, which books the BGS actions as pseudo-missions.
//
// The book is `cl_items_kgb_etc` of the commander record, a list of groups (`ed_kgb_cb_uc`),
// one per kind code and paying faction, each holding its items in time order. A group's
// `m_letztes_abgabe_datum` is the time of its last hand-in: only later items are taken, so
// journals read again after a hand-in add nothing.
//
// A line read again must not be counted twice, while two different lines of the same second
// (two kills in one second) are both real. An item therefore remembers its line's index in
// its journal file beside its time: the same time and the same line is the line read again.
// An item whose line is not known (-1) falls back to the time alone.
//
// The handlers read the line, its time and its line index from the event they are given.

#include "core/ed_kgb_cb_uc.h"
#include "core/ereignis.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <memory>

class ed_mission;

namespace Event_auswertung {

// ---- journal event handlers ----
// Bounty: one "KGB" item per paying faction.
void event_bounty(const ereignis& e);
// CodexEntry with a voucher: one "CDX" item in the commander's one codex group.
void event_CdexEntry(const ereignis& e);
// RedeemVoucher: empties the handed-in groups and books the hand-in.
void event_redeem_voucher(const ereignis& e);

}

namespace Grund_funktionen {

// Records `item` (its m_time, w_zeile and m_wert set) in `buch` under kind `typ` and faction
// `fraktion`. The first group of that kind and faction takes it when its last hand-in lies
// before the item, in time order, unless it already holds the item's line (same time, same
// line, or the same time where a line is unknown). Without such a group, one is appended for
// a faction of 0 or more and a kind that is not blank. Returns whether the item was recorded.
bool gutschein_eintragen(QList<ed_kgb_cb_uc_ptr>& buch, const QString& typ, qint64 fraktion,
                         const ed_item_kgb_cb_uc_ptr& item);

// A voucher value of a journal line: the leading number, cut toward zero and read as a whole
// number (`Basiczusatzfunktionen::betrag_begrenzt`); 0 when the text does not start with one.
qint64 gutschein_betrag(const QString& text);

// Empties `gruppe`: no items, total 0, last hand-in at `zeit`.
void gutschein_gruppe_leeren(ed_kgb_cb_uc& gruppe, qint64 zeit);

// Records that the user removed `item` of `gruppe` by hand, so that reading its journal line
// again does not bring it back (`gutschein_eintragen` refuses it).
void gutschein_als_entfernt_merken(const ed_kgb_cb_uc& gruppe, const ed_item_kgb_cb_uc& item);
// Takes item `i` (which must exist) out of `gruppe` by hand: the total drops by its value and
// the removal is recorded as above.
void gutschein_item_entfernen(ed_kgb_cb_uc& gruppe, qsizetype i);
// Whether an item of kind `typ` and faction `fraktion` at `item`'s time and line was removed by
// hand (a line not known on either side: the time alone).
bool gutschein_entfernt(const QString& typ, qint64 fraktion, const ed_item_kgb_cb_uc& item);


// Registers the voucher and combat handlers with the journal dispatcher and connects the
// combat-zone booking to the end of a zone (called once at start).
void gutscheine_anbinden();

}

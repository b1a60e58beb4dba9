#pragma once
// The commander's organic data: the organisms analysed and not yet sold, one item each in the
// commander's "BIO" group of unsold data.

#include "core/ed_kgb_cb_uc.h"

#include <QString>
#include <QtGlobal>

namespace Grund_funktionen {

// A new item from a "ScanOrganic" line in read form, with the genus and species as code (the
// journal's "$…" value without its ";") and display name; every other field at its default.
// A key the line lacks leaves its field empty. Changes nothing else.
ed_item_kgb_cb_uc_ptr extrahiere_organic(const QString& zeile);

// Files a completed item (its `m_time` the current event time) into the commander's "BIO" group,
// creating the group when there is none: in time order, once per event time, and never at or
// before the group's last sale; the item's value goes to the group's total. The commander is the
// one of internal id `interne_cmdr_id` when that is 0 or more, otherwise the one at `cmdr_index`.
// The views of unsold data are refreshed on every call. A commander that does not exist is an
// error (std::out_of_range) before anything changes.
void add_bio_daten_zu_cmdr(qint64 cmdr_index, qint64 interne_cmdr_id, const ed_item_kgb_cb_uc_ptr& item);

}

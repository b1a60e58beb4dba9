#pragma once
// Look-ups in the commanders' unsold cartographic data: the group of kind "UCC" of a commander,
// the item of a star system in it, and a body of the current system.

#include "core/ed_body.h"
#include "core/ed_kgb_cb_uc.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>

namespace Suchen {

// Position of the first group of kind `typ` (letter case ignored) among the commander's groups;
// -1 when the commander index names no commander or it has none.
qint64 gruppen_index_nach_typ(qint64 cmdr_index, QStringView typ);
// The same for the group of kind "UCC".
qint64 ucc_gruppen_index(qint64 cmdr_index);

// The item of system `name` in the cartographic-data group of a commander (`cmdr_index`, or
// when negative the commander of internal id `cmdr_id`). A negative `gruppen_index` is looked
// up (and, with `anlegen`, the group created) and written back; one of 0 or more is used as it
// comes. With `anlegen` a missing item is appended with a new system record of that name.
// A group created for event time `event_zeit` takes every item from that event on.
// Where no item has the name, an item of system address `adresse` (when above 0) is the one
// found, and it takes the name when it has none. No item is made for an empty name.
// -1 when no commander matches, or nothing is found and nothing may be created.
qint64 suche_sternsystem_in_ucc_daten(const QString& name, qint64 cmdr_index, qint64 cmdr_id,
                                      qint64& gruppen_index, bool anlegen, qint64 event_zeit,
                                      qint64 adresse = -1);

// The body at `body_id` of the system with address `system_nr` in a commander's cartographic
// data (-1 for either: the current commander, the current system); none when it is not there.
ed_body_ptr suche_planet_in_aktuellen_uc_daten(qint64 cmdr_index, qint64 system_nr, qint64 body_id);

// The first commander holding system `name` in its cartographic data: returns the item
// position and sets the commander and group positions; -1 when no commander holds it.
qint64 suche_sternsystem_in_allen_ucc_daten(const QString& name, qint64& cmdr_index, qint64& gruppen_index);

}

#pragma once
// The way from a journal line to the current commander's cartographic-data item of a star system
// and to a body in it, shared by the exploration and the exobiology events.
//
// The dispatcher keeps the position of the current system's item (`w_akt_ucc_index`,
// `w_akt_ucc_item_index`). Positions move when items are removed, so an event that names its
// system takes the remembered item only when the item's address is the line's; otherwise the
// item is looked up again by name.

#include "core/ed_cmdr.h"
#include "core/ed_kgb_cb_uc.h"
#include "core/ed_systeme.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <memory>

namespace Event_auswertung {

// The current commander; an error (std::out_of_range) when there is none.
std::shared_ptr<ed_cmdr> cmdr_pflicht();

// The item the two remembered positions point at, when they point at an item of a "UCC" group of
// the current commander whose system has an address (and, when `adresse` is 0 or more, that one);
// nullptr otherwise. An error when there is no current commander.
ed_item_kgb_cb_uc_ptr gemerktes_item(qint64 adresse);

// Looks the item of system `name` up again (creating group and item when missing, at event time
// `zeit`), remembers its position and gives its system the address `adresse`.
ed_item_kgb_cb_uc_ptr item_neu_suchen(const QString& name, qint64 adresse, qint64 zeit);

// The line's own system address; -1 when the line has none.
qint64 zeilen_adresse(QStringView zeile);
// The same of what the line holds: whether "SystemAddress:" occurs and the value
// `wert_ansicht` finds for it up to the next ",".
qint64 adresse_aus_wert(bool da, QStringView wert);

// The body id of the line after `schluessel` (0 when it names none), refused with an error
// (std::out_of_range, naming the id) outside the ids a system can have, negative ids included.
qint64 body_id_der_zeile(QStringView zeile, QStringView schluessel = u"BodyID:");
// The same of the value `wert_ansicht` finds for the key up to the next ",".
qint64 body_id_aus_wert(QStringView wert);

// The text after the system's name in a body name (the blank after the name kept); empty when
// the body name does not hold it.
QString name_nach_system(const QString& body_name, const QString& system_name);

// Lengthens the body list so that `body_id` has a slot; every empty slot gets a record (named
// `name` too with `alle_benennen`). The record of `body_id` becomes a placeholder of that name.
// Returns true when the list was lengthened.
bool body_liste_verlaengern(ed_systeme& system, qint64 body_id, const QString& name, bool alle_benennen);
// The record of `body_id` (0 or more) in `system`: the list lengthened to it when shorter (an
// unnamed placeholder), an empty slot given a record.
ed_body_ptr body_mit_satz(ed_systeme& system, qint64 body_id);

// The name the journal last gave body `body_id` of the system at address `adresse` (an approach,
// a landing) as the game writes it ("System 6"); empty when the last body named is another one,
// or none is.
QString angeflogener_name(qint64 adresse, qint64 body_id);
// Gives the record of body `body_id` the name the journal gave the body, as its scan would
// (the part after the system's name), when the record holds no name of its own: a body known
// only from an analysis or a codex entry, never scanned. A record that names its body stays.
void body_nach_anflug_benennen(const ed_systeme& system, qint64 adresse, qint64 body_id, ed_body& body);

// The galactic region a prediction of species in the current system scores with: the one a
// codex entry has named there since the arrival, as far as the journals have said it up to the
// line being read; empty before. Not the region the system's record holds: a read over stored
// data (the start, "Bestehende Daten ergänzen", the recompute) finds there the region of a codex
// entry that the game writes minutes after the scans, and would predict other species than the
// first read of the same lines did.
const QString& region_der_vorhersage();

}

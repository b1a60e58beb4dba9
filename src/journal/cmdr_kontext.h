#pragma once
// Commanders and the game state a journal file is evaluated against.
//
// Code passes a commander around as its index in `Event_auswertung::cl_cmdrs`; stored records
// name it by its internal id (serial numbers from 0) or its numeric account id. A look-up by
// number takes a value below 10000 as an internal id and one of 10000 or more as an account
// number. Any negative index means "no commander". Names and account ids compare without
// regard to letter case; a blank one never matches, so a look-up by name alone (empty account
// id) cannot land on a commander whose stored account id happens to be empty.

#include "core/cl_datei.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace Suchen {

// The first commander whose account id equals `fid` or whose name equals `name` (both only when
// not blank); when none matches and neither is blank, a new commander is appended (next internal
// id, pop-ups refreshed) and its index returned. Otherwise -10 while no commander is known at
// all, -1 else.
qint64 checke_cmdr(const QString& fid, const QString& name);
// The commander owning the carrier with callsign `callsign` (when not empty) or id `carrier_id`
// (when not 0); of several the last one; -1 none.
qint64 suche_fc_cmdr_index(const QString& callsign, qint64 carrier_id);
// The callsign of the carrier a carrier line (jump request, cancel) names by its "CarrierID":
// the managed carrier's from the run's live statistics, else the one the record of its owner
// holds (after a restart the run has seen no live statistics yet); "FC" when neither knows it.
QString fc_rufzeichen_der_zeile(const QString& zeile);
qint64 cmdr_index_aus_fid_ermitteln(const QString& fid);
qint64 cmdr_index_aus_name_ermitteln(const QString& name);
// Below 10000 an internal id, from 10000 a numeric account id; -1 none.
qint64 cmdr_index_aus_interne_id_ermitteln(qint64 nummer);
QString cmdr_name_aus_interne_id_ermitteln(qint64 nummer);

// The current commander from the first Commander line of the current journal file.
void cmdr_aus_aktuellen_dateifile_ermitteln();

}

namespace Grund_funktionen {
// Makes the file's state the current game state before its events are evaluated: edition and
// language from its header; the commander whose journal it is: the one the record names (by its
// number, account or name), for a record that holds nothing yet the one its own Commander line
// names or, for a continued part, the commander of the part it continues, whoever was current
// before; then that commander's between-lines state and the location stored in the record with
// its look-ups. `kommende`: the lines about to be read into a record that holds none yet.
void aktuelle_daten_des_files_setzen(const cl_datei& datei, const QStringList* kommende = nullptr);
}

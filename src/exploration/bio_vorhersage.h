#pragma once
// The species a landable body may carry, predicted from its environment against the species
// table, the value range they span, and the confirmation of a species on a body.
//
// A body's species list (`e_bio_spzies`) holds "id=state": the six-digit species id (its first
// three digits the genus id) and -1 predicted, 0 confirmed without sample, 1 to 3 samples
// taken, 4 analysed.

#include "core/ed_body.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>

class ed_bio_daten;

namespace Suchen {

// Predicts the body's species anew: drops the predicted entries, keeps one entry per confirmed
// species, and - while the confirmed genera are fewer than the body's signals, or always when
// `erzwungen` - scores every species (start 140, lower is better, 53 at best) and appends the
// best-scoring groups as "id=-1" until the signals are covered. Forced (the game's automatic
// scan), every species scoring 58 or less is taken and the body's genera and signal count are
// set from them. `gattungen`: the genus filter (",101,105"), empty for the body's own;
// `region`: the system's region code. Recomputes the value range and sets `flag_autoscan`.
void ermittele_mgl_bios_aus_scan1(ed_body& body, const QString& gattungen, const QString& region, bool erzwungen);

// The least and the most the body's biologicals can bring, from the values of the species in
// its list, per genus, for as many genera as it has signals.
void ermittele_min_max_bio_wert(ed_body& body);

// Confirms a species on the body (a "$…" game name or a species id): the other species of its
// genus leave the list, the species is kept as "id=0" (or with its samples), added when
// missing, and the range is recomputed. Returns the species id; 0 for an empty list, which is
// left alone.
qint64 ermittele_ueberflüssige_spezie(const QString& spezies, ed_body& body);

// The score of one species against a body (140 minus the points of the criteria met); exposed
// for the tests of the scoring table.
int bio_punkte(const ed_bio_daten& spezies, const ed_body& body, QStringView region);

}

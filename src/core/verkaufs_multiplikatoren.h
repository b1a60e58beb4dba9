#pragma once
// The stored BGS sale multipliers (`zentrale_variablen_festlegungen::e_verk_multipl`): one entry
// "time;pseudo-mission id;multiplier" per sale whose multiplier was lowered, in time order, so a
// sale evaluated again finds the multiplier it was booked with. The list is read from the data
// file and filled by the trade evaluation.

#include <QString>
#include <QtGlobal>

namespace Suchen {

// The multiplier stored for the sale at `zeit` booked by pseudo-mission `id`; 1 when none.
double suche_vergangene_verk_multipl(qint64 zeit, qint64 id);

}

namespace Grund_funktionen {

// Replaces the stored sale multipliers by the TAB-separated entries of `nutzlast`, in time
// order, without those older than the seven-day threshold.
void verkauf_mtpl_indexe_erstellen(const QString& nutzlast);
// Stores the multiplier of one sale at its place in time order, so that the look-up finds it
// even when an older sale is evaluated late.
void verkauf_mtpl_eintragen(qint64 zeit, qint64 id, double multiplikator);

}

#pragma once
// Look-ups in the species table (`cl_liste_aller_gef_bios`) and the genus table (`cl_bio_entf`)
// by the game's internal names and by ids. The tables are small and walked from the start;
// the look-ups never change them.

#include <QStringView>
#include <QtGlobal>

namespace Suchen {

// Which species or genus is this?
// - a text without "_" is an id: the number it starts with (0 when none); below 1000 a genus
//   id, else a species id. Result: the list position of the first entry with that id, or -1
//   (`w_inf_biodaten_index` then keeps the number);
// - a text with "_Genus_" (any case), or any name when `als_genus`: the id of the first genus
//   whose name the text contains;
// - any other name: the id of the species whose name equals it, ";" ignored.
// `Grund_funktionen::w_inf_biodaten_index` holds the position found (-1 for none).
qint64 ermittele_bio_id(QStringView text, bool als_genus);
// The species' position in the species table (the last of equal names), -1 when absent; with
// `wert` instead its value, never below 1000000, and its minimum sample distance (its own, or
// its genus's) in `w_min_bio_entf`, -1 when the species is absent.
qint64 suche_organic_val(QStringView text, bool wert);
// The first genus whose name the text contains: its minimum distance (`entfernung`; 0 when
// none) or its position (-1 when none). A genus without a name matches nothing.
qint64 suche_bio_entfernung(QStringView text, bool entfernung);

}

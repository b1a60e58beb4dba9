#pragma once
// The look-ups that turn the game's texts and those of the Canonn statistics into the short
// codes of the reference tables (star classes, Canonn star names, galactic regions, rare
// materials, atmospheres, volcanism). They only read the tables; letter case never matters.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>
#include <QtGlobal>

namespace Suchen {

// Code of a journal star class ("K" -> 105, "DA" -> 126, never the code of "D"); 0 when the
// table lacks it.
qint64 ermittele_stern_id(QStringView stern_klasse);
// Code of a star name of the Canonn statistics ("K (Yellow-Orange) Star" -> 105); 0 when unknown.
qint64 ermittele_canon_stern_id(QStringView name);
// Code of a galactic region name ("Galactic Centre" -> 101); 0 when unknown.
qint64 suche_galactic_region_id(QStringView name);
// Code of a rare material by its name, never its symbol ("Tungsten" -> 474, "W" -> 0).
qint64 suche_material_id(QStringView name);
// Code of an atmosphere text, hyphens read as blanks: the row whose text it is, or else the
// first row that contains it ("thin argon" -> "103"); "100" for an empty text, "999" when no
// row fits.
QString ermittle_atmosphaeren_nr(QStringView atmosphaere);
// Code of a volcanism text: the row whose name it is, or else the first row whose name it
// contains ("minor water magma volcanism" -> "101"); "100" for an empty text, "999" when none
// fits. With `ganze_zeile` the row as "name:code" instead, "unknown:999;" when none fits.
QString ermittle_vulkanismus_nr(QStringView vulkanismus, bool ganze_zeile);
// The same look-ups in a table given, by the row they take the code from: a reader that knows
// the tables cannot change meanwhile keeps the row and makes the code later, or elsewhere.
// `k_leerer_text` for an empty text ("100"), `k_keine_zeile` when no row fits ("999").
constexpr qsizetype k_leerer_text = -1;
constexpr qsizetype k_keine_zeile = -2;
qsizetype atmosphaeren_zeile(const QStringList& tabelle, QStringView atmosphaere);
qsizetype vulkanismus_zeile(const QStringList& tabelle, QStringView vulkanismus);
// `ermittele_stern_id` in table `tabelle`.
qint64 stern_id_in(const QStringList& tabelle, QStringView stern_klasse);
// The rows whose codes `ermittele_bio_mats_von_planet` joins, in their order; rows whose code
// is empty are left out, as the join leaves them out.
using zeilen_nummern = QVarLengthArray<qsizetype, 24>;
zeilen_nummern bio_mat_zeilen(const QStringList& tabelle, QStringView materialien);

// Code of a rare material by its name or its symbol, as text; "" when it is none of them.
QString ermittele_vyk_mat_nr(QStringView name);
// The rare-material codes of a Scan line's "Materials:" value, in the event's order, joined
// by ","; "" when it names none.
QString ermittele_bio_mats_von_planet(QStringView materialien);

}

#pragma once
// What the Scan handling asks of the exobiology reference tables: the codes of star classes,
// atmospheres, volcanism and rare materials, and the prediction of the species a planet may
// carry. The tables are filled by the exobiology part; while it is not in the program the
// tables are empty, the codes are those of an unknown entry and the prediction adds nothing.

#include "core/ed_body.h"

#include <QString>
#include <QtGlobal>

namespace Suchen {

// Code of a star class ("K" -> 105) from the star-class table; 0 when the table lacks it.
qint64 ermittele_stern_id(const QString& stern_klasse);
// Code of an atmosphere text: "100" for none, "999" when the table lacks it.
QString ermittle_atmosphaeren_nr(const QString& atmosphaere);
// Code of a volcanism text: "100" for none, "999" when the table lacks it; with `ganze_zeile`
// the table row ("name:code") instead.
QString ermittle_vulkanismus_nr(const QString& vulkanismus, bool ganze_zeile);
// The rare-material codes of a Scan line's "Materials:" value, joined by ","; the program has
// no rare-material table yet, so none is found.
QString ermittele_bio_mats_von_planet(const QString& materialien);
// Predicts the biological species of `body` and notes for which kind of scan it did. The
// reference data of the species are not in the program yet: nothing is predicted.
void ermittele_mgl_bios_aus_scan1(ed_body_ptr& body, const QString& arten, const QString& region, bool auto_scan);

}

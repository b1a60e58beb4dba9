#pragma once
// The stored place and size of a window (its record among the window records, by window number).

#include "core/fenster_positionen.h"

#include <QtGlobal>

#include <memory>

class QWidget;

// The record of window `nr`, made empty when there is none yet; nullptr for a number beyond the
// records.
std::shared_ptr<fenster_positionen> fenster_satz(qsizetype nr);
// Keeps `w`'s place and size in the record of window `nr`.
void fenster_lage_merken(const QWidget* w, qsizetype nr);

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
// `w` (a window) moved so that it lies with its window frame within the room of the screen it
// stands on; a window larger than the room keeps its size (cut, its content would be lost just
// the same) with its title bar at the room's top left. The frame is the window's own where the
// window system has framed it, else that of another framed window of the program (before its
// first showing a window has none yet).
void mit_rahmen_auf_schirm(QWidget* w);

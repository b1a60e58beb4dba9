#pragma once

#include <QSize>

class QTemporaryDir;

// Before the application object is made: the offscreen platform gets one screen of `groesse`
// pixels at 96 dpi, described in a file in `ordner` (which must outlive the application), instead
// of its small default screen. False when the file cannot be written.
bool offscreen_schirm_festlegen(const QTemporaryDir& ordner, QSize groesse);

// The screen of this run of a test program that runs once per screen: KORVANE_TEST_SCHIRM
// ("1366x768"), else `vorgabe`.
QSize schirm_des_laufs(QSize vorgabe);

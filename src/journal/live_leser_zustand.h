#pragma once
// What the live journal reader remembers between its checks: only what keeps a message from
// repeating every second. Its progress lives in the journal file records.

#include "core/modulzustand.h"

#include <QString>

#define KORVANE_LIVE_LESER_ZUSTAND(X)                                                              \
    /* the journal folder whose absence has been told; empty when none was told, so the message  */ \
    /* comes once per missing folder and again only after the folder setting changed            */ \
    X(QString, e_gemeldeter_fehlender_ordner, {})

namespace Live_leser {

KORVANE_LIVE_LESER_ZUSTAND(KORVANE_MODULWERT_DEKLARIEREN)

// Every value above back to its start value.
void setze_zustand_zurueck();

}

#include "core/grund_funktionen_zustand.h"

#include "core/ed_systeme.h"

#include <utility>

namespace Grund_funktionen {

void setze_zustand_zurueck()
{
    KORVANE_GRUND_FUNKTIONEN_ZUSTAND(KORVANE_MODULWERT_ZURUECKSETZEN)
}

}

qint64 system_schluessel::zahl(const ed_systeme& s) { return s.m_system_id; }

// Folded as the case-blind comparison of names folds, so a hash hit is what a scan would find.
QString system_schluessel::text(const ed_systeme& s) { return s.e_name.toCaseFolded(); }

#pragma once
// The job state of the seven-day recompute, kept between its steps.

#include "core/ed_mission.h"
#include "core/modulzustand.h"
#include "journal/journal_vorbereitung.h"
#include <QList>
#include <QStringList>

#include <QDate>
#include <QtGlobal>

#include <memory>

#define KORVANE_TICKS_NEUBERECHNUNG_ZUSTAND(X)                                                     \
    /* a full recompute is under way: the week from `naechster_tag` to `letzter_tag` is to come */ \
    X(bool, flag_laeuft, false)                                                                    \
    X(QDate, naechster_tag, {})                                                                    \
    X(QDate, letzter_tag, {})                                                                      \
    /* the week's journals in the order they were written, listed at its first step, and the   */ \
    /* index of the next one to read; -1 while not listed                                      */ \
    X(QStringList, e_wochen_dateien, {})                                                           \
    X(qsizetype, m_naechste_wochen_datei, -1)                                                      \
    /* the first step is still to come: the files named before the seven days whose events     */ \
    /* reach into them, with the newest journal's day when it lies before the seven days      */ \
    X(bool, flag_vorab_ueber_grenze, false)                                                        \
    /* the journal folder was missing in this recompute and the user was asked once */           \
    X(bool, flag_ordner_fehlte, false)                                                             \
    /* the longest step of the last full recompute in ms (the time the window was held) */       \
    X(qint64, m_laengster_schritt_ms, 0)                                                           \
    /* the week's journals prepared on the read-in's threads from its first day on, so a day's  */ \
    /* step finds its files prepared while the steps before it ran                              */ \
    X(std::shared_ptr<Datei_ein_und_ausgabe::vorrat_nach_pfad>, m_wochen_vorrat, {})

namespace Ticks_neuberechnung {

KORVANE_TICKS_NEUBERECHNUNG_ZUSTAND(KORVANE_MODULWERT_DEKLARIEREN)

// Every value above back to its start value: no recompute under way.
void setze_zustand_zurueck();

}

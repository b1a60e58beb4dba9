#pragma once
// The job state of the journal rebuild, kept between the runs of its timer.

#include "core/modulzustand.h"
#include "journal/journal_vorbereitung.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>

#define KORVANE_JOURNAL_NEUAUFBAU_ZUSTAND(X)                                                       \
    /* the next run is the first of a job and sets it up */                                       \
    X(bool, flag_erster_lauf, true)                                                                \
    /* the journal files of the period in date-key order, and the index of the next one */         \
    X(QStringList, e_dateien, {})                                                                  \
    X(qint64, naechste_datei, 0)                                                                   \
    /* files remain after the current run */                                                      \
    X(bool, flag, true)                                                                            \
    X(QDateTime, heute, {})                                                                        \
    X(QString, e_heute, {})                                                                        \
    X(QDateTime, start_datum, {})                                                                  \
    X(QString, e_beginn_datum, {})                                                                 \
    /* the progress suffix " von N Dateien bearbeitet" */                                         \
    X(QString, e_anzahl, {})                                                                       \
    /* a run of this job failed: the job stopped where it was and nothing may be saved */         \
    X(bool, flag_fehlgeschlagen, false)                                                            \
    /* a job was asked for or has begun and not ended: a save first runs it to its end */         \
    X(bool, flag_job_offen, false)                                                                 \
    /* the program is to end once this job has ended (a quit asked for while it ran) */           \
    X(bool, flag_beenden_danach, false)                                                            \
    /* the job's files from `m_vorbereitung_ab` on, prepared on the read-in's threads from one   */ \
    /* run to the next, so the threads work on while the window is free between the runs         */ \
    X(std::shared_ptr<Datei_ein_und_ausgabe::journal_vorbereitung>, m_vorbereitung, {})            \
    X(qint64, m_vorbereitung_ab, 0)

namespace Journal_neuaufbau {

KORVANE_JOURNAL_NEUAUFBAU_ZUSTAND(KORVANE_MODULWERT_DEKLARIEREN)

// Every value above back to its start value: the next start begins a new job.
void setze_zustand_zurueck();

}

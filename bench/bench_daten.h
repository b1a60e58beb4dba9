#pragma once
// What the benchmarks share.

#include <QByteArray>
#include <QDir>
#include <QString>

#include <sys/resource.h>

// The journal folder a benchmark reads without one named: the real journals the project carries
// (tests/data/journale), or the journals/ of the folder $KORVANE_SHARED names.
inline QString bench_journal_ordner()
{
    const QByteArray anders = qgetenv("KORVANE_SHARED");
    return QDir::cleanPath(anders.isEmpty() ? QStringLiteral(KORVANE_QUELLEN "/tests/data/journale")
                                            : QString::fromLocal8Bit(anders) + QStringLiteral("/journals"));
}

// CPU time of the calling thread so far, in nanoseconds.
inline qint64 thread_cpu_ns()
{
    rusage r{};
    getrusage(RUSAGE_THREAD, &r);
    return (qint64(r.ru_utime.tv_sec) + r.ru_stime.tv_sec) * 1000000000LL
           + (qint64(r.ru_utime.tv_usec) + r.ru_stime.tv_usec) * 1000LL;
}

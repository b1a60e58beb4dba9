#pragma once
// What the benchmarks share.

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QtGlobal>

#include <sys/resource.h>

#include <cstdio>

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

// What the benchmark measures and a figure to hold its own against, as the first line it prints:
// "Misst: <misst>. Bezugswert: <bezug>". The reference figures were measured with the Release
// build over tests/data/journale on the project's build machine (AMD EPYC, 15 cores shared with
// other builds), 28.12.2026: a figure far beyond it on a quiet machine is worth a look.
// `ziel`: where the figures go (stderr where stdout carries dumped lines).
inline void bench_kopf(const char* misst, const char* bezug, FILE* ziel = stdout)
{
    std::fprintf(ziel, "Misst: %s. Bezugswert: %s\n", misst, bezug);
    std::fflush(ziel);
}

// The warnings the program writes to its log (a journal's faults among them) counted instead of
// printed: each pass would print them again, ahead of the figures. Debug and info texts are
// dropped; critical and fatal ones are printed.
inline qint64& bench_warnungen()
{
    static qint64 anzahl = 0;
    return anzahl;
}
inline void bench_warnungen_zaehlen()
{
    qInstallMessageHandler([](QtMsgType art, const QMessageLogContext&, const QString& text) {
        if (art == QtWarningMsg)
            ++bench_warnungen();
        else if (art == QtCriticalMsg || art == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
}

#pragma once
// The journal folder a benchmark reads without one named: the real journals the project carries
// (tests/data/journale), or the journals/ of the folder $KORVANE_SHARED names.

#include <QByteArray>
#include <QDir>
#include <QString>

inline QString bench_journal_ordner()
{
    const QByteArray anders = qgetenv("KORVANE_SHARED");
    return QDir::cleanPath(anders.isEmpty() ? QStringLiteral(KORVANE_QUELLEN "/tests/data/journale")
                                            : QString::fromLocal8Bit(anders) + QStringLiteral("/journals"));
}

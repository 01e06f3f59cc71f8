#ifndef TESSARYN_PEAKMEMORY_H
#define TESSARYN_PEAKMEMORY_H

#include <QFile>
#include <QRegularExpression>
#include <QString>

namespace Tessaryn::Test
{

// Resets the peak resident memory of the process that peakMemory() reads,
// through Linux's counters; false where there are none.
inline bool resetPeakMemory()
{
    QFile file(QStringLiteral("/proc/self/clear_refs"));
    return file.open(QIODevice::WriteOnly) && file.write("5") == 1;
}

// The peak resident memory in MiB since resetPeakMemory(), or -1.
inline qint64 peakMemory()
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QRegularExpression peak(QStringLiteral("^VmHWM:\\s+(\\d+) kB$"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = peak.match(QString::fromLatin1(file.readAll()));
    return match.hasMatch() ? match.captured(1).toLongLong() / 1024 : -1;
}

}

#endif

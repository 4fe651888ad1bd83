#pragma once

#include <QByteArray>
#include <QFile>
#include <cstdio>

// The process's memory as Linux reports it, for benchmarks that print their peak memory.

// A value of /proc/self/status in kB ("VmRSS:", "VmHWM:"); -1 when it cannot be read.
inline long benchStatusKb(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Starts a new peak: the kernel forgets the highest resident size seen so far.
inline bool benchResetPeak()
{
    FILE* file = std::fopen("/proc/self/clear_refs", "w");
    if (!file)
        return false;
    const bool written = std::fputs("5", file) >= 0;
    return std::fclose(file) == 0 && written;
}

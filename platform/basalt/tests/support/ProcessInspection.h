#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

#include <algorithm>
#include <unistd.h>

// What /proc tells of another process: its children, its command, its open descriptors and
// whether it still runs.
namespace ProcessInspection {

inline QByteArray procFile(qint64 pid, const QString& name)
{
    QFile file(QStringLiteral("/proc/%1/%2").arg(pid).arg(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The command name (at most 15 characters, as the kernel keeps it); empty once it is gone.
inline QString commandOf(qint64 pid)
{
    return QString::fromLocal8Bit(procFile(pid, QStringLiteral("comm")).trimmed());
}

// The processes whose parent is `pid`.
inline QList<qint64> childrenOf(qint64 pid)
{
    QList<qint64> children;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        for (const QByteArray& child : procFile(pid, QStringLiteral("task/%1/children").arg(task)).split(' ')) {
            if (!child.trimmed().isEmpty())
                children << child.trimmed().toLongLong();
        }
    }
    return children;
}

// Whether `sleep` runs in it and has settled into its wait (past its start, which opens files of
// its own for a moment): the kernel names the sleep it waits in, or its system call.
inline bool isAsleep(qint64 pid)
{
    if (commandOf(pid) != QLatin1String("sleep"))
        return false;
    if (procFile(pid, QStringLiteral("wchan")).contains("nanosleep"))
        return true;
    // x86-64: clock_nanosleep, nanosleep.
    const QByteArray call = procFile(pid, QStringLiteral("syscall"));
    return call.startsWith("230 ") || call.startsWith("35 ");
}

// The numbers of its open descriptors, in rising order.
inline QList<int> openDescriptors(qint64 pid)
{
    QList<int> descriptors;
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QString& entry : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        descriptors << entry.toInt();
    std::sort(descriptors.begin(), descriptors.end());
    return descriptors;
}

// What its descriptor refers to, as the kernel names it: a path, "pipe:[inode]", "socket:[inode]".
inline QString descriptorTarget(qint64 pid, int fd)
{
    char target[4096];
    const ssize_t length =
        ::readlink(QStringLiteral("/proc/%1/fd/%2").arg(pid).arg(fd).toLocal8Bit().constData(), target, sizeof target);
    return length > 0 ? QString::fromLocal8Bit(target, int(length)) : QString();
}

// Ended: gone, or dead and waiting for whoever reaps it now (a zombie).
inline bool hasEnded(qint64 pid)
{
    const QByteArray stat = procFile(pid, QStringLiteral("stat"));
    // "pid (comm) S ...": the state follows the command's closing parenthesis.
    const int close = stat.lastIndexOf(')');
    if (close < 0 || close + 2 >= stat.size())
        return true;
    const char state = stat.at(close + 2);
    return state == 'Z' || state == 'X';
}

} // namespace ProcessInspection

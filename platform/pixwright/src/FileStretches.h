#pragma once

#include <QVector>
#include <QtGlobal>

// A stretch of a file: where it starts and how many bytes it takes.
struct FileStretch
{
    qint64 start = 0;
    qint64 length = 0;
};

// Adds the stretch from start to end to stretches, which lie in the order of the file: to the last
// one where it touches it, else as one more. False, and nothing added, when that would make more
// than `most`.
inline bool addStretch(QVector<FileStretch>& stretches, qint64 start, qint64 end, int most)
{
    if (!stretches.isEmpty() && stretches.last().start + stretches.last().length == start) {
        stretches.last().length += end - start;
        return true;
    }
    if (stretches.size() >= most)
        return false;
    stretches.append({start, end - start});
    return true;
}

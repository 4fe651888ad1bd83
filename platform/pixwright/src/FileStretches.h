#pragma once

#include <QVector>
#include <QtGlobal>

// Where the walk over a file's structure before its decoder stopped at a bound of what the image
// its header declares can need, so that the file is to be refused: the bytes besides its pixels'
// coded data (its header, its metadata, and whatever lies between them), or that coded data.
struct WalkBeyond
{
    enum Kind { Nothing, Metadata, CodedData };
    Kind kind = Nothing;
    // The bound passed, in bytes.
    quint64 bound = 0;
};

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

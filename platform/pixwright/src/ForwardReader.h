#pragma once

#include <QByteArray>
#include <QtGlobal>

class QIODevice;

// Reads a file forwards in blocks, for the scans that walk a file's chunk and segment headers
// before its decoder sees it. They take a few bytes at a time and pass over the rest: through
// the device, every pass over was a seek, a system call each (a PNG of a million small text
// chunks spent 58 % of its reading in them). Passing over stays within the block where it can.
class ForwardReader
{
public:
    ForwardReader(QIODevice* device, qint64 start);

    qint64 position() const { return m_position; }
    // Up to length bytes from the position on; fewer at the end of the device, or where it fails.
    QByteArray read(int length);
    // The same into out, which holds length bytes; gives how many were read.
    int readInto(char* out, int length);
    // One byte, or -1 at the end.
    int readByte();
    // Passes over length bytes (a position beyond the end reads nothing).
    void skip(qint64 length);
    // Passes over the bytes up to the next one of that value before the position limit; false when
    // none is left before it (the position is then the limit, or the end where that comes first).
    bool skipTo(char value, qint64 limit);

private:
    // Makes the block hold the position; false at the end.
    bool fill();

    static constexpr int kBlockBytes = 1 << 16;

    QIODevice* m_device;
    qint64 m_position;
    QByteArray m_block;
    qint64 m_blockStart = 0;
};

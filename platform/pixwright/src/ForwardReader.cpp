/*
 * Serves small forward reads and skips out of one block buffered from the device. The reading
 * methods go through fill(), which loads a block at the current position when the buffer does not
 * cover it, while skip() only moves the position. The device's own position may therefore differ
 * from position().
 */
#include "ForwardReader.h"

#include <QIODevice>
#include <cstring>

ForwardReader::ForwardReader(QIODevice* device, qint64 start)
    : m_device(device)
    , m_position(start)
{
}

bool ForwardReader::fill()
{
    if (m_position >= m_blockStart && m_position < m_blockStart + m_block.size())
        return true;
    // The block is emptied and placed first, so that a failed seek leaves no stale bytes to read
    // from.
    m_block.clear();
    m_blockStart = m_position;
    if (m_position < 0 || (m_device->pos() != m_position && !m_device->seek(m_position)))
        return false;
    m_block = m_device->read(kBlockBytes);
    return !m_block.isEmpty();
}

QByteArray ForwardReader::read(int length)
{
    QByteArray bytes(qMax(0, length), Qt::Uninitialized);
    bytes.truncate(readInto(bytes.data(), bytes.size()));
    return bytes;
}

int ForwardReader::readInto(char* out, int length)
{
    int got = 0;
    while (got < length && fill()) {
        const int offset = int(m_position - m_blockStart);
        const int take = qMin(length - got, m_block.size() - offset);
        std::memcpy(out + got, m_block.constData() + offset, size_t(take));
        got += take;
        m_position += take;
    }
    return got;
}

int ForwardReader::readByte()
{
    if (!fill())
        return -1;
    return uchar(m_block.at(int(m_position++ - m_blockStart)));
}

void ForwardReader::skip(qint64 length)
{
    m_position += length;
}

bool ForwardReader::skipTo(char value, qint64 limit)
{
    while (m_position < limit && fill()) {
        const int offset = int(m_position - m_blockStart);
        const int searched = int(qMin<qint64>(m_block.size() - offset, limit - m_position));
        const void* found = std::memchr(m_block.constData() + offset, value, size_t(searched));
        if (found) {
            // The position stops on the match itself, so a readByte() right after it returns that
            // value.
            m_position = m_blockStart + (static_cast<const char*>(found) - m_block.constData());
            return true;
        }
        m_position += searched;
    }
    return false;
}

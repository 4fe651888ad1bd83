/*
 * Lets FreeImage read, write and seek a QIODevice through C callbacks, and can show decoders a
 * file with some ranges left out and some bytes changed. The device keeps its real position;
 * toDevice() and fromDevice() translate between that and the position the decoder sees. Reads jump
 * hidden ranges and then patch what they got, and seeks, tells and the visible size go through the
 * translation. Flags record reads that ran short and writes that failed, until rewind() clears
 * them.
 */
#include "FreeImageDevice.h"

#include <QIODevice>
#include <algorithm>
#include <cstdio>
#include <cstring>

FreeImageDevice::FreeImageDevice(QIODevice* device)
    : m_device(device)
{
    m_io.read_proc = readProc;
    m_io.write_proc = writeProc;
    m_io.seek_proc = seekProc;
    m_io.tell_proc = tellProc;
}

bool FreeImageDevice::rewind()
{
    m_ranOutOfData = false;
    m_writeFailed = false;
    return m_device->seek(0);
}

// Ranges are pairs of device position and length. They must come in file order without overlap,
// since the lookups are binary searches. Touching ranges are merged: (100, 50), (150, 10) and
// (300, 20) become one of 60 bytes at 100 and one of 20 at 300, which the decoder sees at 100 and
// 240.
void FreeImageDevice::hide(const QVector<QPair<qint64, qint64>>& ranges)
{
    m_hidden.clear();
    qint64 hidden = 0;
    for (const auto& range : ranges) {
        if (range.second <= 0)
            continue;
        if (!m_hidden.isEmpty() && m_hidden.last().start + m_hidden.last().length == range.first) {
            m_hidden.last().length += range.second;
        } else {
            m_hidden.append({range.first, range.second, hidden, range.first - hidden});
        }
        hidden += range.second;
    }
}

// The start is a position in the device, not one as the decoder sees it, because reads apply
// replacements by device position.
void FreeImageDevice::replace(qint64 start, const QByteArray& bytes)
{
    m_replacements.append({start, bytes});
}

void FreeImageDevice::applyReplacements(char* data, qint64 position, qint64 length) const
{
    for (const Replacement& replacement : m_replacements) {
        // Only the overlap of the read and the replacement is copied, so a replacement split over
        // two reads is still applied whole. Where replacements overlap, the one added last wins.
        const qint64 from = qMax(position, replacement.start);
        const qint64 to = qMin(position + length, replacement.start + replacement.bytes.size());
        if (from < to)
            std::memcpy(data + (from - position), replacement.bytes.constData() + (from - replacement.start),
                        size_t(to - from));
    }
}

// Finds the first range that ends after the position: either it contains the position or it is the
// next one ahead.
QVector<FreeImageDevice::HiddenRange>::const_iterator FreeImageDevice::hiddenAtOrAfter(qint64 position) const
{
    return std::upper_bound(m_hidden.cbegin(), m_hidden.cend(), position,
                            [](qint64 at, const HiddenRange& range) { return at < range.start + range.length; });
}

qint64 FreeImageDevice::toDevice(qint64 position) const
{
    // Every range that starts, as the decoder sees the file, at or before the position lies
    // before it in the device.
    const auto after = std::upper_bound(m_hidden.cbegin(), m_hidden.cend(), position,
                                        [](qint64 at, const HiddenRange& range) { return at < range.visibleStart; });
    if (after == m_hidden.cbegin())
        return position;
    // With 60 bytes hidden at 100 and 20 at 300, position 100 becomes 160, just past the first
    // range, and 240 becomes 240 + 60 + 20 = 320.
    const HiddenRange& last = *(after - 1);
    return position + last.hiddenBefore + last.length;
}

qint64 FreeImageDevice::fromDevice(qint64 position) const
{
    // The ranges that start before the position: all but the last lie wholly before it.
    const auto after = std::lower_bound(m_hidden.cbegin(), m_hidden.cend(), position,
                                        [](const HiddenRange& range, qint64 at) { return range.start < at; });
    if (after == m_hidden.cbegin())
        return position;
    // The last range may contain the position, so only its part before the position is taken off:
    // with 60 bytes hidden at 100, both 120 and 160 give 100.
    const HiddenRange& last = *(after - 1);
    return position - last.hiddenBefore - qMin(last.length, position - last.start);
}

qint64 FreeImageDevice::visibleSize() const
{
    return fromDevice(m_device->size());
}

unsigned DLL_CALLCONV FreeImageDevice::readProc(void* buffer, unsigned size, unsigned count, fi_handle handle)
{
    auto* self = static_cast<FreeImageDevice*>(handle);
    const qint64 wanted = qint64(size) * count;
    if (wanted == 0)
        return 0;
    qint64 got = 0;
    while (got < wanted) {
        // Up to the next hidden range, which the read then jumps.
        qint64 take = wanted - got;
        const qint64 position = self->m_device->pos();
        const auto hidden = self->hiddenAtOrAfter(position);
        if (hidden != self->m_hidden.cend()) {
            // The device stands inside a hidden range, so the read goes on from its end without
            // counting anything.
            if (hidden->start <= position) {
                if (!self->m_device->seek(hidden->start + hidden->length))
                    break;
                continue;
            }
            take = qMin(take, hidden->start - position);
        }
        const qint64 read = self->m_device->read(static_cast<char*>(buffer) + got, take);
        if (read <= 0)
            break;
        // Uses the position taken before the read, as the device has moved on by now.
        self->applyReplacements(static_cast<char*>(buffer) + got, position, read);
        got += read;
    }
    // Decoders read byte streams in chunks and take a short last chunk in their stride; a read
    // that gets nothing, or less than one of several whole records, means the data ended early.
    if (got == 0 || (got < wanted && size > 1))
        self->m_ranOutOfData = true;
    // Whole records only, as fread counts them: 10 bytes of 4-byte records give 2. The size cannot
    // be 0 here, because such a request returned above.
    return unsigned(got / size);
}

unsigned DLL_CALLCONV FreeImageDevice::writeProc(void* buffer, unsigned size, unsigned count, fi_handle handle)
{
    auto* self = static_cast<FreeImageDevice*>(handle);
    const qint64 wanted = qint64(size) * count;
    if (wanted == 0)
        return 0;
    const qint64 written = self->m_device->write(static_cast<const char*>(buffer), wanted);
    if (written != wanted) {
        self->m_writeFailed = true;
        // A failed write gives -1, which must not reach the unsigned result.
        return written > 0 ? unsigned(written / size) : 0;
    }
    return count;
}

int DLL_CALLCONV FreeImageDevice::seekProc(fi_handle handle, long offset, int origin)
{
    auto* self = static_cast<FreeImageDevice*>(handle);
    qint64 base = 0;
    if (origin == SEEK_CUR)
        base = self->fromDevice(self->m_device->pos());
    else if (origin == SEEK_END)
        base = self->visibleSize();
    else if (origin != SEEK_SET)
        return -1;
    // Base and target are positions as the decoder sees the file; only the final seek translates
    // to the device.
    const qint64 target = base + offset;
    if (target < 0)
        return -1;
    return self->m_device->seek(self->toDevice(target)) ? 0 : -1;
}

long DLL_CALLCONV FreeImageDevice::tellProc(fi_handle handle)
{
    auto* self = static_cast<FreeImageDevice*>(handle);
    return long(self->fromDevice(self->m_device->pos()));
}

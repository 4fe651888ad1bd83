#include "FreeImageDevice.h"

#include <QIODevice>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace {

thread_local QString lastFreeImageMessage;

void DLL_CALLCONV recordMessage(FREE_IMAGE_FORMAT format, const char* message)
{
    const char* formatName = format != FIF_UNKNOWN ? FreeImage_GetFormatFromFIF(format) : nullptr;
    lastFreeImageMessage = formatName ? QStringLiteral("%1: %2").arg(QLatin1String(formatName), QString::fromUtf8(message))
                                      : QString::fromUtf8(message);
}

void installMessageHook()
{
    static std::once_flag installed;
    std::call_once(installed, [] { FreeImage_SetOutputMessage(recordMessage); });
}

} // namespace

FreeImageDevice::FreeImageDevice(QIODevice* device)
    : m_device(device)
{
    installMessageHook();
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

void FreeImageDevice::hide(const QVector<QPair<qint64, qint64>>& ranges)
{
    m_hidden = ranges;
}

void FreeImageDevice::replace(qint64 start, const QByteArray& bytes)
{
    m_replacementStart = start;
    m_replacement = bytes;
}

void FreeImageDevice::applyReplacement(char* data, qint64 position, qint64 length) const
{
    const qint64 from = qMax(position, m_replacementStart);
    const qint64 to = qMin(position + length, m_replacementStart + m_replacement.size());
    if (from < to)
        std::memcpy(data + (from - position), m_replacement.constData() + (from - m_replacementStart),
                    size_t(to - from));
}

qint64 FreeImageDevice::toDevice(qint64 position) const
{
    for (const auto& range : m_hidden) {
        if (range.first > position)
            break;
        position += range.second;
    }
    return position;
}

qint64 FreeImageDevice::fromDevice(qint64 position) const
{
    qint64 visible = position;
    for (const auto& range : m_hidden) {
        if (range.first >= position)
            break;
        visible -= qMin(range.second, position - range.first);
    }
    return visible;
}

qint64 FreeImageDevice::visibleSize() const
{
    qint64 size = m_device->size();
    for (const auto& range : m_hidden)
        size -= qMax<qint64>(0, qMin(range.first + range.second, m_device->size()) - range.first);
    return size;
}

void FreeImageDevice::clearLastMessage()
{
    installMessageHook();
    lastFreeImageMessage.clear();
}

QString FreeImageDevice::lastMessage()
{
    return lastFreeImageMessage;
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
        for (const auto& range : self->m_hidden) {
            if (range.first + range.second <= position)
                continue;
            if (range.first <= position)
                take = self->m_device->seek(range.first + range.second) ? 0 : -1;
            else
                take = qMin(take, range.first - position);
            break;
        }
        if (take < 0)
            break;
        if (take == 0)
            continue;
        const qint64 read = self->m_device->read(static_cast<char*>(buffer) + got, take);
        if (read <= 0)
            break;
        self->applyReplacement(static_cast<char*>(buffer) + got, position, read);
        got += read;
    }
    // Decoders read byte streams in chunks and take a short last chunk in their stride; a read
    // that gets nothing, or less than one of several whole records, means the data ended early.
    if (got == 0 || (got < wanted && size > 1))
        self->m_ranOutOfData = true;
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

#include "FreeImageDevice.h"

#include <QIODevice>
#include <cstdio>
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
    const qint64 got = qMax<qint64>(0, self->m_device->read(static_cast<char*>(buffer), wanted));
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
        base = self->m_device->pos();
    else if (origin == SEEK_END)
        base = self->m_device->size();
    else if (origin != SEEK_SET)
        return -1;
    const qint64 target = base + offset;
    if (target < 0)
        return -1;
    return self->m_device->seek(target) ? 0 : -1;
}

long DLL_CALLCONV FreeImageDevice::tellProc(fi_handle handle)
{
    return long(static_cast<FreeImageDevice*>(handle)->m_device->pos());
}

/*
 * Hands the newest frame from the thread that receives it to the GUI thread, with one mutex around
 * every access to the waiting data.
 */
#include "ZuVistrelFrameSlot.h"

#include "ZuImage.h"
#include "ZuMediaInfo.h"

#include <QMutexLocker>

bool ZuVistrelFrameSlot::keepsRecord(const std::shared_ptr<ZuMediaInfo>& record)
{
    return record && record->getParameter(ZuMediaInfo::ParamMediaKind).toInt() != ZuMediaInfo::MediaNone;
}

bool ZuVistrelFrameSlot::put(std::shared_ptr<ZuImage> image, std::shared_ptr<ZuMediaInfo> record)
{
    QMutexLocker lock(&m_mutex);
    const bool wasEmpty = !m_waiting.hasFrame;
    if (!wasEmpty)
        ++m_dropped;
    m_waiting.image = std::move(image);
    // Frame 1 with a record, then frame 2 without: take() gives frame 2 with the first record.
    if (keepsRecord(record))
        m_waiting.record = std::move(record);
    m_waiting.hasFrame = true;
    return wasEmpty;
}

ZuVistrelFrameSlot::Waiting ZuVistrelFrameSlot::take()
{
    QMutexLocker lock(&m_mutex);
    Waiting taken = std::move(m_waiting);
    // Moving empties the pointers but only copies hasFrame, so it must be reset.
    m_waiting = Waiting();
    return taken;
}

quint64 ZuVistrelFrameSlot::dropped() const
{
    QMutexLocker lock(&m_mutex);
    return m_dropped;
}

#include "DvImgDispatcher.h"

#include "DvPlineCamera.h"
#include "PreviewReadyEvent.h"
#include "TransferCompleteEvent.h"
#include "ZuFrameLimits.h"
#include "ZuImage.h"
#include "ZuMediaInfo.h"
#include "iZuVideoWriter.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <chrono>

namespace {

constexpr qint64 kMicrosecondsPerSecond = 1000000;

qint64 monotonicNowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

const QUuid DvImgDispatcher::kClassId{QStringLiteral("{7729DC13-A601-4364-8EC9-D20BE07F5AC8}")};
const QSize DvImgDispatcher::kDefaultBlackSize(640, 480);

DvImgDispatcher::DvImgDispatcher(DvPlineCamera* camera)
    : ZuPipelineNode(DisplayNode, Display, true, kClassId, QStringLiteral("Image dispatcher for ORVANTA driver"),
                     QUuid::createUuid()),
      m_camera(camera), m_previewQueue(QSharedPointer<ZuFrameQueue>::create(kPreviewQueueCapacity))
{
}

DvImgDispatcher::~DvImgDispatcher() = default;

ZuAppStatus DvImgDispatcher::setNodeParamInternal(std::weak_ptr<DeviceParamDescr>, const QVariant&)
{
    return ZuAppStatus(ZuAppStatus::Error, 0, QStringLiteral("Not implemented!"),
                       QStringLiteral("DvImgDispatcher::setNodeParamInternal"));
}

ZuAppStatus DvImgDispatcher::setImageDataInternal(std::shared_ptr<ZuImage> image, std::shared_ptr<ZuMediaInfo> info)
{
    bool recordStored = false;
    std::shared_ptr<ZuMediaInfo> record;
    {
        QMutexLocker lock(&m_mutex);
        if (info && info->getMediaKind() != ZuMediaInfo::MediaNone) {
            m_record = info;
            m_frameRate = 0.0f;
            m_meter.reset();
            QMutexLocker feedLock(&m_feedMutex);
            m_recordedFrames = 0;
        }
        recordStored = m_record != nullptr;
        record = m_record;
        if (image && !image->isNull() && m_paused)
            return ZuAppStatus();
    }

    if (image && !image->isNull()) {
        // Without a record nobody can tell a still from a live frame.
        if (!record)
            return ZuAppStatus();
        // The shared image of the reader gives its pixels up; this frame travels on alone.
        auto* frame = new ZuImage(ZuImage::Depth8);
        frame->swapData(*image);
        if (record->getMediaKind() == ZuMediaInfo::MediaLiveFrame)
            dispatchPreviewFrame(frame, true);
        else
            postStill(frame);
        return ZuAppStatus();
    }

    const QSize size = blackFrameSize(info.get(), recordStored);
    {
        QMutexLocker lock(&m_mutex);
        m_blackFrameSize = size;
    }
    auto* black = new ZuImage(size.width(), size.height(), 3, ZuImage::Depth8, nullptr, 4);
    black->fillColor(0.0f, 0.0f, 0.0f, false);
    // It keeps the live view running; the camera took no picture, so a recording gets none.
    dispatchPreviewFrame(black, false);
    return ZuAppStatus();
}

QSize DvImgDispatcher::blackFrameSize(const ZuMediaInfo* incoming, bool recordStored) const
{
    if (!incoming || !recordStored)
        return kDefaultBlackSize;
    // The size comes from the server: only one that a frame of the stream may have is taken.
    const QSize size = incoming->getParameter(ZuMediaInfo::ParamImageSize).toSize();
    const ZuFrameLimits limits;
    if (size.width() < 1 || size.height() < 1 || quint32(size.width()) > limits.maxWidth
        || quint32(size.height()) > limits.maxHeight)
        return kDefaultBlackSize;
    return size;
}

void DvImgDispatcher::postStill(ZuImage* frame)
{
    auto* event = new TransferCompleteEvent(new TransferData(frame), false);
    QCoreApplication::postEvent(m_camera, event, Qt::NormalEventPriority);
}

void DvImgDispatcher::dispatchPreviewFrame(ZuImage* frame, bool captured)
{
    std::unique_ptr<ZuImage> owned(frame);
    if (captured)
        feedRecording(*owned);

    QMutexLocker lock(&m_mutex);
    if (!m_receiver)
        return;
    auto* data = new TransferData(owned.release());
    data->setFrameNumber(++m_frameNumber);
    if (m_driverQueue) {
        if (!m_driverQueue->push(data))
            TransferData::discard(data);
        return;
    }
    m_meter.frameAt(monotonicNowNs());
    m_frameRate = m_meter.rate();
    // A receiver that falls behind loses frames rather than memory.
    if (!m_previewQueue->push(data)) {
        TransferData::discard(data);
        return;
    }
    auto* event = new PreviewReadyEvent(nullptr, true);
    event->setFrameQueue(m_previewQueue);
    event->setFrameRate(m_frameRate);
    // Posted under the lock: once the receiver is taken away, nothing more reaches it.
    QCoreApplication::postEvent(m_receiver, event, Qt::NormalEventPriority);
}

void DvImgDispatcher::feedRecording(ZuImage& frame)
{
    QMutexLocker lock(&m_feedMutex);
    if (m_feed.mode == 0 || !(m_cameraState & ZuPhotoDeviceDriver::CamStateTransfer))
        return;
    // The film's time starts with the first frame of the feed and runs on through the whole
    // recording: a record that comes meanwhile (the camera restarted, another program's session)
    // resets the count, not the time, which would stack the later frames on the first ones.
    if (m_firstRecordedUs < 0)
        m_firstRecordedUs = frame.getTimestampUs();
    if (m_feed.mode == 1 && m_feed.writer && m_feed.frameRate > 0.0f) {
        const qint64 durationUs = qint64(double(kMicrosecondsPerSecond) / double(m_feed.frameRate));
        const ZuAppStatus added = m_feed.writer->addFrame(&frame, frame.getTimestampUs() - m_firstRecordedUs, durationUs);
        if (added.getCode() == iZuVideoWriter::kDiskFullCode) {
            // The disk keeps only the room to finish the file: the recording ends here, and the
            // driver finishes it. Posted, so the driver is no longer fed when it hears it.
            m_feed = RecordingFeed();
            DvPlineCamera* camera = m_camera;
            QMetaObject::invokeMethod(
                camera, [camera, added] { camera->endRecordingOnFullDisk(added); }, Qt::QueuedConnection);
            return;
        }
    }
    ++m_recordedFrames;
}

void DvImgDispatcher::setPaused(bool paused)
{
    QMutexLocker lock(&m_mutex);
    m_paused = paused;
}

bool DvImgDispatcher::isPaused() const
{
    QMutexLocker lock(&m_mutex);
    return m_paused;
}

void DvImgDispatcher::setPreviewTarget(QObject* receiver, const QSharedPointer<ZuFrameQueue>& driverQueue)
{
    QMutexLocker lock(&m_mutex);
    m_receiver = receiver;
    m_driverQueue = driverQueue;
}

QObject* DvImgDispatcher::getPreviewReceiver() const
{
    QMutexLocker lock(&m_mutex);
    return m_receiver;
}

void DvImgDispatcher::setCameraState(int state)
{
    QMutexLocker lock(&m_feedMutex);
    m_cameraState = state;
}

void DvImgDispatcher::setRecordingFeed(const RecordingFeed& feed)
{
    QMutexLocker lock(&m_feedMutex);
    m_feed = feed;
    m_recordedFrames = 0;
    m_firstRecordedUs = -1;
}

qint64 DvImgDispatcher::getRecordedFrameCount() const
{
    QMutexLocker lock(&m_feedMutex);
    return m_recordedFrames;
}

float DvImgDispatcher::getFrameRate() const
{
    QMutexLocker lock(&m_mutex);
    return m_frameRate;
}

std::shared_ptr<const ZuMediaInfo> DvImgDispatcher::getMediaRecord() const
{
    QMutexLocker lock(&m_mutex);
    return m_record;
}

QSize DvImgDispatcher::getBlackFrameSize() const
{
    QMutexLocker lock(&m_mutex);
    return m_blackFrameSize;
}

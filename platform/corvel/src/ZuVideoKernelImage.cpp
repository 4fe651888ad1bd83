#include "ZuVideoKernelImage.h"

#include "ZuSignalCenter.h"
#include "ZuVideoReader.h"

ZuVideoKernelImage::ZuVideoKernelImage(std::unique_ptr<ZuImage> firstFrame, std::unique_ptr<ZuVideoReader> reader)
    : ZUKernelImage(std::move(firstFrame))
    , m_reader(std::move(reader))
{
}

ZuVideoKernelImage::~ZuVideoKernelImage() = default;

ZuAppStatus ZuVideoKernelImage::showFrame(qint64 frame, bool refresh)
{
    ZuAppStatus status;
    const std::unique_ptr<ZuImage> picture = m_reader->readFrame(frame, status);
    if (!picture)
        return status;
    update(picture.get(), QPoint(0, 0), refresh);
    // No image filters act on a plain video frame: the frame is processed as soon as it is shown.
    ZuSignalCenter* bus = ZuSignalCenter::getInstance();
    emit bus->signalFrameReadyStop(frame);
    emit bus->signalProcessedFrameReady(frame);
    return status;
}

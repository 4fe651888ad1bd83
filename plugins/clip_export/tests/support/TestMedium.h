#pragma once

// A video medium held in memory as the kernel's current medium: its kernel image shows frame n
// as the numbered picture n when the medium moves to it, and announces it on the bus as a video
// kernel image does. Switches make it drop frames, announce a frame twice or announce only the
// processed frame; it records how it was asked for pictures.

#include "NumberedFrames.h"
#include "ZUKernelImage.h"
#include "ZuKernelData.h"
#include "ZuMediaInfo.h"
#include "ZuSignalCenter.h"

#include <QSet>
#include <memory>

class NumberedKernelImage : public ZUKernelImage
{
public:
    explicit NumberedKernelImage(const QSize& size, int firstFrame = 0)
        : ZUKernelImage(std::make_unique<ZuImage>(NumberedFrames::numberedFrame(size, firstFrame)))
        , m_size(size)
    {
    }

    QSet<qint64> dropped;       // frames never announced
    bool announceTwice = false; // every announcement comes twice
    bool processedOnly = false; // only signalProcessedFrameReady
    QList<qint64> shown;        // frames the medium moved to
    QList<bool> processedAsked; // the processed flag of every fragment asked for

    ZuAppStatus showFrame(qint64 frame, bool refresh) override
    {
        shown << frame;
        ZuImage picture = NumberedFrames::numberedFrame(m_size, int(frame));
        update(&picture, QPoint(0, 0), refresh);
        if (dropped.contains(frame))
            return ZuAppStatus();
        for (int time = 0; time < (announceTwice ? 2 : 1); ++time) {
            if (!processedOnly)
                emit ZuSignalCenter::getInstance()->signalFrameReadyStop(frame);
            emit ZuSignalCenter::getInstance()->signalProcessedFrameReady(frame);
        }
        return ZuAppStatus();
    }

    ProxyData getImageFragment(const QRect& region, double scale, bool processed) override
    {
        processedAsked << processed;
        return ZUKernelImage::getImageFragment(region, scale, processed);
    }

private:
    QSize m_size;
};

// Makes a medium of `frames` frames at `framesPerSecond` the kernel's current one, showing
// `current`; the kernel owns the image returned.
inline NumberedKernelImage* installNumberedMedium(int frames, double framesPerSecond, const QSize& size,
                                                 qint64 current = 0)
{
    ZuKernelData* kernel = ZuKernelData::getInstance();
    auto* image = new NumberedKernelImage(size, int(current));
    kernel->setImage(image);
    kernel->setMediaInfo(ZuMediaInfo::createVideoInfo(size, frames, framesPerSecond, 1.0, QString(), FourCC(), 0));
    kernel->setCurrentFrameNumber(current);
    return image;
}

/*
 * Shows live frames in the kernel image without copying each one. For a frame, show() first
 * announces new live media if needed, then hands the kernel image a view on the frame's own
 * memory; settle() follows once handlers have had the frame, drops the view and copies the pixels
 * only if they must outlive it. The view, the image that took it and that image's change stamp are
 * carried from one call to the other.
 */
#include "TaLiveMediaPresenter.h"

#include "FourCC.h"
#include "ZUKernelImage.h"
#include "ZuImage.h"
#include "ZuKernelData.h"
#include "ZuMediaInfo.h"
#include "ZuPhotoDevice.h"
#include "ZuPhotoDeviceDriver.h"
#include "ZuPixelLocker.h"
#include "ZuSignalCenter.h"

#include <memory>

namespace {

constexpr double kMinCalibrationUmPerPx = 0.0001;

// A frame's pixels as an image of their own: a view that keeps the memory alive after the frame
// has let go of it.
struct HeldPixels
{
    explicit HeldPixels(ZuImage& frame)
        : locker(frame),
          view(ZuImage::wrap(frame.getWidth(), frame.getHeight(), frame.getChannelNum(), frame.getBitDepth(),
                             locker.getHostData(), frame.getStep()))
    {
        view.setTimestampUs(frame.getTimestampUs());
    }

    // Declared before the view because members are built in this order and destroyed in reverse:
    // the view needs the locker's pointer, and the lock must outlast it.
    ZuPixelLocker locker;
    ZuImage view;
};

std::shared_ptr<const ZuImage> holdPixels(ZuImage& frame)
{
    auto held = std::make_shared<HeldPixels>(frame);
    // The returned pointer addresses the view but shares ownership of the whole HeldPixels, so the
    // lock lasts until the last copy is gone.
    return std::shared_ptr<const ZuImage>(held, &held->view);
}

} // namespace

TaLiveMediaPresenter::TaLiveMediaPresenter() = default;

TaLiveMediaPresenter::~TaLiveMediaPresenter() = default;

void TaLiveMediaPresenter::show(const ZuImage& frame, quint64 frameNumber, const TaLiveMediaContext& context)
{
    ZuKernelData* kernel = ZuKernelData::getInstance();
    // Announces on the first frame, on a new frame size, and when the kernel has lost its image or
    // shows media other than a live frame; other frames just update the image.
    if (!m_announced || frame.getSize() != m_frameSize || !kernel->getImage()
        || kernel->getMediaInfo().getMediaKind() != ZuMediaInfo::MediaLiveFrame)
        announce(frame, context);
    // Fetched again because announce() replaces the kernel's image and runs signal handlers in
    // between.
    iZUKernelImage* image = kernel->getImage();
    if (!image)
        return;
    // Only read through the view; the frame itself stays as it is.
    m_shown = holdPixels(const_cast<ZuImage&>(frame));
    image->updateWithSharedFrame(m_shown, qint64(frameNumber), true);
    m_shownBy = image;
    // Taken after the update so that it includes it; a different stamp in settle() then means
    // something else has changed the image.
    m_shownStamp = image->getChangeStamp();
}

void TaLiveMediaPresenter::settle(const ZuImage& frame)
{
    // The local pointer keeps the pixels alive for the copy below, while m_shown is already empty
    // on each way out.
    const std::shared_ptr<const ZuImage> shown = std::move(m_shown);
    m_shown.reset();
    if (!shown || frame.getData() == shown->getData())
        return;
    // A handler kept the frame's pixels, and may write them from now on: the kernel image, if
    // it still shows them unchanged, takes a copy.
    iZUKernelImage* image = ZuKernelData::getInstance()->getImage();
    if (image && image == m_shownBy && image->getChangeStamp() == m_shownStamp)
        image->update(const_cast<ZuImage*>(shown.get()), -image->getLimit().topLeft(), true);
}

void TaLiveMediaPresenter::announce(const ZuImage& frame, const TaLiveMediaContext& context)
{
    const QVariant gamma = context.camera ? context.camera->getCameraParam(ZuPhotoDeviceDriver::CamParamGamma)
                                          : QVariant();
    ZuMediaInfo info = ZuMediaInfo::createVideoInfo(frame.getSize(), 0, context.frameRate,
                                                    gamma.isValid() ? gamma.toDouble() : 1.0, QString(), FourCC::RGB2,
                                                    0);
    info.setParameter(ZuMediaInfo::ParamMediaKind, ZuMediaInfo::MediaLiveFrame);
    info.setParameter(ZuMediaInfo::ParamMediaName, context.deviceSetName);
    info.setParameter(ZuMediaInfo::ParamObjective, context.objective);
    info.setParameter(ZuMediaInfo::ParamBitsPerPixel, frame.getChannelNum() * int(frame.getBitDepth()));
    // A calibration of -1, meaning none, falls below the minimum and leaves the scale unset;
    // otherwise both axes get the same value.
    if (context.umPerPixel >= kMinCalibrationUmPerPx)
        info.setUmPerPixel(context.umPerPixel, context.umPerPixel);
    if (context.camera)
        context.camera->updateMediaInfo(info);

    ZuSignalCenter* bus = ZuSignalCenter::getInstance();
    bool handled = false;
    // Listeners hear of the new media before the kernel's image is replaced, and signalMediaLoaded
    // follows only when both image and media info are in place.
    emit bus->signalNewMediaReady(info, handled);
    auto* image = new ZUKernelImage(std::make_unique<ZuImage>(frame));
    ZuKernelData* kernel = ZuKernelData::getInstance();
    kernel->setImage(image);
    image->enableConnections(true, 0);
    kernel->setMediaInfo(info);
    emit bus->signalMediaLoaded();
    m_announced = true;
    // The size show() compares the next frame with.
    m_frameSize = frame.getSize();
}

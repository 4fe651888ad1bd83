#include "TaLiveMediaPresenter.h"

#include "FourCC.h"
#include "ZUKernelImage.h"
#include "ZuImage.h"
#include "ZuKernelData.h"
#include "ZuMediaInfo.h"
#include "ZuPhotoDevice.h"
#include "ZuPhotoDeviceDriver.h"
#include "ZuSignalCenter.h"

#include <memory>

namespace {

constexpr double kMinCalibrationUmPerPx = 0.0001;

} // namespace

void TaLiveMediaPresenter::show(const ZuImage& frame, quint64 frameNumber, const TaLiveMediaContext& context)
{
    ZuKernelData* kernel = ZuKernelData::getInstance();
    if (!m_announced || frame.getSize() != m_frameSize || !kernel->getImage()
        || kernel->getMediaInfo().getMediaKind() != ZuMediaInfo::MediaLiveFrame)
        announce(frame, context);
    if (iZUKernelImage* image = kernel->getImage())
        image->updateWithFrame(const_cast<ZuImage*>(&frame), qint64(frameNumber), true, false);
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
    if (context.umPerPixel >= kMinCalibrationUmPerPx)
        info.setUmPerPixel(context.umPerPixel, context.umPerPixel);
    if (context.camera)
        context.camera->updateMediaInfo(info);

    ZuSignalCenter* bus = ZuSignalCenter::getInstance();
    bool handled = false;
    emit bus->signalNewMediaReady(info, handled);
    auto* image = new ZUKernelImage(std::make_unique<ZuImage>(frame));
    ZuKernelData* kernel = ZuKernelData::getInstance();
    kernel->setImage(image);
    image->enableConnections(true, 0);
    kernel->setMediaInfo(info);
    emit bus->signalMediaLoaded();
    m_announced = true;
    m_frameSize = frame.getSize();
}

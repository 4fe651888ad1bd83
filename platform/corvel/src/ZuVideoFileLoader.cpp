#include "ZuVideoFileLoader.h"

#include "ZuImageTools.h"
#include "ZuKernelData.h"
#include "ZuSignalCenter.h"
#include "ZuVideoKernelImage.h"
#include "ZuVideoReader.h"

#include <QFileInfo>

QStringList ZuVideoFileLoader::suffixes() const
{
    return {QStringLiteral("mp4")};
}

ZuAppStatus ZuVideoFileLoader::load(const QString& path, bool activate)
{
    auto reader = std::make_unique<ZuVideoReader>();
    ZuAppStatus status = reader->open(path);
    std::unique_ptr<ZuImage> first = status.isOk() ? reader->readFrame(0, status) : nullptr;
    if (!first) {
        ZuAppStatus failed(ZuAppStatus::Error, -1, QStringLiteral("Video read error"),
                           QStringLiteral("ZuVideoFileLoader::load"), status);
        failed.logStatus();
        return failed;
    }
    ZuMediaInfo info = ZuMediaInfo::createVideoInfo(reader->frameSize(), reader->frameCount(), reader->frameRate(),
                                                    1.0, QFileInfo(path).absoluteFilePath(), FourCC::RGB2, 0);
    info.setParameter(ZuMediaInfo::ParamMediaName, QFileInfo(path).completeBaseName());
    info.setParameter(ZuMediaInfo::ParamBitsPerPixel, 24);

    ZuSignalCenter* bus = ZuSignalCenter::getInstance();
    bool handled = false;
    emit bus->signalNewMediaReady(info, handled);
    if (!handled)
        ZuImageTools::makeCleanState();
    auto* kernelImage = new ZuVideoKernelImage(std::move(first), std::move(reader));
    ZuKernelData* kernel = ZuKernelData::getInstance();
    kernel->setImage(kernelImage);
    kernelImage->enableConnections(true, 0);
    kernel->setMediaInfo(info);
    kernel->setCurrentFrameNumber(0);
    // A recording that was just written is saved already.
    kernel->setSavedState(true);
    if (activate)
        emit bus->signalMediaLoaded();
    return ZuAppStatus();
}

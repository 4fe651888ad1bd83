/*
 * Opens an mp4 file as a new medium. The first frame is decoded before anything is presented, so
 * an unreadable file ends in a logged error and no medium.
 */
#include "ZuVideoFileLoader.h"

#include "NewMediaPresenter.h"
#include "ZuMediaInfo.h"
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
    // Decoding is skipped when opening failed. Either step leaves its reason in status, which the
    // error below wraps.
    std::unique_ptr<ZuImage> first = status.isOk() ? reader->readFrame(0, status) : nullptr;
    if (!first) {
        ZuAppStatus failed(ZuAppStatus::Error, -1, QStringLiteral("Video read error"),
                           QStringLiteral("ZuVideoFileLoader::load"), status);
        failed.logStatus();
        return failed;
    }
    // Has to be filled before the reader is moved into the kernel image below.
    ZuMediaInfo info = ZuMediaInfo::createVideoInfo(reader->frameSize(), reader->frameCount(), reader->frameRate(),
                                                    1.0, QFileInfo(path).absoluteFilePath(), FourCC::RGB2, 0);
    info.setParameter(ZuMediaInfo::ParamMediaName, QFileInfo(path).completeBaseName());
    info.setParameter(ZuMediaInfo::ParamBitsPerPixel, 24);

    // A recording that was just written is saved already.
    presentNewMedia(new ZuVideoKernelImage(std::move(first), std::move(reader)), info, true, activate);
    return ZuAppStatus();
}

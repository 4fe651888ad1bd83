/*
 * Announces a new medium first and only then installs it in the kernel data, so handlers of the
 * first signal still find the previous image there.
 */
#include "NewMediaPresenter.h"

#include "ZuImageTools.h"
#include "ZuKernelData.h"
#include "ZuMediaInfo.h"
#include "ZuSignalCenter.h"
#include "iZUKernelImage.h"

void presentNewMedia(iZUKernelImage* kernelImage, const ZuMediaInfo& info, bool saved, bool activate)
{
    ZuSignalCenter* bus = ZuSignalCenter::getInstance();
    bool handled = false;
    // The flag is read right after the emit, so a handler must answer synchronously.
    emit bus->signalNewMediaReady(info, handled);
    if (!handled)
        ZuImageTools::makeCleanState();
    ZuKernelData* kernel = ZuKernelData::getInstance();
    kernel->setImage(kernelImage);
    kernelImage->enableConnections(true, 0);
    kernel->setMediaInfo(info);
    kernel->setCurrentFrameNumber(0);
    kernel->setSavedState(saved);
    if (activate)
        emit bus->signalMediaLoaded();
}

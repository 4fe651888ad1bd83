#pragma once

#include <QSize>
#include <QString>

#include <memory>

class iZUKernelImage;
class ZuImage;
class ZuPhotoDevice;

// What a live medium is announced with besides its frames.
struct TaLiveMediaContext
{
    ZuPhotoDevice* camera = nullptr;
    QString deviceSetName;
    QString objective;
    // Micrometres per pixel of the live image; below 0.0001 uncalibrated.
    double umPerPixel = -1.0;
    double frameRate = 0.0;
};

// Shows the live frames of the active camera as the kernel's current medium. The first frame of a
// live run, a frame of a new size, a frame after a change of calibration and a frame that finds
// another medium current announce a new live medium (media kind 51) on the signal bus and give it
// a kernel image of its own; every frame then updates that image, which announces it as played
// out. GUI thread only.
//
// The kernel image keeps the frame's pixels rather than a copy of them. They stay the frame's
// while the frame is passed on (TaDeviceSetManager::signalLiveFrameReady), and a handler there
// may keep them (ZuImage::swapData); settle() is called after that and gives the kernel image a
// copy of its own in that case.
class TaLiveMediaPresenter
{
public:
    TaLiveMediaPresenter();
    ~TaLiveMediaPresenter();

    // The next frame announces a new live medium.
    void restart() { m_announced = false; }
    void show(const ZuImage& frame, quint64 frameNumber, const TaLiveMediaContext& context);
    // After the frame shown last has been passed on, before it is freed.
    void settle(const ZuImage& frame);

private:
    void announce(const ZuImage& frame, const TaLiveMediaContext& context);

    bool m_announced = false;
    QSize m_frameSize;
    // The pixels of the frame shown last, until settle(), and what showed them.
    std::shared_ptr<const ZuImage> m_shown;
    const iZUKernelImage* m_shownBy = nullptr;
    quint64 m_shownStamp = 0;
};

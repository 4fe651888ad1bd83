#pragma once

#include <QSize>
#include <QString>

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
class TaLiveMediaPresenter
{
public:
    // The next frame announces a new live medium.
    void restart() { m_announced = false; }
    void show(const ZuImage& frame, quint64 frameNumber, const TaLiveMediaContext& context);

private:
    void announce(const ZuImage& frame, const TaLiveMediaContext& context);

    bool m_announced = false;
    QSize m_frameSize;
};

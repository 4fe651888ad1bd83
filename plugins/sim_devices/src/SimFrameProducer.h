#pragma once

#include "SimCameraRenderer.h"
#include "SimCameraSettings.h"
#include "ZuAppStatus.h"
#include "ZuImage.h"

#include <QSize>
#include <memory>

class SimStage;

// What one frame of the simulated camera is made with: the optics and tone settings, the frame
// size and the depth of each of its three channels.
struct SimFrameRequest
{
    SimCameraSettings settings;
    QSize size{1920, 1080};
    ZuImage::BitDepth bitDepth = ZuImage::Depth8;
};

// Forms frames of the simulated camera: the field of view at the stage's present position, as an
// RGB image of its own. Used by one thread at a time (the camera's worker).
class SimFrameProducer
{
public:
    explicit SimFrameProducer(std::shared_ptr<const SimVirtualSpecimen> specimen);

    const std::shared_ptr<const SimVirtualSpecimen>& specimen() const { return m_renderer->specimen(); }

    // A new frame in image; image stays null on failure and the status says why.
    ZuAppStatus produce(const SimFrameRequest& request, const SimStage& stage, quint64 frameNumber,
                        std::unique_ptr<ZuImage>& image);

private:
    std::unique_ptr<SimCameraRenderer> m_renderer;
};

#pragma once

#include "SimCameraSettings.h"
#include "SimFrameBuffer.h"
#include "SimStage.h"
#include "SimVirtualSpecimen.h"
#include "SimscopeExport.h"
#include "ZuAppStatus.h"

#include <memory>

// The simulated camera's image formation: the field of view of the virtual specimen around the stage
// position, seen through the settings, written into a caller's buffer.
//
// Orientation: pixel (px, py) of a width x height image (px to the right, py downwards, pixel centres at
// + 0.5) shows the specimen point
//   x = stage X + (px + 0.5 - width / 2) * umPerPixel,   y = stage Y + (py + 0.5 - height / 2) * umPerPixel.
// So a stage move of (dx, dy) micrometres moves the image content by (-dx, -dy) / umPerPixel pixels:
// +X slides the picture to the left, +Y slides it up, and a feature at pixel p before the move is found
// at p - (dx, dy) / umPerPixel after it.
//
// Focus: the image is sharp at stage Z = focusZUm and blurs with a Gaussian of
// defocusBlurUmPerUmZ * |Z - focusZUm| specimen micrometres; blurred frames are formed at a reduced scale
// and enlarged, so they cost about as much as sharp ones. Blur stops growing where the field has become
// a plain wash of colour (thousands of pixels), so a focus drive far off gives a plain image quickly.
//
// Light: the stage's illumination (sum of its LEDs that are on) lights the specimen; see
// SimCameraSettings for exposure, gain, colour balance, gamma, vignetting and noise.
//
// Cost: a renderer keeps the specimen resampled onto its pixel grid (per scale and gamma, up to 128 MB),
// so a frame over known ground costs a few milliseconds at 1920 x 1080; a frame over new ground or at a
// new scale or gamma first makes its tiles (tens to hundreds of milliseconds for a whole new field).
// Exposure, gain, light, colour, vignetting and noise changes cost nothing extra; each step of defocus
// blur reads a coarser grid, made once like any other.
//
// A renderer is used by one thread at a time; several renderers may share one specimen.
class SIMSCOPE_EXPORT SimCameraRenderer
{
public:
    static constexpr int kMaxSidePx = 8192;
    static constexpr qint64 kMaxPixels = qint64(32) << 20;
    static constexpr double kMinUmPerPixel = 0.001;
    static constexpr double kMaxUmPerPixel = 1000.0;
    // Stage positions beyond this are refused; the specimen itself ends at SimVirtualSpecimen::kHalfExtentUm.
    static constexpr double kMaxPositionUm = 1.0e7;

    explicit SimCameraRenderer(std::shared_ptr<const SimVirtualSpecimen> specimen);
    ~SimCameraRenderer();
    SimCameraRenderer(const SimCameraRenderer&) = delete;
    SimCameraRenderer& operator=(const SimCameraRenderer&) = delete;

    const std::shared_ptr<const SimVirtualSpecimen>& specimen() const { return m_specimen; }

    // Renders frame frameNumber of the field around stage.xUm, stage.yUm at stage.zUm, lit by
    // stage.illumination. An invalid buffer (null data, sizes out of 1 .. kMaxSidePx or more than
    // kMaxPixels, a row step too small, channels other than 1 or 3, depths other than 8 or 16, a 16-bit
    // buffer not aligned to 2 bytes) or invalid settings give an error status and leave the buffer
    // untouched.
    ZuAppStatus render(const SimCameraSettings& settings, const SimStageSnapshot& stage, quint64 frameNumber,
                       const SimFrameBuffer& target);

    // The defocus blur in pixels that a frame at stageZUm gets: its Gaussian standard deviation.
    static double defocusSigmaPx(const SimCameraSettings& settings, double stageZUm);

private:
    class Private;
    std::shared_ptr<const SimVirtualSpecimen> m_specimen;
    std::unique_ptr<Private> d;
};

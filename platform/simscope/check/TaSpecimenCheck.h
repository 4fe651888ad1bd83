#pragma once

#include "ZuAppStatus.h"

#include <QSize>
#include <vector>

class ZuImage;

// Whether a frame shows the simulated specimen where the stage stands: the probe renders the
// field of view itself, from the same deterministic specimen, and compares the two as grey
// images by normalised cross-correlation. Brightness, gain and contrast do not change that
// figure; another place, another scale or a broken image do. Prepared on one thread, then read
// from any.
class TaSpecimenCheck
{
public:
    // The simulated camera without an objective calibration looks through a 10x objective at a
    // sensor of 2.4 um pixels: 0.24 um per pixel at its widest resolution.
    static constexpr double kUmPerWidestPixel = 0.24;
    // Frames whose correlation with the truth is below this do not match.
    static constexpr double kMatchThreshold = 0.9;

    struct View
    {
        QSize frameSize;
        // The widest resolution of the camera, to which kUmPerWidestPixel refers.
        int widestWidth = 0;
        double xUm = 0.0;
        double yUm = 0.0;
        double zUm = 0.0;
        double gamma = 1.0;
    };

    ZuAppStatus prepare(const View& view);
    bool isPrepared() const { return !m_reference.empty(); }
    const QSize& frameSize() const { return m_size; }
    // -1 for a frame of another size or format.
    double correlation(const ZuImage& frame) const;

private:
    QSize m_size;
    std::vector<float> m_reference;
    double m_referenceMean = 0.0;
    double m_referenceNorm = 0.0;
};

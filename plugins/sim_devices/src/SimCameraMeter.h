#pragma once

#include "SimCameraRenderer.h"
#include "SimFrameProducer.h"

#include <QRect>
#include <array>
#include <memory>
#include <optional>
#include <vector>

// Measures what the simulated camera sees: renders the field as a frame of a request would show it
// now and averages an area of it. The camera's balance functions aim its settings with it. Used on
// the GUI thread, one measurement at a time.
class SimCameraMeter
{
public:
    // What an area holds, 0..1 of full scale as encoded.
    struct Reading
    {
        std::array<double, 3> mean{0.0, 0.0, 0.0};
        // The brightest value of any channel.
        double peak = 0.0;
    };

    explicit SimCameraMeter(std::shared_ptr<const SimVirtualSpecimen> specimen);

    // The area of the frame; none when the area misses the frame or rendering fails.
    std::optional<Reading> read(const SimFrameRequest& request, const SimStageSnapshot& stage, const QRect& area);

private:
    SimCameraRenderer m_renderer;
    std::vector<quint8> m_pixels;
};

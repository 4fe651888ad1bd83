/*
 * Renders the whole requested frame into a byte buffer, then reduces one area of it to a mean per
 * channel and a single peak. Each reading overwrites the same member buffer, so two readings must
 * not overlap in time. An area outside the frame, an oversized frame or a failed rendering gives
 * an empty optional rather than zeros.
 */
#include "SimCameraMeter.h"

#include <algorithm>

SimCameraMeter::SimCameraMeter(std::shared_ptr<const SimVirtualSpecimen> specimen) : m_renderer(std::move(specimen))
{
}

std::optional<SimCameraMeter::Reading> SimCameraMeter::read(const SimFrameRequest& request,
                                                            const SimStageSnapshot& stage, const QRect& area)
{
    const QRect frame(QPoint(0, 0), request.size);
    const QRect measured = area & frame;
    // Checked before the buffer takes its size from the request; an empty frame ends here too.
    if (measured.isEmpty() || request.size.width() > SimCameraRenderer::kMaxSidePx
        || request.size.height() > SimCameraRenderer::kMaxSidePx)
        return std::nullopt;
    const qsizetype rowBytes = qsizetype(request.size.width()) * 3;
    m_pixels.resize(std::size_t(rowBytes) * request.size.height());
    SimFrameBuffer buffer;
    buffer.data = m_pixels.data();
    buffer.width = request.size.width();
    buffer.height = request.size.height();
    buffer.rowStepBytes = rowBytes;
    if (!m_renderer.render(request.settings, stage, 0, buffer).isOk())
        return std::nullopt;
    std::array<double, 3> sums{0.0, 0.0, 0.0};
    int peak = 0;
    for (int y = measured.top(); y <= measured.bottom(); ++y) {
        const quint8* row = m_pixels.data() + y * rowBytes;
        for (int x = measured.left(); x <= measured.right(); ++x) {
            for (int c = 0; c < 3; ++c) {
                sums[c] += row[x * 3 + c];
                peak = std::max(peak, int(row[x * 3 + c]));
            }
        }
    }
    // With 255 included, one division averages and normalises: 100 pixels at 51 sum to 5100, and
    // 5100 / 25500 is 0.2.
    const double count = double(measured.width()) * measured.height() * 255.0;
    Reading reading;
    reading.mean = {sums[0] / count, sums[1] / count, sums[2] / count};
    reading.peak = peak / 255.0;
    return reading;
}

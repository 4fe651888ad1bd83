/*
 * Renders a reference picture of the simulated specimen, reduces it to grey values and scores
 * camera frames against it. Until prepare has succeeded once, correlation returns -1. The
 * reference is stored with its mean and norm, so each comparison needs a single pass over the
 * frame. Calls to correlation only read these members and may overlap each other, but not a call
 * to prepare.
 */
#include "TaSpecimenCheck.h"

#include "SimCameraRenderer.h"
#include "SimStage.h"
#include "SimVirtualSpecimen.h"
#include "ZuImage.h"

#include <cmath>

namespace {

float grey(const uchar* rgb)
{
    return 0.299f * rgb[0] + 0.587f * rgb[1] + 0.114f * rgb[2];
}

} // namespace

ZuAppStatus TaSpecimenCheck::prepare(const View& view)
{
    const QString source = QStringLiteral("TaSpecimenCheck::prepare");
    if (view.frameSize.isEmpty() || view.widestWidth <= 0)
        return ZuAppStatus(ZuAppStatus::Error, 0, QStringLiteral("No frame size to check against"), source);
    SimCameraSettings settings;
    // A narrower frame covers the same field with coarser pixels: 960 of 1920 gives 0.24 * 1920 /
    // 960 = 0.48 um per pixel.
    settings.umPerPixel = kUmPerWidestPixel * view.widestWidth / view.frameSize.width();
    settings.gamma = view.gamma > 0.0 ? view.gamma : 1.0;
    SimStageSnapshot stage;
    stage.xUm = view.xUm;
    stage.yUm = view.yUm;
    stage.zUm = view.zUm;
    stage.illumination = SimStage::instance().illumination();

    const int width = view.frameSize.width();
    const int height = view.frameSize.height();
    std::vector<uchar> pixels(size_t(width) * size_t(height) * 3);
    SimFrameBuffer target;
    target.data = pixels.data();
    target.width = width;
    target.height = height;
    target.rowStepBytes = qsizetype(width) * 3;
    SimCameraRenderer renderer(SimVirtualSpecimen::shared());
    const ZuAppStatus status = renderer.render(settings, stage, 0, target);
    if (status.isError())
        return status;

    // The members change only after a successful render, so a failed call keeps the earlier
    // reference.
    m_size = view.frameSize;
    m_reference.resize(size_t(width) * size_t(height));
    double sum = 0.0;
    for (size_t i = 0; i < m_reference.size(); ++i) {
        m_reference[i] = grey(&pixels[i * 3]);
        sum += m_reference[i];
    }
    m_referenceMean = sum / double(m_reference.size());
    double squares = 0.0;
    for (float value : m_reference)
        squares += (value - m_referenceMean) * (value - m_referenceMean);
    m_referenceNorm = std::sqrt(squares);
    return ZuAppStatus();
}

double TaSpecimenCheck::correlation(const ZuImage& frame) const
{
    if (frame.getSize() != m_size || frame.getChannelNum() != 3 || frame.getBitDepth() != ZuImage::Depth8
        || m_reference.empty())
        return -1.0;
    const int width = m_size.width();
    double sum = 0.0;
    double squares = 0.0;
    double cross = 0.0;
    for (int y = 0; y < m_size.height(); ++y) {
        const uchar* row = frame.getScanLine(y);
        const float* reference = &m_reference[size_t(y) * size_t(width)];
        for (int x = 0; x < width; ++x) {
            const double value = grey(row + x * 3);
            sum += value;
            squares += value * value;
            // Centring the reference is enough: its deviations sum to zero, so the frame's mean
            // would cancel out here.
            cross += value * (reference[x] - m_referenceMean);
        }
    }
    const double count = double(m_reference.size());
    // The sum of squared deviations: values 1 and 3 give 10 - 16 / 2 = 2. Rounding can take a flat
    // frame slightly below zero, hence the clamp before the root.
    const double norm = std::sqrt(qMax(0.0, squares - sum * sum / count));
    // Against a flat frame there is nothing to correlate.
    if (norm <= 0.0 || m_referenceNorm <= 0.0)
        return 0.0;
    return cross / (norm * m_referenceNorm);
}

/*
 * Forms one frame per call: it checks the geometry, allocates the image, lets the renderer write
 * straight into its memory and hands it over only when every step succeeded.
 */
#include "SimFrameProducer.h"

#include "SimStage.h"

SimFrameProducer::SimFrameProducer(std::shared_ptr<const SimVirtualSpecimen> specimen)
    : m_renderer(std::make_unique<SimCameraRenderer>(std::move(specimen)))
{
}

ZuAppStatus SimFrameProducer::produce(const SimFrameRequest& request, const SimStage& stage, quint64 frameNumber,
                                      std::unique_ptr<ZuImage>& image)
{
    image.reset();
    // Checked before the allocation below, so a refused size or depth never reaches the image
    // constructor.
    ZuAppStatus status = ZuImage::checkGeometry(request.size.width(), request.size.height(), 3, request.bitDepth);
    if (!status.isOk())
        return status;
    auto frame = std::make_unique<ZuImage>(request.size.width(), request.size.height(), 3, request.bitDepth);
    SimFrameBuffer target;
    target.data = frame->getData();
    target.width = frame->getWidth();
    target.height = frame->getHeight();
    target.rowStepBytes = frame->getStep();
    target.channels = 3;
    target.bitsPerChannel = request.bitDepth;
    // One snapshot serves both the rendering and the timestamp, so the time belongs to the
    // position drawn.
    const SimStageSnapshot snapshot = stage.snapshot();
    status = m_renderer->render(request.settings, snapshot, frameNumber, target);
    if (!status.isOk())
        return status;
    // Nanoseconds to microseconds: 2,500,000 becomes 2500, and a remainder is cut off.
    frame->setTimestampUs(snapshot.timeNs / 1000);
    image = std::move(frame);
    return status;
}

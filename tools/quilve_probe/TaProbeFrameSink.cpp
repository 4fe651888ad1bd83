/*
 * Receives images and media records from the pipeline, sorts them into live frames and stills, and
 * gathers size, content, latency and gap figures from the live ones. setImageDataInternal is the
 * entry; it passes live frames to takeLive, which updates m_live under the mutex and also
 * publishes the count and arrival time as atomics, so a poller need not wait for a running check.
 * resetLive starts the live figures afresh; the still count goes on across it.
 */
#include "TaProbeFrameSink.h"

#include "ZuImage.h"
#include "ZuMediaInfo.h"

#include <QMutexLocker>
#include <algorithm>
#include <chrono>

namespace {

const QUuid kSinkClassId{QStringLiteral("{6f0d2b8e-43a1-4c7e-9b25-8e1f3a7c5d90}")};

} // namespace

double TaProbeFrameSink::LiveFigures::framesPerSecond() const
{
    // Intervals are counted, not frames: 101 frames over 4,000,000 us give 100 * 1e6 / 4e6 = 25.
    const qint64 spanUs = lastArrivalUs - firstArrivalUs;
    return frames > 1 && spanUs > 0 ? (frames - 1) * 1.0e6 / double(spanUs) : 0.0;
}

qint64 TaProbeFrameSink::LiveFigures::latencyPercentileUs(double fraction) const
{
    if (latenciesUs.empty())
        return 0;
    std::vector<qint64> sorted = latenciesUs;
    std::sort(sorted.begin(), sorted.end());
    // With 10 latencies, 0.95 gives index 9; a fraction of 1.0 would give 10, one past the end,
    // and is held at 9.
    const size_t index = qMin(sorted.size() - 1, size_t(fraction * double(sorted.size())));
    return sorted[index];
}

TaProbeFrameSink::TaProbeFrameSink()
    : ZuPipelineNode(DisplayNode, Display, false, kSinkClassId, QStringLiteral("Probe frame counter"))
{
    setName(QStringLiteral("Probe frame counter"));
}

qint64 TaProbeFrameSink::steadyNowUs()
{
    // The simulated camera stamps frames with the same monotonic clock, which every process of
    // the computer shares.
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void TaProbeFrameSink::setSpecimenCheck(const TaSpecimenCheck* check, int everyNth)
{
    QMutexLocker lock(&m_mutex);
    m_check = check;
    m_checkEvery = everyNth;
}

void TaProbeFrameSink::resetLive()
{
    QMutexLocker lock(&m_mutex);
    m_live = LiveFigures();
    m_liveFrames = 0;
    m_lastLiveArrivalUs = 0;
}

TaProbeFrameSink::LiveFigures TaProbeFrameSink::liveFigures() const
{
    QMutexLocker lock(&m_mutex);
    return m_live;
}

TaProbeFrameSink::Still TaProbeFrameSink::lastStill() const
{
    QMutexLocker lock(&m_mutex);
    return m_lastStill;
}

ZuAppStatus TaProbeFrameSink::setImageDataInternal(std::shared_ptr<ZuImage> image, std::shared_ptr<ZuMediaInfo> info)
{
    if (!image && !info) {
        m_ended = true;
        return ZuAppStatus();
    }
    // An image without a record counts as a live frame.
    const int kind = info ? info->getMediaKind() : int(ZuMediaInfo::MediaLiveFrame);
    if (kind == ZuMediaInfo::MediaLiveFrame) {
        if (image)
            takeLive(*image, info.get());
        return ZuAppStatus();
    }
    {
        QMutexLocker lock(&m_mutex);
        m_lastStill = Still{image, info};
    }
    // Raised after the still is stored, so whoever sees the new count finds that still or a later
    // one in lastStill().
    ++m_stills;
    return ZuAppStatus();
}

void TaProbeFrameSink::takeLive(const ZuImage& image, const ZuMediaInfo* record)
{
    // Read before the lock, so waiting for the mutex does not add to the latency.
    const qint64 nowUs = steadyNowUs();
    QMutexLocker lock(&m_mutex);
    LiveFigures& live = m_live;
    if (record) {
        ++live.records;
        live.frameSize = record->getParameter(ZuMediaInfo::ParamImageSize).toSize();
    }
    if (image.getSize() != live.frameSize)
        ++live.wrongSize;
    // live.frames does not yet include this frame, so the first is checked: with 3, frames 1, 4
    // and 7.
    if (m_check && m_checkEvery > 0 && live.frames % m_checkEvery == 0) {
        const double correlation = m_check->correlation(image);
        ++live.checked;
        live.lowestCorrelation = qMin(live.lowestCorrelation, correlation);
        if (correlation < TaSpecimenCheck::kMatchThreshold)
            ++live.mismatched;
    }
    if (image.getTimestampUs() > 0)
        live.latenciesUs.push_back(nowUs - image.getTimestampUs());
    if (live.frames == 0)
        live.firstArrivalUs = nowUs;
    else
        live.longestGapUs = qMax(live.longestGapUs, nowUs - live.lastArrivalUs);
    live.lastArrivalUs = nowUs;
    ++live.frames;
    m_liveFrames = live.frames;
    m_lastLiveArrivalUs = nowUs;
}

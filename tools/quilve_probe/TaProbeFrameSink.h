#pragma once

#include "TaSpecimenCheck.h"
#include "ZuPipelineNode.h"

#include <QMutex>
#include <QSize>
#include <atomic>
#include <vector>

// The end of the probe's local pipeline: counts and checks what the stream reader hands it. Live
// frames are checked as they come (size against the last media record, content against the
// specimen when a check is set) and their latency is taken from the capture time stamp they
// carry; the last still is kept for the probe to look at.
//
// Threads: frames arrive on the library's receiving thread; the probe reads the figures from the
// GUI thread. Everything the two share is atomic or under the mutex. The check is set while no
// frames flow (before "play") and only read afterwards.
class TaProbeFrameSink : public ZuPipelineNode
{
    Q_OBJECT

public:
    struct LiveFigures
    {
        int frames = 0;
        int records = 0;
        int wrongSize = 0;
        int checked = 0;
        int mismatched = 0;
        double lowestCorrelation = 1.0;
        QSize frameSize;
        // Microseconds from capture to arrival, of every frame with a capture time.
        std::vector<qint64> latenciesUs;
        qint64 firstArrivalUs = 0;
        qint64 lastArrivalUs = 0;
        // The longest time between two arrivals.
        qint64 longestGapUs = 0;

        // Frames per second between the first and the last arrival; 0 for fewer than two frames.
        double framesPerSecond() const;
        // The latency below which that fraction of the frames arrived; 0 without any.
        qint64 latencyPercentileUs(double fraction) const;
    };
    struct Still
    {
        std::shared_ptr<ZuImage> image;
        std::shared_ptr<ZuMediaInfo> record;
    };

    TaProbeFrameSink();

    // Checks the content of every n-th live frame against the specimen (0: none).
    void setSpecimenCheck(const TaSpecimenCheck* check, int everyNth);
    // Forgets the live figures, for the next run of frames.
    void resetLive();

    LiveFigures liveFigures() const;
    int liveFrames() const { return m_liveFrames.load(); }
    // When the last live frame arrived (steadyNowUs); 0 before the first since resetLive().
    qint64 lastLiveArrivalUs() const { return m_lastLiveArrivalUs.load(); }
    int stills() const { return m_stills.load(); }
    Still lastStill() const;
    bool hasEnded() const { return m_ended.load(); }

    ZuAppStatus setImageDataInternal(std::shared_ptr<ZuImage> image, std::shared_ptr<ZuMediaInfo> info) override;

    static qint64 steadyNowUs();

private:
    void takeLive(const ZuImage& image, const ZuMediaInfo* record);

    mutable QMutex m_mutex;
    LiveFigures m_live;
    Still m_lastStill;
    const TaSpecimenCheck* m_check = nullptr;
    int m_checkEvery = 0;
    std::atomic<int> m_liveFrames{0};
    std::atomic<qint64> m_lastLiveArrivalUs{0};
    std::atomic<int> m_stills{0};
    std::atomic<bool> m_ended{false};
};

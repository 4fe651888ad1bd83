#pragma once

#include "SimFrameProducer.h"
#include "TransferData.h"

#include <QEvent>
#include <QSharedPointer>
#include <QVariant>
#include <QVector>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

class QObject;
class SimStage;
class SimVideoRecorder;

// A report of the camera's worker to its driver, posted to the driver's thread.
class SimCameraReportEvent : public QEvent
{
public:
    // RecordingProgress: frames of a background recording taken so far (the value), its tag;
    // RecordingFramesTaken: the background recording has taken all its frames (or was stopped, or
    // met a full disk); RecordingDiskFull: the live recording met a full disk.
    enum Kind { ExposureChanged, FrameRateMeasured, TransferProgress, RecordingProgress, RecordingFramesTaken,
                RecordingDiskFull };
    // A type of its own, registered with Qt so that it meets none of the system's event numbers.
    static QEvent::Type eventType();

    SimCameraReportEvent(Kind kind, double value, quint64 tag = 0)
        : QEvent(eventType()), m_kind(kind), m_value(value), m_tag(tag)
    {
    }
    Kind kind() const { return m_kind; }
    double value() const { return m_value; }
    quint64 tag() const { return m_tag; }

private:
    Kind m_kind;
    double m_value;
    quint64 m_tag;
};

// One still to take, with the faults that apply to it.
struct SimStillJob
{
    quint64 tag = 0;
    SimFrameRequest request;
    int slowTransferMs = 0;
    bool cancel = false;
    bool fail = false;
    bool unknownFormat = false;
    QVector<QVariant> cameraParams;
};

// A recording taken in the background with live video off: `frames` frames at `framesPerSecond`
// (the camera's highest rate), each offered with its capture time to the recorder, which slows
// the film down.
struct SimBackgroundRecording
{
    quint64 tag = 0;
    SimFrameRequest request;
    int frames = 0;
    double framesPerSecond = 60.0;
    std::shared_ptr<SimVideoRecorder> recorder;
};

// The simulated camera's own thread. Live video: a frame every 1 / frame-rate-limit seconds (as
// fast as it can with a limit of 0), handed to the live receiver through a frame queue of 5 and a
// PreviewReadyEvent; a frame the receiver has no room for is dropped. Stills: rendered on the same
// thread, with progress reports, and posted to the driver as a TransferCompleteEvent whose tag is
// the job's. Automatic exposure adjusts the live exposure towards the target brightness.
//
// Every wait of the thread is bounded or woken by the driver; the destructor stops and joins it.
// The live receiver is only posted to under the worker's lock, so once stopLive() returns nothing
// more reaches it.
//
// The thread posts to the application's event loop and reads the process-wide stage and the
// simulation's tables, which are destroyed after the application object. So the end of the
// application stops and joins every worker still running, even one whose driver is never deleted
// (its owner gone without releasing the devices); such a worker forms nothing more.
class SimCameraWorker
{
public:
    static constexpr int kPreviewQueueCapacity = 5;
    // Frames between two frame-rate measurements.
    static constexpr int kFramesPerMeasurement = 12;

    SimCameraWorker(QObject* driver, std::shared_ptr<const SimVirtualSpecimen> specimen, const SimStage& stage);
    ~SimCameraWorker();
    SimCameraWorker(const SimCameraWorker&) = delete;
    SimCameraWorker& operator=(const SimCameraWorker&) = delete;

    void setLiveRequest(const SimFrameRequest& request);
    // Frames per second; 0 renders as fast as the thread can.
    void setFrameRateLimit(int framesPerSecond);
    // targetLevel: mean brightness 0..1 that automatic exposure aims at, within the exposure limits.
    void setAutoExposure(bool on, double targetLevel, double minExposureMs, double maxExposureMs);
    void setSpecimen(std::shared_ptr<const SimVirtualSpecimen> specimen);

    void startLive(QObject* receiver);
    void stopLive();
    void setPaused(bool paused);
    void startStill(const SimStillJob& job);
    // The still of that tag is forgotten: the worker stops waiting for it and posts nothing.
    void abortStill(quint64 tag);
    // Every live frame from now on is also offered to the recorder; null stops that. Once this
    // returns, the recorder that was set is offered nothing more.
    void setRecorder(std::shared_ptr<SimVideoRecorder> recorder);
    // Runs a background recording; ends with a RecordingFramesTaken report.
    void startBackgroundRecording(const SimBackgroundRecording& recording);
    // Stops the background recording of that tag after the frame in hand; once this returns it
    // offers no more frames.
    void stopBackgroundRecording(quint64 tag);

    const QSharedPointer<ZuFrameQueue>& frameQueue() const { return m_queue; }
    // Live frames that found the queue full.
    quint64 droppedFrames() const;

private:
    using Clock = std::chrono::steady_clock;

    // Stops the thread and waits for it; nothing is formed or posted after it returns.
    void halt();
    // Halts every worker still running; called at the end of the application.
    static void haltRunningWorkers();
    void run();
    void produceLiveFrame(std::unique_lock<std::mutex>& lock);
    void deliverLiveFrame(std::unique_ptr<ZuImage> frame, quint64 frameNumber);
    void measureFrameRate();
    void adjustExposure(const ZuImage& frame);
    void runStill(const SimStillJob& job, std::unique_lock<std::mutex>& lock);
    void runBackgroundRecording(const SimBackgroundRecording& recording, std::unique_lock<std::mutex>& lock);
    // When, on this thread's clock, the frame was captured.
    Clock::time_point captureMoment(const ZuImage& frame) const;
    bool stillAborted(quint64 tag) const { return m_abortedTag == tag; }
    void post(QEvent* event) const;

    QObject* m_driver;
    const SimStage& m_stage;
    QSharedPointer<ZuFrameQueue> m_queue;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::unique_ptr<SimFrameProducer> m_producer;
    std::shared_ptr<const SimVirtualSpecimen> m_nextSpecimen;
    SimFrameRequest m_liveRequest;
    Clock::duration m_framePeriod{};
    Clock::time_point m_nextFrameDue{};
    QObject* m_receiver = nullptr;
    bool m_live = false;
    bool m_paused = false;
    quint64 m_liveGeneration = 0;
    bool m_autoExposure = false;
    double m_exposureTarget = 0.5;
    double m_minExposureMs = 0.0;
    double m_maxExposureMs = 0.0;
    std::unique_ptr<SimStillJob> m_still;
    std::shared_ptr<SimVideoRecorder> m_recorder;
    // Held by the thread while it offers a frame, so that setRecorder(nullptr) can wait for it.
    std::mutex m_offerMutex;
    std::unique_ptr<SimBackgroundRecording> m_background;
    quint64 m_stoppedBackgroundTag = 0;
    quint64 m_abortedTag = 0;
    quint64 m_frameNumber = 0;
    quint64 m_droppedFrames = 0;
    int m_framesSinceMark = 0;
    Clock::time_point m_rateMark{};
    float m_frameRate = 0.0f;
    bool m_stop = false;
    std::thread m_thread;
};

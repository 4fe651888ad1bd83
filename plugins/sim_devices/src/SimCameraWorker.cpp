#include "SimCameraWorker.h"

#include "PreviewReadyEvent.h"
#include "SimClock.h"
#include "SimStage.h"
#include "SimVideoRecorder.h"
#include "TransferCompleteEvent.h"
#include "ZuPhotoDeviceDriver.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// While nothing is asked of it the thread still looks up this often.
constexpr std::chrono::milliseconds kIdleWait(500);
// Progress steps of a slow transfer.
constexpr int kTransferSteps = 10;
// Automatic exposure samples this grid of pixels and corrects by at most this factor per frame.
constexpr int kExposureSamplesX = 64;
constexpr int kExposureSamplesY = 36;
constexpr double kMaxExposureStep = 2.0;
constexpr double kExposureDeadBand = 0.03;

// The workers whose thread may run, for the end of the application to halt. The routine that
// halts them is in the application's list only while a worker exists: its code lives in this
// plug-in, which may be unloaded once no driver of it is left.
struct RunningWorkers
{
    std::mutex mutex;
    std::vector<SimCameraWorker*> workers;
    // The application calls each of its end routines once; the next application needs it again.
    bool haltAtApplicationEnd = false;
};
Q_GLOBAL_STATIC(RunningWorkers, runningWorkers)

double meanLevel(const ZuImage& frame)
{
    const int width = frame.getWidth();
    const int height = frame.getHeight();
    const bool wide = frame.getBitDepth() == ZuImage::Depth16;
    double sum = 0.0;
    int count = 0;
    for (int sy = 0; sy < kExposureSamplesY; ++sy) {
        const uchar* row = frame.getScanLine((2 * sy + 1) * height / (2 * kExposureSamplesY));
        for (int sx = 0; sx < kExposureSamplesX; ++sx) {
            const int x = (2 * sx + 1) * width / (2 * kExposureSamplesX);
            // The green sample, nearest to the brightness the eye sees.
            sum += wide ? reinterpret_cast<const quint16*>(row)[3 * x + 1] / 65535.0 : row[3 * x + 1] / 255.0;
            ++count;
        }
    }
    return count ? sum / count : 0.0;
}

// When the frame after one due at `due` and begun at `begun` is due: a period later, as a camera
// keeps its pace. A frame begun half a period late or more does not hurry the next one: that one
// waits a whole period from it, so two frames are never taken close together (they would fall
// into one slot of a recording) and a late frame leaves a gap rather than a burst.
template <typename TimePoint, typename Duration>
TimePoint nextFrameDue(TimePoint due, TimePoint begun, Duration period)
{
    return begun - due < period / 2 ? due + period : begun + period;
}

} // namespace

QEvent::Type SimCameraReportEvent::eventType()
{
    static const QEvent::Type registered = QEvent::Type(QEvent::registerEventType());
    return registered;
}

SimCameraWorker::SimCameraWorker(QObject* driver, std::shared_ptr<const SimVirtualSpecimen> specimen,
                                 const SimStage& stage)
    : m_driver(driver), m_stage(stage), m_queue(QSharedPointer<ZuFrameQueue>::create(kPreviewQueueCapacity)),
      m_producer(std::make_unique<SimFrameProducer>(std::move(specimen)))
{
    m_thread = std::thread([this] { run(); });
    RunningWorkers* running = runningWorkers();
    std::lock_guard<std::mutex> lock(running->mutex);
    running->workers.push_back(this);
    if (!running->haltAtApplicationEnd) {
        qAddPostRoutine(&SimCameraWorker::haltRunningWorkers);
        running->haltAtApplicationEnd = true;
    }
}

SimCameraWorker::~SimCameraWorker()
{
    // Taken off the list before it halts, so that the application's end never halts it at the same time.
    if (RunningWorkers* running = runningWorkers()) {
        std::lock_guard<std::mutex> lock(running->mutex);
        running->workers.erase(std::remove(running->workers.begin(), running->workers.end(), this),
                               running->workers.end());
        if (running->workers.empty() && running->haltAtApplicationEnd) {
            qRemovePostRoutine(&SimCameraWorker::haltRunningWorkers);
            running->haltAtApplicationEnd = false;
        }
    }
    halt();
}

void SimCameraWorker::halt()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        m_live = false;
        m_receiver = nullptr;
        if (m_still)
            m_abortedTag = m_still->tag;
    }
    m_wake.notify_all();
    // The thread leaves at its next check: at most one frame's rendering away.
    if (m_thread.joinable())
        m_thread.join();
}

void SimCameraWorker::haltRunningWorkers()
{
    RunningWorkers* running = runningWorkers();
    if (!running)
        return;
    std::lock_guard<std::mutex> lock(running->mutex);
    running->haltAtApplicationEnd = false;
    for (SimCameraWorker* worker : running->workers)
        worker->halt();
}

void SimCameraWorker::setLiveRequest(const SimFrameRequest& request)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_liveRequest = request;
}

void SimCameraWorker::setFrameRateLimit(int framesPerSecond)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_framePeriod = framesPerSecond > 0 ? std::chrono::duration_cast<Clock::duration>(
                        std::chrono::duration<double>(1.0 / framesPerSecond))
                                        : Clock::duration::zero();
}

void SimCameraWorker::setAutoExposure(bool on, double targetLevel, double minExposureMs, double maxExposureMs)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_autoExposure = on;
    m_exposureTarget = qBound(0.01, targetLevel, 0.99);
    m_minExposureMs = minExposureMs;
    m_maxExposureMs = maxExposureMs;
}

void SimCameraWorker::setSpecimen(std::shared_ptr<const SimVirtualSpecimen> specimen)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nextSpecimen = std::move(specimen);
}

void SimCameraWorker::startLive(QObject* receiver)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_receiver = receiver;
        m_live = true;
        m_paused = false;
        ++m_liveGeneration;
        m_nextFrameDue = Clock::now();
        m_framesSinceMark = 0;
        m_frameRate = 0.0f;
    }
    m_wake.notify_all();
}

void SimCameraWorker::stopLive()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_live = false;
    m_receiver = nullptr;
    ++m_liveGeneration;
}

void SimCameraWorker::setPaused(bool paused)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_paused = paused;
        m_nextFrameDue = Clock::now();
        m_framesSinceMark = 0;
    }
    m_wake.notify_all();
}

void SimCameraWorker::startStill(const SimStillJob& job)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_still = std::make_unique<SimStillJob>(job);
    }
    m_wake.notify_all();
}

void SimCameraWorker::abortStill(quint64 tag)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_abortedTag = tag;
        if (m_still && m_still->tag == tag)
            m_still.reset();
    }
    m_wake.notify_all();
}

void SimCameraWorker::setRecorder(std::shared_ptr<SimVideoRecorder> recorder)
{
    // The offer lock waits for a frame being offered to the recorder that is replaced.
    std::lock_guard<std::mutex> offering(m_offerMutex);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_recorder = std::move(recorder);
}

void SimCameraWorker::startBackgroundRecording(const SimBackgroundRecording& recording)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_background = std::make_unique<SimBackgroundRecording>(recording);
    }
    m_wake.notify_all();
}

void SimCameraWorker::stopBackgroundRecording(quint64 tag)
{
    {
        std::lock_guard<std::mutex> offering(m_offerMutex);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stoppedBackgroundTag = tag;
        if (m_background && m_background->tag == tag)
            m_background.reset();
    }
    m_wake.notify_all();
}

quint64 SimCameraWorker::droppedFrames() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_droppedFrames;
}

void SimCameraWorker::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stop) {
        if (m_nextSpecimen) {
            m_producer = std::make_unique<SimFrameProducer>(std::move(m_nextSpecimen));
            m_nextSpecimen.reset();
        }
        if (m_still) {
            const std::unique_ptr<SimStillJob> job = std::move(m_still);
            runStill(*job, lock);
            continue;
        }
        if (m_background) {
            const std::unique_ptr<SimBackgroundRecording> recording = std::move(m_background);
            runBackgroundRecording(*recording, lock);
            continue;
        }
        if (m_live && !m_paused) {
            if (Clock::now() < m_nextFrameDue) {
                m_wake.wait_until(lock, m_nextFrameDue);
                continue;
            }
            produceLiveFrame(lock);
            continue;
        }
        m_wake.wait_for(lock, kIdleWait);
    }
}

void SimCameraWorker::produceLiveFrame(std::unique_lock<std::mutex>& lock)
{
    const SimFrameRequest request = m_liveRequest;
    const quint64 generation = m_liveGeneration;
    const quint64 frameNumber = ++m_frameNumber;
    m_nextFrameDue = nextFrameDue(m_nextFrameDue, Clock::now(), m_framePeriod);
    lock.unlock();
    std::unique_ptr<ZuImage> frame;
    const ZuAppStatus status = m_producer->produce(request, m_stage, frameNumber, frame);
    lock.lock();

    if (!status.isOk()) {
        status.logStatus();
        m_nextFrameDue = Clock::now() + kIdleWait;
        return;
    }
    if (!m_live || m_liveGeneration != generation)
        return;
    if (m_recorder) {
        // The frame goes into the film at the moment it shows; the copy for the recording is
        // made outside the camera's lock.
        const qint64 captureUs = frame->getTimestampUs();
        lock.unlock();
        {
            std::lock_guard<std::mutex> offering(m_offerMutex);
            std::shared_ptr<SimVideoRecorder> recorder;
            {
                std::lock_guard<std::mutex> relock(m_mutex);
                recorder = m_recorder;
            }
            if (recorder) {
                recorder->offerLive(*frame, captureUs);
                if (recorder->takeDiskFull())
                    post(new SimCameraReportEvent(SimCameraReportEvent::RecordingDiskFull, 0, 0));
            }
        }
        lock.lock();
        if (!m_live || m_liveGeneration != generation)
            return;
    }
    if (m_autoExposure)
        adjustExposure(*frame);
    measureFrameRate();
    deliverLiveFrame(std::move(frame), frameNumber);
}

void SimCameraWorker::deliverLiveFrame(std::unique_ptr<ZuImage> frame, quint64 frameNumber)
{
    auto* data = new TransferData(frame.release());
    data->setFrameNumber(frameNumber);
    if (!m_receiver || !m_queue->push(data)) {
        ++m_droppedFrames;
        TransferData::discard(data);
        return;
    }
    auto* event = new PreviewReadyEvent(nullptr, true);
    event->setFrameQueue(m_queue);
    event->setFrameRate(m_frameRate);
    QCoreApplication::postEvent(m_receiver, event, Qt::NormalEventPriority);
}

void SimCameraWorker::measureFrameRate()
{
    const Clock::time_point now = Clock::now();
    if (m_framesSinceMark == 0)
        m_rateMark = now;
    if (++m_framesSinceMark <= kFramesPerMeasurement)
        return;
    const double seconds = std::chrono::duration<double>(now - m_rateMark).count();
    if (seconds > 0.0) {
        m_frameRate = float(kFramesPerMeasurement / seconds);
        post(new SimCameraReportEvent(SimCameraReportEvent::FrameRateMeasured, m_frameRate));
    }
    m_framesSinceMark = 1;
    m_rateMark = now;
}

void SimCameraWorker::adjustExposure(const ZuImage& frame)
{
    const double level = meanLevel(frame);
    double& exposureMs = m_liveRequest.settings.exposureMs;
    const double ratio = level > 0.001 ? qBound(1.0 / kMaxExposureStep, m_exposureTarget / level, kMaxExposureStep)
                                       : kMaxExposureStep;
    if (std::abs(ratio - 1.0) < kExposureDeadBand)
        return;
    const double adjusted = qBound(m_minExposureMs, exposureMs * std::pow(ratio, 0.7), m_maxExposureMs);
    if (adjusted == exposureMs)
        return;
    exposureMs = adjusted;
    post(new SimCameraReportEvent(SimCameraReportEvent::ExposureChanged, adjusted));
}

void SimCameraWorker::runStill(const SimStillJob& job, std::unique_lock<std::mutex>& lock)
{
    post(new SimCameraReportEvent(SimCameraReportEvent::TransferProgress, 0.0, job.tag));
    const auto stepWait = std::chrono::milliseconds(job.slowTransferMs / kTransferSteps);
    for (int step = 1; step < kTransferSteps && job.slowTransferMs > 0; ++step) {
        m_wake.wait_for(lock, stepWait, [&] { return m_stop || stillAborted(job.tag); });
        if (m_stop || stillAborted(job.tag))
            return;
        post(new SimCameraReportEvent(SimCameraReportEvent::TransferProgress, step * 100.0 / kTransferSteps,
                                      job.tag));
    }
    const quint64 frameNumber = ++m_frameNumber;
    lock.unlock();
    std::unique_ptr<ZuImage> image;
    ZuAppStatus status;
    if (!job.cancel && !job.fail)
        status = m_producer->produce(job.request, m_stage, frameNumber, image);
    lock.lock();
    if (m_stop || stillAborted(job.tag))
        return;

    int result = ZuPhotoDeviceDriver::TransferDone;
    if (job.cancel)
        result = ZuPhotoDeviceDriver::TransferCancelled;
    else if (job.fail || !status.isOk())
        result = ZuPhotoDeviceDriver::TransferFailed;
    if (!status.isOk())
        status.logStatus();
    TransferData* data = nullptr;
    if (image) {
        post(new SimCameraReportEvent(SimCameraReportEvent::TransferProgress, 100.0, job.tag));
        data = new TransferData(image.release());
        data->setFrameNumber(frameNumber);
        data->setFormatKnown(!job.unknownFormat);
    }
    auto* event = new TransferCompleteEvent(data, false);
    event->setTag(job.tag);
    event->setResult(result);
    event->setCameraParams(job.cameraParams);
    post(event);
}

void SimCameraWorker::runBackgroundRecording(const SimBackgroundRecording& recording,
                                             std::unique_lock<std::mutex>& lock)
{
    const auto stopped = [this, &recording] { return m_stop || m_stoppedBackgroundTag == recording.tag; };
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / recording.framesPerSecond));
    // The camera takes its frames on a grid of periods from the first frame's capture, as the
    // recorder places them on its slots. A frame taken half a period late or more belongs to the
    // grid point after its own, and the next frame is due at the point after that: a computer
    // too busy for the pace leaves a gap in the film, never two frames in one slot.
    Clock::time_point gridStart = Clock::now();
    qint64 nextPoint = 0;
    int taken = 0;
    int reportedPercent = -1;
    for (int k = 0; k < recording.frames && !stopped(); ++k) {
        if (m_wake.wait_until(lock, gridStart + nextPoint * period, stopped))
            break;
        const SimFrameRequest request = recording.request;
        const quint64 frameNumber = ++m_frameNumber;
        lock.unlock();
        std::unique_ptr<ZuImage> frame;
        const ZuAppStatus status = m_producer->produce(request, m_stage, frameNumber, frame);
        if (status.isOk()) {
            const Clock::time_point capturedAt = captureMoment(*frame);
            if (k == 0)
                gridStart = capturedAt;
            const auto sinceStart = std::chrono::duration<double>(capturedAt - gridStart) / period;
            nextPoint = std::max(nextPoint, qint64(std::llround(sinceStart))) + 1;
            // The recorder places the frame at its capture time, slowed down.
            std::lock_guard<std::mutex> offering(m_offerMutex);
            bool stillWanted = false;
            {
                std::lock_guard<std::mutex> relock(m_mutex);
                stillWanted = !stopped();
            }
            if (stillWanted) {
                const qint64 captureUs = frame->getTimestampUs();
                recording.recorder->offerInOrder(std::move(frame), captureUs);
            }
        }
        lock.lock();
        // A full disk ends the recording with the frames before; its end reports why.
        if (recording.recorder->takeDiskFull())
            break;
        if (!status.isOk()) {
            status.logStatus();
            break;
        }
        ++taken;
        const int percent = taken * 100 / recording.frames;
        if (percent != reportedPercent) {
            reportedPercent = percent;
            post(new SimCameraReportEvent(SimCameraReportEvent::RecordingProgress, taken, recording.tag));
        }
    }
    post(new SimCameraReportEvent(SimCameraReportEvent::RecordingFramesTaken, taken, recording.tag));
}

SimCameraWorker::Clock::time_point SimCameraWorker::captureMoment(const ZuImage& frame) const
{
    // The frame's time is the stage's clock; what has passed since is the same on either clock.
    const qint64 sinceUs = m_stage.clock()->nowNs() / 1000 - frame.getTimestampUs();
    return Clock::now() - std::chrono::microseconds(std::max<qint64>(0, sinceUs));
}

void SimCameraWorker::post(QEvent* event) const
{
    QCoreApplication::postEvent(m_driver, event, Qt::NormalEventPriority);
}

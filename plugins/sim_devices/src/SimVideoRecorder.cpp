#include "SimVideoRecorder.h"

#include "iZuVideoWriter.h"

#include <cmath>

namespace {

const char* const kVideoRecorderSource = "SimVideoRecorder::finish";

} // namespace

SimVideoRecorder::SimVideoRecorder(std::shared_ptr<iZuVideoWriter> writer, const QString& file, int framesPerSecond,
                                   double slowDown)
    : m_writer(std::move(writer))
    , m_file(file)
    , m_frameUs(1000000 / qMax(1, framesPerSecond))
    , m_slowDown(std::isfinite(slowDown) && slowDown > 0.0 ? slowDown : 1.0)
    , m_slots(qMax(1, framesPerSecond))
    , m_pendingWrite(file, [this](qint64) {
        ZuPendingWrite::Outcome outcome;
        // A recording finished before the end was told of by its own end: the recorder may stay
        // until the next recording, its file no longer under way. One being finished now is
        // waited for below and told of.
        {
            const std::unique_lock<std::mutex> lock(m_finishMutex, std::try_to_lock);
            if (lock.owns_lock() && m_finished)
                return outcome;
        }
        const ZuAppStatus finished = finish();
        // Frames dropped on the way leave a complete file all the same; the end says how many.
        if (m_fileComplete)
            outcome.kept << ZuPendingWrite::keptShortOfFrames(m_file, m_dropped, m_taken);
        else
            outcome.lost << ZuPendingWrite::lostFile(m_file, finished);
        m_toldByTheEnd = true;
        return outcome;
    })
{
    m_thread = std::thread([this] { run(); });
}

SimVideoRecorder::~SimVideoRecorder()
{
    finish();
}

qint64 SimVideoRecorder::placeInFile(qint64 captureUs)
{
    if (m_firstCaptureUs < 0)
        m_firstCaptureUs = captureUs;
    const qint64 slot = m_slots.take(qint64(std::llround(double(captureUs - m_firstCaptureUs) * m_slowDown)));
    if (slot < 0) {
        ++m_inTakenSlots;
        return -1;
    }
    ++m_taken;
    m_lastCaptureUs = captureUs;
    // The slot's own time: the writer finds the same slot in it.
    return m_slots.timeOf(slot);
}

bool SimVideoRecorder::offerLive(const ZuImage& frame, qint64 captureUs)
{
    if (m_finishing || m_diskFull)
        return false;
    const qint64 timeUs = placeInFile(captureUs);
    if (timeUs < 0)
        return false;
    auto* entry = new Entry{frame, timeUs};
    if (!m_queue.push(entry)) {
        delete entry;
        ++m_dropped;
        return false;
    }
    return true;
}

bool SimVideoRecorder::offerInOrder(std::unique_ptr<ZuImage> frame, qint64 captureUs)
{
    if (m_finishing || m_diskFull || !frame)
        return false;
    const qint64 timeUs = placeInFile(captureUs);
    if (timeUs < 0)
        return false;
    auto* entry = new Entry{std::move(*frame), timeUs};
    if (!m_queue.push(entry, -1)) {
        delete entry;
        ++m_dropped;
        return false;
    }
    return true;
}

void SimVideoRecorder::run()
{
    for (;;) {
        std::unique_ptr<Entry> entry(m_queue.popAndAcquire());
        if (!entry)
            return;
        // After the first failure the file is lost anyway; the rest is only counted.
        if (!m_writeFailure.isOk())
            continue;
        ZuAppStatus status = m_writer->addFrame(&entry->image, entry->timeUs, m_frameUs);
        if (status.isOk())
            ++m_written;
        else
            m_writeFailure = status;
        if (status.getCode() == iZuVideoWriter::kDiskFullCode)
            m_diskFull = true;
    }
}

bool SimVideoRecorder::takeDiskFull()
{
    return m_diskFull && !m_diskFullTaken.exchange(true);
}

ZuAppStatus SimVideoRecorder::finish()
{
    const std::lock_guard<std::mutex> lock(m_finishMutex);
    if (!m_finished) {
        m_finishStatus = finishOnce();
        m_finished = true;
    }
    return m_finishStatus;
}

ZuAppStatus SimVideoRecorder::finishOnce()
{
    m_finishing = true;
    // The null entry comes after every frame queued: the thread writes them all, then ends. A
    // frame offered after it (an end that came from elsewhere than the producer) is not taken.
    m_queue.push(nullptr, -1);
    m_queue.blockPush(true);
    m_thread.join();
    const ZuAppStatus finished = m_writer->finish(iZuVideoWriter::kFinishWhatFits);
    if (m_diskFull) {
        // What was recorded until the disk was full is complete; the refusal says why it ended.
        m_fileComplete = finished.isOk();
        return finished.isOk() ? m_writeFailure
                               : ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("The recording of %1 failed").arg(m_file),
                                             QString::fromLatin1(kVideoRecorderSource), finished);
    }
    m_fileComplete = m_writeFailure.isOk() && finished.isOk();
    if (!m_writeFailure.isOk())
        return ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("The recording of %1 failed").arg(m_file),
                           QString::fromLatin1(kVideoRecorderSource), m_writeFailure);
    if (!finished.isOk())
        return ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("The recording of %1 failed").arg(m_file),
                           QString::fromLatin1(kVideoRecorderSource), finished);
    if (m_dropped > 0)
        return ZuAppStatus(ZuAppStatus::Error, -1,
                           QStringLiteral("The recording %1 lost %2 of %3 frames: the computer could not keep up")
                               .arg(m_file)
                               .arg(quint64(m_dropped))
                               .arg(quint64(m_taken)),
                           QString::fromLatin1(kVideoRecorderSource));
    return finished;
}
